#pragma once

#include "editor/EditItemCustomShape.h"

struct EditItemMeta;

// One spotlight area: a rectangle, rounded rectangle or ellipse that the canvas's darkening
// leaves out. It paints only its handles; the canvas's HighLightMaskItem paints the rest and
// follows every change of an area.
class EditItemHighLight : public EditItemCustomShape
{
public:
    static const QString kKindName;

    EditItemHighLight(QPointF scenePos, TrigerGraphicEditManage* manage);
    EditItemHighLight(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
    ~EditItemHighLight() override;

    void applyParams(bool restoring, const QMap<QString, QVariant>& params) override;
    void onSelected() override;
    void initParams() override;
    void saveParamsToConfig() override;
    bool offsetBy(QPoint offset, bool resize) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void ctrlWheelEvent(QGraphicsSceneWheelEvent* event) override;
    void shiftWheelEvent(QGraphicsSceneWheelEvent* event) override;
    void altWheelEvent(QGraphicsSceneWheelEvent* event) override;
    void aboutToRemove() override;

    static EditItemMeta* meta();
    static EditItem* create(const QPointF& scenePos, TrigerGraphicEditManage* manage);
    static EditItem* createInRect(const QRectF& sceneRect, TrigerGraphicEditManage* manage);
    static EditItem* createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void refreshMask();
};
