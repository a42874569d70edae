#pragma once

#include <cstddef>
#include <cstdint>

// The LZW decompression of one GIF image: the image's data sub-blocks, joined, become colour
// indices. Strings are written straight into the output, last byte first, from a table of
// prefixes and suffixes.
class GifLzwDecoder
{
public:
    // Decodes `data` (the joined sub-blocks) with the image's minimum code size (2 to 8) into
    // `out`, at most `outSize` indices. Returns how many were written: fewer than outSize when
    // the data ends early or holds a code that cannot be; 0 for a bad code size.
    static size_t decode(const uint8_t* data, size_t size, int minCodeSize, uint8_t* out, size_t outSize);
};
