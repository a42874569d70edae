#include "platform/desktop/x11/X11NativeWindowTree.h"
#include "platform/desktop/x11/XcbCommon.h"

#include <QList>

#include <cstdlib>
#include <memory>

namespace velmo::platform {

namespace {


bool fits(quint64 id)
{
    return id != 0 && id <= 0xffffffffULL;
}

} // namespace

X11NativeWindowTree::X11NativeWindowTree()
{
    int screenNumber = 0;
    xcb_connection_t* conn = xcb_connect(nullptr, &screenNumber);
    if (!conn || xcb_connection_has_error(conn)) {
        if (conn) {
            xcb_disconnect(conn);
        }
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn));
    for (int i = 0; i < screenNumber && it.rem; ++i) {
        xcb_screen_next(&it);
    }
    m_conn = conn;
    m_root = it.data->root;
    static const char kName[] = "WM_STATE";
    auto atom = xcbReply(xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, sizeof kName - 1, kName), nullptr));
    m_wmState = atom ? atom->atom : 0;
}

X11NativeWindowTree::~X11NativeWindowTree()
{
    if (m_conn) {
        xcb_disconnect(m_conn);
    }
}

void X11NativeWindowTree::drain()
{
    while (xcb_generic_event_t* e = xcb_poll_for_event(m_conn)) {
        std::free(e);
    }
}

bool X11NativeWindowTree::exists(quint64 window)
{
    QMutexLocker lock(&m_mutex);
    if (!m_conn || !fits(window)) {
        return false;
    }
    auto a = xcbReply(
        xcb_get_window_attributes_reply(m_conn, xcb_get_window_attributes(m_conn, quint32(window)), nullptr));
    drain();
    return a != nullptr;
}

QRect X11NativeWindowTree::rectLocked(xcb_window_t window)
{
    const auto gc = xcb_get_geometry(m_conn, window);
    const auto tc = xcb_translate_coordinates(m_conn, window, m_root, 0, 0);
    auto g = xcbReply(xcb_get_geometry_reply(m_conn, gc, nullptr));
    auto t = xcbReply(xcb_translate_coordinates_reply(m_conn, tc, nullptr));
    if (!g || !t) {
        return {};
    }
    return QRect(t->dst_x, t->dst_y, g->width, g->height);
}

QRect X11NativeWindowTree::rect(quint64 window)
{
    QMutexLocker lock(&m_mutex);
    if (!m_conn || !fits(window)) {
        return {};
    }
    const QRect r = rectLocked(quint32(window));
    drain();
    return r;
}

QList<xcb_window_t> X11NativeWindowTree::shownChildren(xcb_window_t window)
{
    QList<xcb_window_t> out;
    auto tree = xcbReply(xcb_query_tree_reply(m_conn, xcb_query_tree(m_conn, window), nullptr));
    if (!tree) {
        return out;
    }
    const xcb_window_t* kids = xcb_query_tree_children(tree.get());
    const int n = xcb_query_tree_children_length(tree.get());
    QList<xcb_get_window_attributes_cookie_t> cookies;
    for (int i = 0; i < n; ++i) {
        cookies << xcb_get_window_attributes(m_conn, kids[i]);
    }
    for (int i = n - 1; i >= 0; --i) { // topmost first
        auto a = xcbReply(xcb_get_window_attributes_reply(m_conn, cookies[i], nullptr));
        if (a && a->map_state == XCB_MAP_STATE_VIEWABLE && a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT) {
            out << kids[i];
        }
    }
    return out;
}

bool X11NativeWindowTree::hasChildren(quint64 window)
{
    QMutexLocker lock(&m_mutex);
    if (!m_conn || !fits(window)) {
        return false;
    }
    const bool any = !shownChildren(quint32(window)).isEmpty();
    drain();
    return any;
}

quint64 X11NativeWindowTree::childAt(quint64 window, const QPoint& screenPos)
{
    QMutexLocker lock(&m_mutex);
    if (!m_conn || !fits(window)) {
        return 0;
    }
    const QRect own = rectLocked(quint32(window));
    if (!own.contains(screenPos)) {
        drain();
        return 0;
    }
    quint64 found = window;
    for (xcb_window_t child : shownChildren(quint32(window))) {
        if (rectLocked(child).contains(screenPos)) {
            found = child;
            break;
        }
    }
    drain();
    return found;
}

bool X11NativeWindowTree::isTopLevel(xcb_window_t window)
{
    auto state = xcbReply(xcb_get_property_reply(
        m_conn, xcb_get_property(m_conn, 0, window, m_wmState, m_wmState, 0, 2), nullptr));
    return state && state->type != XCB_NONE;
}

quint64 X11NativeWindowTree::parent(quint64 window)
{
    QMutexLocker lock(&m_mutex);
    if (!m_conn || !fits(window) || isTopLevel(quint32(window))) {
        drain();
        return 0;
    }
    auto tree = xcbReply(xcb_query_tree_reply(m_conn, xcb_query_tree(m_conn, quint32(window)), nullptr));
    drain();
    if (!tree || tree->parent == m_root || tree->parent == XCB_NONE) {
        return 0;
    }
    return tree->parent;
}

} // namespace velmo::platform
