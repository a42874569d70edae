#include "platform/capture/x11/X11GraphicsCapture.h"

#include "platform/capture/PixelConvert.h"
#include "platform/capture/ProducerSession.h"
#include "platform/capture/x11/X11Connection.h"
#include "platform/capture/x11/X11ImageGrabber.h"
#include "platform/capture/x11/X11MonitorProducer.h"
#include "platform/capture/x11/X11MonitorSystem.h"
#include "platform/capture/x11/X11WindowProducer.h"
#include "platform/capture/x11/XcbReply.h"

#include <utility>

namespace velmo::platform {

X11GraphicsCapture::X11GraphicsCapture(QByteArray displayName) : m_displayName(std::move(displayName)) {}

X11GraphicsCapture::~X11GraphicsCapture() = default;

X11Connection* X11GraphicsCapture::connection()
{
    if (m_connection && m_connection->hasError()) {
        m_stillGrabber.reset();
        m_connection.reset();
    }
    if (!m_connection) {
        try {
            m_connection = std::make_unique<X11Connection>(m_displayName);
        } catch (const CaptureError&) {
            return nullptr;
        }
    }
    return m_connection.get();
}

CaptureCapabilities X11GraphicsCapture::capabilities()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CaptureCapabilities caps;
    X11Connection* c = connection();
    if (!c) {
        return caps;
    }
    caps.supported = c->bitsPerPixel(24) == 32 && c->imageIsLsbFirst();
    caps.cursorCanBeHidden = true;  // reads never contain the cursor; it is drawn in on request
    caps.borderCanBeRemoved = true; // no border is ever drawn
    caps.dirtyRegions = c->hasDamage();
    return caps;
}

std::shared_ptr<CaptureItem> X11GraphicsCapture::createItemForMonitor(MonitorHandle monitor)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    X11Connection* c = connection();
    if (!c) {
        throw CaptureError(CaptureErrorCode::Fail, QStringLiteral("Cannot open the X display"));
    }
    const std::optional<QRect> geometry = X11MonitorSystem::monitorGeometry(*c, monitor);
    if (!geometry) {
        return nullptr;
    }
    return std::make_shared<CaptureItem>(CaptureTargetKind::Monitor, monitor, geometry->size());
}

std::shared_ptr<CaptureItem> X11GraphicsCapture::createItemForWindow(WindowId window)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    X11Connection* c = connection();
    if (!c) {
        throw CaptureError(CaptureErrorCode::Fail, QStringLiteral("Cannot open the X display"));
    }
    XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(
        c->get(), xcb_get_geometry(c->get(), static_cast<xcb_drawable_t>(window)), nullptr));
    if (!geometry) {
        return nullptr;
    }
    return std::make_shared<CaptureItem>(CaptureTargetKind::Window, window,
                                         QSize(geometry->width, geometry->height));
}

std::shared_ptr<CaptureSession> X11GraphicsCapture::createSession(const std::shared_ptr<CaptureItem>& item,
                                                                  const std::shared_ptr<FramePool>& pool)
{
    if (!item || !pool) {
        throw CaptureError(CaptureErrorCode::InvalidArgument,
                           QStringLiteral("Session needs an item and a pool"));
    }
    std::unique_ptr<FrameProducer> producer;
    if (item->kind() == CaptureTargetKind::Monitor) {
        producer =
            std::make_unique<X11MonitorProducer>(m_displayName, static_cast<MonitorHandle>(item->target()));
    } else {
        producer = std::make_unique<X11WindowProducer>(m_displayName, item->target());
    }
    return std::make_shared<ProducerSession>(std::move(producer), pool);
}

X11ImageGrabber* X11GraphicsCapture::stillGrabber(MonitorHandle monitor, const QSize& size, QRect* geometry)
{
    X11Connection* c = connection();
    if (!c || c->bitsPerPixel(24) != 32 || !c->imageIsLsbFirst()) {
        return nullptr;
    }
    const std::optional<QRect> place = X11MonitorSystem::monitorGeometry(*c, monitor);
    if (!place || place->size() != size) {
        return nullptr;
    }
    if (!m_stillGrabber) {
        m_stillGrabber = std::make_unique<X11ImageGrabber>(*c);
    }
    *geometry = *place;
    return m_stillGrabber.get();
}

bool X11GraphicsCapture::grabMonitorStill(MonitorHandle monitor, CapturePixelFormat format, uchar* data,
                                          const QSize& size, qsizetype stride)
{
    if (!data || size.isEmpty() || stride < qsizetype(size.width()) * bytesPerPixel(format)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    QRect geometry;
    X11ImageGrabber* grabber = stillGrabber(monitor, size, &geometry);
    // The root window holds what every monitor shows; its fourth byte is no alpha.
    const uchar* pixels = grabber ? grabber->grab(m_connection->root(), geometry) : nullptr;
    if (!pixels) {
        return false;
    }
    const qsizetype rowBytes = qsizetype(size.width()) * 4;
    for (int y = 0; y < size.height(); ++y) {
        PixelConvert::convertBgraRow(pixels + y * rowBytes, data + y * stride, size.width(), format, true);
    }
    return true;
}

std::shared_ptr<uchar> X11GraphicsCapture::grabMonitorStillShared(MonitorHandle monitor,
                                                                  CapturePixelFormat format,
                                                                  const QSize& size, qsizetype* stride)
{
    if (!stride || size.isEmpty() || bytesPerPixel(format) != 4) {
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    QRect geometry;
    X11ImageGrabber* grabber = stillGrabber(monitor, size, &geometry);
    std::shared_ptr<uchar> pixels =
        grabber ? grabber->grabKept(m_connection->root(), geometry, format) : nullptr;
    if (!pixels) {
        return nullptr;
    }
    const qsizetype rowBytes = qsizetype(size.width()) * 4;
    *stride = rowBytes;
    return pixels;
}

void X11GraphicsCapture::prepareStillBuffers()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    X11Connection* c = connection();
    if (!c) {
        return;
    }
    for (const MonitorRecord& monitor : X11MonitorSystem::listMonitors(*c)) {
        QRect geometry;
        if (X11ImageGrabber* grabber = stillGrabber(monitor.handle, monitor.geometry.size(), &geometry)) {
            grabber->prepareKept(m_connection->root(), geometry);
        }
    }
}

void X11GraphicsCapture::releaseStillBuffers()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stillGrabber.reset();
}

} // namespace velmo::platform
