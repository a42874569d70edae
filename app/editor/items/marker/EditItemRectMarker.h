#pragma once

#include "editor/EditItemCustomShape.h"

// The highlight rectangle: a filled (rounded) rectangle that tints what lies below it.
class EditItemRectMarker : public EditItemCustomShape
{
public:
    EditItemRectMarker(QPointF scenePos, TrigerGraphicEditManage* manage);
    EditItemRectMarker(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
    ~EditItemRectMarker() override;

    void initParams() override;
    void saveParamsToConfig() override;
    void ctrlWheelEvent(QGraphicsSceneWheelEvent* event) override;
    QPen pen() const override;
    void preparePainter(QPainter* painter) override;

    int blendMode() const;
};
