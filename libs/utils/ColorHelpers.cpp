#include "utils/ColorHelpers.h"

#include "utils/GeometryUtils.h"

#include <QCursor>
#include <QPainter>
#include <QPen>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {

const QColor kLightBackground = Qt::white;
const QColor kDarkBackground = QColor(50, 50, 50);

struct DotGeometry
{
    QRect rect;
    QPoint centre;
    double radius = 0;
};

QPixmap transparentPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

DotGeometry dotGeometry(const QPixmap& pixmap, QMargins margins)
{
    DotGeometry g;
    g.rect = pixmap.rect().marginsRemoved(margins);
    g.centre = g.rect.center();
    g.radius = qMin(g.rect.width(), g.rect.height()) / 2.0;
    return g;
}

double channelLuminance(double v)
{
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * channelLuminance(c.redF()) + 0.7152 * channelLuminance(c.greenF()) +
           0.0722 * channelLuminance(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QString padded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width);
}

QString paddedF(double value, int width)
{
    return QStringLiteral("%1").arg(value, width, 'f', 3);
}

QString hex2(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
}

int hueDegrees(double hueF)
{
    int hue = qRound(hueF * 360);
    if (hue < 0) {
        hue += 360;
    }
    return hue;
}

int percent(double fraction)
{
    return qRound(fraction * 100);
}

QString rgbDesc(const QColor& color, int width, bool labelled, bool fractions)
{
    const bool opaque = color.alpha() == 255;
    auto channel = [&](int v, double f) { return fractions ? paddedF(f, width) : padded(v, width); };
    QString text = channel(color.red(), color.redF()) + QLatin1Char(',') +
                   channel(color.green(), color.greenF()) + QLatin1Char(',') +
                   channel(color.blue(), color.blueF());
    if (!opaque) {
        text += QLatin1Char(',') + paddedF(color.alphaF(), width);
    }
    if (labelled) {
        text.prepend(opaque ? QStringLiteral("RGB: ") : QStringLiteral("RGBA: "));
    }
    return text;
}

QString threeNumbers(int a, int b, int c, int width)
{
    return padded(a, width) + QLatin1Char(',') + padded(b, width) + QLatin1Char(',') + padded(c, width);
}

QString hexDesc(const QColor& color, bool labelled, bool hash)
{
    const bool opaque = color.alpha() == 255;
    QString text = (hash ? QStringLiteral("#") : QString()) + hex2(color.red()) + hex2(color.green()) +
                   hex2(color.blue());
    if (!opaque) {
        text += hex2(color.alpha());
    }
    if (labelled) {
        text.prepend(opaque ? QStringLiteral("HEX:   ") : QStringLiteral(" HEX:   "));
    }
    return text.toUpper();
}

} // namespace

QIcon ColorDotIcon(const QColor& color, int size, QMargins margins, bool selected)
{
    return QIcon(selected ? ColorDotPixmapSelected(color, size, margins)
                          : ColorDotPixmap(color, size, margins));
}

QIcon ColorDotMenuIcon(const QColor& color, bool selected)
{
    const QPixmap pixmap = selected ? ColorDotPixmapSelected(color, 64, QMargins(8, 10, 0, 0))
                                    : ColorDotPixmap(color, 64, QMargins(16, 12, 4, 4));
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Disabled, QIcon::Off);
    return icon;
}

QPixmap ColorDotPixmap(const QColor& color, int size, QMargins margins)
{
    QPixmap pixmap = transparentPixmap(size);
    const DotGeometry g = dotGeometry(pixmap, margins);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color.darker(110), g.rect.width() * 0.0625, Qt::SolidLine));
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    painter.drawEllipse(QPointF(g.centre), g.radius, g.radius);
    return pixmap;
}

QPixmap ColorDotPixmapSelected(const QColor& color, int size, QMargins margins)
{
    QPixmap pixmap = transparentPixmap(size);
    const DotGeometry g = dotGeometry(pixmap, margins);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color.darker(110), g.radius * 0.125, Qt::SolidLine));
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    painter.drawEllipse(QPointF(g.centre), g.radius * 0.5, g.radius * 0.5);
    painter.setPen(QPen(color, g.radius * 0.3));
    painter.setBrush(Qt::transparent);
    painter.drawEllipse(QPointF(g.centre), g.radius * 0.9, g.radius * 0.9);
    return pixmap;
}

QString ColorToRGB10(QColor color)
{
    return QStringLiteral("%1, %2, %3").arg(color.red(), 3).arg(color.green(), 3).arg(color.blue(), 3);
}

