#include "PointerSeen.h"

#include "support/ChildProcess.h"
#include "support/XcbClient.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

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

bool movePointerTo(const QPoint& global, int timeoutMs)
{
    const XcbClient x;
    const auto pointer = [&x]() -> QPoint {
        xcb_query_pointer_reply_t* reply =
            xcb_query_pointer_reply(x.conn(), xcb_query_pointer(x.conn(), x.root()), nullptr);
        const QPoint at = reply ? QPoint(reply->root_x, reply->root_y) : QPoint(-1, -1);
        std::free(reply);
        return at;
    };
    if (!x.ok()) {
        return false;
    }
    const ChildResult moved = runChild(QStringLiteral("xdotool"), {QStringLiteral("mousemove"),
                                                                   QString::number(global.x()),
                                                                   QString::number(global.y())});
    return moved.exitCode == 0 && QTest::qWaitFor([&] { return pointer() == global; }, timeoutMs);
}

} // namespace velmo::test
