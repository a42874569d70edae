#pragma once

#include "platform/kits/FastPngDeflate.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// What the whole-image encoder (FastPng) and the row-by-row writer (FastPngWriter) share: the
// chunk layout, the filtering of one row into a deflate stream and the coders kept for reuse.
namespace velmo::kits::fastpngparts {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// zlib header: deflate with a 32 KiB window, fastest level, no dictionary.
constexpr uint8_t kZlibHeader[2] = {0x78, 0x01};

void putU32(uint8_t* p, uint32_t v);
void appendBytes(std::vector<uint8_t>& out, const void* data, size_t size);
void appendChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, uint32_t size);
// One IDAT chunk whose data is the given pieces, back to back.
void appendIdat(std::vector<uint8_t>& out, std::initializer_list<std::pair<const uint8_t*, size_t>> pieces);
// The 13 bytes of IHDR for an 8-bit RGB (3 channels) or RGBA (4) image.
void headerFields(uint8_t out[13], uint32_t width, uint32_t height, uint32_t channels);

// Filters rows into a deflate stream and sums the Adler-32 of the filtered bytes. Each row is
// filtered with Up; Paeth is tried on every sixteenth row and on the rows after one where it won.
class RowCoder
{
public:
    RowCoder(size_t rowBytes, uint32_t channels);
    // Row `y` of the image (file byte order) below `prev` (null for the first row of the image).
    void add(FastPngDeflate& deflater, const uint8_t* cur, const uint8_t* prev, uint32_t y);
    uint32_t adler() const { return mAdler; }
    void restartAdler() { mAdler = 1; }

private:
    size_t mRowBytes;
    uint32_t mChannels;
    std::unique_ptr<uint8_t[]> mScratch;
    uint8_t mFilter = 2;
    uint32_t mAdler = 1;
};

// Coders of earlier encodes, kept so that a new encode touches no fresh memory (page faults cost
// about as much as the compression of what the pages hold).
std::unique_ptr<FastPngDeflate> takeDeflater(size_t lineBytes, size_t bpp, size_t lines);
void giveBackDeflater(std::unique_ptr<FastPngDeflate> deflater);
void releaseIdleDeflaters();
size_t idleDeflaterBytes();

} // namespace velmo::kits::fastpngparts
