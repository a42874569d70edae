#pragma once

#include "platform/kits/FastPng.h"

#include <cstddef>
#include <cstdint>

namespace velmo::kits {

// The PNG row filters of the fast codec, for 3 and 4 bytes per pixel, with SSE paths where the
// processor has them.
class VELMO_FASTPNG_EXPORT FastPngFilter
{
public:
    // Writes the filtered line (filter byte first, then n bytes) of row `cur` below row `prev`
    // (null for the first row) and returns its filter: Sub for the first row; else Up, or, when
    // `tryPaeth`, Paeth if its sum of residues (libpng's measure) is at most a quarter of Up's
    // (Paeth rows read back serially, Up rows do not). `scratch` holds n bytes.
    static uint8_t filterLine(const uint8_t* cur, const uint8_t* prev, size_t n, size_t bpp, uint8_t* line,
                              uint8_t* scratch, bool tryPaeth);

    // Reverses `filter` (0..4) for one row: `out` gets the pixels of the filtered bytes `in` below
    // the pixels `prior` (a row of zeros for the first row). False for an unknown filter.
    static bool unfilterRow(uint8_t filter, const uint8_t* in, uint8_t* out, const uint8_t* prior, size_t n,
                            size_t bpp);

    // Rows of 32-bit B, G, R, X/A words in memory to R, G, B (3 channels) or R, G, B, A (4).
    static void fromBgr32(const uint8_t* src, uint32_t width, uint32_t channels, uint8_t* out);
    // The reverse: R, G, B (3 channels, alpha 255) or R, G, B, A (4) to 32-bit B, G, R, A words.
    static void toBgr32(const uint8_t* src, uint32_t width, uint32_t channels, uint8_t* out);
};

} // namespace velmo::kits
