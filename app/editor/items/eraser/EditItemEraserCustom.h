#pragma once

#include "editor/EditItemCustom.h"

// The free-hand eraser: a round-brush stroke that paints the canvas background.
class EditItemEraserCustom : public EditItemCustom
{
public:
    EditItemEraserCustom(QPointF scenePos, TrigerGraphicEditManage* manage);
    EditItemEraserCustom(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
    ~EditItemEraserCustom() override;

    void initParams() override;
    void saveParamsToConfig() override;
    QPen pen() const override;
    void preparePainter(QPainter* painter) override;
};
