#include "editor/items/automosaic/EditItemPathAutoMosaic.h"

#include "editor/items/automosaic/AutoMosaicRegionBrush.h"
#include "editor/items/automosaic/EditItemAutoMosaic.h"
#include "editor/items/mosaic/MosaicBrush.h"

#include <QPainter>

EditItemPathAutoMosaic::EditItemPathAutoMosaic(QPointF scenePos, TrigerGraphicEditManage* manage)
    : EditItemCustom(scenePos, QStringLiteral("AutoMosaic"), manage)
{
    setCacheMode(QGraphicsItem::NoCache);
    initParams();
}

void EditItemPathAutoMosaic::initParams()
{
    takeDefaults();
    refreshMosaicBrush();
    update();
}

void EditItemPathAutoMosaic::takeDefaults()
{
    AutoMosaicRegionBrush::takeDefaults(*this);
}

void EditItemPathAutoMosaic::saveParamsToConfig()
{
    AutoMosaicRegionBrush::giveDefaults(*this);
}

void EditItemPathAutoMosaic::refreshSource()
{
    // The auto mosaic refreshes its regions together, from one rendering of the canvas below.
    if (auto* owner = dynamic_cast<EditItemAutoMosaic*>(parentItem())) {
        owner->regionSourceChanged();
        return;
    }
    refreshMosaicBrush();
    update();
}

void EditItemPathAutoMosaic::applyParams(bool restoring, const QMap<QString, QVariant>& params)
{
    EditItemCustom::applyParams(restoring, params);
    refreshMosaicBrush();
}

void EditItemPathAutoMosaic::setOutline(const QPainterPath& outline)
{
    setParam(kPathKey, pathToVariant(outline));
    applyParams(false, {});
}

QRectF EditItemPathAutoMosaic::brushRect() const
{
    return mapRectToScene(storedPath().boundingRect());
}

void EditItemPathAutoMosaic::refreshMosaicBrush(const MosaicSource* source)
{
    if (zValue() <= 0) {
        return;
    }
    mBrush = AutoMosaicRegionBrush::render(*this, this, brushRect(), mFloor, source);
}

QPen EditItemPathAutoMosaic::pen() const
{
    QPen p = EditItemCustom::pen();
    p.setBrush(MosaicBrush::toItemCoordinates(mBrush, scenePos()));
    return p;
}

void EditItemPathAutoMosaic::preparePainter(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void EditItemPathAutoMosaic::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QPainterPath path = storedPath();
    if (!isWithinRenderZLimit() || path.isEmpty()) {
        return;
    }
    painter->save();
    preparePainter(painter);
    painter->setPen(Qt::NoPen);
    painter->setBrush(pen().brush());
    painter->drawPath(path);
    painter->restore();
}
