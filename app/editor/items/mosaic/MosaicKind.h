#pragma once

#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariant>

class EditItem;
class TrigerGraphicEditManage;
struct EditItemMeta;

// The mosaic's registry entry. New items follow the tool's path mode; saved ones keep the class
// their map describes.
struct MosaicKind
{
    static const QString kKindName;

    static EditItemMeta* meta();
    static EditItem* create(const QPointF& scenePos, TrigerGraphicEditManage* manage);
    static EditItem* createInRect(const QRectF& sceneRect, TrigerGraphicEditManage* manage);
    static EditItem* createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
};
