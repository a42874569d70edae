#include "editor/items/mosaic/EditItemRectMosaic.h"

#include "editor/SceneFocus.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/items/mosaic/MarkMosaicConfig.h"
#include "editor/items/mosaic/MosaicBrush.h"
#include "editor/items/mosaic/MosaicSettings.h"

#include <QPainter>

EditItemRectMosaic::EditItemRectMosaic(QPointF scenePos, TrigerGraphicEditManage* manage)
    : EditItemCustomShape(scenePos, QStringLiteral("Mosaic"), manage)
{
    setCacheMode(QGraphicsItem::NoCache);
}

EditItemRectMosaic::EditItemRectMosaic(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
    : EditItemCustomShape(params, manage)
{
    setCacheMode(QGraphicsItem::NoCache);
}

EditItemRectMosaic::~EditItemRectMosaic() = default;

int EditItemRectMosaic::mosaicMode() const
{
    return getParam(QStringLiteral("MosaicMode"), 0).toInt();
}

void EditItemRectMosaic::initParams()
{
    const MarkMosaicConfig& config = MarkMosaicConfig::instance();
    const int mode = config.pathMode;
    if (mode != PathRect && mode != PathEllipse) {
        SceneFocus::dropItem(this);
        return;
    }
    setParam(QStringLiteral("RoundRadius"), config.rectRoundRadius);
    const MosaicSettings::Change change = MosaicSettings::takeSettings(*this);
    if (change.newMode == MarkMosaicConfig::SmartErase && change.oldMode != MarkMosaicConfig::SmartErase) {
        mErased = false;
        smartErase();
    }
    if (!change.isNew && change.changed && !(change.newMode == MarkMosaicConfig::SmartErase && mErased)) {
        rebuildBrush();
    }
    setParam(QStringLiteral("Pen"), config.mosaicPen());
    refreshHandles();
    setParam(QStringLiteral("IsFilling"), true);
    setParam(QStringLiteral("PathMode"), mode);
    updateShape();
    update();
}

void EditItemRectMosaic::saveParamsToConfig()
{
    MarkMosaicConfig& config = MarkMosaicConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PathMode"), config.pathMode, pathMode());
    MarkConfigBase::setIfDifferent(config.key("RectRoundRadius"), config.rectRoundRadius, roundRadius());
    MosaicSettings::giveModeAndStrength(*this);
}

void EditItemRectMosaic::applyParams(bool restoring, const QMap<QString, QVariant>& params)
{
    EditItemCustomShape::applyParams(restoring, params);
    if (restoring) {
        // Undo and redo may move or restyle the rectangle: a shown result no longer fits.
        mErased = false;
        rebuildBrush();
    }
}

void EditItemRectMosaic::refreshSource()
{
    rebuildBrush();
    update();
}

void EditItemRectMosaic::rebuildBrush()
{
    if (zValue() <= 0 || mErased) {
        return;
    }
    MosaicBrushRequest request = MosaicSettings::request(*this);
    // The drawn rectangle, not the bounds with their handle margins: the cells must not move
    // with the focus or after a reload.
    request.rect = mapRectToScene(outlinePath().boundingRect()).toAlignedRect();
    request.zValue = zValue();
    request.focused = hasFocus();
    mBrush = buildMosaicBrush(request, scene(), &mBlurJob);
    if (request.mode == MarkMosaicConfig::SmartErase && !isCreating()) {
        smartErase();
    }
}

void EditItemRectMosaic::smartErase()
{
    auto* canvas = qobject_cast<TrigerGraphicScene*>(scene());
    if (!canvas || mosaicMode() != MarkMosaicConfig::SmartErase) {
        return;
    }
    const QPainterPath outline = mapToScene(outlinePath());
    const QRectF area = outline.boundingRect().toAlignedRect();
    const QRectF shapeRect = outline.boundingRect();
    const QRectF covered = area.intersected(shapeRect);
    if (area.isEmpty() || shapeRect.isEmpty() || covered.isEmpty()) {
        return;
    }
    const QImage result = MosaicSettings::inpaintArea(canvas, zValue(), area, [&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRect(covered);
    });
    if (result.isNull()) {
        return;
    }
    QBrush brush(result);
    brush.setTransform(QTransform::fromTranslate(area.x(), area.y()));
    mBlurJob.cancel();
    mBrush = brush;
    mErased = true;
    update();
}

void EditItemRectMosaic::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (mosaicMode() == MarkMosaicConfig::SmartErase && mErased) {
        mErased = false;
        mBrush = QBrush(QColor(255, 0, 0, 128));
        update();
    }
    EditItemCustomShape::mouseMoveEvent(event);
}

void EditItemRectMosaic::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    EditItemCustomShape::mouseReleaseEvent(event);
    if (mosaicMode() == MarkMosaicConfig::SmartErase) {
        if (!mErased) {
            smartErase();
        }
    } else if (!hasFocus()) {
        // Moved without the focus: the brush of the old place no longer fits.
        rebuildBrush();
    }
}

void EditItemRectMosaic::focusInEvent(QFocusEvent* event)
{
    EditItemCustomShape::focusInEvent(event);
    rebuildBrush();
}

void EditItemRectMosaic::focusOutEvent(QFocusEvent* event)
{
    EditItemCustomShape::focusOutEvent(event);
    rebuildBrush();
}

void EditItemRectMosaic::preparePainter(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Enlarged cells keep hard edges, also on painters that smooth (every export); a blur's
    // draft is enlarged smoothly.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, mBlurJob.isPending());
}

void EditItemRectMosaic::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (mBlurJob.isPending() && MosaicBrush::paintsForExport(this, painter, widget)) {
        mBlurJob.settle();
    }
    EditItemCustomShape::paint(painter, option, widget);
}

void EditItemRectMosaic::takeBlurredBrush(const QBrush& brush, bool settled)
{
    mBrush = brush;
    update();
    // Settled inside a paint: the scene is being rendered, so nothing else may render it now.
    if (!settled) {
        MosaicBrush::refreshAnnotationsAbove(this);
    }
}

QPen EditItemRectMosaic::pen() const
{
    QPen p = EditItemCustomShape::pen();
    p.setBrush(MosaicBrush::toItemCoordinates(mBrush, scenePos()));
    return p;
}

