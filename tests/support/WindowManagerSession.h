#pragma once

class QProcess;

namespace velmo::test {

// A window manager for X11 tests: openbox is started unless one runs already, and stopped when
// the session ends.
class WindowManagerSession
{
public:
    WindowManagerSession();
    ~WindowManagerSession();
    WindowManagerSession(const WindowManagerSession&) = delete;
    WindowManagerSession& operator=(const WindowManagerSession&) = delete;

    bool isRunning() const { return m_running; }
    static bool windowManagerRuns();

private:
    QProcess* m_openbox = nullptr;
    bool m_running = false;
};

} // namespace velmo::test
