#include "widget/ColorRadioButtonProxyStyle.h"

#include "widget/ColorRadioButton.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

ColorRadioButtonProxyStyle::ColorRadioButtonProxyStyle() : QProxyStyle(nullptr) {}

void ColorRadioButtonProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                               QPainter* painter, const QWidget* widget) const
{
    const auto* button = qobject_cast<const ColorRadioButton*>(widget);
    if (element != PE_IndicatorRadioButton || !button) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QRect r = option->rect;
    painter->save();
    painter->setPen(QPen(Qt::gray, r.width() * 0.0625, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const bool blackWhite = button->colorMode() == ColorRadioButton::ColorModeBlackWhite;
    painter->setBrush(blackWhite ? QColor(Qt::white) : button->color());
    painter->drawRects(&r, 1);
    if (blackWhite) {
        QPainterPath all;
        all.addRect(r);
        QPainterPath lower;
        lower.moveTo(r.topRight());
        lower.lineTo(r.bottomLeft());
        lower.lineTo(r.bottomRight());
        lower.closeSubpath();
        painter->setPen(Qt::NoPen);
        painter->fillPath(all.subtracted(lower), Qt::black);
    }
    painter->restore();
}
