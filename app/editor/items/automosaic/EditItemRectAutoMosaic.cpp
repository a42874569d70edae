#include "editor/items/automosaic/EditItemRectAutoMosaic.h"

#include "editor/items/automosaic/AutoMosaicRegionBrush.h"
#include "editor/items/automosaic/EditItemAutoMosaic.h"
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
    takeDefaults();
    refreshMosaicBrush();
    update();
}

void EditItemRectAutoMosaic::takeDefaults()
{
    setParam(QStringLiteral("PathMode"), int(PathRect));
    setParam(QStringLiteral("RoundRadius"), 0.0);
    setParam(QStringLiteral("IsFilling"), true);
    AutoMosaicRegionBrush::takeDefaults(*this);
    refreshHandles();
    updateShape();
}

void EditItemRectAutoMosaic::saveParamsToConfig()
{
    AutoMosaicRegionBrush::giveDefaults(*this);
}

void EditItemRectAutoMosaic::refreshSource()
{
    // The auto mosaic refreshes its regions together, from one rendering of the canvas below.
    if (auto* owner = dynamic_cast<EditItemAutoMosaic*>(parentItem())) {
        owner->regionSourceChanged();
        return;
    }
    refreshMosaicBrush();
    update();
}

QRectF EditItemRectAutoMosaic::brushRect() const
{
    return mapRectToScene(outlinePath().boundingRect());
}

void EditItemRectAutoMosaic::refreshMosaicBrush(const MosaicSource* source)
{
    if (zValue() <= 0) {
        return;
    }
    mBrush = AutoMosaicRegionBrush::render(*this, this, brushRect(), mFloor, source);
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
