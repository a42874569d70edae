#include "platform/capture/x11/X11Producer.h"

#include "platform/capture/FrameCadence.h"
#include "platform/capture/PixelConvert.h"
#include "platform/capture/x11/X11Connection.h"
#include "platform/capture/x11/X11CursorSystem.h"
#include "platform/capture/x11/X11ImageGrabber.h"
#include "platform/capture/x11/XcbReply.h"

#include <xcb/damage.h>
#include <xcb/xfixes.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

namespace velmo::platform {

namespace {
// More separate rectangles than this travel as their bounding box.
constexpr int kMaxDirtyRects = 64;
// How often the pointer is looked at while the cursor is drawn into frames.
constexpr int kPointerPollMs = 16;
} // namespace

X11Producer::X11Producer(QByteArray displayName)
    : m_displayName(std::move(displayName)), m_wakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

X11Producer::~X11Producer()
{
    m_grabber.reset();
    if (m_connection && m_damage && !m_connection->hasError()) {
        xcb_damage_destroy(m_connection->get(), m_damage);
        xcb_flush(m_connection->get());
    }
    if (m_wakeFd >= 0) {
        ::close(m_wakeFd);
    }
}

void X11Producer::open()
{
    m_connection = std::make_unique<X11Connection>(m_displayName);
    const int bpp = m_connection->bitsPerPixel(24);
    if (bpp != 32 || !m_connection->imageIsLsbFirst()) {
        throw CaptureError(CaptureErrorCode::Unsupported,
                           QStringLiteral("The X server's pixel layout is not 32-bit BGRA"));
    }
    m_grabber = std::make_unique<X11ImageGrabber>(*m_connection);
    const xcb_drawable_t followed = openSource();
    xcb_connection_t* c = m_connection->get();
    if (m_connection->hasDamage() && followed != XCB_NONE) {
        m_damage = xcb_generate_id(c);
        xcb_damage_create(c, m_damage, followed, XCB_DAMAGE_REPORT_LEVEL_DELTA_RECTANGLES);
    }
    if (m_connection->hasXFixes()) {
        xcb_xfixes_select_cursor_input(c, m_connection->root(), XCB_XFIXES_CURSOR_NOTIFY_MASK_DISPLAY_CURSOR);
    }
    xcb_flush(c);
}

void X11Producer::wake()
{
    const quint64 one = 1;
    if (m_wakeFd >= 0) {
        [[maybe_unused]] const auto written = ::write(m_wakeFd, &one, sizeof one);
    }
}

bool X11Producer::drainEvents()
{
    bool changed = false;
    xcb_connection_t* c = m_connection->get();
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
        XcbReply<xcb_generic_event_t> holder(event);
        const quint8 type = event->response_type & 0x7f;
        if (m_damage && type == m_connection->damageEventBase() + XCB_DAMAGE_NOTIFY) {
            const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
            const QRect area(notify->area.x, notify->area.y, notify->area.width, notify->area.height);
            const QRect onSurface = damageToSurface(area);
            if (!onSurface.isEmpty()) {
                m_pendingDamage += onSurface;
                changed = true;
            }
        } else if (m_connection->hasXFixes() &&
                   type == m_connection->xfixesEventBase() + XCB_XFIXES_CURSOR_NOTIFY) {
            changed = changed || m_cursorCapture;
        } else if (handleSourceEvent(event)) {
            changed = true;
        }
    }
    return changed;
}

bool X11Producer::pointerMoved()
{
    xcb_connection_t* c = m_connection->get();
    XcbReply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, m_connection->root()), nullptr));
    if (!reply) {
        return false;
    }
    const QPoint now(reply->root_x, reply->root_y);
    if (now == m_lastPointer) {
        return false;
    }
    m_lastPointer = now;
    return true;
}

FrameProducer::WaitResult X11Producer::waitForChange(int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline =
        timeoutMs < 0 ? Clock::time_point::max() : Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (m_connection->hasError()) {
            // The server went away: nothing will change any more; keep the caller's rhythm.
            std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs < 0 ? 100 : timeoutMs));
            return WaitResult::TimedOut;
        }
        if (drainEvents()) {
            return WaitResult::Changed;
        }
        int waitMs = -1;
        if (timeoutMs >= 0) {
            waitMs = FrameCadence::waitMs(deadline - Clock::now());
        }
        if (m_cursorCapture) {
            waitMs = waitMs < 0 ? kPointerPollMs : std::min(waitMs, kPointerPollMs);
        }
        pollfd fds[2] = {{m_connection->fd(), POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        const int ready = ::poll(fds, 2, waitMs);
        if (ready > 0 && (fds[1].revents & POLLIN)) {
            quint64 value = 0;
            [[maybe_unused]] const auto got = ::read(m_wakeFd, &value, sizeof value);
            return WaitResult::Woken;
        }
        if (ready > 0) {
            continue; // events to read
        }
        if (m_cursorCapture && pointerMoved()) {
            return WaitResult::Changed;
        }
        if (timeoutMs >= 0 && Clock::now() >= deadline) {
            return WaitResult::TimedOut;
        }
    }
}

