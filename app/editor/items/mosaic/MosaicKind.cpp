#include "editor/items/mosaic/MosaicKind.h"

#include "editor/EditItemMeta.h"
#include "editor/SavedItemForm.h"
#include "editor/items/mosaic/EditItemMosaicCustom.h"
#include "editor/items/mosaic/EditItemRectMosaic.h"
#include "editor/items/mosaic/MarkMosaicConfig.h"
#include "editor/items/mosaic/MosaicActions.h"

const QString MosaicKind::kKindName = QStringLiteral("Mosaic");

EditItem* MosaicKind::create(const QPointF& scenePos, TrigerGraphicEditManage* manage)
{
    if (MarkMosaicConfig::instance().pathMode == MarkMosaicConfig::Rectangle) {
        auto* item = new EditItemRectMosaic(scenePos, manage);
        item->initParams();
        return item;
    }
    return new EditItemMosaicCustom(scenePos, manage);
}

EditItem* MosaicKind::createInRect(const QRectF& sceneRect, TrigerGraphicEditManage* manage)
{
    if (MarkMosaicConfig::instance().pathMode != MarkMosaicConfig::Rectangle) {
        return nullptr;
    }
    auto* item = new EditItemRectMosaic(sceneRect.topLeft(), manage);
    item->initParams();
    item->simulateDragTo(sceneRect.bottomRight());
    return item;
}

EditItem* MosaicKind::createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
{
    const bool toolRect = MarkMosaicConfig::instance().pathMode == MarkMosaicConfig::Rectangle;
    if (SavedItemForm::isRectangle(params, toolRect)) {
        return new EditItemRectMosaic(params, manage);
    }
    return new EditItemMosaicCustom(params, manage);
}

EditItemMeta* MosaicKind::meta()
{
    static EditItemMeta record;
    if (record.name.isEmpty()) {
        record.name = kKindName;
        record.title = QT_TRANSLATE_NOOP("QObject", "Mosaic");
        record.icon = QChar(0xE60F);
        record.create = &MosaicKind::create;
        record.createInRect = &MosaicKind::createInRect;
        record.createByData = &MosaicKind::createByData;
        record.createActions = &MosaicActions::create;
        record.createMode = EditItemMeta::CreateOnFirstMove;
        record.shortcutId = 53;
        record.unavailableWhileRecording = true;
    }
    return &record;
}
