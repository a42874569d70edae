#include "JuxBlockChroma.h"

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define JUX_BLOCK_CHROMA_AVX2 1
#endif

namespace {

// 16.16 fixed point, applied to sums of four pixels (18 fractional bits in the result); every
// coefficient fits in 16 bits.
constexpr int coefficient(double c)
{
    return static_cast<int>(c * 65536.0 / 255.0 + (c < 0 ? -0.5 : 0.5));
}
constexpr int kUR = coefficient(-37.797), kUG = coefficient(-74.203), kUB = coefficient(112.0);
constexpr int kVR = coefficient(112.0), kVG = coefficient(-93.786), kVB = coefficient(-18.214);
constexpr int kShift = 18;
constexpr int32_t kOffset = (128 << kShift) + (1 << (kShift - 1));

uint8_t level(int32_t weighted)
{
    return static_cast<uint8_t>(std::clamp((weighted + kOffset) >> kShift, 0, 255));
}

void blockAt(const uint8_t* a, const uint8_t* b, int right, uint8_t* u, uint8_t* v)
{
    const int blue = a[0] + a[right] + b[0] + b[right];
    const int green = a[1] + a[right + 1] + b[1] + b[right + 1];
    const int red = a[2] + a[right + 2] + b[2] + b[right + 2];
    *u = level(kUR * red + kUG * green + kUB * blue);
    *v = level(kVR * red + kVG * green + kVB * blue);
}

#if defined(__SSE2__)
// Weighted sums of two blocks' B G R A sums (16-bit lanes) in lanes 0 and 1.
inline __m128i weighTwo(__m128i sums, __m128i coefficients)
{
    __m128i w = _mm_madd_epi16(sums, coefficients);
    w = _mm_add_epi32(w, _mm_srli_epi64(w, 32));
    return _mm_shuffle_epi32(w, _MM_SHUFFLE(3, 1, 2, 0));
}

// The B G R A sums of the two blocks in four pixels of two rows.
inline __m128i sumTwo(const uint8_t* top, const uint8_t* bottom)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom));
    const __m128i left = _mm_add_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
    const __m128i right = _mm_add_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
    return _mm_unpacklo_epi64(_mm_add_epi16(left, _mm_srli_si128(left, 8)),
                              _mm_add_epi16(right, _mm_srli_si128(right, 8)));
}

// Four blocks' levels in the low four bytes.
inline __m128i levelsOfFour(__m128i sums01, __m128i sums23, __m128i coefficients)
{
    const __m128i weighted = _mm_unpacklo_epi64(weighTwo(sums01, coefficients), weighTwo(sums23, coefficients));
    const __m128i levels = _mm_srai_epi32(_mm_add_epi32(weighted, _mm_set1_epi32(kOffset)), kShift);
    const __m128i words = _mm_packs_epi32(levels, levels);
    return _mm_packus_epi16(words, words);
}
#endif

#if defined(JUX_BLOCK_CHROMA_AVX2)
// The SSE2 steps on both halves of a register: eight blocks (sixteen pixels of two rows) a step.
__attribute__((target("avx2"))) inline __m256i sumFour(const uint8_t* top, const uint8_t* bottom)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom));
    const __m256i left = _mm256_add_epi16(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero));
    const __m256i right = _mm256_add_epi16(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero));
    return _mm256_unpacklo_epi64(_mm256_add_epi16(left, _mm256_srli_si256(left, 8)),
                                 _mm256_add_epi16(right, _mm256_srli_si256(right, 8)));
}

__attribute__((target("avx2"))) inline __m256i weighFour(__m256i sums, __m256i coefficients)
{
    __m256i w = _mm256_madd_epi16(sums, coefficients);
    w = _mm256_add_epi32(w, _mm256_srli_epi64(w, 32));
    return _mm256_shuffle_epi32(w, _MM_SHUFFLE(3, 1, 2, 0));
}

// Eight blocks' levels, in order, in the low eight bytes.
__attribute__((target("avx2"))) inline __m128i levelsOfEight(__m256i sums0123, __m256i sums4567,
                                                             __m256i coefficients)
{
    // Lanes hold blocks 0 1 4 5 | 2 3 6 7.
    const __m256i weighted =
        _mm256_unpacklo_epi64(weighFour(sums0123, coefficients), weighFour(sums4567, coefficients));
    const __m256i levels = _mm256_srai_epi32(_mm256_add_epi32(weighted, _mm256_set1_epi32(kOffset)), kShift);
    const __m256i ordered = _mm256_permutevar8x32_epi32(levels, _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7));
    const __m128i words = _mm_packs_epi32(_mm256_castsi256_si128(ordered), _mm256_extracti128_si256(ordered, 1));
    return _mm_packus_epi16(words, words);
}

