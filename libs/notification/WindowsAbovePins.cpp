#include "notification/WindowsAbovePins.h"

#include "notification/NoticeStacking.h"
#include "platform/desktop/DesktopModel.h"
#include "platform/desktop/JuxWindowNotify.h"
#include "platform/desktop/WindowStateService.h"
#include "systemutils/WindowStateUtils.h"
#include "widget/InnermostEscape.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

constexpr char kPinProperty[] = "velmoPin";
constexpr char kLiftedProperty[] = "velmoLiftedAbovePins";

using velmo::platform::WindowStateService;

// A window the window manager never stacks: it is raised by itself.
bool unmanaged(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return type == Qt::Popup || type == Qt::ToolTip ||
           window->windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
}

// The native window the widget shows in now: a widget whose flags changed while shown has a new
// one, which its stored id does not tell.
quint64 nativeIdOf(const QWidget* widget)
{
    const QWindow* handle = widget->windowHandle();
    return handle && handle->handle() ? quint64(handle->winId()) : quint64(widget->internalWinId());
}

// Whether the native window is one of the program's own (a top-level's or a native child's).
bool isOwnWindow(quint64 id)
{
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [id](const QWindow* w) { return w->handle() && quint64(w->winId()) == id; });
}

// A window that asks and holds the rest of its owner's input until it is answered.
bool asks(const QWidget* window)
{
    return window->isModal() && !unmanaged(window);
}

// The window it belongs to: its parent's, else the one it is transient for.
QWidget* ownerOf(const QWidget* window)
{
    if (const QWidget* parent = window->parentWidget()) {
        return parent->window();
    }
    const QWindow* handle = window->windowHandle();
    const QWindow* transient = handle ? handle->transientParent() : nullptr;
    if (!transient) {
        return nullptr;
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != window && top->windowHandle() == transient) {
            return top;
        }
    }
    return nullptr;
}

// How many owners stand above it, and how many of it and them ask; the top of the chain.
int ownerDepth(const QWidget* window, QWidget** top = nullptr, int* asking = nullptr)
{
    int depth = 0;
    int questions = asks(window) ? 1 : 0;
    const QWidget* at = window;
    for (QWidget* owner = ownerOf(at); owner && depth < 16; owner = ownerOf(owner)) {
        at = owner;
        ++depth;
        questions += asks(owner) ? 1 : 0;
    }
    if (top) {
        *top = const_cast<QWidget*>(at);
    }
    if (asking) {
        *asking = questions;
    }
    return depth;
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
    if (!window || !window->isWindow() || !window->isVisible() || window->graphicsProxyWidget() ||
        window->windowType() == Qt::Desktop || nativeIdOf(window) == 0) {
        return false;
    }
    // A question stands above the pins whatever asks it (a pin too); other notices keep to the
    // window that caused them (NoticeStacking).
    if (asks(window)) {
        return !window->property(kPinProperty).toBool();
    }
    if (NoticeStacking::isNotice(window)) {
        return false;
    }
    // A pin keeps its layer, and so do the bars it owns; a dialog or a popup opened from a pin's
    // bar stands above the pins as every other does.
    const Qt::WindowType type = window->windowType();
    const bool ownedBar = (type == Qt::Tool || type == Qt::SplashScreen) && !InnermostEscape::isPopup(window);
    return !isPinOrOwnedByPin(window) || (!window->property(kPinProperty).toBool() && !ownedBar);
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
        if (!lifts(guard)) {
            return;
        }
        // A question takes the window it belongs to up with it, the bars that follow that window
        // too: the keyboard goes to the question, and what it asks about must be seen.
        if (asks(guard)) {
            liftGroup(guard);
            return;
        }
        // One that stays on top by itself was mapped at the top of the pins' layer; raising it
        // now would put it over what the program raised above it meanwhile (the long
        // screenshot's bar over its mask).
        lift(guard, !WindowStateService::instance().isKeepAbove(nativeIdOf(guard)));
    });
    return false;
}

void WindowsAbovePins::lift(QWidget* window, bool raise)
{
    if (JuxWindowNotify::instance()->pinTopmostWindows().isEmpty()) {
        return;
    }
    if (unmanaged(window)) {
        window->raise();
        return;
    }
    WindowStateService& service = WindowStateService::instance();
    const WindowStateService::WindowId id = nativeIdOf(window);
    // Asked for even when it shows on top already: the state the platform keeps for the window
    // (put back when the window is mapped) may be "not on top" and take it down below the pins.
    if (service.setKeepAbove(id, true) && !WindowWantsTopmost(window)) {
        window->setProperty(kLiftedProperty, true);
    }
    if (!mLifted.contains(window)) {
        mLifted.removeAll(nullptr);
        mLifted.append(window);
    }
    if (raise) {
        service.raiseWindow(id);
    }
}

