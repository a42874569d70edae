#include "platform/capture/x11/X11SourceWindow.h"

#include "platform/capture/x11/X11Connection.h"
#include "platform/capture/x11/XcbReply.h"

#include <xcb/composite.h>

#include <cstdlib>
#include <cstring>

namespace velmo::platform {

X11SourceWindow::X11SourceWindow(X11Connection& connection) : m_connection(connection)
{
    xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(connection.get(), &m_ewmh);
    m_ewmhReady = cookies && xcb_ewmh_init_atoms_replies(&m_ewmh, cookies, nullptr);
}

X11SourceWindow::~X11SourceWindow()
{
    if (m_ewmhReady) {
        xcb_ewmh_connection_wipe(&m_ewmh);
    }
}

void X11SourceWindow::drainEvents() const
{
    m_connection.sync();
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection.get())) {
        std::free(event);
    }
}

bool X11SourceWindow::exists(xcb_window_t window) const
{
    if (window == XCB_NONE || m_connection.hasError()) {
        return false;
    }
    xcb_generic_error_t* error = nullptr;
    XcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        m_connection.get(), xcb_get_window_attributes(m_connection.get(), window), &error));
    std::free(error);
    return attributes != nullptr;
}

xcb_window_t X11SourceWindow::topLevelOf(xcb_window_t window) const
{
    xcb_connection_t* c = m_connection.get();
    xcb_window_t current = window;
    // Window managers nest a client a few levels deep at most.
    for (int depth = 0; depth < 8; ++depth) {
        xcb_generic_error_t* error = nullptr;
        XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, current), &error));
        std::free(error);
        if (!tree) {
            return XCB_NONE;
        }
        if (tree->parent == tree->root || tree->parent == XCB_NONE) {
            return current;
        }
        current = tree->parent;
    }
    return current;
}

std::optional<X11SourceLayout> X11SourceWindow::layout(xcb_window_t window) const
{
    if (window == XCB_NONE || m_connection.hasError()) {
        return std::nullopt;
    }
    xcb_connection_t* c = m_connection.get();
    X11SourceLayout layout;
    layout.frame = topLevelOf(window);
    if (layout.frame == XCB_NONE) {
        return std::nullopt;
    }
    // Every request is sent before the first reply is read, and the client's place is taken
    // inside its frame: a window manager moving the frame meanwhile cannot tear the layout
    // into a client from before the move and a frame from after it.
    const auto geometryCookie = xcb_get_geometry(c, window);
    const auto inFrameCookie = xcb_translate_coordinates(c, window, layout.frame, 0, 0);
    const auto frameGeometryCookie = xcb_get_geometry(c, layout.frame);
    const auto frameOriginCookie = xcb_translate_coordinates(c, layout.frame, m_connection.root(), 0, 0);
    xcb_generic_error_t* error = nullptr;
    XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, geometryCookie, &error));
    std::free(error);
    error = nullptr;
    XcbReply<xcb_translate_coordinates_reply_t> inFrame(xcb_translate_coordinates_reply(c, inFrameCookie, &error));
    std::free(error);
    error = nullptr;
    XcbReply<xcb_get_geometry_reply_t> frameGeometry(xcb_get_geometry_reply(c, frameGeometryCookie, &error));
    std::free(error);
    error = nullptr;
    XcbReply<xcb_translate_coordinates_reply_t> frameOrigin(
        xcb_translate_coordinates_reply(c, frameOriginCookie, &error));
    std::free(error);
    if (!geometry || !inFrame || !frameGeometry || !frameOrigin) {
        return std::nullopt;
    }
    xcb_ewmh_get_extents_reply_t extents{};
    if (m_ewmhReady) {
        auto* ewmh = const_cast<xcb_ewmh_connection_t*>(&m_ewmh);
        error = nullptr;
        if (!xcb_ewmh_get_frame_extents_reply(ewmh, xcb_ewmh_get_frame_extents(ewmh, window), &extents, &error)) {
            extents = {};
        }
        std::free(error);
    }
    layout.clientSize = QSize(geometry->width, geometry->height);
    layout.clientOffset = QPoint(int(extents.left), int(extents.top));
    // Translating into the frame gives the client's place inside the frame's border.
    const QPoint outerInFrame(inFrame->dst_x - int(extents.left), inFrame->dst_y - int(extents.top));
    layout.outer = QRect(QPoint(frameOrigin->dst_x, frameOrigin->dst_y) + outerInFrame,
                         QSize(geometry->width + int(extents.left + extents.right),
                               geometry->height + int(extents.top + extents.bottom)));
    const int border = frameGeometry->border_width;
    // The window's pixmap holds its border too.
    layout.outerInFramePixmap = outerInFrame + QPoint(border, border);
    layout.framePixmapSize = QSize(frameGeometry->width + 2 * border, frameGeometry->height + 2 * border);
    layout.frameDepth = frameGeometry->depth;
    return layout;
}

