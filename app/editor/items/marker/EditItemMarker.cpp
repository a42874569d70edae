#include "editor/items/marker/EditItemMarker.h"

#include "base/GlobalSettings.h"
#include "editor/SceneFocus.h"
#include "editor/items/marker/MarkMarkerConfig.h"
#include "editor/items/marker/MarkerPaint.h"

EditItemMarker::EditItemMarker(QPointF scenePos, TrigerGraphicEditManage* manage)
    : EditItemLine(scenePos, QStringLiteral("Marker"), manage)
{
    initMarker();
    initParams();
}

EditItemMarker::EditItemMarker(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
    : EditItemLine(params, manage)
{
    initMarker();
    updateGeometry();
}

EditItemMarker::~EditItemMarker() = default;

void EditItemMarker::initMarker()
{
    setMaxPoints(2);
    // Multiply must meet the pixels below at every paint; a cached picture would lose that.
    setCacheWhenIdle(false);
    setCacheMode(QGraphicsItem::NoCache);
}

int EditItemMarker::blendMode() const
{
    return MarkerPaint::blendMode(*this);
}

void EditItemMarker::initParams()
{
    const MarkMarkerConfig& config = MarkMarkerConfig::instance();
    if (config.pathMode == MarkMarkerConfig::Rectangle) {
        SceneFocus::dropItem(this);
        return;
    }
    setParam(kMarkBlendModeKey, config.blendMode);
    setParam(kPenKey, config.markerPen());
    relayoutTexts();
    updateGeometry();
}

void EditItemMarker::saveParamsToConfig()
{
    MarkMarkerConfig& config = MarkMarkerConfig::instance();
    const QPen p = penParam();
    MarkConfigBase::setIfDifferent(config.key("PenWidth"), config.penWidth, p.widthF());
    MarkerPaint::saveColorAndBlend(p, blendMode());
}

QPen EditItemMarker::pen() const
{
    return MarkerPaint::paintPen(penParam(), blendMode());
}

void EditItemMarker::preparePainter(QPainter* painter)
{
    MarkerPaint::preparePainter(painter, blendMode());
}

bool EditItemMarker::shiftSnapEnabled(bool shiftHeld) const
{
    return GlobalSettings::instance().mark.highlighterDefaultMode == 1 ? !shiftHeld : shiftHeld;
}
