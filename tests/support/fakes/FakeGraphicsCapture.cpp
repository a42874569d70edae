#include "support/fakes/FakeGraphicsCapture.h"

#include "platform/capture/PixelConvert.h"
#include "platform/capture/ProducerSession.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace velmo::test {

using namespace platform;

// ---------------------------------------------------------------- FakeSurface

FakeSurface::FakeSurface(QSize size) : m_size(size), m_image(size, QImage::Format_ARGB32_Premultiplied)
{
    m_image.fill(Qt::black);
}

QSize FakeSurface::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_size;
}

void FakeSurface::setImage(const QImage& image)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        m_size = image.size();
        m_hdr.clear();
    }
}

void FakeSurface::fill(const QColor& colour)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_image = QImage(m_size, QImage::Format_ARGB32_Premultiplied);
    m_image.fill(colour);
    m_hdr.clear();
}

void FakeSurface::setHdrPixels(QSize size, std::vector<float> rgba)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_size = size;
    m_hdr = std::move(rgba);
    m_image = QImage();
}

void FakeSurface::fillHdr(float r, float g, float b, float a)
{
    const QSize s = size();
    std::vector<float> pixels(static_cast<size_t>(s.width()) * s.height() * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
        pixels[i + 3] = a;
    }
    setHdrPixels(s, std::move(pixels));
}

void FakeSurface::damage(const QVector<QRect>& rects)
{
    notify(rects, true);
}

void FakeSurface::damageWithoutRegions()
{
    notify({}, false);
}

void FakeSurface::setAnswersDemand(bool answers)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answersDemand = answers;
}

bool FakeSurface::settledAfter(int frames) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_producers.empty()) {
        return false;
    }
    for (FakeProducer* p : m_producers) {
        if (!p->settledAfter(frames)) {
            return false;
        }
    }
    return true;
}

void FakeSurface::setAlphaUndefined(bool undefined)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_alphaUndefined = undefined;
}

bool FakeSurface::alphaUndefined() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_alphaUndefined;
}

bool FakeSurface::answersDemand() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_answersDemand;
}

void FakeSurface::notify(const QVector<QRect>& rects, bool reported)
{
    // Under the list's lock, so a producer cannot go away meanwhile (it detaches under it).
    std::lock_guard<std::mutex> lock(m_mutex);
    for (FakeProducer* p : m_producers) {
        p->changed(rects, reported);
    }
}

void FakeSurface::attach(FakeProducer* producer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_producers.push_back(producer);
}

void FakeSurface::detach(FakeProducer* producer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_producers.erase(std::remove(m_producers.begin(), m_producers.end(), producer), m_producers.end());
}

QSize FakeSurface::draw(FrameStorage& target) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int rows = std::min(m_size.height(), target.size.height());
    const int cols = std::min(m_size.width(), target.size.width());
    const int bpp = bytesPerPixel(target.format);
    for (int y = 0; y < rows; ++y) {
        uchar* out = target.row(y);
        if (!m_hdr.empty()) {
            const float* in = m_hdr.data() + static_cast<size_t>(y) * m_size.width() * 4;
            for (int x = 0; x < cols; ++x) {
                float c[4] = {in[4 * x], in[4 * x + 1], in[4 * x + 2], in[4 * x + 3]};
                if (target.format != CapturePixelFormat::R16G16B16A16Float) {
                    for (int i = 0; i < 3; ++i) { // an 8-bit frame of an HDR desktop: sRGB, clipped
                        c[i] = PixelConvert::linearToSrgb(std::min(std::max(c[i], 0.0f), 1.0f));
                    }
                }
                PixelConvert::storeTexel(target.format, out + x * bpp, c);
            }
        } else {
            PixelConvert::convertBgraRow(m_image.constScanLine(y), out, cols, target.format, false);
        }
        if (m_alphaUndefined && bpp == 4) {
            for (int x = 0; x < cols; ++x) {
                out[4 * x + 3] = 0;
            }
        }
    }
    return m_size;
}

// ---------------------------------------------------------------- FakeProducer

FakeProducer::FakeProducer(std::shared_ptr<FakeSurface> surface) : m_surface(std::move(surface)) {}

