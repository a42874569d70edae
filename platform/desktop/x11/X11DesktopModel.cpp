#include "platform/desktop/x11/X11DesktopModel.h"
#include "platform/desktop/x11/XcbCommon.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>

namespace velmo::platform {

namespace {

constexpr quint32 kWmStateIconic = 3;
constexpr quint32 kSourcePager = 2;
constexpr quint32 kEscapeKeysym = 0xff1b;
constexpr int kActivationWaitMs = 300;
constexpr int kMaxOwnerChain = 16;


enum AtomIndex
{
    NetClientList,
    NetClientListStacking,
    NetActiveWindow,
    NetSupportingWmCheck,
    NetWmState,
    NetWmStateHidden,
    NetWmStateAbove,
    NetWmStateFullscreen,
    NetWmPid,
    NetWmName,
    Utf8String,
    NetFrameExtents,
    GtkFrameExtents,
    WmState,
    NetWmBypassCompositor,
    NetRestackWindow,
    NetWmWindowType,
    NetWmWindowTypePopupMenu,
    NetWmWindowTypeDropdownMenu,
    NetWmWindowTypeMenu,
    NetWmWindowTypeDesktop,
    AtomCount
};

const char* const kAtomNames[AtomCount] = {
    "_NET_CLIENT_LIST",
    "_NET_CLIENT_LIST_STACKING",
    "_NET_ACTIVE_WINDOW",
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_WM_STATE",
    "_NET_WM_STATE_HIDDEN",
    "_NET_WM_STATE_ABOVE",
    "_NET_WM_STATE_FULLSCREEN",
    "_NET_WM_PID",
    "_NET_WM_NAME",
    "UTF8_STRING",
    "_NET_FRAME_EXTENTS",
    "_GTK_FRAME_EXTENTS",
    "WM_STATE",
    "_NET_WM_BYPASS_COMPOSITOR",
    "_NET_RESTACK_WINDOW",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_POPUP_MENU",
    "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
    "_NET_WM_WINDOW_TYPE_MENU",
    "_NET_WM_WINDOW_TYPE_DESKTOP",
};

// A stopped or dead process cannot answer its windows any more.
bool processIsHung(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray text = stat.readAll();
    const int close = text.lastIndexOf(')');
    if (close < 0 || close + 2 >= text.size()) {
        return false;
    }
    const char state = text.at(close + 2);
    return state == 'T' || state == 't' || state == 'Z';
}

// One notch of a real wheel is 120 units; smaller deltas still move by one notch.
int wheelNotches(int delta)
{
    return std::max(1, (std::abs(delta) + 60) / 120);
}

} // namespace

struct X11DesktopModel::Connection
{
    xcb_connection_t* conn = nullptr;
    xcb_screen_t* screen = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t atoms[AtomCount] = {};
    xcb_visualtype_t* rootVisual = nullptr;
    quint8 imageByteOrder = XCB_IMAGE_ORDER_LSB_FIRST;
    bool hasXTest = false;
    bool hasShape = false;
    QByteArray hostName;

    xcb_atom_t atom(AtomIndex i) const { return atoms[i]; }

