#pragma once

#include "editor/EditItemCustom.h"

struct EditItemMeta;

// The pencil: a free-hand stroke with the user's colour, width and line style.
class EditItemPencil : public EditItemCustom
{
public:
    static const QString kKindName;

    EditItemPencil(const QPointF& start, TrigerGraphicEditManage* manage);
    EditItemPencil(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
    ~EditItemPencil() override;

    void initParams() override;
    void saveParamsToConfig() override;
    void ctrlWheelEvent(QGraphicsSceneWheelEvent* event) override;

    // The pen a new stroke takes from the defaults.
    static QPen startingPen();

    static EditItemMeta* meta();
    static EditItem* create(const QPointF& scenePos, TrigerGraphicEditManage* manage);
    static EditItem* createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
};
