#pragma once

#include "editor/items/line/EditItemLine.h"

// The highlighter stroke: a straight segment that tints what lies below it.
class EditItemMarker : public EditItemLine
{
public:
    EditItemMarker(QPointF scenePos, TrigerGraphicEditManage* manage);
    EditItemMarker(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
    ~EditItemMarker() override;

    void initParams() override;
    void saveParamsToConfig() override;
    QPen pen() const override;
    void preparePainter(QPainter* painter) override;
    // Shift snaps in any-angle mode and frees the angle in eight-direction mode.
    bool shiftSnapEnabled(bool shiftHeld) const override;

    int blendMode() const;

private:
    void initMarker();
};
