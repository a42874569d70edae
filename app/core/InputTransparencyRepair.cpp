#include "core/InputTransparencyRepair.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

void InputTransparencyRepair::install()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && !app->findChild<InputTransparencyRepair*>(QString(), Qt::FindDirectChildrenOnly)) {
        auto* repair = new InputTransparencyRepair;
        repair->setParent(app);
        app->installEventFilter(repair);
    }
}

void InputTransparencyRepair::repair(QWindow* window)
{
    if (!window || !window->handle() || !window->flags().testFlag(Qt::WindowTransparentForInput)) {
        return;
    }
    // Cleared and set again: the platform window skips a setting it believes it made already.
    const Qt::WindowFlags flags = window->flags();
    window->setFlags(flags & ~Qt::WindowTransparentForInput);
    window->setFlags(flags);
}

bool InputTransparencyRepair::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Expose) || !watched->isWindowType()) {
        return false;
    }
    auto* window = static_cast<QWindow*>(watched);
    if (!window->flags().testFlag(Qt::WindowTransparentForInput)) {
        return false;
    }
    mShown.removeAll(nullptr);
    if (type == QEvent::Show) {
        if (!mShown.contains(window)) {
            mShown << window;
        }
    } else if (window->isExposed() && mShown.removeAll(window) > 0) {
        // Once per show: on the first exposure the native window is the one mapped.
        repair(window);
    }
    return false;
}
