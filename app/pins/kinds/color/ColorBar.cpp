#include "pins/kinds/color/ColorBar.h"

#include "base/AppHelpers.h"

#include <QPainter>

ColorBar::ColorBar(const QColor& color, const QSizeF& size, QGraphicsItem* parent)
    : QGraphicsItem(parent), mColor(color), mSize(size), mRect(QPointF(0, 0), size)
{
}

void ColorBar::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    painter->setPen(Qt::NoPen);
    if (mColor.alpha() != 255) {
        painter->fillRect(mRect, TransparentTileBrush());
    }
    painter->fillRect(mRect, mColor);
}
