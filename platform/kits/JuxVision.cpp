#include "platform/kits/JuxVision.h"

#include "platform/kits/OpenCvCalls.h"

#include <QDebug>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace JuxVisionBlur {

// The kernel a draft blurs with: the picture is shrunk until the kernel is about this size.
constexpr int kDraftKernel = 5;
// The most pixels a draft holds (a 4K picture's draft is an eighth of its size on each side):
// it is made on the GUI thread, and enlarged smoothly it looks as soft as the blurs that need one.
constexpr qint64 kDraftPixels = 270 * 480;

// The usual sigma for a kernel of this size, as image libraries pick it.
double sigmaForKernel(int size)
{
    return 0.3 * ((size - 1) * 0.5 - 1) + 0.8;
}

} // namespace JuxVisionBlur

bool BlurImageInto(const QImage& source, QImage& target, int kernelSize)
{
    return BlurImageInto(source, target, kernelSize, {});
}

bool BlurImageInto(const QImage& source, QImage& target, int kernelSize, const std::function<bool()>& stopped)
{
    kernelSize |= 1;
    if (source.isNull() || kernelSize < 3 || target.size() != source.size() ||
        target.format() != QImage::Format_ARGB32_Premultiplied) {
        return false;
    }
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!stopped) {
        if (!OpenCvCalls::blurArgb(image, target, kernelSize, JuxVisionBlur::sigmaForKernel(kernelSize))) {
            return false;
        }
    } else {
        const int height = image.height();
        const int band = std::max(512, 8 * kernelSize);
        for (int top = 0; top < height; top += band) {
            if (stopped()) {
                return false;
            }
            const int bottom = std::min(height, top + band);
            if (!BlurImageRows(image, kernelSize, top, bottom, target.scanLine(top), target.bytesPerLine())) {
                return false;
            }
        }
    }
    target.setDevicePixelRatio(source.devicePixelRatio());
    return true;
}

bool BlurImageRows(const QImage& source, int kernelSize, int top, int bottom, uchar* rows,
                   qsizetype bytesPerLine)
{
    kernelSize |= 1;
    const int height = source.height();
    if (source.format() != QImage::Format_ARGB32_Premultiplied || kernelSize < 3 || !rows || top < 0 ||
        bottom > height || top >= bottom || bytesPerLine < qsizetype(source.width()) * 4) {
        return false;
    }
    return OpenCvCalls::blurArgbRows(source, kernelSize, JuxVisionBlur::sigmaForKernel(kernelSize), top,
                                     bottom, rows, bytesPerLine);
}

void BlurImage(QImage& image, int kernelSize)
{
    if (image.isNull() || (kernelSize | 1) < 3) {
        return;
    }
    QImage blurred(image.size(), QImage::Format_ARGB32_Premultiplied);
    if (blurred.isNull()) {
        qWarning() << "[BlurImage] Out of memory for" << image.size();
        return;
    }
    if (BlurImageInto(image, blurred, kernelSize)) {
        image = blurred;
    }
}

