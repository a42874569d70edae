#include "editor/TrigerGraphicImageItem.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPixmap>

TrigerGraphicImageItem::TrigerGraphicImageItem(const QPixmap* pixmap, QGraphicsScene* scene, int cacheChoice)
    : mPixmap(pixmap)
{
    setCacheMode(cacheChoice == 1 ? QGraphicsItem::NoCache : QGraphicsItem::ItemCoordinateCache);
    if (scene) {
        scene->addItem(this);
    }
}

TrigerGraphicImageItem::~TrigerGraphicImageItem() = default;

QRectF TrigerGraphicImageItem::boundingRect() const
{
    if (!mPixmap || mPixmap->isNull()) {
        return QRectF();
    }
    const double ratio = qMax(1.0, mPixmap->devicePixelRatio());
    return QRectF(0, 0, mPixmap->width() / ratio, mPixmap->height() / ratio);
}

void TrigerGraphicImageItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    if (!mPixmap || mPixmap->isNull()) {
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, mSmooth);
    painter->drawPixmap(boundingRect(), *mPixmap, QRectF(0, 0, mPixmap->width(), mPixmap->height()));
}
