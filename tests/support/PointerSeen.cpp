#include "PointerSeen.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace velmo::test {

PointerSeen::PointerSeen()
{
    QCoreApplication::instance()->installEventFilter(this);
}

PointerSeen::~PointerSeen()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PointerSeen::waitFor(QEvent::Type type, const QPoint& global, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_last == type && m_at == global; }, timeoutMs);
}

bool waitUnderPointer(const QPoint& global, int timeoutMs)
{
    return QTest::qWaitFor(
        [&] {
            const QWidget* widget = QApplication::widgetAt(global);
            return widget && widget->underMouse();
        },
        timeoutMs);
}

bool PointerSeen::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched->isWidgetType() &&
        (type == QEvent::MouseMove || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)) {
        m_last = type;
        m_at = static_cast<QMouseEvent*>(event)->globalPos();
    }
    return false;
}

bool pointAt(const QPoint& global, int timeoutMs)
{
    QCursor::setPos(global + QPoint(1, 1));
    QCursor::setPos(global);
    return waitUnderPointer(global, timeoutMs);
}

} // namespace velmo::test
