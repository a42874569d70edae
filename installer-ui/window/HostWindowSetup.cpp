#include "HostWindowSetup.h"

#include "XConnection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unistd.h>
#include <vector>
#include <xcb/shape.h>

namespace juxui {

namespace {

constexpr uint32_t kHostEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_KEY_PRESS
                                 | XCB_EVENT_MASK_FOCUS_CHANGE;

void undecorate(XConnection& x, xcb_window_t host)
{
    // Motif hints with no decorations.
    const uint32_t motif[] = {2, 0, 0, 0, 0};
    x.setProperty(host, "_MOTIF_WM_HINTS", "_MOTIF_WM_HINTS", 32, motif, 5);
}

void sendToWindowManager(XConnection& x, xcb_window_t host, const char* type, const uint32_t (&data)[5])
{
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = host;
    message.type = x.atom(type);
    std::copy(std::begin(data), std::end(data), message.data.data32);
    xcb_send_event(x.handle(), 0, x.screen()->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(x.handle());
}

} // namespace

xcb_window_t HostWindowSetup::createOwn(XConnection& x, const std::string& title)
{
    xcb_connection_t* c = x.handle();
    const xcb_window_t host = xcb_generate_id(c);
    const uint32_t values[] = {x.screen()->white_pixel, kHostEvents};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, host, x.screen()->root, 0, 0, 720, 480, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                      values);
    x.setTitle(host, title);
    x.setClass(host, "velmo-installer", "Velmo.VectorInstaller.Window");
    undecorate(x, host);
    const xcb_atom_t deleteWindow = x.atom("WM_DELETE_WINDOW");
    x.setProperty(host, "WM_PROTOCOLS", "ATOM", 32, &deleteWindow, 1);
    // Takes keyboard input (ICCCM input hint): the window manager gives it the focus.
    const uint32_t wmHints[9] = {1, 1, 0, 0, 0, 0, 0, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, host, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, wmHints);
    const uint32_t pid = static_cast<uint32_t>(::getpid());
    x.setProperty(host, "_NET_WM_PID", "CARDINAL", 32, &pid, 1);
    const xcb_atom_t normal = x.atom("_NET_WM_WINDOW_TYPE_NORMAL");
    x.setProperty(host, "_NET_WM_WINDOW_TYPE", "ATOM", 32, &normal, 1);
    return host;
}

void HostWindowSetup::borrow(XConnection& x, xcb_window_t host)
{
    xcb_connection_t* c = x.handle();
    const uint32_t mask[] = {kHostEvents};
    xcb_change_window_attributes(c, host, XCB_CW_EVENT_MASK, mask);
    undecorate(x, host);
    if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, host), nullptr)) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            xcb_unmap_window(c, children[i]);
        }
        std::free(tree);
    }
}

void HostWindowSetup::placeCentred(XConnection& x, xcb_window_t host, int width, int height)
{
    xcb_connection_t* c = x.handle();
    // Our own window starts at 0, 0: it is centred on the monitor that holds that point.
    int hostX = 0, hostY = 0, hostW = 1, hostH = 1;
    x.rootGeometry(host, hostX, hostY, hostW, hostH);
    int areaX = 0, areaY = 0, areaW = 0, areaH = 0;
    x.workArea(areaX, areaY, areaW, areaH, hostX + hostW / 2, hostY + hostH / 2);
    const uint32_t geometry[] = {static_cast<uint32_t>(areaX + (areaW - width) / 2),
                                 static_cast<uint32_t>(areaY + (areaH - height) / 2), static_cast<uint32_t>(width),
                                 static_cast<uint32_t>(height)};
    xcb_configure_window(c, host,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         geometry);
    // The window manager keeps a client where it asks to be (openbox otherwise cascades it).
    uint32_t hints[18] = {};
    hints[0] = 1u | 4u | 16u | 32u; // user position, program position, min and max size
    hints[1] = geometry[0];
    hints[2] = geometry[1];
    hints[5] = hints[7] = static_cast<uint32_t>(width);
    hints[6] = hints[8] = static_cast<uint32_t>(height);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, host, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                        hints);
}

void HostWindowSetup::roundCorners(XConnection& x, xcb_window_t host, int width, int height, float scale)
{
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(x.handle(), &xcb_shape_id);
    if (!shape || !shape->present) {
        return;
    }
    // One rectangle per row of the corner band, the rest as one block.
    const int radius = std::max(1, static_cast<int>(8 * scale) / 2);
    std::vector<xcb_rectangle_t> rows;
    for (int y = 0; y < radius; ++y) {
        const double dy = radius - y - 0.5;
        const int inset = static_cast<int>(std::lround(radius - std::sqrt(std::max(0.0, radius * radius - dy * dy))));
        const auto rowWidth = static_cast<uint16_t>(std::max(0, width - 2 * inset));
        rows.push_back({static_cast<int16_t>(inset), static_cast<int16_t>(y), rowWidth, 1});
        rows.push_back({static_cast<int16_t>(inset), static_cast<int16_t>(height - 1 - y), rowWidth, 1});
    }
    rows.push_back({0, static_cast<int16_t>(radius), static_cast<uint16_t>(width),
                    static_cast<uint16_t>(std::max(0, height - 2 * radius))});
    xcb_shape_rectangles(x.handle(), XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, host, 0, 0,
                         static_cast<uint32_t>(rows.size()), rows.data());
}

void HostWindowSetup::setOpacity(XConnection& x, xcb_window_t host, double value)
{
    const uint32_t opacity = static_cast<uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * 4294967295.0));
    x.setProperty(host, "_NET_WM_WINDOW_OPACITY", "CARDINAL", 32, &opacity, 1);
}

void HostWindowSetup::startMove(XConnection& x, xcb_window_t host, int16_t rootX, int16_t rootY)
{
    xcb_ungrab_pointer(x.handle(), XCB_CURRENT_TIME);
    // Move (8) with the left button (1), asked by a normal application (1).
    sendToWindowManager(x, host, "_NET_WM_MOVERESIZE",
                        {static_cast<uint32_t>(rootX), static_cast<uint32_t>(rootY), 8, 1, 1});
}

void HostWindowSetup::minimize(XConnection& x, xcb_window_t host)
{
    sendToWindowManager(x, host, "WM_CHANGE_STATE", {3, 0, 0, 0, 0}); // IconicState
}

} // namespace juxui
