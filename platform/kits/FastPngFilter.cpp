#include "platform/kits/FastPngFilter.h"

#include <cstdlib>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VELMO_FASTPNG_X86 1
#endif

namespace velmo::kits {

namespace fastpngfilter {

inline uint32_t residueCost(int8_t v)
{
    return uint32_t(v < 0 ? -v : v);
}

inline int paethPredict(int a, int b, int c)
{
    const int pa = std::abs(b - c);
    const int pb = std::abs(a - c);
    const int pc = std::abs(a + b - 2 * c);
    return (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
}

// Paeth depends on the byte just rebuilt to its left; the channels of a pixel are independent, so
// they go side by side, and the predictor is chosen without branches (photos make them random).
template <size_t Bpp>
void unpaeth(const uint8_t* __restrict in, uint8_t* __restrict out, const uint8_t* __restrict prior, size_t n)
{
    for (size_t k = 0; k < Bpp && k < n; ++k) {
        out[k] = uint8_t(in[k] + prior[k]);
    }
    for (size_t i = Bpp; i + Bpp <= n; i += Bpp) {
        for (size_t k = 0; k < Bpp; ++k) {
            const int a = out[i + k - Bpp];
            const int b = prior[i + k];
            const int c = prior[i + k - Bpp];
            const int pa = std::abs(b - c);
            const int pb = std::abs(a - c);
            const int pc = std::abs(a + b - 2 * c);
            const int bOrC = pb <= pc ? b : c;
            const int nearest = pb <= pc ? pb : pc;
            out[i + k] = uint8_t(in[i + k] + (pa <= nearest ? a : bOrC));
        }
    }
}

#ifdef VELMO_FASTPNG_X86
// |x| of 16 signed bytes, summed into two 64-bit lanes.
inline __m128i sumOfMagnitudes(__m128i sum, __m128i residue)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i magnitude = _mm_min_epu8(residue, _mm_sub_epi8(zero, residue));
    return _mm_add_epi64(sum, _mm_sad_epu8(magnitude, zero));
}

inline uint32_t total(__m128i sum)
{
    return uint32_t(_mm_cvtsi128_si32(sum)) + uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(sum, 8)));
}

inline __m128i abs16(__m128i v)
{
    return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v));
}

// The Paeth predictor of 8 pixels' bytes held in 16-bit lanes.
inline __m128i paeth8(__m128i a, __m128i b, __m128i c)
{
    const __m128i bc = _mm_sub_epi16(b, c);
    const __m128i ac = _mm_sub_epi16(a, c);
    const __m128i pa = abs16(bc);
    const __m128i pb = abs16(ac);
    const __m128i pc = abs16(_mm_add_epi16(bc, ac));
    const __m128i notA = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
    const __m128i notB = _mm_cmpgt_epi16(pb, pc);
    const __m128i bOrC = _mm_or_si128(_mm_and_si128(notB, c), _mm_andnot_si128(notB, b));
    return _mm_or_si128(_mm_and_si128(notA, bOrC), _mm_andnot_si128(notA, a));
}
#endif

uint32_t upWithCost(const uint8_t* __restrict cur, const uint8_t* __restrict prev, size_t n,
                    uint8_t* __restrict out)
{
    size_t i = 0;
    uint32_t cost = 0;
#ifdef VELMO_FASTPNG_X86
    __m128i sum = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i d = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cur + i)),
                                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), d);
        sum = sumOfMagnitudes(sum, d);
    }
    cost = total(sum);
#endif
    for (; i < n; ++i) {
        out[i] = uint8_t(cur[i] - prev[i]);
        cost += residueCost(int8_t(out[i]));
    }
    return cost;
}

uint32_t paethWithCost(const uint8_t* __restrict cur, const uint8_t* __restrict prev, size_t n, size_t bpp,
                       uint8_t* __restrict out)
{
    uint32_t cost = 0;
    // Left of the first pixel a and c are 0, so the predictor is the byte above.
    for (size_t i = 0; i < bpp && i < n; ++i) {
        out[i] = uint8_t(cur[i] - prev[i]);
        cost += residueCost(int8_t(out[i]));
    }
    size_t i = bpp;
#ifdef VELMO_FASTPNG_X86
    const __m128i zero = _mm_setzero_si128();
    __m128i sum = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cur + i - bpp));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i - bpp));
        const __m128i lo =
            paeth8(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi8(c, zero));
        const __m128i hi =
            paeth8(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi8(c, zero));
        const __m128i d = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cur + i)),
                                       _mm_packus_epi16(lo, hi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), d);
        sum = sumOfMagnitudes(sum, d);
    }
    cost += total(sum);
#endif
    for (; i < n; ++i) {
        out[i] = uint8_t(cur[i] - paethPredict(cur[i - bpp], prev[i], prev[i - bpp]));
        cost += residueCost(int8_t(out[i]));
    }
    return cost;
}

#ifdef VELMO_FASTPNG_X86
__attribute__((target("ssse3"))) void fromBgr32Ssse3(const uint8_t* __restrict src, uint32_t width,
                                                     uint32_t channels, uint8_t* __restrict out)
{
    uint32_t x = 0;
    if (channels == 3) {
        const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
        // Each step stores 16 bytes of which 12 are pixels: stop while the spare 4 fit in the row.
        for (; x + 6 <= width; x += 4) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + size_t(x) * 4));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + size_t(x) * 3), _mm_shuffle_epi8(v, order));
        }
        for (; x < width; ++x) {
            out[x * 3] = src[x * 4 + 2];
            out[x * 3 + 1] = src[x * 4 + 1];
            out[x * 3 + 2] = src[x * 4];
        }
        return;
    }
    const __m128i order = _mm_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    for (; x + 4 <= width; x += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + size_t(x) * 4));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + size_t(x) * 4), _mm_shuffle_epi8(v, order));
    }
    for (; x < width; ++x) {
        out[x * 4] = src[x * 4 + 2];
        out[x * 4 + 1] = src[x * 4 + 1];
        out[x * 4 + 2] = src[x * 4];
        out[x * 4 + 3] = src[x * 4 + 3];
    }
}

