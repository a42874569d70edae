#include "utils/LargePixelBuffer.h"

#include <QPixelFormat>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <unordered_map>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

namespace LargePixelBuffer {

constexpr size_t kHugePage = size_t(2) << 20;
// As much freed memory as the program keeps at the top of its heap.
constexpr size_t kKeptBytes = size_t(256) << 20;

// The large buffers handed out (with their sizes) and the one last released, kept for the next
// picture of about its size: a cut, its undo and its redo each want one of the same size, and
// memory already written to costs no page faults. Images die on any thread.
class Registry
{
public:
    void* take(size_t bytes)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // A much larger buffer would stay tied up for the lifetime of a small picture.
        if (!mKept || mKeptSize < bytes || bytes < mKeptSize / 4 * 3) {
            return nullptr;
        }
        void* buffer = mKept;
        mLive.emplace(buffer, mKeptSize);
        mKept = nullptr;
        mKeptSize = 0;
        return buffer;
    }

    void add(void* buffer, size_t bytes)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mLive.emplace(buffer, bytes);
    }

    // False when the buffer is not a large one.
    bool giveBack(void* buffer)
    {
        void* dropped = nullptr;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            const auto it = mLive.find(buffer);
            if (it == mLive.end()) {
                return false;
            }
            const size_t bytes = it->second;
            mLive.erase(it);
            if (bytes > kKeptBytes) {
                dropped = buffer;
            } else {
                dropped = mKept;
                mKept = buffer;
                mKeptSize = bytes;
            }
        }
        std::free(dropped);
        return true;
    }

    size_t keptBytes()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mKept ? mKeptSize : 0;
    }

    void dropKept()
    {
        void* dropped = nullptr;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            dropped = mKept;
            mKept = nullptr;
            mKeptSize = 0;
        }
        std::free(dropped);
    }

private:
    std::mutex mMutex;
    std::unordered_map<void*, size_t> mLive;
    void* mKept = nullptr;
    size_t mKeptSize = 0;
};

Registry& registry()
{
    // Never destroyed: images held by other statics may die after it.
    static Registry* instance = new Registry;
    return *instance;
}

void* allocate(size_t bytes)
{
    if (bytes == 0) {
        return nullptr;
    }
    if (bytes < kLargeBytes || bytes > std::numeric_limits<size_t>::max() - kHugePage) {
        return std::malloc(bytes);
    }
    // aligned_alloc wants a multiple of the alignment; the advice covers whole huge pages.
    const size_t rounded = (bytes + kHugePage - 1) & ~(kHugePage - 1);
    if (void* kept = registry().take(rounded)) {
        return kept;
    }
    void* buffer = std::aligned_alloc(kHugePage, rounded);
    if (!buffer) {
        return nullptr;
    }
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    // Only advice: where huge pages are off or used up the pages stay small.
    madvise(buffer, rounded, MADV_HUGEPAGE);
#endif
    registry().add(buffer, rounded);
    return buffer;
}

void release(void* buffer)
{
    if (buffer && !registry().giveBack(buffer)) {
        std::free(buffer);
    }
}

void releaseKept()
{
    registry().dropKept();
}

size_t keptBytes()
{
    return registry().keptBytes();
}

QImage image(const QSize& size, QImage::Format format)
{
    if (size.isEmpty() || format == QImage::Format_Invalid || format >= QImage::NImageFormats) {
        return {};
    }
    const int bits = QImage::toPixelFormat(format).bitsPerPixel();
    if (bits <= 0) {
        return {};
    }
    // Rows start on 4-byte boundaries, as in the images Qt allocates itself.
    const quint64 rowBytes = ((quint64(size.width()) * quint64(bits) + 31) / 32) * 4;
    const quint64 total = rowBytes * quint64(size.height());
    if (rowBytes > quint64(std::numeric_limits<int>::max()) || total > quint64(std::numeric_limits<qsizetype>::max()) ||
        total > quint64(std::numeric_limits<size_t>::max())) {
        return {};
    }
    auto* buffer = static_cast<uchar*>(allocate(size_t(total)));
    if (!buffer) {
        return {};
    }
    QImage result(buffer, size.width(), size.height(), qsizetype(rowBytes), format, release, buffer);
    if (result.isNull()) {
        release(buffer);
        return {};
    }
    return result;
}

} // namespace LargePixelBuffer