QImage X11SourceWindow::readPixmap(xcb_pixmap_t pixmap, const QRect& rect, const QSize& pixmapSize,
                                   quint8 depth) const
{
    if (rect.isEmpty() || m_connection.hasError()) {
        return QImage();
    }
    const int bpp = m_connection.bitsPerPixel(depth);
    if (bpp != 32) {
        return QImage(); // every depth-24 and depth-32 visual here keeps 32 bits a pixel
    }
    QImage image(rect.size(), depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(depth == 32 ? Qt::transparent : Qt::black);
    const QRect inside = rect.intersected(QRect(QPoint(0, 0), pixmapSize));
    if (inside.isEmpty()) {
        return image;
    }
    xcb_connection_t* c = m_connection.get();
    xcb_generic_error_t* error = nullptr;
    XcbReply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, qint16(inside.x()), qint16(inside.y()),
                      quint16(inside.width()), quint16(inside.height()), ~0u),
        &error));
    std::free(error);
    if (!reply) {
        return QImage();
    }
    const uint8_t* data = xcb_get_image_data(reply.get());
    const int length = xcb_get_image_data_length(reply.get());
    const int rowBytes = inside.width() * 4;
    if (!data || length < rowBytes * inside.height()) {
        return QImage();
    }
    const QPoint at = inside.topLeft() - rect.topLeft();
    for (int y = 0; y < inside.height(); ++y) {
        uchar* line = image.scanLine(at.y() + y) + at.x() * 4;
        std::memcpy(line, data + size_t(y) * size_t(rowBytes), size_t(rowBytes));
        if (depth != 32) {
            auto* px = reinterpret_cast<quint32*>(line);
            for (int x = 0; x < inside.width(); ++x) {
                px[x] |= 0xff000000u;
            }
        }
    }
    return image;
}

QImage X11SourceWindow::grabOnce(xcb_window_t window, const QRect& region) const
{
    if (!m_connection.hasComposite()) {
        return QImage();
    }
    const std::optional<X11SourceLayout> where = layout(window);
    if (!where) {
        return QImage();
    }
    xcb_connection_t* c = m_connection.get();
    if (xcb_generic_error_t* error = xcb_request_check(
            c, xcb_composite_redirect_window_checked(c, where->frame, XCB_COMPOSITE_REDIRECT_AUTOMATIC))) {
        std::free(error);
        return QImage();
    }
    QImage image;
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    if (xcb_generic_error_t* error =
            xcb_request_check(c, xcb_composite_name_window_pixmap_checked(c, where->frame, pixmap))) {
        std::free(error);
    } else {
        image = readPixmap(pixmap, region.translated(where->outerInFramePixmap), where->framePixmapSize,
                           where->frameDepth);
        xcb_free_pixmap(c, pixmap);
    }
    xcb_composite_unredirect_window(c, where->frame, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    drainEvents(); // errors of a window that went meanwhile end here, unread
    return image;
}

} // namespace velmo::platform
