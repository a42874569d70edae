#pragma once

#include <cstdint>
#include <string>
#include <xcb/xcb.h>

namespace juxui {

class XConnection;

// What the interface asks of the window it draws in and tells the window manager about it:
// our own undecorated top-level window or a borrowed one made ready, centred, rounded corners,
// opacity, and the moves the title band and the minimise button start.
class HostWindowSetup
{
public:
    // Our own window at (0, 0), 720 x 480, unmapped: undecorated, in the task bar, takes the
    // keyboard, closes through WM_DELETE_WINDOW.
    static xcb_window_t createOwn(XConnection& x, const std::string& title);
    // A borrowed window becomes ours to draw in: its events selected, undecorated, its own
    // children hidden.
    static void borrow(XConnection& x, xcb_window_t host);
    // Centred in the work area of the monitor that holds the window's centre, at that size.
    static void placeCentred(XConnection& x, xcb_window_t host, int width, int height);
    static void roundCorners(XConnection& x, xcb_window_t host, int width, int height, float scale);
    // _NET_WM_WINDOW_OPACITY, 0..1 (shown only under a compositing manager).
    static void setOpacity(XConnection& x, xcb_window_t host, double value);
    // The window manager moves the window with the pointer (left button held).
    static void startMove(XConnection& x, xcb_window_t host, int16_t rootX, int16_t rootY);
    static void minimize(XConnection& x, xcb_window_t host);
};

} // namespace juxui
