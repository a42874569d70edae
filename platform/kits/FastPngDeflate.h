#pragma once

#include "platform/kits/FastPng.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace velmo::kits {

// A single-pass deflate encoder built for filtered PNG rows of screen content. Lines go in one by
// one; each line is either a copy of the line before it, or pixels that repeat the pixel to their
// left, or runs of one byte, or pixels found earlier through a two-way hash of their bytes, or
// literals. Every chunk
// of lines becomes one block with Huffman codes made for it (or stored blocks when that is
// smaller). The stream is raw deflate: it ends on a byte boundary either with a final block or
// with an empty stored block (a sync flush), so streams of consecutive bands join into one.
class VELMO_FASTPNG_EXPORT FastPngDeflate
{
public:
    // `lineBytes` is one filtered line with its filter byte; `bpp` the bytes of one pixel (3 or 4);
    // `lines` how many lines are expected (output room is reserved for them at once).
    FastPngDeflate(size_t lineBytes, size_t bpp, size_t lines);
    ~FastPngDeflate();
    // Starts a new stream with the same memory (the earlier result becomes invalid).
    void restart(size_t lineBytes, size_t bpp, size_t lines);
    // Bytes of memory held.
    size_t capacity() const;
    FastPngDeflate(const FastPngDeflate&) = delete;
    FastPngDeflate& operator=(const FastPngDeflate&) = delete;

    // Where the next filtered line is to be written (lineBytes bytes).
    uint8_t* nextLine();
    // Compresses the line written at nextLine().
    void commitLine();
    // Ends the stream: with a final block when `last`, else with a sync flush. Returns the
    // compressed bytes (those not taken by takeOutput), valid until this object is destroyed.
    const uint8_t* finish(bool last, size_t& size);
    // The whole bytes coded so far and not taken before, for a stream handed out in parts; the
    // bits of a byte not yet full stay for the next part. Valid until the next line is committed.
    const uint8_t* takeOutput(size_t& size);

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace velmo::kits
