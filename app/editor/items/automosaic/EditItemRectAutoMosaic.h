#pragma once

#include "editor/EditItemCustomShape.h"

#include <QBrush>

// One rectangular region of the auto mosaic, filled with the canvas below it pixelated or
// blurred. Made and placed by the auto mosaic item only; never interactive, never saved alone.
class EditItemRectAutoMosaic : public EditItemCustomShape
{
public:
    EditItemRectAutoMosaic(QPointF scenePos, TrigerGraphicEditManage* manage);

    void initParams() override;
    void saveParamsToConfig() override;
    void refreshSource() override;
    void onBackgroundChanged() override { refreshSource(); }
    QPen pen() const override;

    void refreshMosaicBrush();
    const QBrush& mosaicBrush() const { return mBrush; }

private:
    QBrush mBrush;
};