    // Errors of unchecked requests would pile up in the event queue, which nobody else reads.
    void drain()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(conn)) {
            std::free(e);
        }
    }

    xcb_get_property_cookie_t property(xcb_window_t w, xcb_atom_t a, xcb_atom_t type, quint32 length = 1024)
    {
        return xcb_get_property(conn, 0, w, a, type, 0, length);
    }

    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_cookie_t cookie)
    {
        return xcbReply(xcb_get_property_reply(conn, cookie, nullptr));
    }

    static QList<quint32> cardinals(const XcbReply<xcb_get_property_reply_t>& r)
    {
        QList<quint32> out;
        if (!r || r->format != 32) {
            return out;
        }
        const auto* data = static_cast<const quint32*>(xcb_get_property_value(r.get()));
        const int n = xcb_get_property_value_length(r.get()) / 4;
        for (int i = 0; i < n; ++i) {
            out << data[i];
        }
        return out;
    }

    static QByteArray bytes(const XcbReply<xcb_get_property_reply_t>& r)
    {
        if (!r || r->format != 8) {
            return {};
        }
        return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())),
                          xcb_get_property_value_length(r.get()));
    }

    quint32 windowProperty(xcb_window_t w, AtomIndex a)
    {
        const auto list = cardinals(reply(property(w, atom(a), XCB_ATOM_WINDOW, 1)));
        return list.value(0, 0);
    }

    QList<xcb_window_t> children(xcb_window_t w)
    {
        QList<xcb_window_t> out;
        auto r = xcbReply(xcb_query_tree_reply(conn, xcb_query_tree(conn, w), nullptr));
        if (!r) {
            return out;
        }
        const xcb_window_t* kids = xcb_query_tree_children(r.get());
        const int n = xcb_query_tree_children_length(r.get());
        for (int i = 0; i < n; ++i) {
            out << kids[i];
        }
        return out; // bottom to top
    }

    xcb_window_t parent(xcb_window_t w)
    {
        auto r = xcbReply(xcb_query_tree_reply(conn, xcb_query_tree(conn, w), nullptr));
        return r ? r->parent : 0;
    }

    void sendRootMessage(xcb_window_t window, AtomIndex type, const quint32 (&data)[5])
    {
        xcb_client_message_event_t ev = {};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = window;
        ev.type = atom(type);
        std::copy(std::begin(data), std::end(data), ev.data.data32);
        xcb_send_event(conn, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&ev));
    }
};

namespace {

// Every request about one window is sent before the first answer is read, so a whole list of
// windows costs about one round trip.
struct PendingWindow
{
    xcb_window_t id = 0;
    xcb_get_geometry_cookie_t geometry;
    xcb_get_window_attributes_cookie_t attributes;
    xcb_translate_coordinates_cookie_t origin;
    xcb_get_property_cookie_t wmState, netState, wmClass, netName, wmName, pid, frame, gtkFrame, bypass,
        machine, type;
    xcb_shape_get_rectangles_cookie_t inputShape;
};

} // namespace

X11DesktopModel::X11DesktopModel(const QByteArray& displayName) : m_c(std::make_unique<Connection>())
{
    int screenNumber = 0;
    xcb_connection_t* conn =
        xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber);
    if (!conn || xcb_connection_has_error(conn)) {
        if (conn) {
            xcb_disconnect(conn);
        }
        return;
    }
    m_c->conn = conn;
    const xcb_setup_t* setup = xcb_get_setup(conn);
    m_c->imageByteOrder = setup->image_byte_order;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screenNumber && it.rem; ++i) {
        xcb_screen_next(&it);
    }
    m_c->screen = it.data;
    m_c->root = it.data->root;
    for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(it.data); d.rem && !m_c->rootVisual;
         xcb_depth_next(&d)) {
        for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem;
             xcb_visualtype_next(&v)) {
            if (v.data->visual_id == it.data->root_visual) {
                m_c->rootVisual = v.data;
                break;
            }
        }
    }
    xcb_intern_atom_cookie_t cookies[AtomCount];
    for (int i = 0; i < AtomCount; ++i) {
        cookies[i] = xcb_intern_atom(conn, 0, static_cast<quint16>(qstrlen(kAtomNames[i])), kAtomNames[i]);
    }
    for (int i = 0; i < AtomCount; ++i) {
        auto r = xcbReply(xcb_intern_atom_reply(conn, cookies[i], nullptr));
        m_c->atoms[i] = r ? r->atom : 0;
    }
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(conn, &xcb_test_id);
    m_c->hasXTest = xtest && xtest->present;
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(conn, &xcb_shape_id);
    m_c->hasShape = shape && shape->present;
    m_c->hostName = QSysInfo::machineHostName().toUtf8();
}

X11DesktopModel::~X11DesktopModel()
{
    if (m_c->conn) {
        xcb_disconnect(m_c->conn);
    }
}

bool X11DesktopModel::isConnected() const
{
    return m_c->conn != nullptr;
}

bool X11DesktopModel::hasWindowManager()
{
    const quint32 check = m_c->windowProperty(m_c->root, NetSupportingWmCheck);
    return check != 0 && m_c->windowProperty(check, NetSupportingWmCheck) == check;
}

