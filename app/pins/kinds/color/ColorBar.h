#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QSizeF>

// The bar of a colour pin: the colour over a checkerboard where it is translucent.
class ColorBar : public QGraphicsItem
{
public:
    ColorBar(const QColor& color, const QSizeF& size, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override { return mRect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QColor color() const { return mColor; }

private:
    QColor mColor;
    QSizeF mSize;
    QRectF mRect;
};
