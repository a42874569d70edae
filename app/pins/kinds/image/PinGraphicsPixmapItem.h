#pragma once

#include <QBrush>
#include <QGraphicsItem>

#include <memory>

class PinPicture;

// Paints the image of an image pin in logical pixels, over an optional fill where the image
// is transparent.
class PinGraphicsPixmapItem : public QGraphicsItem
{
public:
    explicit PinGraphicsPixmapItem(std::shared_ptr<PinPicture> picture, QGraphicsItem* parent = nullptr);

    // The picture changed its size or content.
    void pictureChanged();
    const std::shared_ptr<PinPicture>& picture() const { return mPicture; }
    void setBackgroundBrush(const QBrush& brush);
    QBrush backgroundBrush() const { return mBackgroundBrush; }
    void setRadius(double radius);
    double radius() const { return mRadius; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    std::shared_ptr<PinPicture> mPicture;
    QBrush mBackgroundBrush = Qt::NoBrush;
    double mRadius = 0.0;
};
