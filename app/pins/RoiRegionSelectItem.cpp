#include "pins/RoiRegionSelectItem.h"

#include <QPainter>

RoiRegionSelectItem::RoiRegionSelectItem(double penWidth, const QColor& color) : mPenWidth(penWidth), mColor(color)
{
    setZValue(262144);
}

void RoiRegionSelectItem::setRect(const QRectF& rect)
{
    prepareGeometryChange();
    mRect = rect;
    update();
}

QRectF RoiRegionSelectItem::boundingRect() const
{
    const double grow = 6 * mPenWidth;
    return mRect.adjusted(-grow, -grow, grow, grow);
}

void RoiRegionSelectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    painter->setPen(QPen(mColor, mPenWidth));
    QColor fill = mColor;
    fill.setAlphaF(0.2);
    painter->setBrush(fill);
    painter->drawRect(mRect);
}
