#pragma once

#include "editor/EditItemCustomShape.h"

// The rectangle eraser: a filled (rounded) rectangle that paints the canvas background. Once it
// loses focus it stays put, unless "eraserReEditing" is on.
class EditItemRectEraser : public EditItemCustomShape
{
public:
    EditItemRectEraser(QPointF scenePos, TrigerGraphicEditManage* manage);
    EditItemRectEraser(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
    ~EditItemRectEraser() override;

    bool isEditable() const override;
    void initParams() override;
    void saveParamsToConfig() override;
    void preparePainter(QPainter* painter) override;
    QPen pen() const override;

protected:
    void focusOutEvent(QFocusEvent* event) override;
};
