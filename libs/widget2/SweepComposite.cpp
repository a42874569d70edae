#include "widget2/SweepComposite.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace JuxWidget2::Internal {

namespace SweepCompositeKernel {

// (x·a + y·b) / 255 for each of the four channels, rounded as QPainter's raster engine rounds,
// two channels per 32-bit step. Valid premultiplied pixels never carry from one channel into
// the next: x·a + y·b stays under 65536.
inline quint32 interpolate255(quint32 x, quint32 a, quint32 y, quint32 b)
{
    quint32 t = (x & 0xff00ff) * a + (y & 0xff00ff) * b;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    quint32 u = ((x >> 8) & 0xff00ff) * a + ((y >> 8) & 0xff00ff) * b;
    u = (u + ((u >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return u | t;
}

// SourceAtop of one light pixel, scaled by the constant alpha, over one widget pixel.
inline quint32 atopPixel(quint32 light, quint32 dest, int constAlpha)
{
    if (constAlpha != 255) {
        light = interpolate255(light, quint32(constAlpha), 0, 0);
    }
    return interpolate255(light, qAlpha(dest), dest, 255 - qAlpha(light));
}

void atopRowScalar(quint32* out, const quint32* src, const quint32* light, int n, int constAlpha)
{
    for (int i = 0; i < n; ++i) {
        out[i] = atopPixel(light[i], src[i], constAlpha);
    }
}

#if defined(__SSE2__)

// The same arithmetic on 16-bit lanes, two pixels per 128-bit register.
inline __m128i div255Sse2(__m128i v)
{
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), _mm_set1_epi16(0x80)), 8);
}

inline __m128i alphasSse2(__m128i p)
{
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

template <bool Scaled> inline __m128i atopSse2(__m128i s, __m128i d, __m128i constAlpha)
{
    if (Scaled) {
        s = div255Sse2(_mm_mullo_epi16(s, constAlpha));
    }
    const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), alphasSse2(s));
    return div255Sse2(_mm_add_epi16(_mm_mullo_epi16(s, alphasSse2(d)), _mm_mullo_epi16(d, inverse)));
}

template <bool Scaled>
void atopRowSse2(quint32* out, const quint32* src, const quint32* light, int n, int constAlpha)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_set1_epi16(short(constAlpha));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(light + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i lo = atopSse2<Scaled>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), alpha);
        const __m128i hi = atopSse2<Scaled>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), alpha);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
    atopRowScalar(out + i, src + i, light + i, n - i, constAlpha);
}

#define VELMO_SWEEP_AVX2 __attribute__((target("avx2")))

VELMO_SWEEP_AVX2 inline __m256i div255Avx2(__m256i v)
{
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(v, _mm256_srli_epi16(v, 8)), _mm256_set1_epi16(0x80)), 8);
}

VELMO_SWEEP_AVX2 inline __m256i alphasAvx2(__m256i p)
{
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3)),
                                  _MM_SHUFFLE(3, 3, 3, 3));
}

template <bool Scaled> VELMO_SWEEP_AVX2 inline __m256i atopAvx2(__m256i s, __m256i d, __m256i constAlpha)
{
    if (Scaled) {
        s = div255Avx2(_mm256_mullo_epi16(s, constAlpha));
    }
    const __m256i inverse = _mm256_sub_epi16(_mm256_set1_epi16(255), alphasAvx2(s));
    return div255Avx2(_mm256_add_epi16(_mm256_mullo_epi16(s, alphasAvx2(d)), _mm256_mullo_epi16(d, inverse)));
}

// Unpacking and packing work within each 128-bit half, so the pixels come back in order.
template <bool Scaled>
VELMO_SWEEP_AVX2 void atopRowAvx2(quint32* out, const quint32* src, const quint32* light, int n,
                                  int constAlpha)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alpha = _mm256_set1_epi16(short(constAlpha));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(light + i));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i lo =
            atopAvx2<Scaled>(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), alpha);
        const __m256i hi =
            atopAvx2<Scaled>(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), alpha);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
    }
    atopRowSse2<Scaled>(out + i, src + i, light + i, n - i, constAlpha);
}

#undef VELMO_SWEEP_AVX2

#endif // __SSE2__

