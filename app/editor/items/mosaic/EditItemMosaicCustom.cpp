#include "editor/items/mosaic/EditItemMosaicCustom.h"

#include "editor/TrigerGraphicScene.h"
#include "editor/items/mosaic/MarkMosaicConfig.h"
#include "editor/items/mosaic/MosaicBrush.h"
#include "editor/items/mosaic/MosaicSettings.h"

#include <QPainter>

EditItemMosaicCustom::EditItemMosaicCustom(QPointF scenePos, TrigerGraphicEditManage* manage)
    : EditItemCustom(scenePos, QStringLiteral("Mosaic"), manage)
{
    initParams();
}

EditItemMosaicCustom::EditItemMosaicCustom(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
    : EditItemCustom(params, manage)
{
    setCacheMode(QGraphicsItem::NoCache);
}

EditItemMosaicCustom::~EditItemMosaicCustom() = default;

int EditItemMosaicCustom::mosaicMode() const
{
    return getParam(QStringLiteral("MosaicMode"), 0).toInt();
}

void EditItemMosaicCustom::initParams()
{
    const MarkMosaicConfig& config = MarkMosaicConfig::instance();
    setParam(kPenKey, config.mosaicPen());
    const MosaicSettings::Change change = MosaicSettings::takeSettings(*this);
    if (change.newMode != change.oldMode) {
        mErased = false;
    }
    if (!change.isNew && change.changed) {
        rebuildBrush();
    }
    const double w = penParam().widthF();
    update(storedPath().boundingRect().adjusted(-w, -w, w, w));
}

void EditItemMosaicCustom::saveParamsToConfig()
{
    MarkMosaicConfig& config = MarkMosaicConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PenWidth"), config.penWidth, penParam().widthF());
    MosaicSettings::giveModeAndStrength(*this);
}

void EditItemMosaicCustom::applyParams(bool restoring, const QMap<QString, QVariant>& params)
{
    EditItemCustom::applyParams(restoring, params);
    if (params.contains(QStringLiteral("MosaicMode")) || params.contains(kPathKey)) {
        mErased = false;
    }
    if (restoring) {
        rebuildBrush();
    }
}

void EditItemMosaicCustom::refreshSource()
{
    rebuildBrush();
    update();
}

void EditItemMosaicCustom::rebuildBrush()
{
    if (zValue() <= 0) {
        return;
    }
    if (mosaicMode() == MarkMosaicConfig::SmartErase && mErased) {
        return;
    }
    MosaicBrushRequest request = MosaicSettings::request(*this);
    const double w = penParam().widthF();
    request.rect = mapRectToScene(storedPath().boundingRect().adjusted(-w, -w, w, w)).toAlignedRect();
    request.zValue = zValue();
    request.focused = hasFocus();
    mBrush = buildMosaicBrush(request, scene(), &mBlurJob);
    if (request.mode == MarkMosaicConfig::SmartErase && !isCreating()) {
        smartErase();
    }
}

void EditItemMosaicCustom::smartErase()
{
    auto* canvas = qobject_cast<TrigerGraphicScene*>(scene());
    if (!canvas || mosaicMode() != MarkMosaicConfig::SmartErase) {
        return;
    }
    const QPainterPath path = storedPath();
    const double w = penParam().widthF();
    const QRectF area = mapRectToScene(path.boundingRect().adjusted(-w, -w, w, w)).toAlignedRect();
    if (path.isEmpty() || area.isEmpty()) {
        return;
    }
    QPen maskPen(Qt::white, penParam().widthF(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QImage result = MosaicSettings::inpaintArea(canvas, zValue(), area, [&](QPainter& painter) {
        painter.setPen(maskPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(mapToScene(path));
    });
    if (!result.isNull()) {
        QBrush brush(result);
        brush.setTransform(QTransform::fromTranslate(area.x(), area.y()));
        mBlurJob.cancel();
        mBrush = brush;
        mErased = true;
        update();
    }
}

void EditItemMosaicCustom::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    EditItemCustom::mouseReleaseEvent(event);
    if (mosaicMode() == MarkMosaicConfig::SmartErase && !mErased) {
        smartErase();
    }
}

void EditItemMosaicCustom::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (mBlurJob.isPending() && MosaicBrush::paintsForExport(this, painter, widget)) {
        mBlurJob.settle();
    }
    EditItemCustom::paint(painter, option, widget);
}

void EditItemMosaicCustom::takeBlurredBrush(const QBrush& brush, bool settled)
{
    mBrush = brush;
    update();
    // Settled inside a paint: the scene is being rendered, so nothing else may render it now.
    if (!settled) {
        MosaicBrush::refreshAnnotationsAbove(this);
    }
}

QPen EditItemMosaicCustom::pen() const
{
    QPen p = penParam();
    p.setBrush(MosaicBrush::toItemCoordinates(mBrush, scenePos()));
    return p;
}

void EditItemMosaicCustom::preparePainter(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Enlarged cells keep hard edges, also on painters that smooth (every export); a blur's
    // draft is enlarged smoothly.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, mBlurJob.isPending());
}


void EditItemMosaicCustom::focusInEvent(QFocusEvent* event)
{
    EditItemCustom::focusInEvent(event);
    rebuildBrush();
}

void EditItemMosaicCustom::focusOutEvent(QFocusEvent* event)
{
    EditItemCustom::focusOutEvent(event);
    rebuildBrush();
}
