#include "XConnection.h"

#include "../WideText.h"

#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <memory>
#include <vector>
#include <xcb/randr.h>
#include <xkbcommon/xkbcommon-x11.h>

namespace juxui {

namespace {

template <typename T>
struct FreeDeleter
{
    void operator()(T* pointer) const { std::free(pointer); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter<T>>;

} // namespace

XConnection::XConnection()
{
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_connection)) {
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; it.rem && i < screenNumber; ++i) {
        xcb_screen_next(&it);
    }
    m_screen = it.rem ? it.data : nullptr;
    if (xkb_x11_setup_xkb_extension(m_connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                    XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr)) {
        m_xkbContext = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        const int32_t device = xkb_x11_get_core_keyboard_device_id(m_connection);
        if (m_xkbContext && device >= 0) {
            m_keymap = xkb_x11_keymap_new_from_device(m_xkbContext, m_connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
        }
        if (m_keymap) {
            m_keyState = xkb_x11_state_new_from_device(m_keymap, m_connection, device);
        }
    }
}

XConnection::~XConnection()
{
    if (m_keyState) {
        xkb_state_unref(m_keyState);
    }
    if (m_keymap) {
        xkb_keymap_unref(m_keymap);
    }
    if (m_xkbContext) {
        xkb_context_unref(m_xkbContext);
    }
    if (m_connection) {
        xcb_disconnect(m_connection);
    }
}

bool XConnection::ok() const
{
    return m_connection && !xcb_connection_has_error(m_connection) && m_screen;
}

xcb_atom_t XConnection::atom(const char* name)
{
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

void XConnection::setProperty(xcb_window_t window, const char* property, const char* type, int format,
                              const void* data, uint32_t count)
{
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom(property), atom(type),
                        static_cast<uint8_t>(format), count, data);
}

void XConnection::setTitle(xcb_window_t window, const std::string& utf8)
{
    setProperty(window, "_NET_WM_NAME", "UTF8_STRING", 8, utf8.data(), static_cast<uint32_t>(utf8.size()));
    // WM_NAME is a STRING, Latin-1: what Latin-1 cannot hold reads as '?' there.
    std::string latin1;
    for (const char16_t unit : WideText::fromUtf8(utf8)) {
        latin1 += unit < 0x100 ? static_cast<char>(unit) : '?';
    }
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(latin1.size()), latin1.data());
}

void XConnection::setClass(xcb_window_t window, const std::string& instance, const std::string& className)
{
    const std::string value = instance + '\0' + className + '\0';
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(value.size()), value.data());
}

bool XConnection::isWindow(xcb_window_t window)
{
    if (window == 0) {
        return false;
    }
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), &error));
    std::free(error);
    return reply != nullptr;
}

bool XConnection::rootGeometry(xcb_window_t window, int& x, int& y, int& width, int& height)
{
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    Reply<xcb_translate_coordinates_reply_t> at(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_screen->root, 0, 0), nullptr));
    if (!geometry || !at) {
        return false;
    }
    x = at->dst_x;
    y = at->dst_y;
    width = geometry->width;
    height = geometry->height;
    return true;
}

int XConnection::resourceDpi()
{
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, m_screen->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 16),
        nullptr));
    if (!reply) {
        return 0;
    }
    const std::string text(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           static_cast<size_t>(xcb_get_property_value_length(reply.get())));
    const size_t at = text.find("Xft.dpi:");
    if (at == std::string::npos) {
        return 0;
    }
    const int dpi = std::atoi(text.c_str() + at + 8);
    return dpi > 0 && dpi < 10000 ? dpi : 0;
}