QString ColorToRGB16(QColor color, bool withHash)
{
    const QString digits = hex2(color.red()) + hex2(color.green()) + hex2(color.blue());
    return withHash ? QLatin1Char('#') + digits : digits;
}

QColor ColorWithAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

QColor clacBackgroudColorAuto(const QColor& color, const QColor& second, const QColor& third)
{
    const double w0 = contrast(color, kLightBackground);
    const double d0 = contrast(color, kDarkBackground);
    double w = w0;
    double d = d0;
    if (second.isValid()) {
        const double t = 2 * luminance(second) - 1;
        w *= 1 + 4 * qMax(t, 0.0);
        d *= 1 + 4 * qMax(-t, 0.0);
    }
    if (third.isValid()) {
        const double w3 = contrast(third, kLightBackground);
        const double d3 = contrast(third, kDarkBackground);
        w *= 1 + (w3 - 1) / 20;
        d *= 1 + (d3 - 1) / 20;
        const bool lightFits = w3 >= 3 && w0 >= 2;
        const bool darkFits = d3 >= 3 && d0 >= 2;
        if (lightFits && !darkFits) {
            d = 0;
        } else if (darkFits && !lightFits) {
            w = 0;
        }
    }
    QColor result = w >= d ? kLightBackground : kDarkBackground;
    result.setAlpha(color.alpha());
    return result;
}

QColor clacBackgroudColorAuto(const QColor& color, const QColor& second)
{
    return clacBackgroudColorAuto(color, second, QColor());
}

QColor clacBackgroudColorAuto(const QColor& color)
{
    return clacBackgroudColorAuto(color, QColor(), QColor());
}

QBrush genTransparentGridBrush(int cell, QColor background, QColor foreground)
{
    QPixmap tile(2 * cell, 2 * cell);
    tile.fill(background);
    QPainter painter(&tile);
    painter.fillRect(0, 0, cell, cell, foreground);
    painter.fillRect(cell, cell, cell, cell, foreground);
    painter.end();
    return QBrush(tile);
}

QString getColorDesc(const QColor& color, ColorDescType type, int width, bool labelled)
{
    const bool opaque = color.alpha() == 255;
    switch (type) {
    case ColorDescRgb:
        return rgbDesc(color, width, labelled, false);
    case ColorDescRgbF:
        return rgbDesc(color, width, labelled, true);
    case ColorDescHsv: {
        const QString text = threeNumbers(hueDegrees(color.hsvHueF()), percent(color.hsvSaturationF()),
                                          percent(color.valueF()), width);
        return labelled ? (opaque ? QStringLiteral("HSV: ") : QStringLiteral(" HSV: ")) + text : text;
    }
    case ColorDescHsl: {
        const QString text = threeNumbers(hueDegrees(color.hslHueF()), percent(color.hslSaturationF()),
                                          percent(color.lightnessF()), width);
        return labelled ? (opaque ? QStringLiteral("HSL: ") : QStringLiteral(" HSL: ")) + text : text;
    }
    case ColorDescCmyk: {
        int c = 0, m = 0, y = 0, k = 0;
        color.getCmyk(&c, &m, &y, &k);
        const QString text = threeNumbers(c, m, y, width) + QLatin1Char(',') + padded(k, width);
        return labelled ? QStringLiteral("CMYK: ") + text : text;
    }
    case ColorDescHex:
        return hexDesc(color, labelled, false);
    case ColorDescHexHash:
        return hexDesc(color, labelled, true);
    case ColorDescBgr:
        return QStringLiteral("BGR: ") + threeNumbers(color.blue(), color.green(), color.red(), 3);
    }
    return {};
}

void adjustDialogToCursorCenter(QWidget* widget)
{
    if (!widget) {
        return;
    }
    widget->adjustSize();
    QSize size = widget->size();
    if (!size.isValid() || size.isEmpty()) {
        size = widget->sizeHint();
    }
    const QPoint cursor = QCursor::pos();
    QScreen* screen = JuxScreenAt(cursor);
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize bounded = size.boundedTo(area.size());
    if (bounded != widget->size()) {
        widget->resize(bounded);
    }
    auto place = [](int centre, int extent, int start, int available) {
        int pos = centre - extent / 2;
        const int last = extent > available ? start : start + available - extent;
        pos = qMin(pos, last);
        return qMax(pos, start);
    };
    widget->move(place(cursor.x(), bounded.width(), area.left(), area.width()),
                 place(cursor.y(), bounded.height(), area.top(), area.height()));
}
