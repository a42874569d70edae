#pragma once

#include <QBrush>
#include <QGraphicsItem>
#include <QPixmap>

// Paints the image of an image pin in logical pixels, over an optional fill where the image
// is transparent.
class PinGraphicsPixmapItem : public QGraphicsItem
{
public:
    explicit PinGraphicsPixmapItem(const QPixmap& pixmap, QGraphicsItem* parent = nullptr);

    void setPixmap(const QPixmap& pixmap);
    QPixmap pixmap() const { return mPixmap; }
    void setBackgroundBrush(const QBrush& brush);
    QBrush backgroundBrush() const { return mBackgroundBrush; }
    void setRadius(double radius);
    double radius() const { return mRadius; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPixmap mPixmap;
    QBrush mBackgroundBrush = Qt::NoBrush;
    double mRadius = 0.0;
};
