#include "platform/capture/x11/X11ImageGrabber.h"

#include "platform/capture/CapturedFrame.h"
#include "platform/capture/PixelConvert.h"
#include "platform/capture/x11/X11Connection.h"
#include "platform/capture/x11/XcbReply.h"

#include <xcb/shm.h>

#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>

#include <algorithm>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace velmo::platform {

X11ImageGrabber::X11ImageGrabber(X11Connection& connection)
    : m_connection(connection), m_shmUsable(connection.hasShm())
{
}

X11ImageGrabber::~X11ImageGrabber()
{
    releaseSegment();
    for (const TargetSegment& t : m_targets) {
        detachFromServer(t.seg);
    }
    // The pictures still held keep their mapping; the server lets go of its side now.
    for (const KeptBuffer& k : m_kept) {
        if (k.seg != 0) {
            detachFromServer(k.seg);
        }
    }
    if (!m_connection.hasError()) {
        xcb_flush(m_connection.get());
    }
}

void X11ImageGrabber::detachFromServer(quint32 seg)
{
    if (!m_connection.hasError()) {
        xcb_shm_detach(m_connection.get(), seg);
    }
}

void X11ImageGrabber::releaseSegment()
{
    if (m_shmAddress) {
        if (!m_connection.hasError()) {
            xcb_shm_detach(m_connection.get(), m_shmSeg);
            xcb_flush(m_connection.get());
        }
        shmdt(m_shmAddress);
        m_shmAddress = nullptr;
        m_shmSize = 0;
    }
}

bool X11ImageGrabber::attachSegment(size_t bytes, void** address, quint32* seg)
{
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) {
        return false;
    }
    void* mapped = shmat(id, nullptr, 0);
    if (mapped == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return false;
    }
    const quint32 xid = xcb_generate_id(m_connection.get());
    xcb_generic_error_t* error =
        xcb_request_check(m_connection.get(), xcb_shm_attach_checked(m_connection.get(), xid, id, 0));
    // Once the server holds it, the segment goes away with the last detach.
    shmctl(id, IPC_RMID, nullptr);
    if (error) {
        std::free(error);
        shmdt(mapped);
        return false;
    }
    *address = mapped;
    *seg = xid;
    return true;
}

bool X11ImageGrabber::ensureSegment(size_t bytes)
{
    if (m_shmAddress && m_shmSize >= bytes) {
        return true;
    }
    releaseSegment();
    void* address = nullptr;
    quint32 seg = 0;
    if (!attachSegment(bytes, &address, &seg)) {
        return false;
    }
    m_shmAddress = address;
    m_shmSize = bytes;
    m_shmSeg = seg;
    return true;
}

bool X11ImageGrabber::ownsMemoryOf(const FrameStorage& target) const
{
    if (!target.sourceMemory) {
        return false;
    }
    for (const TargetSegment& t : m_targets) {
        if (t.seg == target.sourceTag && t.memory.lock() == target.sourceMemory) {
            return true;
        }
    }
    return false;
}

// A frame buffer the pool dropped (resized, closed) leaves its segment to the server until detached.
void X11ImageGrabber::detachUnusedTargets()
{
    for (auto it = m_targets.begin(); it != m_targets.end();) {
        if (it->memory.expired()) {
            detachFromServer(it->seg);
            it = m_targets.erase(it);
        } else {
            ++it;
        }
    }
}

X11ImageGrabber::IntoResult X11ImageGrabber::grabInto(xcb_drawable_t drawable, const QRect& rect,
                                                      FrameStorage& target)
{
    if (!m_shmUsable || rect.isEmpty() || target.stride != rect.width() * 4 ||
        target.size.height() < rect.height()) {
        return IntoResult::NotPossible;
    }
    detachUnusedTargets();
    if (!ownsMemoryOf(target)) {
        const size_t storageBytes = static_cast<size_t>(target.stride) * static_cast<size_t>(target.size.height());
        void* address = nullptr;
        quint32 seg = 0;
        if (!attachSegment(storageBytes, &address, &seg)) {
            return IntoResult::NotPossible;
        }
        // The frame may outlive this grabber: the mapping goes with the storage's last holder.
        target.sourceMemory = std::shared_ptr<uchar>(static_cast<uchar*>(address), [](uchar* p) { shmdt(p); });
        target.sourceTag = seg;
        std::vector<uchar>().swap(target.bytes);
        m_targets.push_back(TargetSegment{seg, target.sourceMemory});
    }
    const size_t bytes = static_cast<size_t>(rect.width()) * static_cast<size_t>(rect.height()) * 4;
    return readIntoSegment(drawable, rect, static_cast<quint32>(target.sourceTag), bytes);
}