QList<quint32> X11DesktopModel::stackingBottomUp()
{
    if (hasWindowManager()) {
        for (AtomIndex list : {NetClientListStacking, NetClientList}) {
            const auto ids = Connection::cardinals(
                m_c->reply(m_c->property(m_c->root, m_c->atom(list), XCB_ATOM_WINDOW, 65536)));
            if (!ids.isEmpty()) {
                return ids;
            }
        }
    }
    // No window manager: the server's own stacking of the mapped, managed-looking top levels.
    QList<quint32> out;
    const auto kids = m_c->children(m_c->root);
    QList<xcb_get_window_attributes_cookie_t> cookies;
    for (xcb_window_t w : kids) {
        cookies << xcb_get_window_attributes(m_c->conn, w);
    }
    for (int i = 0; i < kids.size(); ++i) {
        auto a = xcbReply(xcb_get_window_attributes_reply(m_c->conn, cookies[i], nullptr));
        if (a && !a->override_redirect && a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT &&
            a->map_state == XCB_MAP_STATE_VIEWABLE) {
            out << kids[i];
        }
    }
    return out;
}

QList<DesktopWindow> X11DesktopModel::describe(const QList<quint32>& ids)
{
    QList<DesktopWindow> out;
    Connection& c = *m_c;
    QList<PendingWindow> pending;
    pending.reserve(ids.size());
    for (quint32 id : ids) {
        PendingWindow p;
        p.id = id;
        p.geometry = xcb_get_geometry(c.conn, id);
        p.attributes = xcb_get_window_attributes(c.conn, id);
        p.origin = xcb_translate_coordinates(c.conn, id, c.root, 0, 0);
        p.wmState = c.property(id, c.atom(WmState), c.atom(WmState), 2);
        p.netState = c.property(id, c.atom(NetWmState), XCB_ATOM_ATOM, 64);
        p.wmClass = c.property(id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
        p.netName = c.property(id, c.atom(NetWmName), c.atom(Utf8String));
        p.wmName = c.property(id, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY);
        p.pid = c.property(id, c.atom(NetWmPid), XCB_ATOM_CARDINAL, 1);
        p.frame = c.property(id, c.atom(NetFrameExtents), XCB_ATOM_CARDINAL, 4);
        p.gtkFrame = c.property(id, c.atom(GtkFrameExtents), XCB_ATOM_CARDINAL, 4);
        p.bypass = c.property(id, c.atom(NetWmBypassCompositor), XCB_ATOM_CARDINAL, 1);
        p.machine = c.property(id, XCB_ATOM_WM_CLIENT_MACHINE, XCB_GET_PROPERTY_TYPE_ANY);
        p.type = c.property(id, c.atom(NetWmWindowType), XCB_ATOM_ATOM, 16);
        if (c.hasShape) {
            p.inputShape = xcb_shape_get_rectangles(c.conn, id, XCB_SHAPE_SK_INPUT);
        }
        pending << p;
    }
    for (const PendingWindow& p : std::as_const(pending)) {
        auto geometry = xcbReply(xcb_get_geometry_reply(c.conn, p.geometry, nullptr));
        auto attributes = xcbReply(xcb_get_window_attributes_reply(c.conn, p.attributes, nullptr));
        auto origin = xcbReply(xcb_translate_coordinates_reply(c.conn, p.origin, nullptr));
        auto wmState = c.reply(p.wmState);
        auto netState = c.reply(p.netState);
        auto wmClass = c.reply(p.wmClass);
        auto netName = c.reply(p.netName);
        auto wmName = c.reply(p.wmName);
        auto pid = c.reply(p.pid);
        auto frame = c.reply(p.frame);
        auto gtkFrame = c.reply(p.gtkFrame);
        auto bypass = c.reply(p.bypass);
        auto machine = c.reply(p.machine);
        auto type = c.reply(p.type);
        auto inputShape = c.hasShape ? xcbReply(xcb_shape_get_rectangles_reply(c.conn, p.inputShape, nullptr))
                                     : xcbReply<xcb_shape_get_rectangles_reply_t>(nullptr);
        if (!geometry || !attributes || !origin) {
            continue; // gone meanwhile
        }
        DesktopWindow w;
        w.id = p.id;
        const int bw = geometry->border_width;
        QRect rect(origin->dst_x - bw, origin->dst_y - bw, geometry->width + 2 * bw,
                   geometry->height + 2 * bw);
        const auto extents = Connection::cardinals(frame);
        if (extents.size() == 4) { // left, right, top, bottom
            rect.adjust(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
        }
        const auto shadows = Connection::cardinals(gtkFrame);
        if (shadows.size() == 4) { // client-side decorations draw their shadow inside the window
            rect.adjust(int(shadows[0]), int(shadows[2]), -int(shadows[1]), -int(shadows[3]));
        }
        w.frame = rect;
        const auto states = Connection::cardinals(netState);
        const auto icccm = Connection::cardinals(wmState);
        w.minimised = states.contains(c.atom(NetWmStateHidden)) || icccm.value(0) == kWmStateIconic;
        w.alwaysOnTop = states.contains(c.atom(NetWmStateAbove));
        w.fullScreen = states.contains(c.atom(NetWmStateFullscreen));
        w.visible = attributes->map_state == XCB_MAP_STATE_VIEWABLE || w.minimised;
        w.bypassesCompositor = Connection::cardinals(bypass).value(0) == 1;
        w.desktopBackground = Connection::cardinals(type).contains(c.atom(NetWmWindowTypeDesktop));
        w.clickThrough = inputShape && xcb_shape_get_rectangles_rectangles_length(inputShape.get()) == 0;
        const QList<QByteArray> cls = Connection::bytes(wmClass).split('\0');
        w.className = QString::fromLocal8Bit(cls.value(1));
        const QByteArray utf8Name = Connection::bytes(netName);
        w.title = utf8Name.isEmpty() ? QString::fromLocal8Bit(Connection::bytes(wmName))
                                     : QString::fromUtf8(utf8Name);
        // A process id means nothing for a window of another host.
        const QByteArray host = Connection::bytes(machine);
        const quint32 processId = Connection::cardinals(pid).value(0);
        if ((host.isEmpty() || host == c.hostName) && processId != 0) {
            w.pid = processId;
            w.processPath = QFileInfo(QStringLiteral("/proc/%1/exe").arg(processId)).symLinkTarget();
            w.hung = processIsHung(processId);
        }
        out << w;
    }
    c.drain();
    return out;
}

QList<DesktopWindow> X11DesktopModel::windows()
{
    QMutexLocker lock(&m_mutex);
    if (!m_c->conn) {
        return {};
    }
    QList<quint32> ids = stackingBottomUp();
    std::reverse(ids.begin(), ids.end());
    return describe(ids);
}

std::optional<DesktopWindow> X11DesktopModel::window(quint64 id)
{
    QMutexLocker lock(&m_mutex);
    if (!m_c->conn || id == 0 || id > 0xffffffffULL) {
        return std::nullopt;
    }
    const auto found = describe({quint32(id)});
    if (found.isEmpty()) {
        return std::nullopt;
    }
    return found.first();
}

quint32 X11DesktopModel::clientInside(quint32 window, int depth)
{
    const auto state = m_c->reply(m_c->property(window, m_c->atom(WmState), m_c->atom(WmState), 2));
    if (state && state->type != XCB_NONE) {
        return window;
    }
    if (depth <= 0) {
        return 0;
    }
    const auto kids = m_c->children(window);
    for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
        if (const quint32 found = clientInside(*it, depth - 1)) {
            return found;
        }
    }
    return 0;
}

quint64 X11DesktopModel::windowAt(const QPoint& screenPos)
{
    QMutexLocker lock(&m_mutex);
    if (!m_c->conn) {
        return 0;
    }
    Connection& c = *m_c;
    auto r = xcbReply(xcb_translate_coordinates_reply(
        c.conn,
        xcb_translate_coordinates(c.conn, c.root, c.root, qint16(screenPos.x()), qint16(screenPos.y())),
        nullptr));
    if (!r || r->child == XCB_NONE) {
        return 0;
    }
    const xcb_window_t top = r->child;
    if (const quint32 client = clientInside(top, 4)) {
        return client;
    }
    // Menus, tooltips and overlays bypass the window manager and are their own top level; so is
    // every window when no window manager runs.
    auto a = xcbReply(xcb_get_window_attributes_reply(c.conn, xcb_get_window_attributes(c.conn, top), nullptr));
    c.drain();
    if (a && (a->override_redirect || !hasWindowManager())) {
        return top;
    }
    return 0;
}

quint64 X11DesktopModel::foregroundWindow()
{
    QMutexLocker lock(&m_mutex);
    if (!m_c->conn) {
        return 0;
    }
    if (hasWindowManager()) {
        return m_c->windowProperty(m_c->root, NetActiveWindow);
    }
    auto focus = xcbReply(xcb_get_input_focus_reply(m_c->conn, xcb_get_input_focus(m_c->conn), nullptr));
    if (!focus || focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT ||
        focus->focus == m_c->root) {
        return 0;
    }
    xcb_window_t w = focus->focus;
    for (int i = 0; i < kMaxOwnerChain; ++i) {
        const xcb_window_t up = m_c->parent(w);
        if (up == 0 || up == m_c->root) {
            return w;
        }
        w = up;
    }
    return 0;
}

quint64 X11DesktopModel::rootOwner(quint64 id)
{
    QMutexLocker lock(&m_mutex);
    if (!m_c->conn || id == 0) {
        return 0;
    }
    quint32 current = quint32(id);
    for (int i = 0; i < kMaxOwnerChain; ++i) {
        const auto r = m_c->reply(m_c->property(current, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 1));
        const quint32 next = Connection::cardinals(r).value(0);
        if (next == 0 || next == m_c->root || next == current) {
            break;
        }
        current = next;
    }
    m_c->drain();
    return current;
}

quint32 X11DesktopModel::pidOf(quint32 window)
{
    if (window == 0) {
        return 0;
    }
    const auto machine =
        m_c->reply(m_c->property(window, XCB_ATOM_WM_CLIENT_MACHINE, XCB_GET_PROPERTY_TYPE_ANY));
    const QByteArray host = Connection::bytes(machine);
    if (!host.isEmpty() && host != m_c->hostName) {
        return 0;
    }
    return Connection::cardinals(m_c->reply(m_c->property(window, m_c->atom(NetWmPid), XCB_ATOM_CARDINAL, 1)))
        .value(0);
}

bool X11DesktopModel::waitForActive(quint32 window, int timeoutMs)
{
    // The window manager answers asynchronously; it normally takes a few milliseconds.
    QElapsedTimer timer;
    timer.start();
    while (true) {
        if (m_c->windowProperty(m_c->root, NetActiveWindow) == window) {
            return true;
        }
        if (timer.elapsed() >= timeoutMs) {
            return false;
        }
        QThread::msleep(2);
    }
}

bool X11DesktopModel::activate(quint64 id, Activation how)
{
    QMutexLocker lock(&m_mutex);
    if (!m_c->conn || id == 0 || id > 0xffffffffULL) {
        return false;
    }
    Connection& c = *m_c;
    const auto window = quint32(id);
    const bool managed = hasWindowManager();
    if (managed) {
        c.sendRootMessage(window, NetActiveWindow, {kSourcePager, XCB_CURRENT_TIME, 0, 0, 0});
    }
    if (how == Activation::Forced || !managed) {
        const quint32 above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(c.conn, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        auto a =
            xcbReply(xcb_get_window_attributes_reply(c.conn, xcb_get_window_attributes(c.conn, window), nullptr));
        if (a && a->map_state == XCB_MAP_STATE_VIEWABLE) {
            xcb_set_input_focus(c.conn, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
        }
    }
    xcb_flush(c.conn);
    bool active = false;
    if (managed) {
        active = waitForActive(window, kActivationWaitMs);
    } else {
        auto focus = xcbReply(xcb_get_input_focus_reply(c.conn, xcb_get_input_focus(c.conn), nullptr));
        active = focus && focus->focus == window;
    }
    c.drain();
    return active;
}

void X11DesktopModel::restack(const QList<quint64>& topFirst)
{
    QMutexLocker lock(&m_mutex);
    if (!m_c->conn) {
        return;
    }
    Connection& c = *m_c;
    const bool managed = hasWindowManager();
    quint32 previous = 0;
    for (quint64 id : topFirst) {
        if (id == 0 || id > 0xffffffffULL) {
            continue;
        }
        const auto window = quint32(id);
        const quint32 mode = previous == 0 ? XCB_STACK_MODE_ABOVE : XCB_STACK_MODE_BELOW;
        if (managed) {
            c.sendRootMessage(window, NetRestackWindow, {kSourcePager, previous, mode, 0, 0});
        } else if (previous == 0) {
            xcb_configure_window(c.conn, window, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
        } else {
            const quint32 values[] = {previous, mode};
            xcb_configure_window(c.conn, window, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE,
                                 values);
        }
        previous = window;
    }
    xcb_flush(c.conn);
    // A round trip, so that the window manager has the requests before anyone asks again.
    std::free(xcb_get_input_focus_reply(c.conn, xcb_get_input_focus(c.conn), nullptr));
    c.drain();
}

quint32 X11DesktopModel::windowThread(quint64 id)
{
    QMutexLocker lock(&m_mutex);
    if (!m_c->conn || id == 0 || id > 0xffffffffULL) {
        return 0;
    }
    const quint32 pid = pidOf(quint32(id));
    m_c->drain();
    return pid;
}

quint32 X11DesktopModel::popupMenuOf(quint32 thread, quint32 foregroundPid)
{
    Connection& c = *m_c;
    const auto kids = c.children(c.root);
    for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
        const xcb_window_t w = *it;
        auto a = xcbReply(xcb_get_window_attributes_reply(c.conn, xcb_get_window_attributes(c.conn, w), nullptr));
        if (!a || !a->override_redirect || a->map_state != XCB_MAP_STATE_VIEWABLE) {
            continue;
        }
        const auto types =
            Connection::cardinals(c.reply(c.property(w, c.atom(NetWmWindowType), XCB_ATOM_ATOM, 16)));
        const bool isMenu = types.contains(c.atom(NetWmWindowTypePopupMenu)) ||
                            types.contains(c.atom(NetWmWindowTypeDropdownMenu)) ||
                            types.contains(c.atom(NetWmWindowTypeMenu));
        if (!isMenu) {
            continue;
        }
        quint32 owner = pidOf(w);
        if (owner == 0) {
            owner = pidOf(
                Connection::cardinals(c.reply(c.property(w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 1)))
                    .value(0));
        }
        if (owner == 0) {
            owner = foregroundPid; // a menu that names nobody belongs to whoever is in front
        }
        if (owner == thread) {
            return w;
        }
    }
    return 0;
}

GuiThreadInfo X11DesktopModel::guiThreadInfo(quint32 thread)
{
    GuiThreadInfo info;
    const quint64 foreground = foregroundWindow();
    QMutexLocker lock(&m_mutex);
    if (!m_c->conn) {
        return info;
    }
    const quint32 foregroundPid = pidOf(quint32(foreground));
    if (thread == 0) {
        thread = foregroundPid;
    }
    info.valid = true;
    if (foreground != 0 && foregroundPid == thread) {
        info.activeWindow = foreground;
        info.focusWindow = foreground;
    }
    const quint32 menu = popupMenuOf(thread, foregroundPid);
    if (menu != 0) {
        info.inMenuMode = true;
        info.menuOwner = Connection::cardinals(
                             m_c->reply(m_c->property(menu, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 1)))
                             .value(0);
    }
    m_c->drain();
    return info;
}

bool X11DesktopModel::sendEscape()
{
    QMutexLocker lock(&m_mutex);
    if (!m_c->conn || !m_c->hasXTest) {
        return false;
    }
    Connection& c = *m_c;
    const xcb_setup_t* setup = xcb_get_setup(c.conn);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto map = xcbReply(xcb_get_keyboard_mapping_reply(
        c.conn, xcb_get_keyboard_mapping(c.conn, setup->min_keycode, quint8(count)), nullptr));
    if (!map) {
        return false;
    }
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int perCode = map->keysyms_per_keycode;
    quint8 keycode = 0;
    for (int i = 0; i < count * perCode && keycode == 0; ++i) {
        if (syms[i] == kEscapeKeysym) {
            keycode = quint8(setup->min_keycode + i / perCode);
        }
    }
    if (keycode == 0) {
        return false;
    }
    xcb_test_fake_input(c.conn, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c.conn, XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c.conn);
    c.drain();
    return true;
}

bool X11DesktopModel::cancelMode(quint64 /*window*/)
{
    return false; // X11 has no request that makes a program leave its menu mode
}

bool X11DesktopModel::scrollAtCursor(Qt::Orientation orientation, int delta)
{
    QMutexLocker lock(&m_mutex);
    if (!m_c->conn || !m_c->hasXTest || delta == 0) {
        return false;
    }
    // Buttons 4/5 scroll up/down, 6/7 left/right.
    const quint8 button = orientation == Qt::Vertical ? (delta > 0 ? 4 : 5) : (delta > 0 ? 7 : 6);
    for (int i = wheelNotches(delta); i > 0; --i) {
        xcb_test_fake_input(m_c->conn, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_c->conn, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }
    xcb_flush(m_c->conn);
    m_c->drain();
    return true;
}

bool X11DesktopModel::postWheel(quint64 window, const QPoint& screenPos, int delta)
{
    QMutexLocker lock(&m_mutex);
    if (!m_c->conn || !m_c->hasXTest || window == 0 || window > 0xffffffffULL || delta == 0) {
        return false;
    }
    Connection& c = *m_c;
    // Toolkits that read XInput2 ignore wheel buttons sent as core events, so the wheel is
    // turned with the pointer over the point and the pointer is put back where it was.
    auto pointer = xcbReply(xcb_query_pointer_reply(c.conn, xcb_query_pointer(c.conn, c.root), nullptr));
    if (!pointer) {
        return false;
    }
    const auto moveTo = [&c](int x, int y) {
        xcb_test_fake_input(c.conn, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, c.root, qint16(x), qint16(y), 0);
    };
    moveTo(screenPos.x(), screenPos.y());
    const quint8 button = delta > 0 ? 4 : 5;
    for (int i = wheelNotches(delta); i > 0; --i) {
        xcb_test_fake_input(c.conn, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c.conn, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }
    moveTo(pointer->root_x, pointer->root_y);
    xcb_flush(c.conn);
    c.drain();
    return true;
}

QColor X11DesktopModel::pixelColor(const QPoint& screenPos)
{
    QMutexLocker lock(&m_mutex);
    if (!m_c->conn || !m_c->rootVisual) {
        return {};
    }
    Connection& c = *m_c;
    const QRect rootRect(0, 0, c.screen->width_in_pixels, c.screen->height_in_pixels);
    if (!rootRect.contains(screenPos)) {
        return {};
    }
    auto image =
        xcbReply(xcb_get_image_reply(c.conn,
                                 xcb_get_image(c.conn, XCB_IMAGE_FORMAT_Z_PIXMAP, c.root,
                                               qint16(screenPos.x()), qint16(screenPos.y()), 1, 1, ~0u),
                                 nullptr));
    c.drain();
    if (!image) {
        return {};
    }
    const quint8* data = xcb_get_image_data(image.get());
    const int length = xcb_get_image_data_length(image.get());
    if (length < 3) {
        return {};
    }
    quint32 pixel = 0;
    const int bytes = std::min(length, 4);
    for (int i = 0; i < bytes; ++i) {
        const int shift = c.imageByteOrder == XCB_IMAGE_ORDER_LSB_FIRST ? 8 * i : 8 * (bytes - 1 - i);
        pixel |= quint32(data[i]) << shift;
    }
    const auto channel = [pixel](quint32 mask) {
        if (mask == 0) {
            return 0;
        }
        int shift = 0;
        while (((mask >> shift) & 1u) == 0) {
            ++shift;
        }
        const quint32 max = mask >> shift;
        return int(((pixel & mask) >> shift) * 255 / max);
    };
    const xcb_visualtype_t* v = c.rootVisual;
    return QColor(channel(v->red_mask), channel(v->green_mask), channel(v->blue_mask), 255);
}

} // namespace velmo::platform
