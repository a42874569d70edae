#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <optional>

namespace velmo::platform {

class X11Connection;

// Where another program's window lies: its outer frame on the root window (decorations from
// _NET_FRAME_EXTENTS), the window manager's frame window that holds it (the window itself when
// no window manager reparents it) and where the outer frame starts in that window's pixmap.
struct X11SourceLayout
{
    xcb_window_t frame = XCB_NONE;
    QRect outer;
    QSize clientSize;
    QPoint clientOffset;
    QPoint outerInFramePixmap;
    QSize framePixmapSize;
    quint8 frameDepth = 0;
};

// The queries and requests on one source window, over one connection. Every request on the
// source checks its error, so a window that is gone gives a failure, not an X error.
class X11SourceWindow
{
public:
    explicit X11SourceWindow(X11Connection& connection);
    ~X11SourceWindow();
    X11SourceWindow(const X11SourceWindow&) = delete;
    X11SourceWindow& operator=(const X11SourceWindow&) = delete;

    bool exists(xcb_window_t window) const;
    std::optional<X11SourceLayout> layout(xcb_window_t window) const;
    // The pixels of `rect` of a pixmap of the given depth, cut to the pixmap; what lies outside
    // it stays black. Null when the pixmap cannot be read.
    QImage readPixmap(xcb_pixmap_t pixmap, const QRect& rect, const QSize& pixmapSize, quint8 depth) const;
    // One picture of a region relative to the outer frame, through a pixmap named for it.
    QImage grabOnce(xcb_window_t window, const QRect& region) const;
    // Reads and drops what the server sent; the errors of requests that were not checked too.
    void drainEvents() const;
    xcb_ewmh_connection_t* ewmh() { return &m_ewmh; }
    bool ewmhReady() const { return m_ewmhReady; }

private:
    xcb_window_t topLevelOf(xcb_window_t window) const;

    X11Connection& m_connection;
    xcb_ewmh_connection_t m_ewmh{};
    bool m_ewmhReady = false;
};

} // namespace velmo::platform
