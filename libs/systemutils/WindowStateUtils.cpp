#include "systemutils/WindowStateUtils.h"

#include "platform/desktop/WindowStateService.h"

#include <QDebug>
#include <QDialog>
#include <QTimer>
#include <QWidget>

using velmo::platform::WindowStateService;

namespace {

WindowStateService::WindowId nativeId(QWidget* widget)
{
    return static_cast<WindowStateService::WindowId>(widget->winId());
}

void applyTopmost(QWidget* widget, bool topmost)
{
    WindowStateService::instance().setKeepAbove(nativeId(widget), topmost);
}

} // namespace

namespace {
constexpr char kWantsTopmost[] = "velmoWantsTopmost";
}

bool WindowWantsTopmost(const QWidget* widget)
{
    const QVariant wish = widget->property(kWantsTopmost);
    return wish.isValid() ? wish.toBool() : widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void SetWindowTopmost(QWidget* widget, bool topmost, JuxWindowType type)
{
    Q_UNUSED(type)
    widget->setProperty(kWantsTopmost, topmost);
    auto* dialog = qobject_cast<QDialog*>(widget);
    if (dialog && !dialog->isVisible()) {
        // The widget is the timer's context, so the change is dropped when the dialog goes first.
        QTimer::singleShot(0, widget, [widget, topmost] { applyTopmost(widget, topmost); });
        return;
    }
    applyTopmost(widget, topmost);
}

void RaiseWindowAboveTopmost(QWidget* widget)
{
    WindowStateService& service = WindowStateService::instance();
    const WindowStateService::WindowId window = nativeId(widget);
    service.setKeepAbove(window, true);
    service.raiseWindow(window);
}

void EndWindowManagerMoveResize(QWidget* widget)
{
    WindowStateService::instance().cancelMoveResize(nativeId(widget));
}

bool IsWindowsTopmost(QWidget* widget, JuxWindowType type)
{
    Q_UNUSED(type)
    return WindowStateService::instance().isKeepAbove(nativeId(widget));
}

bool IsCompositingManagerRunning()
{
    return WindowStateService::instance().compositorRunning();
}

bool toggleWindowTopmostAtPoint(const QPoint& globalPos)
{
    WindowStateService& service = WindowStateService::instance();
    const WindowStateService::WindowId window = service.topLevelWindowAt(globalPos);
    if (window == 0) {
        return false;
    }
    const bool nowAbove = !service.isKeepAbove(window);
    service.setKeepAbove(window, nowAbove);
    return nowAbove;
}

void SetWindowNotRecord(QWidget* widget, bool notRecord)
{
    if (!widget) {
        qWarning() << "[SetWindowNotRecord] widget is null";
        return;
    }
    const WindowStateService::WindowId window = nativeId(widget);
    if (window == 0) {
        qWarning() << "[SetWindowNotRecord] hwnd is null for widget:" << widget->objectName()
                   << widget->metaObject()->className();
        return;
    }
    if (!WindowStateService::instance().setExcludedFromCapture(window, notRecord)) {
        qWarning() << "[SetWindowNotRecord] SetWindowDisplayAffinity FAILED for widget:"
                   << widget->objectName() << widget->metaObject()->className() << "hwnd:" << window
                   << "notRecord:" << notRecord;
    }
}

bool GetWindowIsNotRecord(quint64 hwnd)
{
    if (hwnd == 0) {
        return false;
    }
    return WindowStateService::instance().isExcludedFromCapture(hwnd);
}

void SetWindowOnAllDesktops(QWidget* widget, bool onAll)
{
    WindowStateService::instance().setOnAllDesktops(nativeId(widget), onAll);
}

void SetWindowShowInTaskbar(QWidget* widget, bool show)
{
    WindowStateService::instance().setSkipTaskbar(nativeId(widget), !show);
}

void SetWindowIgnoreMouse(QWidget* widget, bool ignore)
{
    WindowStateService::instance().setInputTransparent(nativeId(widget), ignore);
}

void SetWindowCanBeFocus(QWidget* widget, bool canFocus)
{
    WindowStateService::instance().setAcceptsActivation(nativeId(widget), canFocus);
}

void SetWindowDarkTitlebar(QWidget* widget, bool dark)
{
    WindowStateService::instance().setDarkTitleBar(nativeId(widget), dark);
}