// Blocks from `i` on, eight at a time; returns the first block left.
__attribute__((target("avx2"))) int blockRowAvx2(const uint8_t* top, const uint8_t* bottom, int pairs, int i,
                                                 uint8_t* u, uint8_t* v, int step)
{
    const __m256i cu = _mm256_setr_epi16(kUB, kUG, kUR, 0, kUB, kUG, kUR, 0, kUB, kUG, kUR, 0, kUB, kUG, kUR, 0);
    const __m256i cv = _mm256_setr_epi16(kVB, kVG, kVR, 0, kVB, kVG, kVR, 0, kVB, kVG, kVR, 0, kVB, kVG, kVR, 0);
    for (; i + 8 <= pairs; i += 8) {
        const __m256i sums0123 = sumFour(top + 8 * i, bottom + 8 * i);
        const __m256i sums4567 = sumFour(top + 8 * i + 32, bottom + 8 * i + 32);
        const __m128i lu = levelsOfEight(sums0123, sums4567, cu);
        const __m128i lv = levelsOfEight(sums0123, sums4567, cv);
        if (step == 1) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(u + i), lu);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(v + i), lv);
        } else {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(u + static_cast<ptrdiff_t>(i) * step),
                             _mm_unpacklo_epi8(lu, lv));
        }
    }
    return i;
}

const bool kHasAvx2 = __builtin_cpu_supports("avx2");
#endif

// One row of blocks from two picture rows.
void blockRow(const uint8_t* top, const uint8_t* bottom, int width, uint8_t* u, uint8_t* v, int step)
{
    const int pairs = width / 2;
    int i = 0;
#if defined(JUX_BLOCK_CHROMA_AVX2)
    if (kHasAvx2) {
        i = blockRowAvx2(top, bottom, pairs, i, u, v, step);
    }
#endif
#if defined(__SSE2__)
    const __m128i cu = _mm_setr_epi16(kUB, kUG, kUR, 0, kUB, kUG, kUR, 0);
    const __m128i cv = _mm_setr_epi16(kVB, kVG, kVR, 0, kVB, kVG, kVR, 0);
    for (; i + 4 <= pairs; i += 4) {
        const __m128i sums01 = sumTwo(top + 8 * i, bottom + 8 * i);
        const __m128i sums23 = sumTwo(top + 8 * i + 16, bottom + 8 * i + 16);
        const __m128i lu = levelsOfFour(sums01, sums23, cu);
        const __m128i lv = levelsOfFour(sums01, sums23, cv);
        if (step == 1) {
            const int wu = _mm_cvtsi128_si32(lu);
            const int wv = _mm_cvtsi128_si32(lv);
            std::copy_n(reinterpret_cast<const uint8_t*>(&wu), 4, u + i);
            std::copy_n(reinterpret_cast<const uint8_t*>(&wv), 4, v + i);
        } else {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(u + static_cast<ptrdiff_t>(i) * step),
                             _mm_unpacklo_epi8(lu, lv));
        }
    }
#endif
    for (; i < pairs; ++i) {
        blockAt(top + 8 * i, bottom + 8 * i, 4, u + static_cast<ptrdiff_t>(i) * step,
                v + static_cast<ptrdiff_t>(i) * step);
    }
    if (width % 2) {
        blockAt(top + 8 * pairs, bottom + 8 * pairs, 0, u + static_cast<ptrdiff_t>(pairs) * step,
                v + static_cast<ptrdiff_t>(pairs) * step);
    }
}

} // namespace

void juxBlockChroma(const uint8_t* bgra, int stride, int width, int height, uint8_t* u, int uStride, uint8_t* v,
                    int vStride, int step)
{
    if (width < 1 || height < 1) {
        return;
    }
    const int rows = (height + 1) / 2;
    for (int row = 0; row < rows; ++row) {
        const uint8_t* top = bgra + static_cast<ptrdiff_t>(2 * row) * stride;
        const uint8_t* bottom = 2 * row + 1 < height ? top + stride : top;
        blockRow(top, bottom, width, u + static_cast<ptrdiff_t>(row) * uStride,
                 v + static_cast<ptrdiff_t>(row) * vStride, step);
    }
}
