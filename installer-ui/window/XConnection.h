#pragma once

#include <cairo.h>
#include <cstdint>
#include <string>
#include <xcb/xcb.h>

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace juxui {

// The library's own connection to the X server, apart from whatever toolkit the setup program
// uses; its atoms, the keyboard map through xkbcommon, and the desktop's settings.
class XConnection
{
public:
    XConnection();
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    bool ok() const;
    xcb_connection_t* handle() const { return m_connection; }
    xcb_screen_t* screen() const { return m_screen; }
    xcb_atom_t atom(const char* name);

    void setProperty(xcb_window_t window, const char* property, const char* type, int format, const void* data,
                     uint32_t count);
    // Text properties: WM_NAME (Latin-1 fallback) and _NET_WM_NAME (UTF-8).
    void setTitle(xcb_window_t window, const std::string& utf8);
    void setClass(xcb_window_t window, const std::string& instance, const std::string& className);
    bool isWindow(xcb_window_t window);
    // The window's place on the root window and its size; false (nothing set) when it has none.
    bool rootGeometry(xcb_window_t window, int& x, int& y, int& width, int& height);
    // Copies the part (x, y, width, height) of a 32-bit image surface to the same place of the
    // window, in requests the server accepts.
    void putImage(xcb_window_t window, cairo_surface_t* frame, int x, int y, int width, int height);
    // Xft.dpi from the resource database, else 0.
    int resourceDpi();
    // The work area of the current desktop (_NET_WORKAREA), else the whole screen, narrowed to
    // the RandR monitor that holds the point (root coordinates) when there are monitors.
    void workArea(int& x, int& y, int& width, int& height, int pointX, int pointY);

    // Keysym and text of a key press (xkbcommon with the server's keymap).
    uint32_t keysym(uint8_t keycode);
    std::string keyText(uint8_t keycode);
    void updateKeyState(uint16_t modifiers);
    bool shiftHeld() const { return m_shift; }
    bool controlHeld() const { return m_control; }

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_screen_t* m_screen = nullptr;
    xkb_context* m_xkbContext = nullptr;
    xkb_keymap* m_keymap = nullptr;
    xkb_state* m_keyState = nullptr;
    bool m_shift = false;
    bool m_control = false;
};

} // namespace juxui