namespace JuxVisionBlur {

// Each pixel of `out` is the mean of the (up to) factor x factor pixels of `in` it stands for.
// The rows are summed down first, the four channels of a pixel at once (vector instructions);
// only the sums are then added across.
void shrinkByMean(const QImage& in, int factor, QImage& out)
{
    const int w = in.width();
    const int h = in.height();
    const size_t rowBytes = size_t(w) * 4;
    std::vector<uint32_t> column(rowBytes);
    for (int sy = 0; sy < out.height(); ++sy) {
        std::fill(column.begin(), column.end(), 0u);
        uint32_t* __restrict sums = column.data();
        const int y0 = sy * factor;
        const int rows = qMin(factor, h - y0);
        for (int y = y0; y < y0 + rows; ++y) {
            const uchar* __restrict p = in.constScanLine(y);
            for (size_t i = 0; i < rowBytes; i += 4) {
                sums[i] += p[i];
                sums[i + 1] += p[i + 1];
                sums[i + 2] += p[i + 2];
                sums[i + 3] += p[i + 3];
            }
        }
        uchar* o = out.scanLine(sy);
        for (int sx = 0; sx < out.width(); ++sx) {
            const int x0 = sx * factor;
            const int columns = qMin(factor, w - x0);
            uint32_t s[4] = {0, 0, 0, 0};
            for (int x = x0; x < x0 + columns; ++x) {
                for (int c = 0; c < 4; ++c) {
                    s[c] += sums[size_t(x) * 4 + size_t(c)];
                }
            }
            const uint32_t count = uint32_t(rows * columns);
            for (int c = 0; c < 4; ++c) {
                o[sx * 4 + c] = uchar((s[c] + count / 2) / count);
            }
        }
    }
}

// A separable Gaussian in floating point on a small picture, edges clamped. The rows filtered
// across are kept in a ring of kernelSize rows: a whole picture of floats would be fresh memory
// on every call, slower to fault in than the filtering. Each tap runs along a whole row, the
// four channels of a pixel at once (vector instructions).
void smallGaussian(QImage& image, int kernelSize, double sigma)
{
    const int half = kernelSize / 2;
    std::vector<float> weights(static_cast<size_t>(kernelSize));
    float sum = 0;
    for (int i = 0; i < kernelSize; ++i) {
        weights[size_t(i)] = float(std::exp(-double((i - half) * (i - half)) / (2 * sigma * sigma)));
        sum += weights[size_t(i)];
    }
    for (float& weight : weights) {
        weight /= sum;
    }
    const int w = image.width();
    const int h = image.height();
    const size_t rowFloats = size_t(w) * 4;
    std::vector<float> ring(rowFloats * size_t(kernelSize));
    // One row with its edge pixels repeated half a kernel on each side.
    std::vector<float> padded(size_t(w + 2 * half) * 4);
    auto filterAcross = [&](int y) {
        const uchar* in = image.constScanLine(y);
        for (int x = -half; x < w + half; ++x) {
            const uchar* p = in + qBound(0, x, w - 1) * 4;
            std::copy(p, p + 4, &padded[size_t(x + half) * 4]);
        }
        float* __restrict out = &ring[size_t(y % kernelSize) * rowFloats];
        std::fill(out, out + rowFloats, 0.0f);
        for (int k = 0; k < kernelSize; ++k) {
            const float weight = weights[size_t(k)];
            const float* __restrict from = &padded[size_t(k) * 4];
            for (size_t i = 0; i < rowFloats; i += 4) {
                out[i] += weight * from[i];
                out[i + 1] += weight * from[i + 1];
                out[i + 2] += weight * from[i + 2];
                out[i + 3] += weight * from[i + 3];
            }
        }
    };
    std::vector<float> acc(rowFloats);
    // Rows are filtered across before any row at or above them is written back.
    int filtered = 0;
    for (int y = 0; y < h; ++y) {
        for (const int last = qMin(h - 1, y + half); filtered <= last; ++filtered) {
            filterAcross(filtered);
        }
        float* __restrict sums = acc.data();
        std::fill(sums, sums + rowFloats, 0.0f);
        for (int k = 0; k < kernelSize; ++k) {
            const int row = qBound(0, y + k - half, h - 1);
            const float weight = weights[size_t(k)];
            const float* __restrict from = &ring[size_t(row % kernelSize) * rowFloats];
            for (size_t i = 0; i < rowFloats; i += 4) {
                sums[i] += weight * from[i];
                sums[i + 1] += weight * from[i + 1];
                sums[i + 2] += weight * from[i + 2];
                sums[i + 3] += weight * from[i + 3];
            }
        }
        uchar* out = image.scanLine(y);
        for (size_t i = 0; i < rowFloats; ++i) {
            out[i] = uchar(qBound(0, int(acc[i] + 0.5f), 255));
        }
    }
}

} // namespace JuxVisionBlur

int BlurDraftScale(const QSize& size, int kernelSize)
{
    kernelSize |= 1;
    if (kernelSize < 3 || size.isEmpty()) {
        return 1;
    }
    int factor = qMax(2, kernelSize / JuxVisionBlur::kDraftKernel);
    // However small the kernel, a draft of a large picture stays small enough to be made at once.
    while (qint64(size.width()) * size.height() > JuxVisionBlur::kDraftPixels * factor * factor) {
        ++factor;
    }
    return factor;
}

QImage BlurImageDraft(const QImage& source, int kernelSize, int* scale)
{
    return BlurImageDraftOfShrunk(source, 1, kernelSize, scale);
}

