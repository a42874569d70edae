#include "editor/items/marker/EditItemRectMarker.h"

#include "editor/PenOpacityWheel.h"
#include "editor/SceneFocus.h"
#include "editor/items/marker/MarkMarkerConfig.h"
#include "editor/items/marker/MarkerPaint.h"


EditItemRectMarker::EditItemRectMarker(QPointF scenePos, TrigerGraphicEditManage* manage)
    : EditItemCustomShape(scenePos, QStringLiteral("Marker"), manage)
{
    setCacheMode(QGraphicsItem::NoCache);
}

EditItemRectMarker::EditItemRectMarker(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
    : EditItemCustomShape(params, manage)
{
    setCacheMode(QGraphicsItem::NoCache);
}

EditItemRectMarker::~EditItemRectMarker() = default;

int EditItemRectMarker::blendMode() const
{
    return MarkerPaint::blendMode(*this);
}

void EditItemRectMarker::initParams()
{
    const MarkMarkerConfig& config = MarkMarkerConfig::instance();
    const int mode = config.pathMode;
    if (mode == PathRect) {
        setParam(QStringLiteral("RoundRadius"), config.rectRoundRadius);
    }
    if (mode != PathRect && mode != PathEllipse) {
        SceneFocus::dropItem(this);
        return;
    }
    setParam(QStringLiteral("MarkBlendMode"), config.blendMode);
    refreshHandles();
    setParam(QStringLiteral("Pen"), config.markerPen());
    setParam(QStringLiteral("IsFilling"), true);
    setParam(QStringLiteral("PathMode"), mode);
    updateShape();
    update();
}

void EditItemRectMarker::saveParamsToConfig()
{
    MarkerPaint::saveColorAndBlend(EditItemCustomShape::pen(), blendMode());
    MarkMarkerConfig& config = MarkMarkerConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("RectRoundRadius"), config.rectRoundRadius, roundRadius());
}

void EditItemRectMarker::ctrlWheelEvent(QGraphicsSceneWheelEvent* event)
{
    if (PenOpacityWheel::apply(this, event)) {
        refreshHandles();
        update();
    }
}

QPen EditItemRectMarker::pen() const
{
    return MarkerPaint::paintPen(EditItemCustomShape::pen(), blendMode());
}

void EditItemRectMarker::preparePainter(QPainter* painter)
{
    MarkerPaint::preparePainter(painter, blendMode());
}
