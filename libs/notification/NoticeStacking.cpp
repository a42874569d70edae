#include "notification/NoticeStacking.h"

#include "platform/desktop/JuxWindowNotify.h"
#include "systemutils/WindowStateUtils.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

constexpr char kNoticeProperty[] = "velmoNotice";

bool coversAScreen(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (frame.contains(screen->geometry())) {
            return true;
        }
    }
    return false;
}

bool staysOnTop(QWidget* window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) || IsWindowsTopmost(window);
}

bool canCause(const QWidget* candidate, const QWidget* notice)
{
    if (!candidate || candidate == notice || !candidate->isWindow() || !candidate->isVisible() ||
        candidate->isMinimized() || NoticeStacking::isNotice(candidate)) {
        return false;
    }
    const Qt::WindowType type = candidate->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

} // namespace

NoticeStacking::NoticeStacking()
{
    // Connected after the window notifier's own re-raising of the pins, so this runs after it.
    connect(JuxWindowNotify::instance(), &JuxWindowNotify::sigActiveWindowChanged, this,
            &NoticeStacking::raiseShown);
}

NoticeStacking* NoticeStacking::instance()
{
    static NoticeStacking* stacking = new NoticeStacking;
    return stacking;
}

bool NoticeStacking::isNotice(const QWidget* widget)
{
    return widget && widget->property(kNoticeProperty).toBool();
}

QWidget* NoticeStacking::causingWindow(const QWidget* notice)
{
    QWidget* active = QApplication::activeWindow();
    if (canCause(active, notice) && !(notice && notice->isAncestorOf(active))) {
        return active;
    }
    QWidget* onTop = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!canCause(window, notice)) {
            continue;
        }
        if (coversAScreen(window)) {
            return window;
        }
        if (!onTop && staysOnTop(window)) {
            onTop = window;
        }
    }
    return onTop;
}

void NoticeStacking::placeAbove(QWidget* notice, QWidget* cause)
{
    notice->setProperty(kNoticeProperty, true);
    if (!cause) {
        return;
    }
    QWidget* causeWindow = cause->window();
    const bool onTop = staysOnTop(causeWindow);
    // Under some window managers (openbox) raising a transient raises its owner too: a question
    // over a pin would reorder the pins. Over a window that stays on top, and is not full-screen,
    // the notice only joins its layer and is raised after it.
    const bool transient = !onTop || coversAScreen(causeWindow);
    if (transient && !notice->parentWidget() && causeWindow != notice) {
        notice->winId();
        causeWindow->winId();
        if (QWindow* handle = notice->windowHandle()) {
            handle->setTransientParent(causeWindow->windowHandle());
        }
    }
    if (onTop) {
        SetWindowTopmost(notice, true, JuxWindowTypeMessage);
    }
}

void NoticeStacking::placeAboveCause(QWidget* notice)
{
    placeAbove(notice, causingWindow(notice));
}

void NoticeStacking::keepRaised(QWidget* notice)
{
    notice->setProperty(kNoticeProperty, true);
    NoticeStacking* self = instance();
    self->mShown.removeAll(nullptr);
    if (!self->mShown.contains(notice)) {
        self->mShown.append(notice);
    }
    if (notice->isVisible()) {
        notice->raise();
    }
}

void NoticeStacking::raiseShown(quint64 activeWindow)
{
    mShown.removeAll(nullptr);
    bool ours = false;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        ours = ours || (window->isVisible() && window->internalWinId() == activeWindow);
    }
    for (const QPointer<QWidget>& notice : qAsConst(mShown)) {
        // A notice among ordinary windows comes forward only while the program is active, not
        // over another program the user turned to; one kept on top stays above the pins.
        if (notice->isVisible() && (ours || IsWindowsTopmost(notice))) {
            notice->raise();
        }
    }
}
