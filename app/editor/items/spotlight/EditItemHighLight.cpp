#include "editor/items/spotlight/EditItemHighLight.h"

#include "editor/EditItemMeta.h"
#include "editor/SceneFocus.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/items/spotlight/EditItemHighLightTypeParams.h"
#include "editor/items/spotlight/HighLightActions.h"
#include "editor/items/spotlight/HighLightMaskItem.h"
#include "editor/items/spotlight/MarkHighLightConfig.h"

#include <QGraphicsSceneWheelEvent>

const QString EditItemHighLight::kKindName = QStringLiteral("HighLight");

EditItemHighLight::EditItemHighLight(QPointF scenePos, TrigerGraphicEditManage* manage)
    : EditItemCustomShape(scenePos, kKindName, manage)
{
    setParam(QStringLiteral("IsFilling"), true);
    setShapeFlags(HoverOutlineOnly);
    setItemFlags(itemFlags() | BodyHidden);
    refreshMask();
    initParams();
}

EditItemHighLight::EditItemHighLight(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
    : EditItemCustomShape(params, manage)
{
    setShapeFlags(HoverOutlineOnly);
    setItemFlags(itemFlags() | BodyHidden);
    refreshMask();
}

EditItemHighLight::~EditItemHighLight() = default;

void EditItemHighLight::refreshMask()
{
    HighLightMaskItem::refreshMask(manage());
}

void EditItemHighLight::applyParams(bool restoring, const QMap<QString, QVariant>& params)
{
    EditItemCustomShape::applyParams(restoring, params);
    refreshMask();
}

void EditItemHighLight::onSelected()
{
    refreshMask();
}

void EditItemHighLight::initParams()
{
    const MarkHighLightConfig& config = MarkHighLightConfig::instance();
    const int mode = config.pathMode;
    if (mode == PathRect) {
        setParam(QStringLiteral("RoundRadius"), config.rectRoundRadius);
    }
    if (mode != PathRect && mode != PathEllipse) {
        SceneFocus::dropItem(this);
        return;
    }
    setParam(QStringLiteral("PathMode"), mode);
    updateShape();
    update();
    refreshMask();
}

void EditItemHighLight::saveParamsToConfig()
{
    MarkHighLightConfig& config = MarkHighLightConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PathMode"), config.pathMode, pathMode());
    if (config.pathMode == PathRect) {
        MarkConfigBase::setIfDifferent(config.key("RectRoundRadius"), config.rectRoundRadius, roundRadius());
    }
}

bool EditItemHighLight::offsetBy(QPoint offset, bool resize)
{
    const bool moved = EditItemCustomShape::offsetBy(offset, resize);
    refreshMask();
    return moved;
}

void EditItemHighLight::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    EditItemCustomShape::mouseMoveEvent(event);
    refreshMask();
}

void EditItemHighLight::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    EditItemCustomShape::mouseReleaseEvent(event);
    refreshMask();
}

void EditItemHighLight::ctrlWheelEvent(QGraphicsSceneWheelEvent* event)
{
    HighLightMaskItem* mask = HighLightMaskItem::find(manage());
    EditItemHighLightTypeParams* params = mask ? mask->typeParams() : nullptr;
    if (!params || !params->stroke()) {
        event->ignore();
        return;
    }
    const double width = qBound(1.0, params->strokeWidth() + (event->delta() > 0 ? 1 : -1), 50.0);
    MarkHighLightConfig& config = MarkHighLightConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("StrokeWidth"), config.strokeWidth, width);
    params->setParam(QStringLiteral("StrokeWidth"), width);
    mask->update();
    if (TrigerGraphicEditManage* owner = manage()) {
        owner->refreshCurrentActions();
    }
    event->accept();
}

void EditItemHighLight::shiftWheelEvent(QGraphicsSceneWheelEvent* event)
{
    EditItemCustomShape::shiftWheelEvent(event);
    refreshMask();
}

void EditItemHighLight::altWheelEvent(QGraphicsSceneWheelEvent* event)
{
    EditItemCustomShape::altWheelEvent(event);
    refreshMask();
}

void EditItemHighLight::aboutToRemove()
{
    refreshMask();
}

QVariant EditItemHighLight::itemChange(GraphicsItemChange change, const QVariant& value)
{
    const QVariant result = EditItemCustomShape::itemChange(change, value);
    // Hidden by a deletion or an undo, moved or turned: the darkening follows at once.
    if (change == ItemVisibleHasChanged || change == ItemTransformHasChanged || change == ItemPositionHasChanged) {
        refreshMask();
    }
    return result;
}

EditItem* EditItemHighLight::create(const QPointF& scenePos, TrigerGraphicEditManage* manage)
{
    return new EditItemHighLight(scenePos, manage);
}

EditItem* EditItemHighLight::createInRect(const QRectF& sceneRect, TrigerGraphicEditManage* manage)
{
    auto* item = new EditItemHighLight(sceneRect.topLeft(), manage);
    item->simulateDragTo(sceneRect.bottomRight());
    return item;
}

EditItem* EditItemHighLight::createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
{
    return new EditItemHighLight(params, manage);
}

EditItemMeta* EditItemHighLight::meta()
{
    static EditItemMeta record;
    if (record.name.isEmpty()) {
        record.name = kKindName;
        record.title = QT_TRANSLATE_NOOP("QObject", "Spotlight");
        record.create = &EditItemHighLight::create;
        record.createInRect = &EditItemHighLight::createInRect;
        record.createByData = &EditItemHighLight::createByData;
        record.createActions = &HighLightActions::create;
        record.createTypeParams = &EditItemHighLightTypeParams::create;
        record.createMode = EditItemMeta::CreateOnFirstMove;
        record.icon = QChar(0xE6AE);
        record.shortcutId = 71;
    }
    return &record;
}
