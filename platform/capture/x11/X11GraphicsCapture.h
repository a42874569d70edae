#pragma once

#include "platform/capture/GraphicsCapture.h"

#include <QByteArray>

#include <memory>
#include <mutex>

namespace velmo::platform {

class X11Connection;
class X11ImageGrabber;

// Capture of X11 monitors and windows; every session has its own connection and thread.
class X11GraphicsCapture : public GraphicsCapture
{
public:
    explicit X11GraphicsCapture(QByteArray displayName);
    ~X11GraphicsCapture() override;

    CaptureCapabilities capabilities() override;
    std::shared_ptr<CaptureItem> createItemForMonitor(MonitorHandle monitor) override;
    std::shared_ptr<CaptureItem> createItemForWindow(WindowId window) override;
    std::shared_ptr<CaptureSession> createSession(const std::shared_ptr<CaptureItem>& item,
                                                  const std::shared_ptr<FramePool>& pool) override;
    bool grabMonitorStill(MonitorHandle monitor, CapturePixelFormat format, uchar* data, const QSize& size,
                          qsizetype stride) override;
    std::shared_ptr<uchar> grabMonitorStillShared(MonitorHandle monitor, CapturePixelFormat format,
                                                  const QSize& size, qsizetype* stride) override;
    void prepareStillBuffers() override;
    void releaseStillBuffers() override;

private:
    X11Connection* connection();
    // The still grabber and the monitor's place on the root window; null where a still cannot be
    // read as 32-bit pixels of `size`. Called with the mutex held.
    X11ImageGrabber* stillGrabber(MonitorHandle monitor, const QSize& size, QRect* geometry);

    QByteArray m_displayName;
    std::mutex m_mutex;
    std::unique_ptr<X11Connection> m_connection;
    // Kept between stills: fresh memory costs a page fault per page, a fresh shared segment on
    // both sides.
    std::unique_ptr<X11ImageGrabber> m_stillGrabber;
};

} // namespace velmo::platform
