#pragma once

#include "platform/kits/FastPng.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace velmo::kits {

// Writes a PNG file row by row, for pictures too tall to hold whole: the rows are filtered and
// compressed into one stream as FastPng::encode does on one thread, and what is coded goes to
// the sink as an IDAT chunk after about every megabyte of rows. Memory stays at that much
// whatever the height. One thread; the file is what any PNG reader opens.
class VELMO_FASTPNG_EXPORT FastPngWriter
{
public:
    // Takes the next bytes of the file; false stops the writer (every later call fails).
    using Sink = std::function<bool(const uint8_t* data, size_t size)>;

    // `channels` 3 or 4 and `flags` as for FastPng::encode (SourceBgr32: rows of 32-bit words).
    FastPngWriter(uint32_t width, uint32_t height, uint32_t channels, uint32_t flags, Sink sink);
    ~FastPngWriter();
    FastPngWriter(const FastPngWriter&) = delete;
    FastPngWriter& operator=(const FastPngWriter&) = delete;

    // The next row, `width` pixels in the flags' layout. The first row also writes the signature
    // and the header. False for bad arguments, after `height` rows, or once the sink refused.
    bool writeRow(const void* row);
    // After the last row: the end of the stream and IEND. False when rows are missing or the sink
    // refused.
    bool finish();

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace velmo::kits