void WindowsAbovePins::drop(QWidget* window)
{
    mLifted.removeAll(window);
    // Back to its own layer: only what this put on the always-on-top one leaves it.
    if (window->property(kLiftedProperty).toBool() && nativeIdOf(window) != 0) {
        window->setProperty(kLiftedProperty, false);
        WindowStateService::instance().setKeepAbove(nativeIdOf(window), false);
    }
}

QList<QWidget*> WindowsAbovePins::groupOf(QWidget* window)
{
    QWidget* top = nullptr;
    ownerDepth(window, &top);
    // Lowest first as they stand now: the order among equals stays.
    QHash<quint64, int> place;
    const QList<velmo::platform::DesktopWindow> stack = velmo::platform::DesktopModel::instance().windows();
    for (int i = 0; i < stack.size(); ++i) {
        place.insert(stack.at(i).id, stack.size() - i);
    }
    struct Member
    {
        QWidget* window;
        int rank;
    };
    QList<Member> members;
    for (QWidget* candidate : QApplication::topLevelWidgets()) {
        QWidget* candidateTop = nullptr;
        int asking = 0;
        const int depth = ownerDepth(candidate, &candidateTop, &asking);
        if (candidateTop != top || !lifts(candidate) || unmanaged(candidate) ||
            InnermostEscape::isPopup(candidate)) {
            continue;
        }
        // A question above what it asks about (the windows and bars below it in the chain), an
        // owner below what it owns; those the desktop does not list yet are the newest.
        const int known = place.value(nativeIdOf(candidate), stack.size() + 1);
        members.append({candidate, (asking << 20) + (depth << 12) + known});
    }
    std::stable_sort(members.begin(), members.end(),
                     [](const Member& a, const Member& b) { return a.rank < b.rank; });
    QList<QWidget*> group;
    for (const Member& m : qAsConst(members)) {
        group << m.window;
    }
    return group;
}

void WindowsAbovePins::liftGroup(QWidget* window)
{
    for (QWidget* member : groupOf(window)) {
        lift(member, true);
    }
}

void WindowsAbovePins::onPinsRaised(quint64 active)
{
    // What showed since the program's own windows came to the front stays above the pins, the
    // active window's group on top of them (the window, the bars that follow it, the question
    // it asks); a pin made active leaves them where the pins' raise put them.
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    QWidget* activeWindow = nullptr;
    for (QWidget* window : windows) {
        if (window->isVisible() && nativeIdOf(window) == active) {
            activeWindow = window;
        }
    }
    if (activeWindow && !lifts(activeWindow)) {
        return;
    }
    const QList<QWidget*> activeGroup = activeWindow ? groupOf(activeWindow) : QList<QWidget*>();
    // In the order they stand now, the lowest first, also while the window manager is still
    // carrying out the last raise (RaiseOrder): their order among themselves stays. Those the
    // desktop does not list yet are the newest: above the others.
    mLifted.removeAll(nullptr);
    QHash<quint64, QWidget*> byId;
    QList<quint64> ids;
    for (const QPointer<QWidget>& window : qAsConst(mLifted)) {
        const quint64 id = nativeIdOf(window);
        if (id != 0 && !activeGroup.contains(window) && !byId.contains(id)) {
            byId.insert(id, window);
            ids << id;
        }
    }
    QList<quint64> stacked;
    for (const velmo::platform::DesktopWindow& w : velmo::platform::DesktopModel::instance().windows()) {
        stacked << w.id;
    }
    for (const quint64 id : mLiftOrder.next(stacked, ids, active)) {
        QWidget* window = byId.value(id);
        if (lifts(window)) {
            lift(window, true);
        }
    }
    for (QWidget* window : activeGroup) {
        lift(window, true);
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
    bool pin = false;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && nativeIdOf(window) == active) {
            // Any window of the program's own but a pin and its bars (a question, a notice)
            // keeps what was lifted where it is.
            if (lifts(window) || !isPinOrOwnedByPin(window)) {
                return;
            }
            pin = true;
        }
    }
    if (!pin && isOwnWindow(active)) {
        return;
    }
    // A pin or another program's window: what was lifted over the pins goes back to its own
    // layer, and the pins' raise puts them above it.
    const QList<QPointer<QWidget>> lifted = mLifted;
    for (const QPointer<QWidget>& window : lifted) {
        if (window) {
            drop(window);
        }
    }
    mLifted.clear();
}
