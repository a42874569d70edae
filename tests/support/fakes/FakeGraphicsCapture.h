#pragma once

#include "platform/capture/FrameProducer.h"
#include "platform/capture/GraphicsCapture.h"

#include <QColor>
#include <QImage>
#include <QMap>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace velmo::test {

class FakeProducer;

// A monitor or window whose pixels a test sets: 8-bit content (as on an SDR desktop) or linear
// light (an HDR desktop). Sessions on it deliver frames through the real frame pool and session
// machinery: one at start, one per damage() call, and one for each consumer that waits on an
// empty pool unless setAnswersDemand(false).
class FakeSurface
{
public:
    explicit FakeSurface(QSize size);

    QSize size() const;
    void setImage(const QImage& image); // also takes the image's size
    void fill(const QColor& colour);
    // Linear-light r, g, b, a per pixel, row by row; also takes the size.
    void setHdrPixels(QSize size, std::vector<float> rgba);
    void fillHdr(float r, float g, float b, float a = 1.0f);
    // The next frame of every session reports these rectangles as changed.
    void damage(const QVector<QRect>& rects);
    // The next frame of every session changes without saying where.
    void damageWithoutRegions();
    void setAnswersDemand(bool answers);
    // 8-bit frames come as an X server writes a depth-24 picture into them: the fourth byte
    // zero, the frame saying it is no alpha.
    void setAlphaUndefined(bool undefined);
    bool alphaUndefined() const;
    // Every session on the surface has delivered at least `frames` frames, handled them and
    // waits for the next change.
    bool settledAfter(int frames) const;

    // --- the producers' side ---
    void attach(FakeProducer* producer);
    void detach(FakeProducer* producer);
    bool answersDemand() const;
    // Draws the current picture into `target` (its format and size); returns the content size.
    QSize draw(platform::FrameStorage& target) const;

private:
    void notify(const QVector<QRect>& rects, bool reported);

    mutable std::mutex m_mutex;
    QSize m_size;
    QImage m_image;
    std::vector<float> m_hdr;
    bool m_answersDemand = true;
    bool m_alphaUndefined = false;
    std::vector<FakeProducer*> m_producers;
};

class FakeProducer : public platform::FrameProducer
{
public:
    explicit FakeProducer(std::shared_ptr<FakeSurface> surface);
    ~FakeProducer() override;

    void open() override;
    WaitResult waitForChange(int timeoutMs) override;
    void wake() override;
    bool detectsChanges() const override { return true; }
    bool produce(platform::FrameStorage& target, platform::FrameInfo& info) override;
    void setCursorCapture(bool enabled) override { m_cursor = enabled; }
    void setDirtyRegionMode(platform::DirtyRegionMode mode) override
    {
        m_reportDirty = mode == platform::DirtyRegionMode::ReportAndRender;
    }

    void changed(const QVector<QRect>& rects, bool reported);
    bool cursorCapture() const { return m_cursor; }
    bool settledAfter(int frames);

private:
    std::shared_ptr<FakeSurface> m_surface;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_woken = false;
    bool m_waiting = false;
    int m_produced = 0;
    bool m_first = true;
    bool m_changed = false;
    bool m_reported = true;
    QVector<QRect> m_rects;
    std::atomic<bool> m_cursor{false};
    std::atomic<bool> m_reportDirty{false};
};

// The capture service over FakeSurfaces, installed as the backend while it lives.
class FakeGraphicsCapture : public platform::GraphicsCapture
{
public:
    FakeGraphicsCapture();
    ~FakeGraphicsCapture() override;

    std::shared_ptr<FakeSurface> addMonitor(platform::MonitorHandle handle, QSize size);
    std::shared_ptr<FakeSurface> addWindow(platform::WindowId window, QSize size);

    platform::CaptureCapabilities capabilities() override { return caps; }
    std::shared_ptr<platform::CaptureItem> createItemForMonitor(platform::MonitorHandle monitor) override;
    std::shared_ptr<platform::CaptureItem> createItemForWindow(platform::WindowId window) override;
    std::shared_ptr<platform::CaptureSession>
    createSession(const std::shared_ptr<platform::CaptureItem>& item,
                  const std::shared_ptr<platform::FramePool>& pool) override;
    // Answered only while offersStills is set (most tests check the session road).
    bool grabMonitorStill(platform::MonitorHandle monitor, platform::CapturePixelFormat format, uchar* data,
                          const QSize& size, qsizetype stride) override;
    // Answered only while offersSharedStills is set: the picture in memory of the fake's own,
    // rows `padding` bytes longer than the pixels.
    std::shared_ptr<uchar> grabMonitorStillShared(platform::MonitorHandle monitor,
                                                  platform::CapturePixelFormat format, const QSize& size,
                                                  qsizetype* stride) override;
    void prepareStillBuffers() override { ++stillBuffersPrepared; }

    // What the sessions were told last.
    struct Options
    {
        std::optional<bool> cursor;
        std::optional<bool> borderRequired;
        std::optional<platform::DirtyRegionMode> dirtyMode;
        std::optional<std::chrono::microseconds> readerInterval;
    };
    Options lastOptions() const;
    void recordOptions(const Options& o);

    platform::CaptureCapabilities caps{true, true, true, true};
    std::atomic<bool> cursorControl{true};
    std::atomic<bool> borderControl{true};
    std::atomic<int> failStarts{0}; // so many coming startCapture calls throw
    std::atomic<int> sessionsCreated{0};
    std::atomic<int> sessionsStarted{0};
    std::atomic<int> itemsCreated{0};
    std::atomic<bool> offersStills{false};
    std::atomic<int> stillsGrabbed{0};
    std::atomic<bool> offersSharedStills{false};
    std::atomic<int> sharedStillsGrabbed{0};
    std::atomic<int> padding{0};
    // Called on the reading thread before each shared still is drawn; set before the reads start.
    std::function<void()> beforeSharedStill;
    std::atomic<int> stillBuffersPrepared{0};
    std::atomic<int> framesRead{0}; // reads a session paced by its reader was told of

private:
    mutable std::mutex m_mutex;
    QMap<quint64, std::shared_ptr<FakeSurface>> m_monitors;
    QMap<quint64, std::shared_ptr<FakeSurface>> m_windows;
    Options m_options;
};

} // namespace velmo::test