X11ImageGrabber::IntoResult X11ImageGrabber::readIntoSegment(xcb_drawable_t drawable, const QRect& rect, quint32 seg,
                                                             size_t bytes)
{
    xcb_connection_t* c = m_connection.get();
    xcb_generic_error_t* error = nullptr;
    XcbReply<xcb_shm_get_image_reply_t> reply(xcb_shm_get_image_reply(
        c,
        xcb_shm_get_image(c, drawable, static_cast<int16_t>(rect.x()), static_cast<int16_t>(rect.y()),
                          static_cast<uint16_t>(rect.width()), static_cast<uint16_t>(rect.height()), ~0u,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, seg, 0),
        &error));
    XcbReply<xcb_generic_error_t> errorHolder(error);
    if (reply) {
        return reply->size >= bytes ? IntoResult::Done : IntoResult::Unreadable;
    }
    return refusal(error);
}

X11ImageGrabber::IntoResult X11ImageGrabber::refusal(const xcb_generic_error_t* error)
{
    if (!error || m_connection.hasError() || error->error_code == XCB_MATCH ||
        error->error_code == XCB_DRAWABLE || error->error_code == XCB_WINDOW ||
        error->error_code == XCB_VALUE) {
        return IntoResult::Unreadable; // the drawable cannot be read now, whichever road
    }
    // Shared memory refused (for example a server on another machine): the plain road from now on.
    m_shmUsable = false;
    return IntoResult::NotPossible;
}

// In bands, all asked at once: the server copies the next band while this side converts the last
// (at 3840x2160 the copy and the conversion took 5 ms each, one after the other).
X11ImageGrabber::IntoResult X11ImageGrabber::readBandsIntoSegment(xcb_drawable_t drawable, const QRect& rect,
                                                                  quint32 seg, uchar* memory,
                                                                  CapturePixelFormat format)
{
    constexpr int kBandBytes = 1024 * 1024;
    xcb_connection_t* c = m_connection.get();
    const size_t rowBytes = static_cast<size_t>(rect.width()) * 4;
    const int bandRows = std::max(1, kBandBytes / rect.width() / 4);
    std::vector<xcb_shm_get_image_cookie_t> cookies;
    for (int y = 0; y < rect.height(); y += bandRows) {
        const int rows = std::min(bandRows, rect.height() - y);
        cookies.push_back(xcb_shm_get_image(
            c, drawable, static_cast<int16_t>(rect.x()), static_cast<int16_t>(rect.y() + y),
            static_cast<uint16_t>(rect.width()), static_cast<uint16_t>(rows), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP,
            seg, static_cast<uint32_t>(static_cast<size_t>(y) * rowBytes)));
    }
    IntoResult result = IntoResult::Done;
    for (size_t i = 0; i < cookies.size(); ++i) {
        if (result != IntoResult::Done) {
            xcb_discard_reply(c, cookies[i].sequence);
            continue;
        }
        const int y = static_cast<int>(i) * bandRows;
        const int rows = std::min(bandRows, rect.height() - y);
        xcb_generic_error_t* error = nullptr;
        XcbReply<xcb_shm_get_image_reply_t> reply(xcb_shm_get_image_reply(c, cookies[i], &error));
        XcbReply<xcb_generic_error_t> errorHolder(error);
        if (!reply) {
            result = refusal(error);
            continue;
        }
        if (reply->size < rowBytes * static_cast<size_t>(rows)) {
            result = IntoResult::Unreadable;
            continue;
        }
        for (int r = 0; r < rows; ++r) {
            uchar* row = memory + static_cast<size_t>(y + r) * rowBytes;
            PixelConvert::convertBgraRow(row, row, rect.width(), format, true);
        }
    }
    return result;
}

