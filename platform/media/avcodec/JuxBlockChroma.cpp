#include "JuxBlockChroma.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// 16.16 fixed point, applied to sums of four pixels; every one fits in 16 bits.
constexpr int coefficient(double c)
{
    return static_cast<int>(c * 65536.0 / 255.0 + (c < 0 ? -0.5 : 0.5));
}
constexpr int kUR = coefficient(-37.797), kUG = coefficient(-74.203), kUB = coefficient(112.0);
constexpr int kVR = coefficient(112.0), kVG = coefficient(-93.786), kVB = coefficient(-18.214);
// Block chroma minus 128 is kept in 1/16384 of a level; each sharpening multiplies by 8.
constexpr int kBlockShift = 4;
constexpr int kLevelShift = 20;
constexpr int32_t kLevelOffset = (128 << kLevelShift) + (1 << (kLevelShift - 1));

void blockAt(const uint8_t* a, const uint8_t* b, int right, int32_t* u, int32_t* v)
{
    const int blue = a[0] + a[right] + b[0] + b[right];
    const int green = a[1] + a[right + 1] + b[1] + b[right + 1];
    const int red = a[2] + a[right + 2] + b[2] + b[right + 2];
    *u = (kUR * red + kUG * green + kUB * blue) >> kBlockShift;
    *v = (kVR * red + kVG * green + kVB * blue) >> kBlockShift;
}

// One row of blocks into `bu` and `bv`.
void blockRow(const uint8_t* top, const uint8_t* bottom, int width, int32_t* bu, int32_t* bv)
{
    const int pairs = width / 2;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i cu = _mm_setr_epi16(kUB, kUG, kUR, 0, kUB, kUG, kUR, 0);
    const __m128i cv = _mm_setr_epi16(kVB, kVG, kVR, 0, kVB, kVG, kVR, 0);
    for (; i + 2 <= pairs; i += 2) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + 8 * i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + 8 * i));
        // Column sums of the four pixels, then the two blocks' sums: B G R A B G R A.
        const __m128i left = _mm_add_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i right = _mm_add_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        const __m128i sums = _mm_unpacklo_epi64(_mm_add_epi16(left, _mm_srli_si128(left, 8)),
                                                _mm_add_epi16(right, _mm_srli_si128(right, 8)));
        __m128i pu = _mm_madd_epi16(sums, cu);
        __m128i pv = _mm_madd_epi16(sums, cv);
        pu = _mm_srai_epi32(_mm_add_epi32(pu, _mm_srli_epi64(pu, 32)), kBlockShift);
        pv = _mm_srai_epi32(_mm_add_epi32(pv, _mm_srli_epi64(pv, 32)), kBlockShift);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(bu + i), _mm_shuffle_epi32(pu, _MM_SHUFFLE(3, 1, 2, 0)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(bv + i), _mm_shuffle_epi32(pv, _MM_SHUFFLE(3, 1, 2, 0)));
    }
#endif
    for (; i < pairs; ++i) {
        blockAt(top + 8 * i, bottom + 8 * i, 4, bu + i, bv + i);
    }
    if (width % 2) {
        blockAt(top + 8 * pairs, bottom + 8 * pairs, 0, bu + pairs, bv + pairs);
    }
}

// (-1, 10, -1) along the row, the ends repeated.
void sharpenRow(const int32_t* in, int count, int32_t* out)
{
    if (count == 1) {
        out[0] = 8 * in[0];
        return;
    }
    out[0] = 9 * in[0] - in[1];
    int i = 1;
#if defined(__SSE2__)
    for (; i + 4 < count; i += 4) {
        const __m128i mid = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i ten = _mm_add_epi32(_mm_slli_epi32(mid, 3), _mm_slli_epi32(mid, 1));
        const __m128i sides = _mm_add_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i - 1)),
                                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 1)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_sub_epi32(ten, sides));
    }
#endif
    for (; i + 1 < count; ++i) {
        out[i] = 10 * in[i] - in[i - 1] - in[i + 1];
    }
    out[count - 1] = 9 * in[count - 1] - in[count - 2];
}

uint8_t level(int32_t sharpened)
{
    return static_cast<uint8_t>(std::clamp((sharpened + kLevelOffset) >> kLevelShift, 0, 255));
}

// (-1, 10, -1) down the plane, to 8-bit levels.
void sharpenDown(const int32_t* up, const int32_t* mid, const int32_t* down, int count, uint8_t* out, int step)
{
    int i = 0;
#if defined(__SSE2__)
    if (step == 1) {
        const __m128i offset = _mm_set1_epi32(kLevelOffset);
        auto four = [&](int at) {
            const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mid + at));
            const __m128i sides = _mm_add_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(up + at)),
                                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(down + at)));
            const __m128i s = _mm_sub_epi32(_mm_add_epi32(_mm_slli_epi32(m, 3), _mm_slli_epi32(m, 1)), sides);
            return _mm_srai_epi32(_mm_add_epi32(s, offset), kLevelShift);
        };
        for (; i + 8 <= count; i += 8) {
            const __m128i words = _mm_packs_epi32(four(i), four(i + 4));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(words, words));
        }
    }
#endif
    for (; i < count; ++i) {
        out[static_cast<ptrdiff_t>(i) * step] = level(10 * mid[i] - up[i] - down[i]);
    }
}

} // namespace

void juxBlockChroma(const uint8_t* bgra, int stride, int width, int height, uint8_t* u, int uStride, uint8_t* v,
                    int vStride, int step)
{
    if (width < 1 || height < 1) {
        return;
    }
    const int blocks = (width + 1) / 2;
    const int rows = (height + 1) / 2;
    const size_t n = static_cast<size_t>(blocks);
    // Raw blocks of one row (u, v), and three sharpened rows of each plane in turn.
    std::vector<int32_t> scratch(n * 8);
    int32_t* rawU = scratch.data();
    int32_t* rawV = rawU + n;
    auto sharpened = [&](int row, int plane) { return scratch.data() + n * (2 + 2 * (row % 3) + plane); };
    auto prepare = [&](int row) {
        const uint8_t* top = bgra + static_cast<ptrdiff_t>(2 * row) * stride;
        const uint8_t* bottom = 2 * row + 1 < height ? top + stride : top;
        blockRow(top, bottom, width, rawU, rawV);
        sharpenRow(rawU, blocks, sharpened(row, 0));
        sharpenRow(rawV, blocks, sharpened(row, 1));
    };
    prepare(0);
    for (int row = 0; row < rows; ++row) {
        if (row + 1 < rows) {
            prepare(row + 1);
        }
        const int above = row > 0 ? row - 1 : 0;
        const int below = row + 1 < rows ? row + 1 : rows - 1;
        sharpenDown(sharpened(above, 0), sharpened(row, 0), sharpened(below, 0), blocks,
                    u + static_cast<ptrdiff_t>(row) * uStride, step);
        sharpenDown(sharpened(above, 1), sharpened(row, 1), sharpened(below, 1), blocks,
                    v + static_cast<ptrdiff_t>(row) * vStride, step);
    }
}
