#include "editor/items/automosaic/AutoMosaicKind.h"

#include "editor/EditItemMeta.h"
#include "editor/items/automosaic/AutoMosaicActions.h"
#include "editor/items/automosaic/EditItemAutoMosaic.h"

namespace AutoMosaicKind {

EditItem* createWithoutPos(TrigerGraphicEditManage* manage)
{
    return new EditItemAutoMosaic(manage);
}

EditItem* createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
{
    return new EditItemAutoMosaic(params, manage);
}

EditItemMeta* meta()
{
    static EditItemMeta record;
    if (record.name.isEmpty()) {
        record.name = EditItemAutoMosaic::kKindName;
        record.title = QT_TRANSLATE_NOOP("QObject", "Auto Mosaic");
        record.icon = QChar(0xE6A3);
        record.createWithoutPos = &AutoMosaicKind::createWithoutPos;
        record.createByData = &AutoMosaicKind::createByData;
        record.createActions = &AutoMosaicActions::create;
        record.createMode = EditItemMeta::CreateNever;
        record.shortcutId = 83;
        record.unavailableWhileRecording = true;
    }
    return &record;
}

} // namespace AutoMosaicKind
