#pragma once

#include <QGraphicsItem>

class QPixmap;
class QGraphicsScene;

// Paints a pixmap that its owner keeps alive for as long as the item (the image edit window's
// background), at the pixmap's logical size.
class TrigerGraphicImageItem : public QGraphicsItem
{
public:
    // cacheChoice 1: no cache (the owner changes the pixmap in place); anything else caches
    // the item in its own coordinates.
    TrigerGraphicImageItem(const QPixmap* pixmap, QGraphicsScene* scene, int cacheChoice);
    ~TrigerGraphicImageItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    const QPixmap* mPixmap = nullptr;
    bool mSmooth = true;
};
