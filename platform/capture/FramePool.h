#pragma once

#include "platform/capture/CapturedFrame.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace velmo::platform {

// A small set of frame buffers shared by a capture source (which draws into a free buffer and
// delivers it) and a consumer (which takes delivered frames). While every buffer is queued or
// held by the consumer the source delivers nothing, so a consumer that does not take frames
// costs no copying. The frame-arrived handler runs on the source's worker thread.
class VELMOPLATFORMCAPTURE_EXPORT FramePool : public std::enable_shared_from_this<FramePool>
{
public:
    static std::shared_ptr<FramePool> create(CapturePixelFormat format, int bufferCount, QSize size);
    ~FramePool();
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;

    // The oldest delivered frame, or null. An empty pool also asks the source for a frame: a
    // desktop without a compositor clock draws a picture when somebody waits for one, as well
    // as when the screen changes. Throws CaptureError once the pool is closed.
    std::shared_ptr<CapturedFrame> tryGetNextFrame();

    // Drops the queued frames; later frames have the new format and size.
    void recreate(CapturePixelFormat format, int bufferCount, QSize size);

    void setFrameArrivedHandler(std::function<void()> handler);
    void close();
    bool isClosed() const;
    CapturePixelFormat format() const;
    QSize size() const;

    // --- the source's side ---
    // A free buffer of the current format and size, or null while all are in use.
    std::unique_ptr<FrameStorage> acquireBuffer();
    // Queues the drawn buffer and calls the frame-arrived handler. A buffer of an older
    // format or size is dropped instead.
    void deliver(std::unique_ptr<FrameStorage> storage, FrameInfo info);
    // Gives a buffer back without delivering it.
    void returnStorage(std::unique_ptr<FrameStorage> storage);
    // Whether a consumer found the pool empty since the last call.
    bool takeDemand();
    // Called (from any thread) when the source should look again: a frame was asked for, a
    // buffer came back or the pool closed.
    void setWakeCallback(std::function<void()> wake);

private:
    FramePool(CapturePixelFormat format, int bufferCount, QSize size);
    void wake();

    mutable std::mutex m_mutex;
    CapturePixelFormat m_format;
    int m_bufferCount;
    QSize m_size;
    quint64 m_generation = 1;
    int m_outstanding = 0;
    bool m_closed = false;
    bool m_demand = false;
    std::deque<std::shared_ptr<CapturedFrame>> m_queue;
    std::vector<std::unique_ptr<FrameStorage>> m_free;
    std::function<void()> m_handler;
    std::function<void()> m_wake;
};

} // namespace velmo::platform
