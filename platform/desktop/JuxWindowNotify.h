#pragma once

#include "platform/desktop/RaiseOrder.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace velmo::platform {
class X11ActiveWindowWatcher;
class X11WindowStateWatcher;
} // namespace velmo::platform

// The active (foreground) window and its process, followed as the window manager changes it
// (_NET_ACTIVE_WINDOW on X11), and changes of the windows' stacking or state
// (_NET_CLIENT_LIST_STACKING, _NET_WM_STATE). The accessors may be called from any thread.
class JuxWindowNotify : public QObject
{
    Q_OBJECT

public:
    static JuxWindowNotify* instance();

    quint64 activeWindowId() const;
    // The file name of the active window's program ("firefox"); empty when unknown.
    QString activeProcessName() const;
    QString activeProcessPath() const;
    // Reads the active window again (the watcher does this on every change).
    void refreshActiveWindow();

    // The program-wide "enhanced UI detection" flag; kept for the probes, which may read it.
    void setEnhanceUIDetection(bool* flag);
    bool enhanceUIDetection() const;

    // The windows (native ids) that must stay above others, asked each time the active window
    // changes: window managers may let a newly active window cover them, so they are put on
    // the always-on-top layer again. An empty callback turns it off.
    using TopmostWindows = std::function<QSet<quint64>()>;
    void setEnhancePinTopmost(TopmostWindows callback);
    // Puts the windows the callback names on top again, in the order they are stacked in now, as
    // `active` (the active window) became active; the number of windows raised.
    int reraisePinTopmost(quint64 active);
    int reraisePinTopmost() { return reraisePinTopmost(activeWindowId()); }
    // The windows the callback names now (none without a callback).
    QSet<quint64> pinTopmostWindows() const;

signals:
    void sigActiveWindowChanged(quint64 windowId);
    void sigActiveProcessChanged(const QString& processPath);
    // The stay-on-top windows were put on top again as `activeWindow` became active: whatever
    // must stand above them goes up now.
    void sigPinsRaised(quint64 activeWindow);
    // A top-level window was restacked, mapped, unmapped or changed its state (full screen,
    // above, hidden...). A burst of changes is reported once, in the object's thread.
    void sigWindowStateChanged();

private:
    JuxWindowNotify();
    ~JuxWindowNotify() override;

    mutable QMutex m_mutex;
    quint64 m_window = 0;
    QString m_path;
    bool* m_enhance = nullptr;
    TopmostWindows m_pinTopmost;
    std::unique_ptr<velmo::platform::X11ActiveWindowWatcher> m_watcher;
    std::unique_ptr<velmo::platform::X11WindowStateWatcher> m_stateWatcher;
    std::atomic<bool> m_stateChangePending{false};
    // The order the pins were last raised in, for a raise asked for before that one is done.
    velmo::platform::RaiseOrder m_pinOrder;
};