bool X11Producer::produce(FrameStorage& target, FrameInfo& info)
{
    if (!m_connection || m_connection->hasError()) {
        throw CaptureError(CaptureErrorCode::Fail, QStringLiteral("The X display connection is lost"));
    }
    xcb_connection_t* c = m_connection->get();
    // Every change the server made before this point is in the damage collected now, and the
    // pixels read below are at least that new.
    m_connection->sync();
    drainEvents();
    const std::optional<X11SourceArea> area = currentArea();
    if (!area || area->rect.isEmpty()) {
        return false;
    }
    const QSize content = area->rect.size();
    if (content != m_lastContentSize) {
        m_lastContentSize = content;
        m_allDirty = true;
    }
    const QRegion damage = m_pendingDamage;
    m_pendingDamage = QRegion();
    const bool wholeFrame = m_allDirty;
    m_allDirty = false;
    if (m_damage) {
        xcb_damage_subtract(c, m_damage, XCB_NONE, XCB_NONE);
    }

    // Where the frame's rows have the picture's width the server writes straight into them;
    // otherwise into the grabber's own segment, converted below.
    bool inPlace = false;
    if (target.format == CapturePixelFormat::B8G8R8A8 && content.width() == target.size.width()) {
        const auto read = m_grabber->grabInto(area->drawable, area->rect, target);
        if (read == X11ImageGrabber::IntoResult::Unreadable) {
            m_allDirty = true;
            return false;
        }
        inPlace = read == X11ImageGrabber::IntoResult::Done;
    }
    uchar* pixels = inPlace ? target.data() : m_grabber->grab(area->drawable, area->rect);
    if (!pixels) {
        m_allDirty = true;
        return false;
    }
    info.contentSize = content;
    const bool hidden = hidesContent();
    if (hidden) {
        std::memset(pixels, 0, static_cast<size_t>(content.width()) * content.height() * 4);
    } else if (m_cursorCapture) {
        drawCursor(pixels, content, area->rootOrigin, info);
    } else if (!m_lastCursorRect.isNull()) {
        info.dirtyRects.append(m_lastCursorRect); // the cursor drawn last time goes away
        m_lastCursorRect = QRect();
    }

    const int rows = std::min(content.height(), target.size.height());
    const int cols = std::min(content.width(), target.size.width());
    const int sourceStride = content.width() * 4;
    // The fourth byte of a depth-24 pixel is undefined: set to opaque here, or by the reader
    // when the server wrote the frame itself.
    const bool forceOpaque = !area->hasAlpha && !hidden;
    info.alphaUndefined = inPlace && forceOpaque;
    for (int y = 0; y < rows && !inPlace; ++y) {
        PixelConvert::convertBgraRow(pixels + static_cast<size_t>(y) * sourceStride, target.row(y), cols,
                                     target.format, forceOpaque);
    }

    info.dirtyReported = m_damage && m_reportDirty && !wholeFrame;
    if (info.dirtyReported) {
        QRegion dirty = damage;
        for (const QRect& r : std::as_const(info.dirtyRects)) {
            dirty += r;
        }
        dirty &= QRect(QPoint(0, 0), content);
        info.dirtyRects.clear();
        if (dirty.rectCount() > kMaxDirtyRects) {
            info.dirtyRects.append(dirty.boundingRect());
        } else {
            for (const QRect& r : dirty) {
                info.dirtyRects.append(r);
            }
        }
        if (info.dirtyRects.isEmpty()) {
            // Asked for while nothing changed: one empty rectangle says so (an empty list would
            // mean "everything").
            info.dirtyRects.append(QRect(0, 0, 0, 0));
        }
    } else {
        info.dirtyRects.clear();
    }
    return true;
}

void X11Producer::drawCursor(uchar* pixels, const QSize& size, const QPoint& rootOrigin, FrameInfo& info)
{
    const std::optional<CursorShape> cursor = X11CursorSystem::readCursor(*m_connection);
    if (!m_lastCursorRect.isNull()) {
        info.dirtyRects.append(m_lastCursorRect);
    }
    m_lastCursorRect = QRect();
    if (!cursor || cursor->image.isNull()) {
        return;
    }
    m_lastPointer = cursor->position;
    const QRect onSurface(cursor->position - cursor->hotSpot - rootOrigin, cursor->image.size());
    const QRect visible = onSurface.intersected(QRect(QPoint(0, 0), size));
    if (visible.isEmpty()) {
        return;
    }
    m_lastCursorRect = visible;
    info.dirtyRects.append(visible);
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        const auto* src = reinterpret_cast<const quint32*>(cursor->image.constScanLine(y - onSurface.y()));
        auto* dst = reinterpret_cast<quint32*>(pixels + static_cast<size_t>(y) * size.width() * 4);
        for (int x = visible.left(); x <= visible.right(); ++x) {
            const quint32 s = src[x - onSurface.x()];
            const quint32 alpha = s >> 24;
            if (alpha == 0) {
                continue;
            }
            const quint32 d = dst[x];
            const quint32 inv = 255 - alpha;
            quint32 out = 0xff000000u;
            for (int shift = 0; shift < 24; shift += 8) {
                const quint32 sc = (s >> shift) & 0xff;
                const quint32 dc = (d >> shift) & 0xff;
                out |= std::min<quint32>(255, sc + (dc * inv + 127) / 255) << shift;
            }
            dst[x] = out;
        }
    }
}

} // namespace velmo::platform