__attribute__((target("ssse3"))) void toBgr32Ssse3(const uint8_t* __restrict src, uint32_t width,
                                                   uint32_t channels, uint8_t* __restrict out)
{
    uint32_t x = 0;
    if (channels == 3) {
        const __m128i order = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
        const __m128i alpha = _mm_set1_epi32(int(0xff000000u));
        // Each step loads 16 bytes of which 12 are pixels: stop while the spare 4 lie in the row.
        for (; x + 6 <= width; x += 4) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + size_t(x) * 3));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + size_t(x) * 4),
                             _mm_or_si128(_mm_shuffle_epi8(v, order), alpha));
        }
        for (; x < width; ++x) {
            out[x * 4] = src[x * 3 + 2];
            out[x * 4 + 1] = src[x * 3 + 1];
            out[x * 4 + 2] = src[x * 3];
            out[x * 4 + 3] = 0xff;
        }
        return;
    }
    // Swapping the first and third byte of each word is its own inverse.
    fromBgr32Ssse3(src, width, 4, out);
}

bool hasSsse3()
{
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}
#endif

} // namespace fastpngfilter

uint8_t FastPngFilter::filterLine(const uint8_t* cur, const uint8_t* prev, size_t n, size_t bpp,
                                  uint8_t* line, uint8_t* scratch, bool tryPaeth)
{
    if (!prev) {
        line[0] = 1;
        for (size_t i = 0; i < n; ++i) {
            line[1 + i] = uint8_t(cur[i] - (i >= bpp ? cur[i - bpp] : 0));
        }
        return 1;
    }
    line[0] = 2;
    const uint32_t upCost = fastpngfilter::upWithCost(cur, prev, n, line + 1);
    if (upCost == 0 || !tryPaeth) {
        return 2;
    }
    // Paeth must leave at most a quarter of Up's residues: reading Paeth rows is serial and several
    // times slower than reading Up rows, which are added as vectors.
    if (uint64_t(fastpngfilter::paethWithCost(cur, prev, n, bpp, scratch)) * 4 <= uint64_t(upCost)) {
        line[0] = 4;
        std::memcpy(line + 1, scratch, n);
    }
    return line[0];
}

bool FastPngFilter::unfilterRow(uint8_t filter, const uint8_t* __restrict in, uint8_t* __restrict out,
                                const uint8_t* __restrict prior, size_t n, size_t bpp)
{
    if (filter == 4 && (bpp == 3 || bpp == 4)) {
        if (bpp == 3) {
            fastpngfilter::unpaeth<3>(in, out, prior, n);
        } else {
            fastpngfilter::unpaeth<4>(in, out, prior, n);
        }
        return true;
    }
    switch (filter) {
    case 0:
        std::memcpy(out, in, n);
        return true;
    case 1:
        for (size_t i = 0; i < bpp; ++i) {
            out[i] = in[i];
        }
        for (size_t i = bpp; i < n; ++i) {
            out[i] = uint8_t(in[i] + out[i - bpp]);
        }
        return true;
    case 2:
        for (size_t i = 0; i < n; ++i) {
            out[i] = uint8_t(in[i] + prior[i]);
        }
        return true;
    case 3:
        for (size_t i = 0; i < bpp; ++i) {
            out[i] = uint8_t(in[i] + (prior[i] >> 1));
        }
        for (size_t i = bpp; i < n; ++i) {
            out[i] = uint8_t(in[i] + ((unsigned(out[i - bpp]) + prior[i]) >> 1));
        }
        return true;
    case 4:
        for (size_t i = 0; i < bpp; ++i) {
            out[i] = uint8_t(in[i] + prior[i]);
        }
        for (size_t i = bpp; i < n; ++i) {
            out[i] = uint8_t(in[i] + fastpngfilter::paethPredict(out[i - bpp], prior[i], prior[i - bpp]));
        }
        return true;
    default:
        return false;
    }
}

void FastPngFilter::fromBgr32(const uint8_t* __restrict src, uint32_t width, uint32_t channels,
                              uint8_t* __restrict out)
{
#ifdef VELMO_FASTPNG_X86
    if (fastpngfilter::hasSsse3()) {
        fastpngfilter::fromBgr32Ssse3(src, width, channels, out);
        return;
    }
#endif
    for (uint32_t x = 0; x < width; ++x) {
        out[x * channels] = src[x * 4 + 2];
        out[x * channels + 1] = src[x * 4 + 1];
        out[x * channels + 2] = src[x * 4];
        if (channels == 4) {
            out[x * 4 + 3] = src[x * 4 + 3];
        }
    }
}

void FastPngFilter::toBgr32(const uint8_t* __restrict src, uint32_t width, uint32_t channels,
                            uint8_t* __restrict out)
{
#ifdef VELMO_FASTPNG_X86
    if (fastpngfilter::hasSsse3()) {
        fastpngfilter::toBgr32Ssse3(src, width, channels, out);
        return;
    }
#endif
    for (uint32_t x = 0; x < width; ++x) {
        out[x * 4] = src[x * channels + 2];
        out[x * 4 + 1] = src[x * channels + 1];
        out[x * 4 + 2] = src[x * channels];
        out[x * 4 + 3] = channels == 4 ? src[x * 4 + 3] : 0xff;
    }
}

} // namespace velmo::kits
