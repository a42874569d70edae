#include "support/WindowManagerSession.h"

#include "support/XcbClient.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace velmo::test {

namespace {

// The window manager runs on the server in DISPLAY, which need not be the server the test's Qt
// application talks to. Read directly (no xprop per poll), the checks below cost next to nothing
// while a wait polls them.
using WmConnection = XcbClient;

bool wmSessionRunning(const WmConnection& x)
{
    // A window manager that has gone leaves the root property behind; its check window goes with it.
    const QList<quint32> check = x.windows(x.root(), "_NET_SUPPORTING_WM_CHECK");
    return !check.isEmpty() && x.windows(check.front(), "_NET_SUPPORTING_WM_CHECK") == check;
}

bool wmSessionManages(const WmConnection& x, quint64 window)
{
    for (quint32 id : x.windows(x.root(), "_NET_CLIENT_LIST")) {
        if (id == window) {
            return true;
        }
    }
    return false;
}

// A window manager that has only just started may not take a window mapped in its first moments
// (and never takes that one later); a probe window that it manages shows that it is ready. A new
// probe after a short wait, each waited for longer, so a loaded machine gets its time too.
//
// The connection stays until the manager has let the probe go: the next client the server admits
// gets the same window ids, and a manager still tracking a gone probe by its id would act on that
// client's window (openbox, letting go late, moved a view out of its window to the root).
bool wmSessionTakesNewWindows(const WmConnection& x)
{
    for (int waitMs = 250; waitMs <= 8000; waitMs *= 2) {
        const xcb_window_t probe = xcb_generate_id(x.conn());
        xcb_create_window(x.conn(), XCB_COPY_FROM_PARENT, probe, x.root(), 0, 0, 16, 16, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_map_window(x.conn(), probe);
        xcb_flush(x.conn());
        const bool managed = QTest::qWaitFor([&x, probe] { return wmSessionManages(x, probe); }, waitMs);
        xcb_destroy_window(x.conn(), probe);
        xcb_flush(x.conn());
        if (managed) {
            return QTest::qWaitFor([&x, probe] { return !wmSessionManages(x, probe); }, 30000);
        }
    }
    return false;
}

} // namespace

bool WindowManagerSession::manages(quint64 window)
{
    const WmConnection x;
    return x.ok() && wmSessionManages(x, window);
}

bool WindowManagerSession::takesNewWindows()
{
    const WmConnection x;
    return x.ok() && wmSessionRunning(x) && wmSessionTakesNewWindows(x);
}

bool WindowManagerSession::windowManagerRuns()
{
    const WmConnection x;
    return x.ok() && wmSessionRunning(x);
}

WindowManagerSession& WindowManagerSession::shared()
{
    static std::unique_ptr<WindowManagerSession> session;
    if (!session) {
        session = std::make_unique<WindowManagerSession>();
        qAddPostRoutine([] { session.reset(); });
    }
    return *session;
}

WindowManagerSession::WindowManagerSession()
{
    const WmConnection x;
    if (!x.ok()) {
        m_error = QStringLiteral("no X server in DISPLAY");
        return;
    }
    if (wmSessionRunning(x)) {
        m_running = true;
        return;
    }
    m_openbox.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!m_openbox.waitForStarted(5000)) {
        m_error = QStringLiteral("openbox is missing (scripts/deps/test/base.txt)");
        return;
    }
    // Generous: openbox starts in a moment, but on a loaded machine that moment can be long.
    m_running = QTest::qWaitFor([&x] { return wmSessionRunning(x); }, 30000) && wmSessionTakesNewWindows(x);
    if (!m_running) {
        m_error = QStringLiteral("openbox did not take over the screen");
    }
}

WindowManagerSession::~WindowManagerSession()
{
    if (m_openbox.state() == QProcess::NotRunning) {
        return;
    }
    m_openbox.terminate();
    if (!m_openbox.waitForFinished(5000)) {
        m_openbox.kill();
        m_openbox.waitForFinished(2000);
    }
    // Leave the server as it was found, so the next test does not take the stale hint for a
    // running window manager.
    const WmConnection x;
    if (x.ok()) {
        xcb_delete_property(x.conn(), x.root(), x.atom("_NET_SUPPORTING_WM_CHECK"));
        std::free(xcb_get_input_focus_reply(x.conn(), xcb_get_input_focus(x.conn()), nullptr));
    }
}

} // namespace velmo::test
