#pragma once

#include "platform/capture/CaptureTypes.h"

#include <chrono>

namespace velmo::platform {

// A running capture of one item into one frame pool. Every operation may throw CaptureError.
class VELMOPLATFORMCAPTURE_EXPORT CaptureSession
{
public:
    virtual ~CaptureSession();

    // Starts delivering frames into the pool; a second start is an error.
    virtual void startCapture() = 0;

    // Whether the mouse cursor can be left out of (or drawn into) the frames of this session.
    virtual bool supportsCursorControl() const = 0;
    virtual void setCursorCaptureEnabled(bool enabled) = 0;
    // Whether the source's capture border can be switched off.
    virtual bool supportsBorderControl() const = 0;
    virtual void setBorderRequired(bool required) = 0;
    virtual void setDirtyRegionMode(DirtyRegionMode mode) = 0;
    // A reader that takes a frame every `interval` (zero: none): frames then follow its reads,
    // one for each, shortly before the next read is due, instead of every change at the
    // display's refresh (ReaderCadence).
    virtual void setReaderInterval(std::chrono::microseconds interval) = 0;
    // The reader took a frame now. Any thread.
    virtual void frameRead() = 0;

    // Stops the session; no frame is delivered after it returns.
    virtual void close() = 0;
};

} // namespace velmo::platform
