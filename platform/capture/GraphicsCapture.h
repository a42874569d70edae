#pragma once

#include "platform/capture/CaptureItem.h"
#include "platform/capture/CaptureSession.h"
#include "platform/capture/FramePool.h"

#include <memory>

namespace velmo::platform {

// Continuous capture of monitors and windows into frame pools (X11: the root window or a
// redirected window read through shared memory, changes from the Damage extension).
class VELMOPLATFORMCAPTURE_EXPORT GraphicsCapture
{
public:
    virtual ~GraphicsCapture();

    static GraphicsCapture& instance();
    // The caller keeps ownership; nullptr restores the real backend.
    static void setBackendForTest(GraphicsCapture* fake);

    virtual CaptureCapabilities capabilities() = 0;
    // Null when the monitor or window does not exist; CaptureError for other failures.
    virtual std::shared_ptr<CaptureItem> createItemForMonitor(MonitorHandle monitor) = 0;
    virtual std::shared_ptr<CaptureItem> createItemForWindow(WindowId window) = 0;
    // A session (not started) that delivers the item's frames into the pool.
    virtual std::shared_ptr<CaptureSession> createSession(const std::shared_ptr<CaptureItem>& item,
                                                          const std::shared_ptr<FramePool>& pool) = 0;
    // One picture of the monitor read at once, without a session or its first-frame wait: `size`
    // rows `stride` bytes apart in `format`, opaque, without the cursor. False where the backend
    // has no such read or the monitor is not `size` now; callers then go through a session.
    virtual bool grabMonitorStill(MonitorHandle monitor, CapturePixelFormat format, uchar* data,
                                  const QSize& size, qsizetype stride);
    // The same picture in memory the backend keeps for it, handed over instead of copied out:
    // rows `*stride` bytes apart in an 8-bit `format`, valid while the pointer lives (past
    // releaseStillBuffers too). Null where the backend has no such memory; callers then use
    // grabMonitorStill.
    virtual std::shared_ptr<uchar> grabMonitorStillShared(MonitorHandle monitor, CapturePixelFormat format,
                                                          const QSize& size, qsizetype* stride);
    // Makes ready what makes the next still of every monitor quicker (memory the display server
    // writes into, its pages in place), kept until releaseStillBuffers.
    virtual void prepareStillBuffers();
    // Frees what is kept between stills to make the next one quicker (screen-sized buffers).
    virtual void releaseStillBuffers();
};

} // namespace velmo::platform
