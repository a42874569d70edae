#include "editor/imageedit/ImageEditImageOps.h"

#include "utils/LargePixelBuffer.h"
#include "utils/QFPng.h"

#include <QtMath>

#include <algorithm>
#include <cstring>

namespace ImageEditImageOps {

QImage readImageFile(const QString& path)
{
    return QFPngReadImageFile(path);
}

QImage applyImagePixelRatio(QImage image, double ratio)
{
    if (image.isNull()) {
        return image;
    }
    image.setDevicePixelRatio(ratio);
    if (ratio > 1.0 && (image.dotsPerMeterX() <= 0 || image.dotsPerMeterY() <= 0)) {
        const int dpm = qRound(qRound(72.0 * ratio) / 0.0254);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
    }
    return image;
}

double clampScale(double scale)
{
    return std::min(kMaxScale, std::max(kMinScale, scale));
}

double wheelZoomScale(double scale, int delta)
{
    if (delta == 0) {
        return scale;
    }
    double next = clampScale(delta > 0 ? scale * kWheelStep : scale / kWheelStep);
    if (qAbs(scale - 1.0) > 0.001 && ((scale < 1.0 && next > 1.0) || (scale > 1.0 && next < 1.0))) {
        next = 1.0;
    }
    return next;
}

QRectF logicalImageRect(const QSize& pixelSize, double devicePixelRatio)
{
    const double d = std::max(1.0, devicePixelRatio);
    return QRectF(QPointF(0, 0), QSizeF(pixelSize) / d);
}

QPointF clampToImage(const QRectF& image, QPointF p)
{
    if (image.isEmpty()) {
        return p;
    }
    // The lower bound wins, as for an image narrower than the step.
    p.setX(std::max(image.left(), std::min(p.x(), image.right())));
    p.setY(std::max(image.top(), std::min(p.y(), image.bottom())));
    return p;
}

bool isStripTooSmall(const QRectF& strip, int mode, double devicePixel)
{
    if (strip.isEmpty() || mode == StripOff) {
        return true;
    }
    return mode == StripRows ? strip.height() < devicePixel : strip.width() < devicePixel;
}

QRectF anchorStripRect(const QRectF& image, int mode, QPointF anchor, QPointF p)
{
    if (image.isEmpty() || mode == StripOff) {
        return {};
    }
    const QPointF a = clampToImage(image, anchor);
    const QPointF c = clampToImage(image, p);
    if (mode == StripRows) {
        return QRectF(image.left(), std::min(a.y(), c.y()), image.width(), qAbs(a.y() - c.y()));
    }
    return QRectF(std::min(a.x(), c.x()), image.top(), qAbs(a.x() - c.x()), image.height());
}

QRectF edgeDragStripRect(const QRectF& image, int mode, const QRectF& band, int edge, QPointF p,
                         double devicePixel)
{
    if (image.isEmpty() || band.isEmpty() || mode == StripOff) {
        return {};
    }
    const QPointF c = clampToImage(image, p);
    if (mode == StripRows) {
        double top = band.top();
        double bottom = band.bottom();
        if (edge == EdgeTop) {
            top = std::max(image.top(), std::min(c.y(), band.bottom() - devicePixel));
        } else if (edge == EdgeBottom) {
            bottom = std::max(std::min(image.bottom(), c.y()), band.top() + devicePixel);
        }
        return QRectF(image.left(), top, image.width(), bottom - top);
    }
    double left = band.left();
    double right = band.right();
    if (edge == EdgeLeft) {
        left = std::max(image.left(), std::min(c.x(), band.right() - devicePixel));
    } else if (edge == EdgeRight) {
        right = std::max(std::min(image.right(), c.x()), band.left() + devicePixel);
    }
    return QRectF(left, image.top(), right - left, image.height());
}

QRect stripPixelRect(const QImage& source, const QRectF& strip, int mode)
{
    if (source.isNull() || strip.isEmpty() || mode == StripOff) {
        return {};
    }
    const double d = std::max(1.0, source.devicePixelRatio());
    const int w = source.width();
    const int h = source.height();
    QRect pixels;
    if (mode == StripRows) {
        const int first = std::min(h, std::max(0, int(std::floor(strip.top() * d))));
        const int end = std::min(h, int(std::ceil(strip.bottom() * d)));
        if (end <= first) {
            return {};
        }
        pixels = QRect(0, first, w, end - first);
    } else {
        const int first = std::min(w, std::max(0, int(std::floor(strip.left() * d))));
        const int end = std::min(w, int(std::ceil(strip.right() * d)));
        if (end <= first) {
            return {};
        }
        pixels = QRect(first, 0, end - first, h);
    }
    // A band wholly before the image would otherwise turn, once normalised, into its first
    // pixel row or column.
    return pixels.intersected(QRect(0, 0, w, h));
}

QImage stripDeleteImage(const QImage& source, const QRectF& strip, int mode)
{
    const QRect cut = stripPixelRect(source, strip, mode);
    if (cut.isEmpty()) {
        return {};
    }
    if ((mode == StripRows && cut.height() >= source.height()) ||
        (mode == StripColumns && cut.width() >= source.width())) {
        return {};
    }
    const double d = std::max(1.0, source.devicePixelRatio());
    // Premultiplied and RGB32 rows are copied straight into the result; other formats are
    // converted first.
    const bool direct = source.format() == QImage::Format_ARGB32_Premultiplied ||
                        source.format() == QImage::Format_RGB32;
    const QImage work = direct ? source : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = work.width();
    const int h = work.height();
    const QSize size = mode == StripRows ? QSize(w, h - cut.height()) : QSize(w - cut.width(), h);
    // Every pixel of the result is written below, so it is not cleared first.
    QImage result = LargePixelBuffer::image(size, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull()) {
        qWarning("[ImageEditImageOps::stripDeleteImage] Cannot allocate the result");
        return {};
    }
    // RGB32 promises an alpha of 0xff that its bytes need not hold; the conversion sets it.
    const bool opaque = work.format() == QImage::Format_RGB32;
    const auto copyPixels = [opaque](uchar* out, const uchar* in, int count) {
        if (!opaque) {
            std::memcpy(out, in, size_t(count) * 4);
            return;
        }
        auto* o = reinterpret_cast<quint32*>(out);
        const auto* i = reinterpret_cast<const quint32*>(in);
        int x = 0;
        // Four loads before four stores: the compiler may then move them as one vector.
        for (; x + 4 <= count; x += 4) {
            const quint32 a = i[x];
            const quint32 b = i[x + 1];
            const quint32 c = i[x + 2];
            const quint32 d = i[x + 3];
            o[x] = a | 0xff000000u;
            o[x + 1] = b | 0xff000000u;
            o[x + 2] = c | 0xff000000u;
            o[x + 3] = d | 0xff000000u;
        }
        for (; x < count; ++x) {
            o[x] = i[x] | 0xff000000u;
        }
    };
    for (int y = 0; y < size.height(); ++y) {
        uchar* out = result.scanLine(y);
        if (mode == StripRows) {
            copyPixels(out, work.constScanLine(y < cut.top() ? y : y + cut.height()), w);
            continue;
        }
        const uchar* in = work.constScanLine(y);
        copyPixels(out, in, cut.left());
        copyPixels(out + size_t(cut.left()) * 4, in + size_t(cut.right() + 1) * 4, w - cut.right() - 1);
    }
    result.setDotsPerMeterX(source.dotsPerMeterX());
    result.setDotsPerMeterY(source.dotsPerMeterY());
    return applyImagePixelRatio(std::move(result), d);
}

} // namespace ImageEditImageOps
