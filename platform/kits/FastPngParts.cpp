#include "platform/kits/FastPngParts.h"

#include "platform/kits/FastPngFilter.h"

#include <libdeflate.h>

#include <cstring>
#include <mutex>

namespace velmo::kits::fastpngparts {

void putU32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

void appendBytes(std::vector<uint8_t>& out, const void* data, size_t size)
{
    const auto* p = static_cast<const uint8_t*>(data);
    out.insert(out.end(), p, p + size);
}

void appendChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, uint32_t size)
{
    uint8_t head[8];
    putU32(head, size);
    std::memcpy(head + 4, type, 4);
    appendBytes(out, head, 8);
    if (size) {
        appendBytes(out, data, size);
    }
    uint32_t crc = libdeflate_crc32(0, type, 4);
    if (size) {
        // libdeflate answers a null buffer with the initial value instead of the CRC so far.
        crc = libdeflate_crc32(crc, data, size);
    }
    uint8_t tail[4];
    putU32(tail, crc);
    appendBytes(out, tail, 4);
}

void appendIdat(std::vector<uint8_t>& out, std::initializer_list<std::pair<const uint8_t*, size_t>> pieces)
{
    size_t size = 0;
    for (const auto& piece : pieces) {
        size += piece.second;
    }
    const size_t start = out.size();
    uint8_t head[8];
    putU32(head, uint32_t(size));
    std::memcpy(head + 4, "IDAT", 4);
    appendBytes(out, head, 8);
    for (const auto& piece : pieces) {
        if (piece.second) {
            appendBytes(out, piece.first, piece.second);
        }
    }
    const uint32_t crc = libdeflate_crc32(0, out.data() + start + 4, size + 4);
    uint8_t tail[4];
    putU32(tail, crc);
    appendBytes(out, tail, 4);
}

void headerFields(uint8_t out[13], uint32_t width, uint32_t height, uint32_t channels)
{
    putU32(out, width);
    putU32(out + 4, height);
    out[8] = 8;
    out[9] = channels == 4 ? 6 : 2;
    out[10] = out[11] = out[12] = 0;
}

RowCoder::RowCoder(size_t rowBytes, uint32_t channels)
    : mRowBytes(rowBytes), mChannels(channels), mScratch(new uint8_t[rowBytes])
{
}

void RowCoder::add(FastPngDeflate& deflater, const uint8_t* cur, const uint8_t* prev, uint32_t y)
{
    uint8_t* line = deflater.nextLine();
    // Paeth rarely wins by enough on screen content: it is tried on every sixteenth row, and
    // on the rows after one where it won.
    const bool tryPaeth = mFilter == 4 || (y & 15) == 0;
    mFilter = FastPngFilter::filterLine(cur, prev, mRowBytes, mChannels, line, mScratch.get(), tryPaeth);
    mAdler = libdeflate_adler32(mAdler, line, mRowBytes + 1);
    deflater.commitLine();
}

namespace {

constexpr size_t kMaxIdle = 8;
constexpr size_t kMaxKeptBytes = size_t(64) << 20;
std::mutex g_mutex;
std::vector<std::unique_ptr<FastPngDeflate>> g_idle;

} // namespace

std::unique_ptr<FastPngDeflate> takeDeflater(size_t lineBytes, size_t bpp, size_t lines)
{
    std::unique_ptr<FastPngDeflate> deflater;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_idle.empty()) {
            deflater = std::move(g_idle.back());
            g_idle.pop_back();
        }
    }
    if (deflater) {
        deflater->restart(lineBytes, bpp, lines);
        return deflater;
    }
    return std::make_unique<FastPngDeflate>(lineBytes, bpp, lines);
}

void giveBackDeflater(std::unique_ptr<FastPngDeflate> deflater)
{
    if (!deflater || deflater->capacity() > kMaxKeptBytes) {
        return;
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_idle.size() < kMaxIdle) {
        g_idle.push_back(std::move(deflater));
    }
}

void releaseIdleDeflaters()
{
    std::vector<std::unique_ptr<FastPngDeflate>> dropped;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        dropped.swap(g_idle);
    }
}

size_t idleDeflaterBytes()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    size_t bytes = 0;
    for (const std::unique_ptr<FastPngDeflate>& deflater : g_idle) {
        bytes += deflater->capacity();
    }
    return bytes;
}

} // namespace velmo::kits::fastpngparts
