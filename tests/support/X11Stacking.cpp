#include "support/X11Stacking.h"

#include "support/XcbClient.h"

#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>

namespace velmo::test {

QList<ManagedWindow> managedWindowsBottomToTop()
{
    QList<ManagedWindow> list;
    const XcbClient c;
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

int rootStackingIndex(quint32 window)
{
    const XcbClient c;
    if (!c.ok() || window == 0) {
        return -1;
    }
    quint32 top = window;
    while (true) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c.conn(), xcb_query_tree(c.conn(), top), nullptr);
        if (!tree) {
            return -1;
        }
        const quint32 parent = tree->parent;
        std::free(tree);
        if (parent == c.root()) {
            break;
        }
        if (parent == 0) {
            return -1;
        }
        top = parent;
    }
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c.conn(), xcb_query_tree(c.conn(), c.root()), nullptr);
    if (!tree) {
        return -1;
    }
    int index = -1;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        if (children[i] == top) {
            index = i;
        }
    }
    std::free(tree);
    return index;
}

ManagedWindow waitForModalWindow(int timeoutMs)
{
    ManagedWindow modal;
    (void)QTest::qWaitFor(
        [&modal] {
            for (const ManagedWindow& w : managedWindowsBottomToTop()) {
                if (w.modal && w.viewable) {
                    modal = w;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return modal;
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
    const XcbClient c;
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
