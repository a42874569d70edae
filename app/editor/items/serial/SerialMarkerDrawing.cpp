#include "editor/items/serial/SerialMarkerDrawing.h"

#include "base/GlobalSettings.h"
#include "editor/items/serial/MarkSerialConfig.h"
#include "style/JuxStyleTheme.h"
#include "utils/ArrowGeometry.h"
#include "utils/ColorHelpers.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace SerialMarkerDrawing {

double markerPenWidth(double size)
{
    return size * 0.2;
}

double textSizeFactor()
{
    switch (GlobalSettings::instance().mark.serialTextSizeLevel) {
    case 0:
        return 1.5;
    case 2:
        return 0.7;
    default:
        return 1.0;
    }
}

double arrowSizeFactor()
{
    switch (GlobalSettings::instance().mark.serialArrowSizeLevel) {
    case 0:
        return 0.5;
    case 1:
        return 0.4;
    default:
        return 0.3;
    }
}

QPainterPath roundedTrianglePath(const QPointF& centre, double radius)
{
    const double x = radius / 0.8126920704666667;
    const QPointF v[3] = {QPointF(centre.x(), centre.y() - x), QPointF(centre.x() + 0.866 * x, centre.y() + 0.5 * x),
                          QPointF(centre.x() - 0.866 * x, centre.y() + 0.5 * x)};
    const double k = 0.16 * x;
    auto towards = [k](const QPointF& from, const QPointF& to) {
        const QLineF line(from, to);
        return line.length() > 0 ? line.pointAt(k / line.length()) : from;
    };
    QPainterPath path;
    path.moveTo(towards(v[0], v[1]));
    for (int i : {1, 2, 0}) {
        const QPointF& corner = v[i];
        const QPointF& previous = v[(i + 2) % 3];
        const QPointF& next = v[(i + 1) % 3];
        path.lineTo(towards(corner, previous));
        path.quadTo(corner, towards(corner, next));
    }
    path.closeSubpath();
    return path;
}

QPainterPath buildMarkerPath(double size, const QString& text, const QPointF& centre, const QPointF& tip,
                             QRectF* textRect, QFont* font, int arrowType, bool quickPointer,
                             QPainterPath* pointerPath, int style)
{
    if (pointerPath) {
        *pointerPath = QPainterPath();
    }
    const double box = 2 * size * textSizeFactor();
    if (font) {
        QFont probe = *font;
        int lo = 1;
        int hi = 200;
        int best = 1;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            probe.setPixelSize(mid);
            const QRect bounds = QFontMetrics(probe).boundingRect(text);
            if (bounds.width() <= box && bounds.height() <= box) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        font->setPixelSize(best);
    }
    const double r = size * std::sqrt(2.0);
    QPainterPath outline;
    if (style == 4) {
        outline = roundedTrianglePath(centre, r);
    } else if (style == 5) {
        outline.addRoundedRect(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 0.16 * r, 0.16 * r);
    } else {
        outline.addEllipse(centre, r, r);
    }
    if (textRect) {
        *textRect = outline.boundingRect();
    }
    const double length = QLineF(centre, tip).length();
    if (length <= 0.1) {
        return outline;
    }
    QPainterPath pointer;
    bool straight = false;
    if (arrowType != 13 && length > 2 * r) {
        const double w = arrowSizeFactor() * size;
        GenerateBrokenLinePathParams params;
        const QPointF start = centre + (tip - centre) / length * (1.5 * w + r);
        params.points = {start, tip};
        params.startArrowType = 0;
        params.endArrowType = arrowType;
        params.penStyle = Qt::SolidLine;
        params.width = w;
        params.straightCurveMode = 0;
        params.windingCombine = quickPointer;
        params.capStyle = Qt::RoundCap;
        params.joinStyle = Qt::RoundJoin;
        pointer = GenerateBrokenLinePath(params);
        straight = true;
    } else {
        pointer = GeneratePullOutTrianglePath(centre, tip, size);
    }
    if (pointerPath) {
        *pointerPath = pointer;
        return outline;
    }
    if (straight && quickPointer) {
        outline.setFillRule(Qt::WindingFill);
        outline.addPath(pointer);
        return outline;
    }
    return outline.united(pointer);
}

void paintMarker(double size, QPainter* painter, const QPainterPath& markerPath, const QColor& markerColor,
                 int style, const QString& text, const QRectF& textRect, const QFont& font,
                 const QString& outlineMode, const QColor& outlineColor, const QPainterPath& pointerPath)
{
    if (!painter) {
        return;
    }
    const QColor automatic =
        style == 1 ? clacBackgroudColorAuto(markerColor, outlineColor) : clacBackgroudColorAuto(markerColor, QColor());
    QColor accent = automatic;
    if (style == 2 || style == 3) {
        accent = markerColor;
    } else if (outlineMode == QLatin1String("color")) {
        accent = outlineColor;
    }
    QPen pen;
    pen.setWidthF(size * 0.2);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (markerPath.isEmpty()) {
        painter->restore();
        return;
    }
    if (!pointerPath.isEmpty()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(markerColor);
        painter->drawPath(pointerPath);
    }
    QRectF box = textRect;
    QColor textColor = automatic;
    if (style == 3) {
        textColor = accent;
    } else if (style == 1) {
        pen.setColor(accent);
        painter->setPen(pen);
        painter->setBrush(markerColor);
        painter->drawPath(markerPath);
        textColor = accent;
    } else if (style == 2) {
        pen.setColor(accent);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(markerPath);
        textColor = accent;
    } else {
        pen.setColor(Qt::transparent);
        painter->setPen(pen);
        painter->setBrush(markerColor);
        painter->drawPath(markerPath);
        if (style == 4) {
            box.translate(0, 0.15 * size * std::sqrt(2.0));
        }
    }
    pen.setColor(textColor);
    painter->setPen(pen);
    painter->setFont(font);
    painter->drawText(box, Qt::AlignCenter, text);
    painter->restore();
}

void paintSerialPreview(int number, int style, QWidget* target)
{
    if (!target) {
        return;
    }
    QPainter painter(target);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double height = target->height();
    double s = height / 4.0;
    if (style == 0 || style == 3) {
        s += (s * 0.2) / 2.0;
    }
    const MarkSerialConfig& config = MarkSerialConfig::instance();
    const QString text = formatSerialIndex(number, config.serialType);
    QFont font = config.embeddedTextFont;
    QRectF box;
    const QPainterPath path = buildMarkerPath(s, text, QPointF(), QPointF(), &box, &font, 12, false, nullptr, style);
    const QPointF centre = path.boundingRect().center();
    const QPoint widgetCentre = target->rect().center();
    painter.translate(QPointF(widgetCentre) - centre);
    painter.translate(0.02 * height, 0.02 * height);
    const QColor iconColor = JuxStyleTheme::instance()->getColor(QStringLiteral("ColorFgIcon"));
    if (style == 1) {
        // A thick ring under the badge, so the outlined style reads as outlined at this size.
        painter.save();
        painter.setPen(QPen(iconColor, 3 * markerPenWidth(s), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.restore();
    }
    const GlobalSettings::Mark& mark = GlobalSettings::instance().mark;
    paintMarker(s, &painter, path, iconColor, style, text, box, font, mark.serialOutlineColorMode,
                mark.serialOutlineColor, QPainterPath());
}

} // namespace SerialMarkerDrawing
