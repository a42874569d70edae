#include "editor/items/automosaic/EditItemRectAutoMosaic.h"

#include "editor/items/automosaic/AutoMosaicRegionBrush.h"
#include "editor/items/mosaic/MosaicBrush.h"

#include <QPainter>

EditItemRectAutoMosaic::EditItemRectAutoMosaic(QPointF scenePos, TrigerGraphicEditManage* manage)
    : EditItemCustomShape(scenePos, QStringLiteral("AutoMosaic"), manage)
{
    setCacheMode(QGraphicsItem::NoCache);
    initParams();
}

void EditItemRectAutoMosaic::initParams()
{
    setParam(QStringLiteral("PathMode"), int(PathRect));
    setParam(QStringLiteral("RoundRadius"), 0.0);
    setParam(QStringLiteral("IsFilling"), true);
    AutoMosaicRegionBrush::takeDefaults(*this);
    refreshHandles();
    updateShape();
    refreshMosaicBrush();
    update();
}

void EditItemRectAutoMosaic::saveParamsToConfig()
{
    AutoMosaicRegionBrush::giveDefaults(*this);
}

void EditItemRectAutoMosaic::refreshSource()
{
    refreshMosaicBrush();
    update();
}

void EditItemRectAutoMosaic::refreshMosaicBrush()
{
    if (zValue() <= 0) {
        return;
    }
    mBrush = AutoMosaicRegionBrush::render(*this, this, mapRectToScene(outlinePath().boundingRect()), mFloor);
}

void EditItemRectAutoMosaic::preparePainter(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Enlarged cells keep hard edges, also on painters that smooth (every export): smoothed, the
    // cells would blend back into the picture they hide.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
}

QPen EditItemRectAutoMosaic::pen() const
{
    QPen p = EditItemCustomShape::pen();
    p.setBrush(MosaicBrush::toItemCoordinates(mBrush, scenePos()));
    return p;
}
