#include "platform/capture/x11/X11WindowProducer.h"

#include "platform/capture/CaptureExclusion.h"
#include "platform/capture/x11/X11Connection.h"
#include "platform/capture/x11/XcbReply.h"

#include <xcb/composite.h>

#include <cstdlib>
#include <utility>

namespace velmo::platform {

X11WindowProducer::X11WindowProducer(QByteArray displayName, WindowId window)
    : X11Producer(std::move(displayName)), m_window(static_cast<xcb_window_t>(window))
{
}

X11WindowProducer::~X11WindowProducer()
{
    releasePixmap();
    // The connection goes with the base class; unredirecting needs it alive, so do it here.
    if (m_redirected && !m_gone && !connection().hasError()) {
        xcb_composite_unredirect_window(connection().get(), m_window, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
        xcb_flush(connection().get());
    }
}

void X11WindowProducer::releasePixmap()
{
    if (m_pixmap != XCB_NONE) {
        if (!connection().hasError()) {
            xcb_free_pixmap(connection().get(), m_pixmap);
        }
        m_pixmap = XCB_NONE;
    }
}

xcb_drawable_t X11WindowProducer::openSource()
{
    X11Connection& c = connection();
    if (!c.hasComposite()) {
        throw CaptureError(CaptureErrorCode::Unsupported,
                           QStringLiteral("The X server has no Composite extension"));
    }
    XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c.get(), xcb_get_window_attributes(c.get(), m_window), nullptr));
    if (!attributes) {
        throw CaptureError(CaptureErrorCode::InvalidArgument, QStringLiteral("The window does not exist"));
    }
    m_mapped = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c.get(), m_window, XCB_CW_EVENT_MASK, &mask);
    xcb_composite_redirect_window(c.get(), m_window, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    m_redirected = true;
    return m_window;
}

std::optional<X11SourceArea> X11WindowProducer::currentArea()
{
    if (m_gone || !m_mapped) {
        return std::nullopt;
    }
    X11Connection& c = connection();
    XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c.get(), xcb_get_geometry(c.get(), m_window), nullptr));
    if (!geometry) {
        m_gone = true;
        return std::nullopt;
    }
    const QSize size(geometry->width, geometry->height);
    if (size != m_size) {
        m_size = size;
        m_pixmapStale = true;
        markAllDirty();
    }
    if (m_pixmapStale) {
        releasePixmap();
        const xcb_pixmap_t pixmap = xcb_generate_id(c.get());
        xcb_generic_error_t* error =
            xcb_request_check(c.get(), xcb_composite_name_window_pixmap_checked(c.get(), m_window, pixmap));
        if (error) {
            std::free(error);
            return std::nullopt;
        }
        m_pixmap = pixmap;
        m_pixmapStale = false;
    }
    XcbReply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        c.get(), xcb_translate_coordinates(c.get(), m_window, c.root(), 0, 0), nullptr));
    X11SourceArea area;
    area.drawable = m_pixmap;
    // The pixmap holds the border too; the frame shows the window's inside.
    area.rect = QRect(geometry->border_width, geometry->border_width, size.width(), size.height());
    area.rootOrigin = origin ? QPoint(origin->dst_x, origin->dst_y) : QPoint();
    area.hasAlpha = geometry->depth == 32;
    return area;
}

QRect X11WindowProducer::damageToSurface(const QRect& damage) const
{
    return damage.intersected(QRect(QPoint(0, 0), m_size));
}

bool X11WindowProducer::handleSourceEvent(const xcb_generic_event_t* event)
{
    switch (event->response_type & 0x7f) {
    case XCB_CONFIGURE_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        if (e->window != m_window || QSize(e->width, e->height) == m_size) {
            return false;
        }
        m_pixmapStale = true;
        markAllDirty();
        return true;
    }
    case XCB_MAP_NOTIFY:
        if (reinterpret_cast<const xcb_map_notify_event_t*>(event)->window != m_window) {
            return false;
        }
        m_mapped = true;
        m_pixmapStale = true;
        markAllDirty();
        return true;
    case XCB_UNMAP_NOTIFY:
        if (reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window == m_window) {
            m_mapped = false;
        }
        return false;
    case XCB_DESTROY_NOTIFY:
        if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == m_window) {
            m_gone = true;
        }
        return false;
    default:
        return false;
    }
}

bool X11WindowProducer::hidesContent()
{
    return CaptureExclusion::instance().isExcludedFromCapture(m_window);
}

} // namespace velmo::platform
