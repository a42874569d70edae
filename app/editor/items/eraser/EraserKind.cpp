#include "editor/items/eraser/EraserKind.h"

#include "editor/EditItemMeta.h"
#include "editor/items/eraser/EditItemEraserCustom.h"
#include "editor/items/eraser/EditItemRectEraser.h"
#include "editor/items/eraser/EraserActions.h"
#include "editor/items/eraser/MarkEraserConfig.h"

const QString EraserKind::kKindName = QStringLiteral("Eraser");

EditItem* EraserKind::create(const QPointF& scenePos, TrigerGraphicEditManage* manage)
{
    if (MarkEraserConfig::instance().pathMode == MarkEraserConfig::Rectangle) {
        return new EditItemRectEraser(scenePos, manage);
    }
    return new EditItemEraserCustom(scenePos, manage);
}

EditItem* EraserKind::createInRect(const QRectF& sceneRect, TrigerGraphicEditManage* manage)
{
    if (MarkEraserConfig::instance().pathMode != MarkEraserConfig::Rectangle) {
        return nullptr;
    }
    auto* item = new EditItemRectEraser(sceneRect.topLeft(), manage);
    item->simulateDragTo(sceneRect.bottomRight());
    return item;
}

bool EraserKind::isRectEraserMap(const QMap<QString, QVariant>& params)
{
    if (params.contains(QStringLiteral("SelectionRect"))) {
        return true;
    }
    if (params.contains(QStringLiteral("Path")) || params.contains(QStringLiteral("StartPt"))) {
        return false;
    }
    return MarkEraserConfig::instance().pathMode == MarkEraserConfig::Rectangle;
}

EditItem* EraserKind::createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
{
    if (isRectEraserMap(params)) {
        return new EditItemRectEraser(params, manage);
    }
    return new EditItemEraserCustom(params, manage);
}

EditItemMeta* EraserKind::meta()
{
    static EditItemMeta record;
    if (record.name.isEmpty()) {
        record.name = kKindName;
        record.title = QT_TRANSLATE_NOOP("QObject", "Eraser");
        record.create = &EraserKind::create;
        record.createInRect = &EraserKind::createInRect;
        record.createByData = &EraserKind::createByData;
        record.createActions = &EraserActions::create;
        record.createMode = EditItemMeta::CreateOnFirstMove;
        record.icon = QChar(0xE608);
        record.shortcutId = 55;
    }
    return &record;
}