size_t X11ImageGrabber::sweepKept(size_t bytes, bool segment)
{
    // One free buffer of each kind and size stays (a monitor each); one of a size no monitor has
    // any more goes with the idle release.
    size_t found = SIZE_MAX;
    for (size_t i = 0; i < m_kept.size();) {
        const KeptBuffer& k = m_kept[i];
        const auto sameFree = [&k](const KeptBuffer& other) {
            return other.memory.use_count() == 1 && other.size == k.size && (other.seg != 0) == (k.seg != 0);
        };
        if (k.memory.use_count() != 1) {
            ++i;
        } else if (std::any_of(m_kept.begin(), m_kept.begin() + static_cast<std::ptrdiff_t>(i), sameFree)) {
            if (k.seg != 0) {
                detachFromServer(k.seg);
            }
            m_kept.erase(m_kept.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            if (k.size == bytes && (k.seg != 0) == segment) {
                found = i;
            }
            ++i;
        }
    }
    return found;
}

void X11ImageGrabber::dropFreeKept()
{
    for (size_t i = 0; i < m_kept.size();) {
        if (m_kept[i].memory.use_count() != 1) {
            ++i;
            continue;
        }
        if (m_kept[i].seg != 0) {
            detachFromServer(m_kept[i].seg);
        }
        m_kept.erase(m_kept.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::shared_ptr<uchar> X11ImageGrabber::grabKept(xcb_drawable_t drawable, const QRect& rect,
                                                 CapturePixelFormat format)
{
    if (rect.isEmpty() || bytesPerPixel(format) != 4) {
        return nullptr;
    }
    const size_t bytes = static_cast<size_t>(rect.width()) * static_cast<size_t>(rect.height()) * 4;
    // A segment read into before has its pages in place on both sides: the server's copy into it
    // is the quickest read there is.
    if (const size_t ready = sweepKept(bytes, true); ready != SIZE_MAX && m_shmUsable) {
        const KeptBuffer& segment = m_kept[ready];
        switch (readBandsIntoSegment(drawable, rect, segment.seg, segment.memory.get(), format)) {
        case IntoResult::Done:
            return segment.memory;
        case IntoResult::Unreadable:
            return nullptr;
        case IntoResult::NotPossible:
            break;
        }
    }
    size_t own = sweepKept(bytes, false);
    if (own == SIZE_MAX) {
        // Mapped, not from the heap: it goes back to the system with its last holder.
        void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) {
            return nullptr;
        }
        std::shared_ptr<uchar> memory(static_cast<uchar*>(mapped), [bytes](uchar* p) { munmap(p, bytes); });
        m_kept.push_back(KeptBuffer{0, bytes, std::move(memory)});
        own = m_kept.size() - 1;
    }
    const KeptBuffer& buffer = m_kept[own];
    return readBandsInto(drawable, rect, buffer.memory.get(), format) ? buffer.memory : nullptr;
}

bool X11ImageGrabber::prepareKept(xcb_drawable_t drawable, const QRect& rect)
{
    if (!m_shmUsable || rect.isEmpty()) {
        return false;
    }
    const size_t bytes = static_cast<size_t>(rect.width()) * static_cast<size_t>(rect.height()) * 4;
    if (sweepKept(bytes, true) != SIZE_MAX) {
        return false;
    }
    void* address = nullptr;
    quint32 seg = 0;
    if (!attachSegment(bytes, &address, &seg)) {
        return false;
    }
    std::shared_ptr<uchar> memory(static_cast<uchar*>(address), [](uchar* p) { shmdt(p); });
    // The server's pages come in with a read into it, this side's by touching them.
    if (readIntoSegment(drawable, rect, seg, bytes) != IntoResult::Done) {
        detachFromServer(seg);
        return false;
    }
#ifdef MADV_POPULATE_WRITE
    const bool populated = madvise(memory.get(), bytes, MADV_POPULATE_WRITE) == 0;
#else
    const bool populated = false;
#endif
    if (!populated) {
        volatile uchar* pages = memory.get();
        for (size_t at = 0; at < bytes; at += 4096) {
            pages[at] = pages[at];
        }
    }
    // The segment is read into from now on: a let-go buffer of this size would only stay resident.
    m_kept.erase(std::remove_if(m_kept.begin(), m_kept.end(),
                                [bytes](const KeptBuffer& k) {
                                    return k.seg == 0 && k.size == bytes && k.memory.use_count() == 1;
                                }),
                 m_kept.end());
    m_kept.push_back(KeptBuffer{seg, bytes, std::move(memory)});
    return true;
}

// Through the connection: fresh memory (after a start or an idle release) is then faulted in by
// this process alone, where a fresh segment took the server's faults and ours, twice the time.
// Bands keep each answer small and let the server send one while the last is converted.
bool X11ImageGrabber::readBandsInto(xcb_drawable_t drawable, const QRect& rect, uchar* target,
                                    CapturePixelFormat format)
{
    constexpr int kBandBytes = 512 * 1024;
    xcb_connection_t* c = m_connection.get();
    const size_t rowBytes = static_cast<size_t>(rect.width()) * 4;
    const int bandRows = std::max(1, kBandBytes / rect.width() / 4);
    std::vector<xcb_get_image_cookie_t> cookies;
    for (int y = 0; y < rect.height(); y += bandRows) {
        cookies.push_back(xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable,
                                        static_cast<int16_t>(rect.x()), static_cast<int16_t>(rect.y() + y),
                                        static_cast<uint16_t>(rect.width()),
                                        static_cast<uint16_t>(std::min(bandRows, rect.height() - y)), ~0u));
    }
    bool read = true;
    for (size_t i = 0; i < cookies.size(); ++i) {
        if (!read) {
            xcb_discard_reply(c, cookies[i].sequence);
            continue;
        }
        const int y = static_cast<int>(i) * bandRows;
        const int rows = std::min(bandRows, rect.height() - y);
        XcbReply<xcb_get_image_reply_t> reply(xcb_get_image_reply(c, cookies[i], nullptr));
        if (!reply || static_cast<size_t>(xcb_get_image_data_length(reply.get())) < rowBytes * rows) {
            read = false;
            continue;
        }
        const uchar* pixels = xcb_get_image_data(reply.get());
        for (int r = 0; r < rows; ++r) {
            // The fourth byte of the root's pixels is no alpha.
            PixelConvert::convertBgraRow(pixels + r * rowBytes, target + (y + r) * rowBytes, rect.width(),
                                         format, true);
        }
    }
    return read;
}

uchar* X11ImageGrabber::grab(xcb_drawable_t drawable, const QRect& rect)
{
    if (rect.isEmpty()) {
        return nullptr;
    }
    xcb_connection_t* c = m_connection.get();
    const size_t bytes = static_cast<size_t>(rect.width()) * static_cast<size_t>(rect.height()) * 4;
    if (m_shmUsable && ensureSegment(bytes)) {
        switch (readIntoSegment(drawable, rect, m_shmSeg, bytes)) {
        case IntoResult::Done:
            return static_cast<uchar*>(m_shmAddress);
        case IntoResult::Unreadable:
            return nullptr;
        case IntoResult::NotPossible:
            releaseSegment();
            break;
        }
    }
    XcbReply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, static_cast<int16_t>(rect.x()),
                      static_cast<int16_t>(rect.y()), static_cast<uint16_t>(rect.width()),
                      static_cast<uint16_t>(rect.height()), ~0u),
        nullptr));
    if (!reply || static_cast<size_t>(xcb_get_image_data_length(reply.get())) < bytes) {
        return nullptr;
    }
    m_copy.resize(bytes);
    std::memcpy(m_copy.data(), xcb_get_image_data(reply.get()), bytes);
    return m_copy.data();
}

} // namespace velmo::platform
