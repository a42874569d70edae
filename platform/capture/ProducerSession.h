#pragma once

#include "platform/capture/CaptureSession.h"
#include "platform/capture/FramePool.h"
#include "platform/capture/FrameProducer.h"
#include "platform/common/LateThreads.h"

#include <atomic>
#include <chrono>
#include <memory>

namespace velmo::platform {

// A capture session that runs a FrameProducer on a worker thread and delivers its pictures into
// a frame pool: one frame when the capture starts, then one whenever the picture changes (at
// most once per frame interval, a display refresh; with a reader's interval, once for each of its
// reads) or a consumer asks for one, while the pool has a free buffer. The worker holds what it
// uses itself: a session closed from its own frame handler, and gone right after, leaves the
// worker to end by itself (on a thread of LateThreads, which the quit waits for).
class VELMOPLATFORMCAPTURE_EXPORT ProducerSession : public CaptureSession
{
public:
    ProducerSession(std::unique_ptr<FrameProducer> producer, std::shared_ptr<FramePool> pool);
    ~ProducerSession() override;

    void startCapture() override;
    bool supportsCursorControl() const override { return true; }
    void setCursorCaptureEnabled(bool enabled) override;
    bool supportsBorderControl() const override { return true; }
    void setBorderRequired(bool) override {} // no source of ours draws a border
    void setDirtyRegionMode(DirtyRegionMode mode) override;
    void setReaderInterval(std::chrono::microseconds interval) override;
    void frameRead() override;
    void close() override;

    // Cadence of frames that follow changes: a 60 Hz display's refresh.
    static constexpr std::chrono::microseconds kFrameInterval{16667};
    // Frame interval of producers that cannot see changes.
    static constexpr int kSteadyIntervalMs = 33;

private:
    // What the worker reads and the session tells it, shared by both.
    struct Worker
    {
        void run();

        std::unique_ptr<FrameProducer> producer;
        std::weak_ptr<FramePool> pool;
        std::atomic<bool> stop{false};
        std::atomic<qint64> readerIntervalUs{0};
        std::atomic<qint64> lastReadNs{0}; // steady clock; 0: no read yet
    };

    std::shared_ptr<Worker> m_worker;
    LateThreads::Handle m_thread;
    std::atomic<bool> m_started{false};
};

} // namespace velmo::platform
