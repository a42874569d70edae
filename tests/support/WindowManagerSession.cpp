#include "support/WindowManagerSession.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace velmo::test {

namespace {

// A connection of its own to the server in DISPLAY: the window manager runs there, which need not
// be the server the test's Qt application talks to. Read directly (no xprop per poll), the checks
// below cost next to nothing while a wait polls them.
class WmConnection
{
public:
    WmConnection()
    {
        int screen = 0;
        m_conn = xcb_connect(nullptr, &screen);
        if (xcb_connection_has_error(m_conn)) {
            return;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_conn));
        for (int i = 0; i < screen && it.rem; ++i) {
            xcb_screen_next(&it);
        }
        m_root = it.data->root;
    }
    ~WmConnection() { xcb_disconnect(m_conn); }
    WmConnection(const WmConnection&) = delete;
    WmConnection& operator=(const WmConnection&) = delete;

    bool ok() const { return m_root != XCB_NONE; }
    xcb_connection_t* conn() const { return m_conn; }
    xcb_window_t root() const { return m_root; }

    xcb_atom_t atom(const char* name) const
    {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(m_conn, xcb_intern_atom(m_conn, 0, uint16_t(qstrlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
        std::free(reply);
        return atom;
    }

    // A property of 32-bit window ids (_NET_CLIENT_LIST, _NET_SUPPORTING_WM_CHECK).
    std::vector<quint32> windows(xcb_window_t window, const char* property) const
    {
        std::vector<quint32> ids;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_conn, xcb_get_property(m_conn, 0, window, atom(property), XCB_ATOM_WINDOW, 0, 4096), nullptr);
        if (reply && reply->format == 32) {
            const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply));
            ids.assign(values, values + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
        return ids;
    }

private:
    xcb_connection_t* m_conn = nullptr;
    xcb_window_t m_root = XCB_NONE;
};

bool wmSessionRunning(const WmConnection& x)
{
    // A window manager that has gone leaves the root property behind; its check window goes with it.
    const std::vector<quint32> check = x.windows(x.root(), "_NET_SUPPORTING_WM_CHECK");
    return !check.empty() && x.windows(check.front(), "_NET_SUPPORTING_WM_CHECK") == check;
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
            return true;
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
        m_error = QStringLiteral("openbox is missing (scripts/deps/base.txt)");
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
