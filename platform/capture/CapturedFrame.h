#pragma once

#include "platform/capture/CaptureTypes.h"

#include <QRect>
#include <QSize>
#include <QVector>

#include <memory>
#include <vector>

namespace velmo::platform {

class FramePool;

// The memory of one frame buffer of a pool: `size` is the pool's size, rows `stride` bytes apart.
struct FrameStorage
{
    std::vector<uchar> bytes;
    QSize size;
    CapturePixelFormat format = CapturePixelFormat::B8G8R8A8;
    int stride = 0;
    quint64 generation = 0;
    // Memory a source put in place of `bytes` (a block it can draw into without a copy, such as
    // a shared-memory segment), released with the storage; `sourceTag` tells the source its own.
    std::shared_ptr<uchar> sourceMemory;
    quint64 sourceTag = 0;

    uchar* data() { return sourceMemory ? sourceMemory.get() : bytes.data(); }
    const uchar* data() const { return sourceMemory ? sourceMemory.get() : bytes.data(); }
    uchar* row(int y) { return data() + static_cast<size_t>(y) * static_cast<size_t>(stride); }
};

// What a source tells about the frame it drew.
struct FrameInfo
{
    QSize contentSize;          // size of the captured surface when the frame was taken
    bool dirtyReported = false; // dirtyRects is meaningful (dirty-region mode report-and-render)
    QVector<QRect> dirtyRects;  // parts that changed since the previous frame, in surface pixels
    // The fourth byte of each 8-bit pixel is no alpha (a depth-24 picture read as it lies):
    // readers take every pixel as opaque while they copy it, which saves the source a pass.
    bool alphaUndefined = false;
};

// One delivered frame. It holds one of the pool's buffers until it is destroyed, so a consumer
// releases a frame as soon as it has copied what it needs.
class VELMOPLATFORMCAPTURE_EXPORT CapturedFrame
{
public:
    CapturedFrame(std::unique_ptr<FrameStorage> storage, FrameInfo info, std::weak_ptr<FramePool> pool);
    ~CapturedFrame();
    CapturedFrame(const CapturedFrame&) = delete;
    CapturedFrame& operator=(const CapturedFrame&) = delete;

    QSize contentSize() const { return m_info.contentSize; }
    // The buffer's size: the pool's size when the frame was drawn (content beyond it is cut off).
    QSize surfaceSize() const { return m_storage->size; }
    CapturePixelFormat format() const { return m_storage->format; }
    const uchar* bits() const { return m_storage->data(); }
    int stride() const { return m_storage->stride; }
    bool dirtyRegionsReported() const { return m_info.dirtyReported; }
    const QVector<QRect>& dirtyRects() const { return m_info.dirtyRects; }
    bool alphaUndefined() const { return m_info.alphaUndefined; }

private:
    std::unique_ptr<FrameStorage> m_storage;
    FrameInfo m_info;
    std::weak_ptr<FramePool> m_pool;
};

} // namespace velmo::platform
