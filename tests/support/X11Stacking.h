#pragma once

#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>

namespace velmo::test {

// One window the window manager of the server in DISPLAY manages, as it reports it.
struct ManagedWindow
{
    quint32 id = 0;
    // The client window's place on the screen (without the manager's frame).
    QRect geometry;
    QString name;      // _NET_WM_NAME, else WM_NAME
    qint64 pid = 0;    // _NET_WM_PID
    quint32 transientFor = 0;
    bool modal = false;
    bool above = false;
    bool viewable = false;
};

// The managed windows bottom to top, as _NET_CLIENT_LIST_STACKING lists them.
QList<ManagedWindow> managedWindowsBottomToTop();
// Where the window stands in that list (-1 when it is not there).
int stackingIndex(const QList<ManagedWindow>& stacking, quint32 id);
// Where the window stands among the root window's children, bottom first: its own place, or that
// of the frame a window manager put it in. What shows above what, for windows the manager does
// not list as well (override-redirect ones); -1 when the window is not there.
int rootStackingIndex(quint32 window);
// The first shown modal window (a question) once the manager lists one within the time; a window
// with id 0 when none comes.
ManagedWindow waitForModalWindow(int timeoutMs);

// A compositing manager (xcompmgr) on the server in DISPLAY while the object lives; it has taken
// over once the screen's _NET_WM_CM_S0 selection has an owner.
class CompositorSession
{
public:
    CompositorSession() = default;
    ~CompositorSession();
    CompositorSession(const CompositorSession&) = delete;
    CompositorSession& operator=(const CompositorSession&) = delete;

    bool start(QString* error);
    static bool compositorRuns();

private:
    QProcess m_process;
};

} // namespace velmo::test