void XConnection::workArea(int& x, int& y, int& width, int& height, int pointX, int pointY)
{
    x = 0;
    y = 0;
    width = m_screen->width_in_pixels;
    height = m_screen->height_in_pixels;
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, m_screen->root, atom("_NET_WORKAREA"), XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 16) {
        const uint32_t* area = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        if (area[2] > 0 && area[3] > 0) {
            x = static_cast<int>(area[0]);
            y = static_cast<int>(area[1]);
            width = static_cast<int>(area[2]);
            height = static_cast<int>(area[3]);
        }
    }
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(m_connection, &xcb_randr_id);
    if (!randr || !randr->present) {
        return;
    }
    Reply<xcb_randr_get_monitors_reply_t> monitors(xcb_randr_get_monitors_reply(
        m_connection, xcb_randr_get_monitors(m_connection, m_screen->root, 1), nullptr));
    if (!monitors) {
        return;
    }
    // The monitor holding the point, else the first; its part of the work area.
    xcb_randr_monitor_info_iterator_t it = xcb_randr_get_monitors_monitors_iterator(monitors.get());
    const xcb_randr_monitor_info_t* chosen = it.rem ? it.data : nullptr;
    for (; it.rem; xcb_randr_monitor_info_next(&it)) {
        const xcb_randr_monitor_info_t* m = it.data;
        if (pointX >= m->x && pointX < m->x + m->width && pointY >= m->y && pointY < m->y + m->height) {
            chosen = m;
            break;
        }
    }
    if (!chosen) {
        return;
    }
    const int left = std::max(x, static_cast<int>(chosen->x));
    const int top = std::max(y, static_cast<int>(chosen->y));
    const int right = std::min(x + width, chosen->x + static_cast<int>(chosen->width));
    const int bottom = std::min(y + height, chosen->y + static_cast<int>(chosen->height));
    if (right > left && bottom > top) {
        x = left;
        y = top;
        width = right - left;
        height = bottom - top;
    }
}

uint32_t XConnection::keysym(uint8_t keycode)
{
    return m_keyState ? xkb_state_key_get_one_sym(m_keyState, keycode) : 0;
}

std::string XConnection::keyText(uint8_t keycode)
{
    if (!m_keyState) {
        return {};
    }
    char text[64];
    const int length = xkb_state_key_get_utf8(m_keyState, keycode, text, sizeof text);
    return length > 0 && length < static_cast<int>(sizeof text) ? std::string(text, static_cast<size_t>(length))
                                                                 : std::string();
}

void XConnection::updateKeyState(uint16_t modifiers)
{
    m_shift = modifiers & XCB_MOD_MASK_SHIFT;
    m_control = modifiers & XCB_MOD_MASK_CONTROL;
    if (m_keyState) {
        // Core events carry the modifiers and group; that is enough to pick the right level.
        const uint32_t group = (modifiers >> 13) & 3u;
        xkb_state_update_mask(m_keyState, modifiers & 0xFFu, 0, 0, 0, 0, group);
    }
}

void XConnection::putImage(xcb_window_t window, cairo_surface_t* frame, int x, int y, int width, int height)
{
    if (!frame || width <= 0 || height <= 0) {
        return;
    }
    const int stride = cairo_image_surface_get_stride(frame);
    const uint8_t* pixels = cairo_image_surface_get_data(frame);
    const int rowBytes = width * 4;
    const uint32_t maxBytes = xcb_get_maximum_request_length(m_connection) * 4u - 64u;
    const int rowsPerRequest = std::max(1, static_cast<int>(maxBytes / static_cast<uint32_t>(rowBytes)));
    // A part narrower than the surface goes row by row through a packed copy.
    std::vector<uint8_t> packed;
    xcb_gcontext_t gc = xcb_generate_id(m_connection);
    xcb_create_gc(m_connection, gc, window, 0, nullptr);
    for (int row = y; row < y + height; row += rowsPerRequest) {
        const int rows = std::min(rowsPerRequest, y + height - row);
        const uint8_t* first = pixels + static_cast<ptrdiff_t>(stride) * row + static_cast<ptrdiff_t>(x) * 4;
        const uint8_t* data = first;
        if (rowBytes != stride) {
            packed.resize(static_cast<size_t>(rowBytes) * static_cast<size_t>(rows));
            for (int r = 0; r < rows; ++r) {
                std::memcpy(packed.data() + static_cast<size_t>(rowBytes) * r, first + static_cast<ptrdiff_t>(stride) * r,
                            static_cast<size_t>(rowBytes));
            }
            data = packed.data();
        }
        xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, static_cast<uint16_t>(width),
                      static_cast<uint16_t>(rows), static_cast<int16_t>(x), static_cast<int16_t>(row), 0,
                      m_screen->root_depth, static_cast<uint32_t>(rowBytes * rows), data);
    }
    xcb_free_gc(m_connection, gc);
    xcb_flush(m_connection);
}

} // namespace juxui
