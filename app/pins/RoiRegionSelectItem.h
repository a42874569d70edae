#pragma once

#include <QColor>
#include <QGraphicsItem>

// The rectangle drawn over a pin's content while the user picks its thumbnail region.
class RoiRegionSelectItem : public QGraphicsItem
{
public:
    RoiRegionSelectItem(double penWidth, const QColor& color);

    void setRect(const QRectF& rect);
    QRectF rect() const { return mRect; }
    double penWidth() const { return mPenWidth; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF mRect;
    double mPenWidth;
    QColor mColor;
};
