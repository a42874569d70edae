#include "editor/items/marker/MarkerKind.h"

#include "editor/EditItemMeta.h"
#include "editor/SavedItemForm.h"
#include "editor/items/marker/EditItemMarker.h"
#include "editor/items/marker/EditItemRectMarker.h"
#include "editor/items/marker/MarkMarkerConfig.h"
#include "editor/items/marker/MarkerActions.h"

const QString MarkerKind::kKindName = QStringLiteral("Marker");

EditItem* MarkerKind::create(const QPointF& scenePos, TrigerGraphicEditManage* manage)
{
    if (MarkMarkerConfig::instance().pathMode == MarkMarkerConfig::Rectangle) {
        auto* item = new EditItemRectMarker(scenePos, manage);
        item->initParams();
        return item;
    }
    return new EditItemMarker(scenePos, manage);
}

EditItem* MarkerKind::createInRect(const QRectF& sceneRect, TrigerGraphicEditManage* manage)
{
    if (MarkMarkerConfig::instance().pathMode != MarkMarkerConfig::Rectangle) {
        return nullptr;
    }
    auto* item = new EditItemRectMarker(sceneRect.topLeft(), manage);
    item->initParams();
    item->simulateDragTo(sceneRect.bottomRight());
    return item;
}

EditItem* MarkerKind::createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
{
    const bool toolRect = MarkMarkerConfig::instance().pathMode == MarkMarkerConfig::Rectangle;
    if (SavedItemForm::isRectangle(params, toolRect)) {
        return new EditItemRectMarker(params, manage);
    }
    return new EditItemMarker(params, manage);
}

EditItemMeta* MarkerKind::meta()
{
    static EditItemMeta record;
    if (record.name.isEmpty()) {
        record.name = kKindName;
        record.title = QT_TRANSLATE_NOOP("QObject", "Highlighter");
        record.icon = QChar(0xE612);
        record.create = &MarkerKind::create;
        record.createInRect = &MarkerKind::createInRect;
        record.createByData = &MarkerKind::createByData;
        record.createActions = &MarkerActions::create;
        record.createMode = EditItemMeta::CreateOnFirstMove;
        record.shortcutId = 52;
        record.unavailableWhileRecording = true;
    }
    return &record;
}
