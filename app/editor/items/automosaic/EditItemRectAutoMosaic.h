#pragma once

#include "editor/EditItemCustomShape.h"

#include "editor/items/automosaic/AutoMosaicCoverFloor.h"

#include <QBrush>

struct MosaicSource;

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
    void preparePainter(QPainter* painter) override;

    // The region's look from the tool defaults, its brush not yet made.
    void takeDefaults();
    // From the canvas below, or from `source` when it holds the region.
    void refreshMosaicBrush(const MosaicSource* source = nullptr);
    QRectF brushRect() const;
    // The least strength that keeps the object below hidden; the brush follows at its next render.
    void setCoverFloor(const AutoMosaicCoverFloor& floor) { mFloor = floor; }
    const AutoMosaicCoverFloor& coverFloor() const { return mFloor; }
    const QBrush& mosaicBrush() const { return mBrush; }

private:
    QBrush mBrush;
    AutoMosaicCoverFloor mFloor;
};
