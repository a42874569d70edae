#include "platform/kits/FastPngRepeatScan.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>
#define VELMO_FASTPNG_DEFLATE_SSE2 1
#endif

namespace velmo::kits::fastpngdeflate {

// The first pixel that repeats the pixel to its left, at `i` or whole pixels after it and not
// before `from`; `end` when there is none. Photo lines are scanned for these runs many pixels at a
// time.
template <size_t Bpp> size_t nextRepeatedPixel(const uint8_t* w, size_t i, size_t from, size_t end)
{
    size_t p = i;
    if (p < from) {
        p += (from - p + Bpp - 1) / Bpp * Bpp;
    }
#ifdef VELMO_FASTPNG_DEFLATE_SSE2
    if constexpr (Bpp == 3) {
        // Pixels at byte 0, 3, 6, 9 and 12 of each 16 compared.
        for (; p + 16 <= end; p += 15) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + p));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + p - 3));
            const unsigned eq = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)));
            const unsigned hit = eq & (eq >> 1) & (eq >> 2) & 0x1249u;
            if (hit) {
                return p + size_t(__builtin_ctz(hit));
            }
        }
    } else {
        for (; p + 16 <= end; p += 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + p));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + p - 4));
            const unsigned hit = unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, b))));
            if (hit) {
                return p + 4 * size_t(__builtin_ctz(hit));
            }
        }
    }
#endif
    for (; p + Bpp <= end; p += Bpp) {
        if (std::memcmp(w + p, w + p - Bpp, Bpp) == 0) {
            return p;
        }
    }
    return end;
}

template size_t nextRepeatedPixel<3>(const uint8_t* w, size_t i, size_t from, size_t end);
template size_t nextRepeatedPixel<4>(const uint8_t* w, size_t i, size_t from, size_t end);

} // namespace velmo::kits::fastpngdeflate
