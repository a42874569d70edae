#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

class EditItem;
struct EditItemMeta;
class TrigerGraphicEditManage;

// The auto mosaic's record: its option set creates the one item of a canvas; saved items come
// back from their maps.
namespace AutoMosaicKind {

EditItem* createWithoutPos(TrigerGraphicEditManage* manage);
EditItem* createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
EditItemMeta* meta();

} // namespace AutoMosaicKind
