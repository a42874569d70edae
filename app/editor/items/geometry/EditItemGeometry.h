#pragma once

#include "editor/EditItemCustomShape.h"

struct EditItemMeta;

// The geometry kind: rectangles, rounded rectangles, ellipses, sectors and rings, stroked or
// filled, drawn from the tool defaults of MarkGeometryConfig.
class EditItemGeometry : public EditItemCustomShape
{
public:
    static const QString kKindName;

    EditItemGeometry(QPointF scenePos, TrigerGraphicEditManage* manage);
    EditItemGeometry(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
    ~EditItemGeometry() override;

    void initParams() override;
    void saveParamsToConfig() override;
    void ctrlWheelEvent(QGraphicsSceneWheelEvent* event) override;
    // A corner drag shows its radius live on the bar's corner-radius control.
    void onRoundRadiusChanged(double radius) override;

    static EditItemMeta* meta();
    static EditItem* create(const QPointF& scenePos, TrigerGraphicEditManage* manage);
    static EditItem* createInRect(const QRectF& sceneRect, TrigerGraphicEditManage* manage);
    static EditItem* createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
};