FakeProducer::~FakeProducer()
{
    m_surface->detach(this);
}

void FakeProducer::open()
{
    m_surface->attach(this);
}

void FakeProducer::changed(const QVector<QRect>& rects, bool reported)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_changed) {
            m_rects.clear();
            m_reported = true;
        }
        m_changed = true;
        m_rects += rects;
        m_reported = m_reported && reported;
    }
    m_cv.notify_all();
}

bool FakeProducer::settledAfter(int frames)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_waiting && !m_changed && m_produced >= frames;
}

FrameProducer::WaitResult FakeProducer::waitForChange(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto ready = [this] { return m_changed || m_woken; };
    m_waiting = true;
    bool signalled;
    if (timeoutMs < 0) {
        m_cv.wait(lock, ready);
        signalled = true;
    } else {
        signalled = m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
    }
    m_waiting = false;
    if (!signalled) {
        return WaitResult::TimedOut;
    }
    if (m_woken) {
        m_woken = false;
        return m_changed ? WaitResult::Changed : WaitResult::Woken;
    }
    return WaitResult::Changed;
}

void FakeProducer::wake()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_woken = true;
    }
    m_cv.notify_all();
}

bool FakeProducer::produce(FrameStorage& target, FrameInfo& info)
{
    bool first;
    bool changed;
    bool reported;
    QVector<QRect> rects;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        first = m_first;
        changed = m_changed;
        reported = m_reported;
        rects = m_rects;
        m_first = false;
        m_changed = false;
        m_rects.clear();
    }
    if (!first && !changed && !m_surface->answersDemand()) {
        return false; // only changes make frames on this desktop
    }
    info.contentSize = m_surface->draw(target);
    info.alphaUndefined = m_surface->alphaUndefined() && bytesPerPixel(target.format) == 4;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_produced;
    }
    if (!first && m_reportDirty) {
        if (!changed) {
            info.dirtyReported = true;
            info.dirtyRects = {QRect(0, 0, 0, 0)}; // asked for, nothing changed
        } else if (reported) {
            info.dirtyReported = true;
            info.dirtyRects = rects;
        }
    }
    return true;
}

// ---------------------------------------------------------------- FakeGraphicsCapture

namespace {

class FakeSession : public ProducerSession
{
public:
    FakeSession(std::unique_ptr<FrameProducer> producer, std::shared_ptr<FramePool> pool,
                FakeGraphicsCapture& owner)
        : ProducerSession(std::move(producer), std::move(pool)), m_owner(owner)
    {
    }

    void startCapture() override
    {
        if (m_owner.failStarts > 0) {
            --m_owner.failStarts;
            throw CaptureError(CaptureErrorCode::Fail, QStringLiteral("start refused"));
        }
        ++m_owner.sessionsStarted;
        ProducerSession::startCapture();
    }
    bool supportsCursorControl() const override { return m_owner.cursorControl; }
    void setCursorCaptureEnabled(bool enabled) override
    {
        auto o = m_owner.lastOptions();
        o.cursor = enabled;
        m_owner.recordOptions(o);
        ProducerSession::setCursorCaptureEnabled(enabled);
    }
    bool supportsBorderControl() const override { return m_owner.borderControl; }
    void setBorderRequired(bool required) override
    {
        auto o = m_owner.lastOptions();
        o.borderRequired = required;
        m_owner.recordOptions(o);
    }
    void setDirtyRegionMode(DirtyRegionMode mode) override
    {
        auto o = m_owner.lastOptions();
        o.dirtyMode = mode;
        m_owner.recordOptions(o);
        ProducerSession::setDirtyRegionMode(mode);
    }
    void setReaderInterval(std::chrono::microseconds interval) override
    {
        auto o = m_owner.lastOptions();
        o.readerInterval = interval;
        m_owner.recordOptions(o);
        ProducerSession::setReaderInterval(interval);
    }
    void frameRead() override
    {
        ++m_owner.framesRead;
        ProducerSession::frameRead();
    }

private:
    FakeGraphicsCapture& m_owner;
};

} // namespace

