#include "editor/imageedit/ImageEditImageOps.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace ImageEditImageOps {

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
    QImage work = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    work.setDevicePixelRatio(1.0);
    const QSize size = mode == StripRows ? QSize(work.width(), work.height() - cut.height())
                                         : QSize(work.width() - cut.width(), work.height());
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (mode == StripRows) {
            const QRect above(0, 0, work.width(), cut.top());
            const QRect below(0, cut.bottom() + 1, work.width(), work.height() - cut.bottom() - 1);
            painter.drawImage(above.topLeft(), work, above);
            painter.drawImage(QPoint(0, cut.top()), work, below);
        } else {
            const QRect left(0, 0, cut.left(), work.height());
            const QRect right(cut.right() + 1, 0, work.width() - cut.right() - 1, work.height());
            painter.drawImage(left.topLeft(), work, left);
            painter.drawImage(QPoint(cut.left(), 0), work, right);
        }
    }
    result.setDotsPerMeterX(source.dotsPerMeterX());
    result.setDotsPerMeterY(source.dotsPerMeterY());
    return applyImagePixelRatio(result, d);
}

} // namespace ImageEditImageOps
