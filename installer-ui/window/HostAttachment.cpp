#include "HostAttachment.h"

#include "XConnection.h"

#include <cstdlib>
#include <cstring>
#include <xcb/shape.h>

namespace juxui {

HostAttachment::Property HostAttachment::read(XConnection& x, xcb_window_t window, const char* name)
{
    Property property;
    property.name = name;
    xcb_connection_t* c = x.handle();
    if (xcb_get_property_reply_t* reply =
            xcb_get_property_reply(c, xcb_get_property(c, 0, window, x.atom(name), XCB_ATOM_ANY, 0, 4096), nullptr)) {
        if (reply->type != XCB_ATOM_NONE) {
            property.present = true;
            property.type = reply->type;
            property.format = reply->format;
            const auto* data = static_cast<const uint8_t*>(xcb_get_property_value(reply));
            property.bytes.assign(data, data + xcb_get_property_value_length(reply));
        }
        std::free(reply);
    }
    return property;
}

void HostAttachment::write(XConnection& x, xcb_window_t window, const Property& property)
{
    xcb_connection_t* c = x.handle();
    if (!property.present) {
        xcb_delete_property(c, window, x.atom(property.name));
        return;
    }
    const uint32_t units = property.format ? static_cast<uint32_t>(property.bytes.size() / (property.format / 8)) : 0;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, x.atom(property.name), property.type, property.format, units,
                        property.bytes.data());
}

void HostAttachment::record(XConnection& x, xcb_window_t host)
{
    xcb_connection_t* c = x.handle();
    m_host = host;
    m_recorded = true;
    int left = 0, top = 0, width = 0, height = 0;
    if (x.rootGeometry(host, left, top, width, height)) {
        m_x = static_cast<int16_t>(left);
        m_y = static_cast<int16_t>(top);
        m_width = static_cast<uint16_t>(width);
        m_height = static_cast<uint16_t>(height);
    }
    m_properties.clear();
    for (const char* name : {"_MOTIF_WM_HINTS", "WM_NORMAL_HINTS", "_NET_WM_WINDOW_OPACITY"}) {
        m_properties.push_back(read(x, host, name));
    }
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c, &xcb_shape_id);
    if (shape && shape->present) {
        if (xcb_shape_query_extents_reply_t* extents =
                xcb_shape_query_extents_reply(c, xcb_shape_query_extents(c, host), nullptr)) {
            m_shaped = extents->bounding_shaped;
            std::free(extents);
        }
        if (m_shaped) {
            if (xcb_shape_get_rectangles_reply_t* rectangles = xcb_shape_get_rectangles_reply(
                    c, xcb_shape_get_rectangles(c, host, XCB_SHAPE_SK_BOUNDING), nullptr)) {
                const xcb_rectangle_t* first = xcb_shape_get_rectangles_rectangles(rectangles);
                m_shape.assign(first, first + xcb_shape_get_rectangles_rectangles_length(rectangles));
                std::free(rectangles);
            }
        }
    }
    m_shownChildren.clear();
    if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, host), nullptr)) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            if (xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
                    c, xcb_get_window_attributes(c, children[i]), nullptr)) {
                if (attributes->map_state != XCB_MAP_STATE_UNMAPPED) {
                    m_shownChildren.push_back(children[i]);
                }
                std::free(attributes);
            }
        }
        std::free(tree);
    }
}

void HostAttachment::restore(XConnection& x)
{
    if (!m_recorded || !x.ok() || !x.isWindow(m_host)) {
        return;
    }
    m_recorded = false;
    xcb_connection_t* c = x.handle();
    // Our selection only: the setup program's own selections are its connection's.
    const uint32_t noEvents[] = {0};
    xcb_change_window_attributes(c, m_host, XCB_CW_EVENT_MASK, noEvents);
    for (const Property& property : m_properties) {
        write(x, m_host, property);
    }
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c, &xcb_shape_id);
    if (shape && shape->present) {
        if (m_shaped) {
            xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, m_host, 0, 0,
                                 static_cast<uint32_t>(m_shape.size()), m_shape.data());
        } else {
            xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, m_host, 0, 0, XCB_PIXMAP_NONE);
        }
    }
    if (m_width > 0 && m_height > 0) {
        const uint32_t geometry[] = {static_cast<uint32_t>(static_cast<int32_t>(m_x)),
                                     static_cast<uint32_t>(static_cast<int32_t>(m_y)), m_width, m_height};
        xcb_configure_window(c, m_host,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                 | XCB_CONFIG_WINDOW_HEIGHT,
                             geometry);
    }
    for (xcb_window_t child : m_shownChildren) {
        xcb_map_window(c, child);
    }
    // Done before our connection closes: the setup program sees its window whole at once.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

} // namespace juxui
