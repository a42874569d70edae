#pragma once

#include "platform/capture/CapturedFrame.h"

namespace velmo::platform {

// The part of a capture source that knows its pixels: it waits for changes of the picture and
// draws the current picture into a frame buffer. A ProducerSession drives it on a worker thread;
// only wake() is called from other threads.
class VELMOPLATFORMCAPTURE_EXPORT FrameProducer
{
public:
    enum class WaitResult
    {
        Changed,
        Woken,
        TimedOut
    };

    virtual ~FrameProducer();

    // Runs on the worker thread before anything else; a CaptureError ends the session.
    virtual void open() = 0;
    // Waits at most `timeoutMs` (-1: until woken) for the picture to change.
    virtual WaitResult waitForChange(int timeoutMs) = 0;
    // Interrupts waitForChange; any thread.
    virtual void wake() = 0;
    // Whether waitForChange reports real changes; a producer that cannot tell is asked for a
    // frame at a steady rate instead.
    virtual bool detectsChanges() const = 0;
    // Draws the picture into `target` (the pool's format and size; content beyond it is cut
    // off). False when there is no picture now (an unmapped window).
    virtual bool produce(FrameStorage& target, FrameInfo& info) = 0;

    // Session options; they may arrive from any thread before or during the capture.
    virtual void setCursorCapture(bool enabled) = 0;
    virtual void setDirtyRegionMode(DirtyRegionMode mode) = 0;
};

} // namespace velmo::platform
