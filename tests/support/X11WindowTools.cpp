#include "X11WindowTools.h"

#include "ChildProcess.h"
#include "XcbClient.h"

#include <QElapsedTimer>
#include <QPair>
#include <QRegularExpression>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>

namespace velmo::test {

QRect xwininfoGeometry(const QString& window)
{
    const QString out = runChild(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}).out;
    auto value = [&](const char* label) {
        const QRegularExpression re(QLatin1String(label) + QStringLiteral(":\\s+(-?\\d+)"));
        return re.match(out).captured(1).toInt();
    };
    return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                 value("Height"));
}

bool xpropHasWmState(const QString& window, const QString& state)
{
    const QString out =
        runChild(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")})
            .out;
    return out.contains(state);
}

QImage rootArea(const QRect& area)
{
    xcb_connection_t* conn = xcb_connect(nullptr, nullptr);
    QImage image;
    if (!xcb_connection_has_error(conn) && !area.isEmpty()) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            conn,
            xcb_get_image(conn, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(area.x()), int16_t(area.y()),
                          uint16_t(area.width()), uint16_t(area.height()), ~0u),
            nullptr);
        if (reply && xcb_get_image_data_length(reply) >= area.width() * area.height() * 4) {
            image = QImage(xcb_get_image_data(reply), area.width(), area.height(), area.width() * 4,
                           QImage::Format_RGB32)
                        .copy();
        }
        std::free(reply);
    }
    xcb_disconnect(conn);
    return image;
}

namespace {

void collectViewableWindowsOfProcess(xcb_connection_t* conn, xcb_window_t root, xcb_window_t window,
                                     xcb_atom_t pidAtom, quint32 pid, QList<QPair<quint32, QRect>>* found)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(conn, xcb_query_tree(conn, window), nullptr);
    if (!tree) {
        return;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        const xcb_window_t child = children[i];
        xcb_get_window_attributes_reply_t* attrs =
            xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, child), nullptr);
        xcb_get_property_reply_t* prop = xcb_get_property_reply(
            conn, xcb_get_property(conn, 0, child, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        const bool viewable = attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE;
        const bool ofProcess = prop && prop->format == 32 && xcb_get_property_value_length(prop) >= 4 &&
                               *static_cast<const quint32*>(xcb_get_property_value(prop)) == pid;
        std::free(attrs);
        std::free(prop);
        if (viewable && ofProcess) {
            xcb_get_geometry_reply_t* geo =
                xcb_get_geometry_reply(conn, xcb_get_geometry(conn, child), nullptr);
            xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
                conn, xcb_translate_coordinates(conn, child, root, 0, 0), nullptr);
            const QRect rect = geo && at ? QRect(at->dst_x, at->dst_y, geo->width, geo->height) : QRect();
            // Mapped outside the screen (the program's still cover between shots) shows nothing.
            xcb_get_geometry_reply_t* screen = xcb_get_geometry_reply(conn, xcb_get_geometry(conn, root), nullptr);
            if (screen && rect.intersects(QRect(0, 0, screen->width, screen->height))) {
                found->append({child, rect});
            }
            std::free(screen);
            std::free(geo);
            std::free(at);
        }
        collectViewableWindowsOfProcess(conn, root, child, pidAtom, pid, found);
    }
    std::free(tree);
}

} // namespace

QList<QRect> viewableWindowsOfProcess(qint64 pid)
{
    QList<QPair<quint32, QRect>> found;
    xcb_connection_t* conn = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(conn)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
        static const char kName[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 1, sizeof kName - 1, kName), nullptr);
        if (atom && atom->atom != XCB_NONE) {
            collectViewableWindowsOfProcess(conn, root, root, atom->atom, quint32(pid), &found);
        }
        std::free(atom);
    }
    xcb_disconnect(conn);
    QList<QRect> rects;
    for (const auto& window : found) {
        rects << window.second;
    }
    return rects;
}