using RowFunction = void (*)(quint32*, const quint32*, const quint32*, int, int);

RowFunction rowFunction(int constAlpha)
{
#if defined(__SSE2__)
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    if (hasAvx2) {
        return constAlpha == 255 ? atopRowAvx2<false> : atopRowAvx2<true>;
    }
    return constAlpha == 255 ? atopRowSse2<false> : atopRowSse2<true>;
#else
    Q_UNUSED(constAlpha)
    return atopRowScalar;
#endif
}

} // namespace SweepCompositeKernel

int SweepComposite::constAlphaFor(double opacity)
{
    // The raster engine keeps the opacity as a truncated fraction of 256 and scales full
    // coverage by it.
    return (255 * int(opacity * 256)) >> 8;
}

void SweepComposite::clear()
{
    *this = SweepComposite();
}

void SweepComposite::ensureImage(QSize size, double ratio)
{
    if (mImage.size() != size || mImage.format() != QImage::Format_ARGB32_Premultiplied) {
        mImage = QImage(size, QImage::Format_ARGB32_Premultiplied);
        mSourceKey = 0;
    }
    mImage.setDevicePixelRatio(ratio);
}

QImage& SweepComposite::paintTarget(QSize size, double ratio)
{
    ensureImage(size, ratio);
    mSourceKey = 0;
    return mImage;
}

void SweepComposite::restoreSource(const QImage& source, const QRect& lit)
{
    // Only what the band covered before and no longer covers: the rest is the source already, or
    // is written now.
    for (int y = mLit.top(); y <= mLit.bottom(); ++y) {
        const quint32* from = reinterpret_cast<const quint32*>(source.constScanLine(y));
        quint32* to = reinterpret_cast<quint32*>(mImage.scanLine(y));
        if (y < lit.top() || y > lit.bottom()) {
            std::memcpy(to + mLit.left(), from + mLit.left(), size_t(mLit.width()) * sizeof(quint32));
            continue;
        }
        // Left and right of the band's columns in this row.
        const int spans[2][2] = {{mLit.left(), std::min(mLit.right(), lit.left() - 1)},
                                 {std::max(mLit.left(), lit.right() + 1), mLit.right()}};
        for (const auto& span : spans) {
            if (span[1] >= span[0]) {
                std::memcpy(to + span[0], from + span[0], size_t(span[1] - span[0] + 1) * sizeof(quint32));
            }
        }
    }
}

const QImage& SweepComposite::compose(const QImage& source, const QImage& light, QPoint lightAt,
                                      int constAlpha)
{
    const QRect lit = QRect(lightAt, light.size()) & source.rect();
    const bool sameSource =
        mImage.size() == source.size() && mSourceKey != 0 && mSourceKey == source.cacheKey();
    ensureImage(source.size(), source.devicePixelRatioF());
    if (sameSource && lit == mLit && lightAt == mLightAt && light.cacheKey() == mLightKey &&
        constAlpha == mConstAlpha) {
        return mImage;
    }
    if (!sameSource) {
        const int bytes = source.width() * int(sizeof(quint32));
        for (int y = 0; y < source.height(); ++y) {
            std::memcpy(mImage.scanLine(y), source.constScanLine(y), size_t(bytes));
        }
    } else if (!mLit.isEmpty()) {
        restoreSource(source, lit);
    }
    if (!lit.isEmpty()) {
        const SweepCompositeKernel::RowFunction row = SweepCompositeKernel::rowFunction(constAlpha);
        for (int y = lit.top(); y <= lit.bottom(); ++y) {
            const quint32* from = reinterpret_cast<const quint32*>(source.constScanLine(y)) + lit.left();
            const quint32* band = reinterpret_cast<const quint32*>(light.constScanLine(y - lightAt.y())) +
                                  (lit.left() - lightAt.x());
            quint32* to = reinterpret_cast<quint32*>(mImage.scanLine(y)) + lit.left();
            row(to, from, band, lit.width(), constAlpha);
        }
    }
    mLit = lit;
    mSourceKey = source.cacheKey();
    mLightKey = light.cacheKey();
    mLightAt = lightAt;
    mConstAlpha = constAlpha;
    return mImage;
}

} // namespace JuxWidget2::Internal
