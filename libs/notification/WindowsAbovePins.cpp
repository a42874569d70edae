#include "notification/WindowsAbovePins.h"

#include "notification/NoticeStacking.h"
#include "platform/desktop/JuxWindowNotify.h"
#include "platform/desktop/WindowStateService.h"
#include "widget/InnermostEscape.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr char kPinProperty[] = "velmoPin";

using velmo::platform::WindowStateService;

// A window the window manager never stacks: it is raised by itself.
bool unmanaged(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return type == Qt::Popup || type == Qt::ToolTip ||
           window->windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
}

} // namespace

WindowsAbovePins::WindowsAbovePins(QObject* parent) : QObject(parent)
{
    JuxWindowNotify* notify = JuxWindowNotify::instance();
    connect(notify, &JuxWindowNotify::sigPinsRaised, this, &WindowsAbovePins::onPinsRaised);
    connect(notify, &JuxWindowNotify::sigActiveWindowChanged, this, &WindowsAbovePins::onActiveWindowChanged);
    if (qApp) {
        qApp->installEventFilter(this);
    }
}

WindowsAbovePins::~WindowsAbovePins()
{
    if (qApp) {
        qApp->removeEventFilter(this);
    }
}

void WindowsAbovePins::install()
{
    static WindowsAbovePins* above = nullptr;
    if (!above && qApp) {
        above = new WindowsAbovePins(qApp);
    }
}

void WindowsAbovePins::markPin(QWidget* pin)
{
    if (pin) {
        pin->setProperty(kPinProperty, true);
    }
}

bool WindowsAbovePins::isPinOrOwnedByPin(const QWidget* window)
{
    for (const QWidget* w = window; w; w = w->parentWidget()) {
        if (w->property(kPinProperty).toBool()) {
            return true;
        }
    }
    return false;
}

bool WindowsAbovePins::lifts(const QWidget* window)
{
    return window && window->isWindow() && window->isVisible() && !window->graphicsProxyWidget() &&
           window->windowType() != Qt::Desktop && window->internalWinId() != 0 &&
           !isPinOrOwnedByPin(window) && !NoticeStacking::isNotice(window);
}

bool WindowsAbovePins::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType() || (event->type() != QEvent::Show && event->type() != QEvent::Hide)) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow()) {
        return false;
    }
    if (event->type() == QEvent::Hide) {
        if (mLifted.contains(widget)) {
            drop(widget);
        }
        return false;
    }
    // Once it is mapped: a raise before that goes to a window the manager does not stack yet.
    QTimer::singleShot(0, this, [this, guard = QPointer<QWidget>(widget)] {
        if (lifts(guard)) {
            lift(guard);
        }
    });
    return false;
}

void WindowsAbovePins::lift(QWidget* window)
{
    if (JuxWindowNotify::instance()->pinTopmostWindows().isEmpty()) {
        return;
    }
    if (unmanaged(window)) {
        window->raise();
        return;
    }
    WindowStateService& service = WindowStateService::instance();
    const WindowStateService::WindowId id = window->internalWinId();
    if (!service.isKeepAbove(id) && service.setKeepAbove(id, true) && !mLifted.contains(window)) {
        mLifted.removeAll(nullptr);
        mLifted.append(window);
    }
    service.raiseWindow(id);
}

void WindowsAbovePins::drop(QWidget* window)
{
    mLifted.removeAll(window);
    if (window->internalWinId() != 0) {
        WindowStateService::instance().setKeepAbove(window->internalWinId(), false);
    }
}

void WindowsAbovePins::onPinsRaised(quint64 active)
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (lifts(window) && window->internalWinId() == active) {
            lift(window);
        }
    }
    // Menus and lists stand above every window, the active one too.
    for (QWidget* window : windows) {
        if (lifts(window) && (unmanaged(window) || InnermostEscape::isPopup(window))) {
            window->raise();
        }
    }
}

void WindowsAbovePins::onActiveWindowChanged(quint64 active)
{
    if (active == 0) {
        return;
    }
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->internalWinId() == active) {
            return;
        }
    }
    // Another program's window: what was lifted over the pins goes back to its own layer.
    const QList<QPointer<QWidget>> lifted = mLifted;
    for (const QPointer<QWidget>& window : lifted) {
        if (window) {
            drop(window);
        }
    }
    mLifted.clear();
}
