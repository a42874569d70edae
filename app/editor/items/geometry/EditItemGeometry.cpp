#include "editor/items/geometry/EditItemGeometry.h"

#include "editor/EditCtrlSizePresets.h"
#include "editor/EditItemMeta.h"
#include "editor/SceneFocus.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/items/geometry/GeometryActions.h"
#include "editor/items/geometry/MarkGeometryConfig.h"

#include <QGraphicsSceneWheelEvent>
#include <QPen>

const QString EditItemGeometry::kKindName = QStringLiteral("Geometry");

EditItemGeometry::EditItemGeometry(QPointF scenePos, TrigerGraphicEditManage* manage)
    : EditItemCustomShape(scenePos, kKindName, manage)
{
    setShapeFlags(HoverOutlineOnly);
    initParams();
}

EditItemGeometry::EditItemGeometry(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
    : EditItemCustomShape(params, manage)
{
    setShapeFlags(HoverOutlineOnly);
}

EditItemGeometry::~EditItemGeometry() = default;

void EditItemGeometry::initParams()
{
    const MarkGeometryConfig& config = MarkGeometryConfig::instance();
    const int mode = config.pathMode;
    if (mode != PathRect && mode != PathEllipse) {
        // An unknown stored shape draws nothing rather than guessing one.
        SceneFocus::dropItem(this);
        return;
    }
    if (mode == PathRect) {
        setParam(QStringLiteral("RoundRadius"), config.rectRoundRadius);
    }
    QPen pen(QBrush(MarkConfigBase::toolColor(config.color)), config.usablePenWidth(),
             static_cast<Qt::PenStyle>(qBound(0, config.penStyle, 5)), Qt::RoundCap, Qt::RoundJoin);
    setParam(QStringLiteral("Pen"), pen);
    refreshHandles();
    setParam(QStringLiteral("IsFilling"), config.filling);
    setParam(QStringLiteral("PathMode"), mode);
    updateShape();
    update();
}

void EditItemGeometry::onRoundRadiusChanged(double radius)
{
    TrigerGraphicEditManage* owner = manage();
    auto* options = owner ? owner->findChild<GeometryActions*>() : nullptr;
    if (options && options->roundedSizeCtrl()) {
        const QSignalBlocker block(options->roundedSizeCtrl());
        options->roundedSizeCtrl()->setValue(radius);
    }
}

void EditItemGeometry::saveParamsToConfig()
{
    MarkGeometryConfig& config = MarkGeometryConfig::instance();
    const QPen p = pen();
    MarkConfigBase::setIfDifferent(config.key("PenWidth"), config.penWidth, p.widthF());
    config.setColor(p.brush().color());
    MarkConfigBase::setIfDifferent(config.key("Filling"), config.filling, isFilling());
    if (config.filling) {
        MarkConfigBase::setIfDifferent(config.key("PenStyle"), config.penStyle, int(p.style()));
    }
    MarkConfigBase::setIfDifferent(config.key("PathMode"), config.pathMode, pathMode());
    if (config.pathMode == PathRect) {
        MarkConfigBase::setIfDifferent(config.key("RectRoundRadius"), config.rectRoundRadius, roundRadius());
    }
}

void EditItemGeometry::ctrlWheelEvent(QGraphicsSceneWheelEvent* event)
{
    QPen p = pen();
    QColor color = p.brush().color();
    if (!adjustOpacityByWheel(event, color, 10, 100, 5)) {
        event->ignore();
        return;
    }
    p.setBrush(QBrush(color));
    setParam(QStringLiteral("Pen"), p);
    refreshHandles();
    saveParamsToConfig();
    commitToUndo();
    update();
    event->accept();
}

EditItem* EditItemGeometry::create(const QPointF& scenePos, TrigerGraphicEditManage* manage)
{
    return new EditItemGeometry(scenePos, manage);
}

EditItem* EditItemGeometry::createInRect(const QRectF& sceneRect, TrigerGraphicEditManage* manage)
{
    auto* item = new EditItemGeometry(sceneRect.topLeft(), manage);
    item->simulateDragTo(sceneRect.bottomRight());
    return item;
}

EditItem* EditItemGeometry::createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
{
    return new EditItemGeometry(params, manage);
}

EditItemMeta* EditItemGeometry::meta()
{
    static EditItemMeta record;
    if (record.name.isEmpty()) {
        record.name = kKindName;
        record.title = QT_TRANSLATE_NOOP("QObject", "Geometry");
        record.create = &EditItemGeometry::create;
        record.createInRect = &EditItemGeometry::createInRect;
        record.createByData = &EditItemGeometry::createByData;
        record.createActions = &GeometryActions::create;
        record.createMode = EditItemMeta::CreateOnFirstMove;
        record.icon = QChar(0xE60C);
        record.shortcutId = 49;
    }
    return &record;
}
