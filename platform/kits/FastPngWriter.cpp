#include "platform/kits/FastPngWriter.h"

#include "platform/kits/FastPngDeflate.h"
#include "platform/kits/FastPngFilter.h"
#include "platform/kits/FastPngParts.h"

#include <cstring>
#include <vector>

namespace velmo::kits {

namespace {

// Raw bytes of rows per IDAT chunk: what is held before it goes to the sink.
constexpr size_t kChunkRawBytes = size_t(1) << 20;
constexpr size_t kMaxRowBytes = size_t(1) << 28;

} // namespace

struct FastPngWriter::State
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t channels = 0;
    bool bgr32 = false;
    size_t rowBytes = 0;
    uint32_t rowsPerChunk = 1;
    Sink sink;
    bool failed = false;
    uint32_t rowsIn = 0;
    uint32_t chunkRows = 0;
    bool firstIdat = true;
    std::unique_ptr<FastPngDeflate> deflater;
    std::unique_ptr<fastpngparts::RowCoder> coder;
    std::vector<uint8_t> rows[2]; // this row and the one above, in the file's byte order
    std::vector<uint8_t> chunk;

    bool give(const std::vector<uint8_t>& bytes)
    {
        if (!failed && !sink(bytes.data(), bytes.size())) {
            failed = true;
        }
        return !failed;
    }

    // What the compressor has coded since the last chunk, as one IDAT chunk; the last one ends
    // the zlib stream.
    bool flushChunk(bool last)
    {
        size_t size = 0;
        const uint8_t* out = last ? deflater->finish(true, size) : deflater->takeOutput(size);
        chunkRows = 0;
        if (size == 0 && !firstIdat && !last) {
            return true;
        }
        uint8_t trailer[4];
        fastpngparts::putU32(trailer, coder->adler());
        chunk.clear();
        fastpngparts::appendIdat(chunk, {{fastpngparts::kZlibHeader, firstIdat ? 2 : 0},
                                         {out, size},
                                         {trailer, last ? 4 : 0}});
        firstIdat = false;
        return give(chunk);
    }
};

FastPngWriter::FastPngWriter(uint32_t width, uint32_t height, uint32_t channels, uint32_t flags, Sink sink)
    : d(std::make_unique<State>())
{
    FastPng::init();
    d->width = width;
    d->height = height;
    d->channels = channels;
    d->bgr32 = (flags & FastPng::SourceBgr32) != 0;
    d->rowBytes = size_t(width) * channels;
    d->sink = std::move(sink);
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF || (channels != 3 && channels != 4)
        || d->rowBytes > kMaxRowBytes || !d->sink) {
        d->failed = true;
        return;
    }
    d->rowsPerChunk = uint32_t(std::max<size_t>(1, kChunkRawBytes / (d->rowBytes + 1)));
}

FastPngWriter::~FastPngWriter()
{
    if (d->deflater) {
        fastpngparts::giveBackDeflater(std::move(d->deflater));
    }
}

bool FastPngWriter::writeRow(const void* row)
{
    State& s = *d;
    if (s.failed || !row || s.rowsIn >= s.height) {
        return false;
    }
    if (s.rowsIn == 0) {
        std::vector<uint8_t> head;
        fastpngparts::appendBytes(head, fastpngparts::kSignature, sizeof fastpngparts::kSignature);
        uint8_t ihdr[13];
        fastpngparts::headerFields(ihdr, s.width, s.height, s.channels);
        fastpngparts::appendChunk(head, "IHDR", ihdr, sizeof ihdr);
        if (!s.give(head)) {
            return false;
        }
        s.rows[0].resize(s.rowBytes);
        s.rows[1].resize(s.rowBytes);
        s.coder = std::make_unique<fastpngparts::RowCoder>(s.rowBytes, s.channels);
    }
    if (!s.deflater) {
        // One stream for the whole file: matches reach back across the chunks.
        s.deflater = fastpngparts::takeDeflater(s.rowBytes + 1, s.channels, std::min(s.rowsPerChunk, s.height));
    }
    // Rows are copied (or swizzled) so that the one above stays at hand whatever the caller does
    // with its memory.
    std::vector<uint8_t>& cur = s.rows[s.rowsIn & 1];
    if (s.bgr32) {
        FastPngFilter::fromBgr32(static_cast<const uint8_t*>(row), s.width, s.channels, cur.data());
    } else {
        std::memcpy(cur.data(), row, s.rowBytes);
    }
    const uint8_t* prev = s.rowsIn == 0 ? nullptr : s.rows[(s.rowsIn - 1) & 1].data();
    s.coder->add(*s.deflater, cur.data(), prev, s.rowsIn);
    ++s.rowsIn;
    ++s.chunkRows;
    if (s.chunkRows == s.rowsPerChunk && s.rowsIn < s.height) {
        return s.flushChunk(false);
    }
    return true;
}

bool FastPngWriter::finish()
{
    State& s = *d;
    if (s.failed || s.rowsIn != s.height) {
        return false;
    }
    if (!s.flushChunk(true)) {
        return false;
    }
    std::vector<uint8_t> tail;
    fastpngparts::appendChunk(tail, "IEND", nullptr, 0);
    s.failed = !s.give(tail);
    // A second finish() writes nothing more.
    s.rowsIn = s.height + 1;
    return !s.failed;
}

} // namespace velmo::kits
