#include "colorpalette/ColorBlockPainter.h"

#include "colorpalette/JuxColorPalette.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

QColor colorBlockBorderColor(const QColor& color)
{
    const QColor hsv = color.toHsv();
    const int v = hsv.value();
    return QColor::fromHsv(hsv.hsvHue(), hsv.hsvSaturation(), v <= 128 ? v + 50 : v - 50, hsv.alpha())
        .toRgb();
}

int colorBlockInset(int size, bool hovered, bool noMargin)
{
    if (noMargin) {
        return 0;
    }
    return int(std::round((hovered ? 0.03 : 0.11) * size));
}

QRect paintColorBlock(QPainter* painter, int shape, const QColor& color, int size, bool hovered,
                      bool noMargin)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const int f = colorBlockInset(size, hovered, noMargin);
    const int e = hovered ? 2 : 1;
    const QRectF outer(f, f, size - 2 * f, size - 2 * f);
    const double radius = 0.25 * size;
    painter->setBrush(colorBlockBorderColor(color));
    if (shape != 0) {
        painter->drawRoundedRect(outer, radius, radius);
    } else {
        painter->drawEllipse(outer);
    }
    const QRectF inner = outer.adjusted(e, e, -e, -e);
    const double innerRadius = outer.width() > 0 ? radius * inner.width() / outer.width() : 0;
    QColor opaque = color;
    opaque.setAlpha(255);
    if (color.alpha() == 255) {
        painter->setBrush(color);
        if (shape != 0) {
            painter->drawRoundedRect(inner, innerRadius, innerRadius);
        } else {
            painter->drawEllipse(inner);
        }
    } else {
        const double m = inner.left() + 0.5 * inner.width();
        const QBrush& checker = JuxColorPalette::getTranstiledBrush(int(0.25 * size));
        if (shape != 0) {
            QPainterPath clip;
            clip.addRoundedRect(inner, innerRadius, innerRadius);
            painter->setClipPath(clip);
            painter->fillRect(QRectF(inner.left(), inner.top(), m - inner.left(), inner.height()), opaque);
            const QRectF right(m, inner.top(), inner.right() - m, inner.height());
            painter->fillRect(right, checker);
            painter->fillRect(right, color);
            painter->setClipping(false);
        } else {
            QPainterPath left;
            left.moveTo(inner.center().x(), inner.top());
            left.arcTo(inner, 90, 180);
            left.closeSubpath();
            painter->fillPath(left, opaque);
            QPainterPath right;
            right.moveTo(inner.center().x(), inner.top());
            right.arcTo(inner, 90, -180);
            right.closeSubpath();
            painter->setClipPath(right);
            painter->fillRect(inner, checker);
            painter->fillRect(inner, color);
            painter->setClipping(false);
        }
    }
    painter->restore();
    return inner.toRect();
}
