#include "platform/capture/FramePool.h"

#include <utility>

namespace velmo::platform {

std::shared_ptr<FramePool> FramePool::create(CapturePixelFormat format, int bufferCount, QSize size)
{
    if (bufferCount < 1 || size.width() < 1 || size.height() < 1) {
        throw CaptureError(CaptureErrorCode::InvalidArgument,
                           QStringLiteral("Invalid frame pool parameters"));
    }
    return std::shared_ptr<FramePool>(new FramePool(format, bufferCount, size));
}

FramePool::FramePool(CapturePixelFormat format, int bufferCount, QSize size)
    : m_format(format), m_bufferCount(bufferCount), m_size(size)
{
}

FramePool::~FramePool() = default;

std::shared_ptr<CapturedFrame> FramePool::tryGetNextFrame()
{
    std::shared_ptr<CapturedFrame> frame;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closed) {
            throw CaptureError(CaptureErrorCode::Closed, QStringLiteral("The frame pool has been closed"));
        }
        if (!m_queue.empty()) {
            frame = std::move(m_queue.front());
            m_queue.pop_front();
            return frame;
        }
        m_demand = true;
    }
    wake();
    return nullptr;
}

void FramePool::recreate(CapturePixelFormat format, int bufferCount, QSize size)
{
    if (bufferCount < 1 || size.width() < 1 || size.height() < 1) {
        throw CaptureError(CaptureErrorCode::InvalidArgument,
                           QStringLiteral("Invalid frame pool parameters"));
    }
    std::deque<std::shared_ptr<CapturedFrame>> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closed) {
            throw CaptureError(CaptureErrorCode::Closed, QStringLiteral("The frame pool has been closed"));
        }
        m_format = format;
        m_bufferCount = bufferCount;
        m_size = size;
        ++m_generation;
        m_outstanding = 0;
        m_free.clear();
        dropped.swap(m_queue);
    }
    dropped.clear(); // outside the lock: destroying a frame returns its buffer
    wake();
}

void FramePool::setFrameArrivedHandler(std::function<void()> handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handler = std::move(handler);
}

void FramePool::close()
{
    std::deque<std::shared_ptr<CapturedFrame>> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closed) {
            return;
        }
        m_closed = true;
        m_handler = nullptr;
        ++m_generation;
        m_free.clear();
        dropped.swap(m_queue);
    }
    dropped.clear();
    wake();
}

bool FramePool::isClosed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closed;
}

CapturePixelFormat FramePool::format() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_format;
}

QSize FramePool::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_size;
}

std::unique_ptr<FrameStorage> FramePool::acquireBuffer()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed || m_outstanding >= m_bufferCount) {
        return nullptr;
    }
    ++m_outstanding;
    if (!m_free.empty()) {
        auto storage = std::move(m_free.back());
        m_free.pop_back();
        return storage;
    }
    auto storage = std::make_unique<FrameStorage>();
    storage->size = m_size;
    storage->format = m_format;
    storage->stride = m_size.width() * bytesPerPixel(m_format);
    storage->generation = m_generation;
    storage->bytes.assign(static_cast<size_t>(storage->stride) * static_cast<size_t>(m_size.height()), 0);
    return storage;
}

void FramePool::deliver(std::unique_ptr<FrameStorage> storage, FrameInfo info)
{
    std::function<void()> handler;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_closed || storage->generation != m_generation) {
            return; // drawn for an earlier shape of the pool: just dropped
        }
        m_queue.push_back(
            std::make_shared<CapturedFrame>(std::move(storage), std::move(info), weak_from_this()));
        handler = m_handler;
    }
    if (handler) {
        handler();
    }
}

void FramePool::returnStorage(std::unique_ptr<FrameStorage> storage)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!storage || storage->generation != m_generation) {
            return;
        }
        --m_outstanding;
        m_free.push_back(std::move(storage));
    }
    wake();
}

bool FramePool::takeDemand()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool demand = m_demand;
    m_demand = false;
    return demand;
}

void FramePool::setWakeCallback(std::function<void()> wake)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_wake = std::move(wake);
}

void FramePool::wake()
{
    std::function<void()> wakeFn;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        wakeFn = m_wake;
    }
    if (wakeFn) {
        wakeFn();
    }
}

} // namespace velmo::platform
