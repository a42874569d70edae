#pragma once

#include "platform/capture/CaptureTypes.h"

#include <QRect>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <memory>
#include <vector>

namespace velmo::platform {

class X11Connection;
struct FrameStorage;

// Reads rectangles of a drawable as 32-bit pixels: through shared-memory segments where the
// server offers MIT-SHM on this machine, else through the connection; a kept still's fresh memory
// through the connection too (see grabKept).
class X11ImageGrabber
{
public:
    explicit X11ImageGrabber(X11Connection& connection);
    ~X11ImageGrabber();
    X11ImageGrabber(const X11ImageGrabber&) = delete;
    X11ImageGrabber& operator=(const X11ImageGrabber&) = delete;

    // The pixels of `rect` of the drawable, rows `rect.width() * 4` bytes apart; valid until the
    // next grab. Null when the drawable cannot be read (gone, unmapped, outside).
    uchar* grab(xcb_drawable_t drawable, const QRect& rect);
    bool usesSharedMemory() const { return m_shmAddress != nullptr; }
    // The pixels of `rect` in an 8-bit `format`, opaque, in memory that goes with the returned
    // pointer, for a caller that keeps them: rows `rect.width() * 4` bytes apart, valid while the
    // pointer lives, this grabber's end included. Memory whose last holder has let it go is read
    // into again: a segment made ready by prepareKept where there is one, else memory of its own
    // read through the connection. Null when the drawable cannot be read.
    std::shared_ptr<uchar> grabKept(xcb_drawable_t drawable, const QRect& rect, CapturePixelFormat format);
    // A shared segment for the next grabKept of `rect`'s size, its pages in place on both sides;
    // false without shared memory or when one is ready already.
    bool prepareKept(xcb_drawable_t drawable, const QRect& rect);
    // Gives back every buffer of grabKept that no caller holds any more.
    void dropFreeKept();

    enum class IntoResult { Done, Unreadable, NotPossible };
    // Reads `rect` straight into the target's memory, which becomes a shared-memory segment of
    // this grabber's the first time (kept with the storage for the next frames). Needs rows of
    // exactly `rect.width() * 4` bytes; NotPossible when that or shared memory is missing.
    IntoResult grabInto(xcb_drawable_t drawable, const QRect& rect, FrameStorage& target);

private:
    struct TargetSegment
    {
        quint32 seg = 0;
        std::weak_ptr<uchar> memory;
    };

    struct KeptBuffer
    {
        quint32 seg = 0; // the server's name of a shared segment, 0 for memory of this process only
        size_t size = 0;
        std::shared_ptr<uchar> memory; // held here too: free again when this is the only holder
    };

    bool ensureSegment(size_t bytes);
    void releaseSegment();
    // A fresh segment the server has attached; false when either side refuses.
    bool attachSegment(size_t bytes, void** address, quint32* seg);
    bool ownsMemoryOf(const FrameStorage& target) const;
    void detachUnusedTargets();
    void detachFromServer(quint32 seg);
    // The server's answer to reading into a segment: Done, or why not.
    IntoResult readIntoSegment(xcb_drawable_t drawable, const QRect& rect, quint32 seg, size_t bytes);
    // The same in bands, each converted in place (`memory` is the segment's) once it is read.
    IntoResult readBandsIntoSegment(xcb_drawable_t drawable, const QRect& rect, quint32 seg, uchar* memory,
                                    CapturePixelFormat format);
    // Why the server refused a read into a segment (`error` may be null).
    IntoResult refusal(const xcb_generic_error_t* error);
    // Reads `rect` through the connection in bands, each row converted into `target`.
    bool readBandsInto(xcb_drawable_t drawable, const QRect& rect, uchar* target, CapturePixelFormat format);
    // Drops the buffers nobody else holds but one of each kind and size; returns the index of the
    // free one of `bytes` of the kind asked, or SIZE_MAX.
    size_t sweepKept(size_t bytes, bool segment);

    X11Connection& m_connection;
    bool m_shmUsable;
    void* m_shmAddress = nullptr;
    size_t m_shmSize = 0;
    quint32 m_shmSeg = 0;
    std::vector<uchar> m_copy;
    std::vector<TargetSegment> m_targets;
    std::vector<KeptBuffer> m_kept;
};

} // namespace velmo::platform
