#include "editor/items/watermark/WatermarkInkSpans.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Clear gaps up to this long are blended through rather than ending the run.
constexpr int kMergeGap = 16;

// Qt's source-over of premultiplied pixels, to the same rounding: dst = src + dst * (255 - sa).
inline quint32 byteMul(quint32 x, quint32 a)
{
    quint32 rb = (x & 0xff00ff) * a;
    rb = (rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8;
    quint32 ag = ((x >> 8) & 0xff00ff) * a;
    ag = ag + ((ag >> 8) & 0xff00ff) + 0x800080;
    return (rb & 0xff00ff) | (ag & 0xff00ff00);
}

inline void blendPixel(quint32 src, quint32* dst)
{
    if (src >= 0xff000000u) {
        *dst = src;
    } else if (src != 0) {
        *dst = src + byteMul(*dst, 255 - (src >> 24));
    }
}

} // namespace

void WatermarkInkSpans::clear()
{
    mSpans.clear();
    mRowStart.clear();
    mInk.clear();
}

void WatermarkInkSpans::build(const QImage& layer)
{
    clear();
    Q_ASSERT(layer.format() == QImage::Format_ARGB32_Premultiplied);
    const int width = layer.width();
    mRowStart.reserve(layer.height() + 1);
    for (int y = 0; y < layer.height(); ++y) {
        mRowStart.append(mSpans.size());
        const auto* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        int x = 0;
        while (x < width) {
            while (x < width && line[x] == 0) {
                ++x;
            }
            if (x == width) {
                break;
            }
            const int left = x;
            while (x < width && line[x] != 0) {
                ++x;
            }
            if (mSpans.size() > mRowStart.last() && left - mSpans.last().right <= kMergeGap) {
                mSpans.last().right = x;
            } else {
                mSpans.append({left, x, 0});
            }
        }
    }
    mRowStart.append(mSpans.size());
    // The ink packed in the order it is blended: read as one stream, where the runs scattered
    // over the layer kept the blend waiting on memory.
    qsizetype total = 0;
    for (Span& span : mSpans) {
        span.offset = total;
        total += span.right - span.left;
    }
    mInk.resize(total);
    for (int y = 0; y < layer.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int i = mRowStart[y]; i < mRowStart[y + 1]; ++i) {
            std::copy(line + mSpans[i].left, line + mSpans[i].right, mInk.data() + mSpans[i].offset);
        }
    }
}

WatermarkInkSpans::Target WatermarkInkSpans::targetOf(QPainter* painter)
{
    Target target;
    QPaintEngine* engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image) {
        return target;
    }
    // A widget's painter draws into its window's image through the system clip and an offset
    // that the device transform carries.
    auto* image = static_cast<QImage*>(engine->paintDevice());
    const QTransform device = painter->deviceTransform();
    if ((image->format() != QImage::Format_ARGB32_Premultiplied && image->format() != QImage::Format_RGB32) ||
        image->devicePixelRatioF() != 1.0 || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver || device.type() > QTransform::TxTranslate ||
        device.dx() != std::floor(device.dx()) || device.dy() != std::floor(device.dy())) {
        return target;
    }
    target.image = image;
    target.offset = QPoint(int(device.dx()), int(device.dy()));
    target.clip = QRegion(image->rect());
    const QRegion system = engine->systemClip();
    if (!system.isEmpty()) {
        target.clip &= system;
    }
    if (painter->hasClipping()) {
        target.clip &= painter->clipRegion().translated(target.offset);
    }
    target.found = true;
    return target;
}

void WatermarkInkSpans::blendRun(const QRgb* from, QRgb* to, int count)
{
    int x = 0;
    const int right = count;
#ifdef __SSE2__
    const __m128i colourMask = _mm_set1_epi32(0x00ff00ff);
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i full = _mm_set1_epi16(0xff);
    for (; x + 4 <= right; x += 4) {
        // Runs are short: the hardware's prefetcher starts too late on each, and the blend then
        // waits on memory most of its time.
        _mm_prefetch(reinterpret_cast<const char*>(from + x) + 2048, _MM_HINT_T0);
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i alpha = _mm_srli_epi32(src, 24);
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(src, _mm_setzero_si128()));
        if (clear == 0xffff) {
            continue;
        }
        auto* at = reinterpret_cast<__m128i*>(to + x);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(0xff))) == 0xffff) {
            _mm_storeu_si128(at, src);
            continue;
        }
        const __m128i dst = _mm_loadu_si128(at);
        __m128i inverse = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
        inverse = _mm_sub_epi16(full, inverse);
        __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(dst, 8), inverse);
        __m128i rb = _mm_mullo_epi16(_mm_and_si128(dst, colourMask), inverse);
        rb = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half), 8);
        ag = _mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half);
        ag = _mm_andnot_si128(colourMask, ag);
        _mm_storeu_si128(at, _mm_add_epi32(src, _mm_or_si128(ag, rb)));
    }
#endif
    for (; x < right; ++x) {
        blendPixel(from[x], to + x);
    }
}

void WatermarkInkSpans::blend(QSize layerSize, QPoint at, const Target& target) const
{
    if (!target.found || mRowStart.size() != layerSize.height() + 1) {
        return;
    }
    const QPoint origin = at + target.offset;
    const QRect placed(origin, layerSize);
    // Written through the pointer the raster engine itself holds, as its own drawing is.
    auto* bits = const_cast<uchar*>(target.image->constBits());
    const qsizetype stride = target.image->bytesPerLine();
    for (const QRect& clip : target.clip) {
        const QRect area = clip & placed;
        if (area.isEmpty()) {
            continue;
        }
        const int from = area.left() - origin.x();
        const int to = area.right() + 1 - origin.x();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const int row = y - origin.y();
            auto* line = reinterpret_cast<QRgb*>(bits + y * stride) + origin.x();
            for (int i = mRowStart[row]; i < mRowStart[row + 1]; ++i) {
                const Span& span = mSpans[i];
#ifdef __SSE2__
                // The image's pixels under a run a few ahead, for the same reason as the ink's.
                if (i + 4 < mRowStart[row + 1]) {
                    _mm_prefetch(reinterpret_cast<const char*>(line + mSpans[i + 4].left), _MM_HINT_T0);
                }
#endif
                const int left = std::max(span.left, from);
                const int right = std::min(span.right, to);
                if (left < right) {
                    blendRun(mInk.constData() + span.offset + (left - span.left), line + left, right - left);
                }
            }
        }
    }
}
