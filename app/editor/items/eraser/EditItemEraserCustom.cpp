#include "editor/items/eraser/EditItemEraserCustom.h"

#include "editor/items/eraser/EraserPen.h"
#include "editor/items/eraser/MarkEraserConfig.h"

EditItemEraserCustom::EditItemEraserCustom(QPointF scenePos, TrigerGraphicEditManage* manage)
    : EditItemCustom(scenePos, QStringLiteral("Eraser"), manage)
{
    initParams();
}

EditItemEraserCustom::EditItemEraserCustom(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
    : EditItemCustom(params, manage)
{
}

EditItemEraserCustom::~EditItemEraserCustom() = default;

void EditItemEraserCustom::initParams()
{
    const double width = MarkEraserConfig::instance().usablePenWidth();
    setParam(kPenKey, EraserPen::storedPen(width));
    update(storedPath().boundingRect().adjusted(-width, -width, width, width));
}

void EditItemEraserCustom::saveParamsToConfig()
{
    MarkEraserConfig& config = MarkEraserConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PenWidth"), config.penWidth, penParam().widthF());
    MarkConfigBase::setIfDifferent(config.key("PathMode"), config.pathMode, int(MarkEraserConfig::FreeHand));
}

QPen EditItemEraserCustom::pen() const
{
    return EraserPen::erasePen(penParam(), graphicScene(), this);
}

void EditItemEraserCustom::preparePainter(QPainter* painter)
{
    EraserPen::prepareEraseMode(painter, graphicScene());
}