FakeGraphicsCapture::FakeGraphicsCapture()
{
    GraphicsCapture::setBackendForTest(this);
}

FakeGraphicsCapture::~FakeGraphicsCapture()
{
    GraphicsCapture::setBackendForTest(nullptr);
}

std::shared_ptr<FakeSurface> FakeGraphicsCapture::addMonitor(MonitorHandle handle, QSize size)
{
    auto surface = std::make_shared<FakeSurface>(size);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_monitors.insert(handle, surface);
    return surface;
}

std::shared_ptr<FakeSurface> FakeGraphicsCapture::addWindow(WindowId window, QSize size)
{
    auto surface = std::make_shared<FakeSurface>(size);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_windows.insert(window, surface);
    return surface;
}

std::shared_ptr<CaptureItem> FakeGraphicsCapture::createItemForMonitor(MonitorHandle monitor)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto surface = m_monitors.value(monitor);
    if (!surface) {
        return nullptr;
    }
    ++itemsCreated;
    return std::make_shared<CaptureItem>(CaptureTargetKind::Monitor, monitor, surface->size());
}

bool FakeGraphicsCapture::grabMonitorStill(MonitorHandle monitor, CapturePixelFormat format, uchar* data,
                                           const QSize& size, qsizetype stride)
{
    std::shared_ptr<FakeSurface> surface;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        surface = m_monitors.value(monitor);
    }
    if (!offersStills || !surface || surface->size() != size) {
        return false;
    }
    FrameStorage frame;
    frame.size = size;
    frame.format = format;
    frame.stride = bytesPerPixel(format) * size.width();
    frame.bytes.resize(static_cast<size_t>(frame.stride) * size.height());
    surface->draw(frame);
    for (int y = 0; y < size.height(); ++y) {
        std::memcpy(data + y * stride, frame.row(y), static_cast<size_t>(frame.stride));
    }
    ++stillsGrabbed;
    return true;
}

std::shared_ptr<uchar> FakeGraphicsCapture::grabMonitorStillShared(MonitorHandle monitor,
                                                                   CapturePixelFormat format,
                                                                   const QSize& size, qsizetype* stride)
{
    std::shared_ptr<FakeSurface> surface;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        surface = m_monitors.value(monitor);
    }
    if (!offersSharedStills || !surface || surface->size() != size || bytesPerPixel(format) != 4) {
        return nullptr;
    }
    if (beforeSharedStill) {
        beforeSharedStill();
    }
    FrameStorage frame;
    frame.size = size;
    frame.format = format;
    frame.stride = 4 * size.width() + padding;
    frame.bytes.resize(static_cast<size_t>(frame.stride) * size.height());
    surface->draw(frame);
    auto memory = std::make_shared<std::vector<uchar>>(std::move(frame.bytes));
    *stride = frame.stride;
    ++sharedStillsGrabbed;
    return std::shared_ptr<uchar>(memory, memory->data());
}

std::shared_ptr<CaptureItem> FakeGraphicsCapture::createItemForWindow(WindowId window)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto surface = m_windows.value(window);
    if (!surface) {
        return nullptr;
    }
    ++itemsCreated;
    return std::make_shared<CaptureItem>(CaptureTargetKind::Window, window, surface->size());
}

std::shared_ptr<CaptureSession> FakeGraphicsCapture::createSession(const std::shared_ptr<CaptureItem>& item,
                                                                   const std::shared_ptr<FramePool>& pool)
{
    std::shared_ptr<FakeSurface> surface;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        surface = item->kind() == CaptureTargetKind::Monitor ? m_monitors.value(item->target())
                                                             : m_windows.value(item->target());
    }
    if (!surface) {
        throw CaptureError(CaptureErrorCode::InvalidArgument, QStringLiteral("no such surface"));
    }
    ++sessionsCreated;
    return std::make_shared<FakeSession>(std::make_unique<FakeProducer>(surface), pool, *this);
}

FakeGraphicsCapture::Options FakeGraphicsCapture::lastOptions() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_options;
}

void FakeGraphicsCapture::recordOptions(const Options& o)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_options = o;
}

} // namespace velmo::test
