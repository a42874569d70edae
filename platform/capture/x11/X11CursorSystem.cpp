#include "platform/capture/x11/X11CursorSystem.h"

#include "platform/capture/x11/X11Connection.h"
#include "platform/capture/x11/XcbReply.h"

#include <QDebug>

#include <xcb/xfixes.h>

#include <cstring>
#include <utility>

namespace velmo::platform {

X11CursorSystem::X11CursorSystem(QByteArray displayName) : m_displayName(std::move(displayName)) {}

X11CursorSystem::~X11CursorSystem() = default;

std::optional<CursorShape> X11CursorSystem::readCursor(const X11Connection& c)
{
    if (!c.hasXFixes()) {
        return std::nullopt;
    }
    XcbReply<xcb_xfixes_get_cursor_image_reply_t> reply(
        xcb_xfixes_get_cursor_image_reply(c.get(), xcb_xfixes_get_cursor_image(c.get()), nullptr));
    if (!reply) {
        return std::nullopt;
    }
    CursorShape shape;
    shape.position = QPoint(reply->x, reply->y);
    shape.hotSpot = QPoint(reply->xhot, reply->yhot);
    shape.serial = reply->cursor_serial;
    const int w = reply->width;
    const int h = reply->height;
    const int count = xcb_xfixes_get_cursor_image_cursor_image_length(reply.get());
    if (w > 0 && h > 0 && count >= w * h) {
        // XFixes gives premultiplied ARGB words: the layout of QImage's premultiplied ARGB32.
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        const quint32* pixels = xcb_xfixes_get_cursor_image_cursor_image(reply.get());
        for (int y = 0; y < h; ++y) {
            std::memcpy(image.scanLine(y), pixels + static_cast<size_t>(y) * w, static_cast<size_t>(w) * 4);
        }
        shape.image = std::move(image);
    }
    return shape;
}

std::optional<CursorShape> X11CursorSystem::currentCursor()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_connection && m_connection->hasError()) {
        m_connection.reset();
    }
    if (!m_connection) {
        try {
            m_connection = std::make_unique<X11Connection>(m_displayName);
        } catch (const CaptureError& e) {
            qWarning().noquote() << "[X11CursorSystem::currentCursor]" << e.message();
            return std::nullopt;
        }
    }
    return readCursor(*m_connection);
}

} // namespace velmo::platform
