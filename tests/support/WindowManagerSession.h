#pragma once

#include <QProcess>
#include <QString>

namespace velmo::test {

// Makes sure a window manager runs on the test's X server: starts openbox (scripts/deps) unless
// one runs already, and stops it again when destroyed. For X11 tests only.
class WindowManagerSession
{
public:
    // One window manager for the whole test process, started on first use and stopped when the
    // application object goes; restarting it between tests only costs time.
    static WindowManagerSession& shared();

    WindowManagerSession();
    ~WindowManagerSession();
    WindowManagerSession(const WindowManagerSession&) = delete;
    WindowManagerSession& operator=(const WindowManagerSession&) = delete;

    bool isRunning() const { return m_running; }
    // The window manager this session started (to hold it a moment with SIGSTOP); 0 when one
    // ran already.
    qint64 processId() const { return m_openbox.processId(); }
    QString error() const { return m_error; }

    static bool windowManagerRuns();
    // A window manager that has only just started may not take a window mapped in its first
    // moments; true once it takes a new window (waits up to about 16 s).
    static bool takesNewWindows();
    // The window manager has taken the window on (it is in the root's client list); false again
    // once it has let go of a withdrawn or destroyed window.
    static bool manages(quint64 window);

private:
    QProcess m_openbox;
    bool m_running = false;
    QString m_error;
};

} // namespace velmo::test
