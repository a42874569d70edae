#include "core/TestPointerRecord.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

namespace {

TestPointerRecord* gRecord = nullptr;

} // namespace

void TestPointerRecord::install()
{
    if (gRecord || !QCoreApplication::instance()) {
        return;
    }
    gRecord = new TestPointerRecord;
    gRecord->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(gRecord);
}

const TestPointerRecord* TestPointerRecord::instance()
{
    return gRecord;
}

bool TestPointerRecord::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick) {
        return false;
    }
    // What the window system handed a window, not what the widgets pass on among themselves.
    const QWindow* window = watched->isWindowType() ? static_cast<QWindow*>(watched) : nullptr;
    if (!window || !event->spontaneous()) {
        return false;
    }
    mLast = type;
    mAt = (static_cast<QMouseEvent*>(event)->screenPos() * window->devicePixelRatio()).toPoint();
    return false;
}