QImage BlurImageDraftOfShrunk(const QImage& source, int shrunkBy, int kernelSize, int* scale)
{
    *scale = 1;
    if (source.isNull() || shrunkBy < 1) {
        return {};
    }
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    kernelSize |= 1;
    if (kernelSize < 3) {
        *scale = shrunkBy;
        return image;
    }
    const int wanted = BlurDraftScale(image.size() * shrunkBy, kernelSize);
    const int factor = qMax(1, wanted / shrunkBy);
    QImage small((image.width() + factor - 1) / factor, (image.height() + factor - 1) / factor,
                 QImage::Format_ARGB32_Premultiplied);
    if (small.isNull()) {
        return {};
    }
    JuxVisionBlur::shrinkByMean(image, factor, small);
    const int total = factor * shrunkBy;
    const int smallKernel = qMax(3, qRound(double(kernelSize) / total) | 1);
    JuxVisionBlur::smallGaussian(small, smallKernel, JuxVisionBlur::sigmaForKernel(kernelSize) / total);
    *scale = total;
    return small;
}

void ResizeImage(QImage& image, const QSize& size, int method)
{
    if (image.isNull() || size.isEmpty() || image.size() == size) {
        return;
    }
    const Qt::TransformationMode mode = method == 0 ? Qt::FastTransformation : Qt::SmoothTransformation;
    image = image.scaled(size, Qt::IgnoreAspectRatio, mode);
}

namespace JuxVisionSplit {

// Whether line `index` (a row, or a column when `columns`) has one colour throughout.
bool lineIsUniform(const QImage& argb, int index, bool columns)
{
    const int count = columns ? argb.height() : argb.width();
    const QRgb first = columns ? reinterpret_cast<const QRgb*>(argb.constScanLine(0))[index]
                               : reinterpret_cast<const QRgb*>(argb.constScanLine(index))[0];
    for (int i = 1; i < count; ++i) {
        const QRgb p = columns ? reinterpret_cast<const QRgb*>(argb.constScanLine(i))[index]
                               : reinterpret_cast<const QRgb*>(argb.constScanLine(index))[i];
        if (p != first) {
            return false;
        }
    }
    return true;
}

} // namespace JuxVisionSplit

QVector<QImage> SplitImage(const QImage& image, SplitDirection direction, int length, float tolerance)
{
    QVector<QImage> bands;
    if (image.isNull() || length < 1) {
        return bands;
    }
    const bool columns = direction == SplitVertical;
    const int total = columns ? image.width() : image.height();
    if (total <= length) {
        bands.append(image);
        return bands;
    }
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int window =
        tolerance > 0 ? qMin(length - 1, int(std::ceil(double(length) * double(tolerance)))) : 0;
    int start = 0;
    while (start < total) {
        int end = qMin(start + length, total);
        if (end < total) {
            // The band ends after a uniform line near its nominal end, when there is one.
            for (int line = end - 1; line >= end - window; --line) {
                if (JuxVisionSplit::lineIsUniform(argb, line, columns)) {
                    end = line + 1;
                    break;
                }
            }
        }
        const QRect part = columns ? QRect(start, 0, end - start, image.height())
                                   : QRect(0, start, image.width(), end - start);
        bands.append(image.copy(part));
        start = end;
    }
    return bands;
}

namespace JuxVisionEdges {

double finiteOr0(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

} // namespace JuxVisionEdges

QImage DetectImageEdges(const QImage& image)
{
    if (image.isNull()) {
        return {};
    }
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage brightness = argb.convertToFormat(QImage::Format_Grayscale8);
    QImage alpha = argb.convertToFormat(QImage::Format_Alpha8);
    alpha.reinterpretAsFormat(QImage::Format_Grayscale8);
    QImage result(image.size(), QImage::Format_Grayscale8);
    if (result.isNull() || !OpenCvCalls::edges(brightness, alpha, result)) {
        return {};
    }
    return result;
}

QImage CreateEdgeGlowMask(const QImage& edges, double threshold, double strength, double radius)
{
    threshold = std::clamp(JuxVisionEdges::finiteOr0(threshold), 0.0, 1.0);
    strength = std::max(JuxVisionEdges::finiteOr0(strength), 0.0);
    radius = std::max(JuxVisionEdges::finiteOr0(radius), 0.0);
    if (edges.isNull() || strength == 0.0 || threshold >= 1.0) {
        return {};
    }
    QImage grey = edges.convertToFormat(QImage::Format_Grayscale8);
    QImage alpha8(grey.size(), QImage::Format_Grayscale8);
    if (alpha8.isNull() || !OpenCvCalls::glowAlpha(grey, threshold, strength, radius, alpha8)) {
        return {};
    }
    QImage result(grey.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < result.height(); ++y) {
        const uchar* a = alpha8.constScanLine(y);
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            line[x] = qRgba(a[x], a[x], a[x], a[x]);
        }
    }
    return result;
}
