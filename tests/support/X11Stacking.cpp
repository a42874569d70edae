#include "support/X11Stacking.h"

#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>

namespace velmo::test {

namespace {

class Connection
{
public:
    Connection() : m_conn(xcb_connect(nullptr, nullptr))
    {
        if (!xcb_connection_has_error(m_conn)) {
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
        }
    }
    ~Connection() { xcb_disconnect(m_conn); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool ok() const { return m_root != XCB_NONE; }
    xcb_connection_t* conn() const { return m_conn; }
    xcb_window_t root() const { return m_root; }

    xcb_atom_t atom(const char* name) const
    {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(m_conn, xcb_intern_atom(m_conn, 0, uint16_t(qstrlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_NONE);
        std::free(reply);
        return found;
    }
    QList<quint32> values(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const
    {
        QList<quint32> list;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_conn, xcb_get_property(m_conn, 0, window, property, type, 0, 4096), nullptr);
        if (reply && reply->format == 32) {
            const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply));
            for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i) {
                list << data[i];
            }
        }
        std::free(reply);
        return list;
    }
    QString text(xcb_window_t window, xcb_atom_t property) const
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_conn, xcb_get_property(m_conn, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
        QString value;
        if (reply && reply->format == 8) {
            value = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                      xcb_get_property_value_length(reply));
        }
        std::free(reply);
        return value;
    }

private:
    xcb_connection_t* m_conn;
    xcb_window_t m_root = XCB_NONE;
};

} // namespace

QList<ManagedWindow> managedWindowsBottomToTop()
{
    QList<ManagedWindow> list;
    Connection c;
    if (!c.ok()) {
        return list;
    }
    const xcb_atom_t state = c.atom("_NET_WM_STATE");
    const xcb_atom_t modal = c.atom("_NET_WM_STATE_MODAL");
    const xcb_atom_t above = c.atom("_NET_WM_STATE_ABOVE");
    for (const quint32 id : c.values(c.root(), c.atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW)) {
        ManagedWindow w;
        w.id = id;
        xcb_get_geometry_reply_t* geo = xcb_get_geometry_reply(c.conn(), xcb_get_geometry(c.conn(), id), nullptr);
        xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
            c.conn(), xcb_translate_coordinates(c.conn(), id, c.root(), 0, 0), nullptr);
        xcb_get_window_attributes_reply_t* attrs =
            xcb_get_window_attributes_reply(c.conn(), xcb_get_window_attributes(c.conn(), id), nullptr);
        if (geo && at) {
            w.geometry = QRect(at->dst_x, at->dst_y, geo->width, geo->height);
        }
        w.viewable = attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(geo);
        std::free(at);
        std::free(attrs);
        w.name = c.text(id, c.atom("_NET_WM_NAME"));
        if (w.name.isEmpty()) {
            w.name = c.text(id, XCB_ATOM_WM_NAME);
        }
        w.pid = c.values(id, c.atom("_NET_WM_PID"), XCB_ATOM_CARDINAL).value(0);
        w.transientFor = c.values(id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW).value(0);
        const QList<quint32> states = c.values(id, state, XCB_ATOM_ATOM);
        w.modal = states.contains(modal);
        w.above = states.contains(above);
        list << w;
    }
    return list;
}

int stackingIndex(const QList<ManagedWindow>& stacking, quint32 id)
{
    for (int i = 0; i < stacking.size(); ++i) {
        if (stacking.at(i).id == id) {
            return i;
        }
    }
    return -1;
}

CompositorSession::~CompositorSession()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

bool CompositorSession::compositorRuns()
{
    Connection c;
    if (!c.ok()) {
        return false;
    }
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        c.conn(), xcb_get_selection_owner(c.conn(), c.atom("_NET_WM_CM_S0")), nullptr);
    const bool owned = owner && owner->owner != XCB_NONE;
    std::free(owner);
    return owned;
}

bool CompositorSession::start(QString* error)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("xcompmgr"), QStringList());
    if (!m_process.waitForStarted(10000)) {
        *error = QStringLiteral("xcompmgr does not start: ") + m_process.errorString();
        return false;
    }
    if (!QTest::qWaitFor([] { return compositorRuns(); }, 10000)) {
        *error = QStringLiteral("xcompmgr did not take the compositing selection");
        return false;
    }
    return true;
}

} // namespace velmo::test
