#include "platform/capture/x11/X11WindowRegionMirror.h"

#include "platform/capture/x11/X11Connection.h"

#include <QSocketNotifier>
#include <QTimer>

#include <xcb/composite.h>

#include <cstdlib>

namespace velmo::platform {

namespace X11WindowRegionMirrorDetail {
bool failed(xcb_connection_t* c, xcb_void_cookie_t cookie)
{
    xcb_generic_error_t* error = xcb_request_check(c, cookie);
    std::free(error);
    return error != nullptr;
}
} // namespace X11WindowRegionMirrorDetail

X11WindowRegionMirror::X11WindowRegionMirror(const QByteArray& displayName, WindowId window, const QRect& region)
    : m_connection(std::make_unique<X11Connection>(displayName)), m_window(static_cast<xcb_window_t>(window)),
      m_region(region)
{
    if (!m_connection->hasComposite() || !m_connection->hasDamage()) {
        throw CaptureError(CaptureErrorCode::Unsupported,
                           QStringLiteral("The X server has no Composite or Damage extension"));
    }
    m_source = std::make_unique<X11SourceWindow>(*m_connection);
    if (!relayout()) {
        throw CaptureError(CaptureErrorCode::InvalidArgument, QStringLiteral("The window does not exist"));
    }
    readRegion();
    m_notifier = std::make_unique<QSocketNotifier>(m_connection->fd(), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this]() { onReadable(); });
    xcb_flush(m_connection->get());
    // Events that arrived while setting up already wait in xcb's queue.
    QTimer::singleShot(0, m_notifier.get(), [this]() { onReadable(); });
}

X11WindowRegionMirror::~X11WindowRegionMirror()
{
    m_notifier.reset();
    xcb_connection_t* c = m_connection->get();
    if (!m_connection->hasError()) {
        releasePixmap();
        if (m_damage != XCB_NONE) {
            xcb_damage_destroy(c, m_damage);
        }
        if (m_redirected != XCB_NONE) {
            xcb_composite_unredirect_window(c, m_redirected, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
        }
        m_source->drainEvents();
    }
}

void X11WindowRegionMirror::setRegion(const QRect& region)
{
    if (region == m_region) {
        return;
    }
    m_region = region;
    readRegion();
    if (m_changed) {
        m_changed();
    }
}

void X11WindowRegionMirror::releasePixmap()
{
    if (m_pixmap != XCB_NONE) {
        xcb_free_pixmap(m_connection->get(), m_pixmap);
        m_pixmap = XCB_NONE;
    }
}

bool X11WindowRegionMirror::relayout()
{
    if (m_gone) {
        return false;
    }
    std::optional<X11SourceLayout> layout = m_source->layout(m_window);
    if (!layout) {
        m_gone = !m_source->exists(m_window);
        return false;
    }
    xcb_connection_t* c = m_connection->get();
    using X11WindowRegionMirrorDetail::failed;
    if (layout->frame != m_redirected) {
        releasePixmap();
        if (m_damage != XCB_NONE) {
            xcb_damage_destroy(c, m_damage);
            m_damage = XCB_NONE;
        }
        if (m_redirected != XCB_NONE) {
            xcb_composite_unredirect_window(c, m_redirected, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
            m_redirected = XCB_NONE;
        }
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        if (failed(c, xcb_change_window_attributes_checked(c, m_window, XCB_CW_EVENT_MASK, &mask)) ||
            failed(c, xcb_change_window_attributes_checked(c, layout->frame, XCB_CW_EVENT_MASK, &mask)) ||
            failed(c, xcb_composite_redirect_window_checked(c, layout->frame, XCB_COMPOSITE_REDIRECT_AUTOMATIC))) {
            m_gone = !m_source->exists(m_window);
            return false;
        }
        m_redirected = layout->frame;
        const xcb_damage_damage_t damage = xcb_generate_id(c);
        if (failed(c, xcb_damage_create_checked(c, damage, layout->frame, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY))) {
            return false;
        }
        m_damage = damage;
        // Changes from before the frame's events were selected are in no event: read it again.
        layout = m_source->layout(m_window);
        if (!layout || layout->frame != m_redirected) {
            m_gone = !m_source->exists(m_window);
            return false;
        }
    }
    if (m_pixmap == XCB_NONE || layout->framePixmapSize != m_layout.framePixmapSize) {
        releasePixmap();
        const xcb_pixmap_t pixmap = xcb_generate_id(c);
        // Fails while the frame is unmapped: the last picture stays until it is mapped again.
        if (!failed(c, xcb_composite_name_window_pixmap_checked(c, layout->frame, pixmap))) {
            m_pixmap = pixmap;
        }
    }
    m_layout = *layout;
    return true;
}

void X11WindowRegionMirror::readRegion()
{
    if (m_pixmap == XCB_NONE || m_region.isEmpty()) {
        return;
    }
    QImage image = m_source->readPixmap(m_pixmap, m_region.translated(m_layout.outerInFramePixmap),
                                        m_layout.framePixmapSize, m_layout.frameDepth);
    if (!image.isNull()) {
        m_frame = std::move(image);
    }
}

void X11WindowRegionMirror::onReadable()
{
    xcb_connection_t* c = m_connection->get();
    if (m_connection->hasError()) {
        m_notifier->setEnabled(false);
        return;
    }
    const quint8 damageNotify = m_connection->damageEventBase() + XCB_DAMAGE_NOTIFY;
    // Replies read while handling a round pull later events into xcb's queue, where the socket
    // notifier cannot see them: rounds go on until one finds nothing.
    for (int round = 0; round < 8; ++round) {
        bool damaged = false;
        bool moved = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const quint8 type = event->response_type & 0x7f;
            if (type == damageNotify) {
                damaged = true;
            } else if (type == XCB_CONFIGURE_NOTIFY || type == XCB_MAP_NOTIFY || type == XCB_REPARENT_NOTIFY) {
                moved = true;
            } else if (type == XCB_DESTROY_NOTIFY &&
                       reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window == m_window) {
                m_gone = true;
            }
            std::free(event);
        }
        if (m_gone || (!damaged && !moved)) {
            return;
        }
        if (moved) {
            releasePixmap(); // a move or a new mapping gives the frame a new pixmap
            damaged = relayout() || damaged;
        }
        if (!damaged) {
            continue;
        }
        if (m_damage != XCB_NONE) {
            xcb_damage_subtract(c, m_damage, XCB_NONE, XCB_NONE);
        }
        readRegion();
        xcb_flush(c);
        if (m_changed) {
            m_changed();
        }
    }
    // A source that never stops changing: the rest after other events had their turn.
    QTimer::singleShot(0, m_notifier.get(), [this]() { onReadable(); });
}

} // namespace velmo::platform