quint64 managedViewableWindowOfClass(const QString& windowClass)
{
    const XcbClient x;
    if (!x.ok()) {
        return 0;
    }
    for (quint32 id : x.windows(x.root(), "_NET_CLIENT_LIST")) {
        // WM_CLASS holds the instance and the class, each ended by a NUL.
        if (!x.text(id, XCB_ATOM_WM_CLASS).split(QChar(0)).contains(windowClass)) {
            continue;
        }
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(x.conn(), xcb_get_window_attributes(x.conn(), id), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (viewable) {
            return id;
        }
    }
    return 0;
}

quint32 selectionOwner(const char* name)
{
    const XcbClient x;
    const quint32 selection = x.ok() ? x.atom(name) : 0;
    if (selection == 0) {
        return 0;
    }
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(x.conn(), xcb_get_selection_owner(x.conn(), selection), nullptr);
    const quint32 owner = reply ? reply->owner : 0;
    std::free(reply);
    return owner;
}

quint32 activeWindow()
{
    const XcbClient x;
    const QList<quint32> active = x.ok() ? x.values(x.root(), x.atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW) : QList<quint32>();
    return active.isEmpty() ? 0 : active.first();
}

bool focusOnOrdinaryWindowOfProcess(qint64 pid)
{
    const XcbClient x;
    if (!x.ok()) {
        return false;
    }
    const quint32 pidAtom = x.atom("_NET_WM_PID");
    bool ordinary = false;
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(x.conn(), xcb_get_input_focus(x.conn()), nullptr);
    if (focus && focus->focus > XCB_INPUT_FOCUS_POINTER_ROOT && pidAtom != XCB_NONE) {
        ordinary = x.values(focus->focus, pidAtom, XCB_ATOM_CARDINAL) == QList<quint32>{quint32(pid)} &&
                   !x.values(focus->focus, x.atom("_NET_WM_STATE"), XCB_ATOM_ATOM).contains(x.atom("_NET_WM_STATE_ABOVE"));
    }
    std::free(focus);
    return ordinary;
}

namespace {

// A grab of our own on the root, let go at once: the server's answer to it.
quint8 tryPointerGrab(const XcbClient& x)
{
    xcb_grab_pointer_reply_t* grab = xcb_grab_pointer_reply(
        x.conn(),
        xcb_grab_pointer(x.conn(), 0, x.root(), 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE,
                         XCB_CURRENT_TIME),
        nullptr);
    const quint8 status = grab ? grab->status : quint8(XCB_GRAB_STATUS_FROZEN);
    std::free(grab);
    if (status == XCB_GRAB_STATUS_SUCCESS) {
        xcb_ungrab_pointer(x.conn(), XCB_CURRENT_TIME);
        xcb_flush(x.conn());
    }
    return status;
}

} // namespace

bool pointerFree()
{
    const XcbClient x;
    if (!x.ok()) {
        return false;
    }
    xcb_query_pointer_reply_t* pointer =
        xcb_query_pointer_reply(x.conn(), xcb_query_pointer(x.conn(), x.root()), nullptr);
    constexpr quint16 kButtons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 | XCB_BUTTON_MASK_4 |
                                 XCB_BUTTON_MASK_5;
    const bool held = !pointer || (pointer->mask & kButtons);
    std::free(pointer);
    return !held && tryPointerGrab(x) == XCB_GRAB_STATUS_SUCCESS;
}

bool pointerGrabbed()
{
    const XcbClient x;
    return x.ok() && tryPointerGrab(x) == XCB_GRAB_STATUS_ALREADY_GRABBED;
}

QRect waitForStillPlace(const std::function<QRect()>& place, int stillMs, int timeoutMs)
{
    QRect seen;
    QElapsedTimer still;
    const bool settled = QTest::qWaitFor(
        [&]() {
            const QRect now = place();
            if (!now.isValid() || now != seen) {
                seen = now;
                still.start();
                return false;
            }
            return still.elapsed() >= stillMs;
        },
        timeoutMs);
    return settled ? seen : QRect();
}

} // namespace velmo::test
