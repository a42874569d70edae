#pragma once

#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariant>

class EditItem;
class TrigerGraphicEditManage;
struct EditItemMeta;

// The eraser's registry entry. New erasers follow the tool's path mode; saved ones keep the
// class their parameters describe, whatever the mode is now.
struct EraserKind
{
    static const QString kKindName;

    static EditItemMeta* meta();
    static EditItem* create(const QPointF& scenePos, TrigerGraphicEditManage* manage);
    static EditItem* createInRect(const QRectF& sceneRect, TrigerGraphicEditManage* manage);
    static EditItem* createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
    // True when a saved map holds a rectangle eraser; a map that says neither follows the mode.
    static bool isRectEraserMap(const QMap<QString, QVariant>& params);
};
