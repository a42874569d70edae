#pragma once

#include "editor/EditItemCustom.h"

#include "editor/items/automosaic/AutoMosaicCoverFloor.h"

#include <QBrush>

struct MosaicSource;

// One region of the auto mosaic along a detected object's outline, filled with the canvas below
// it pixelated or blurred. Made and placed by the auto mosaic item only.
class EditItemPathAutoMosaic : public EditItemCustom
{
public:
    EditItemPathAutoMosaic(QPointF scenePos, TrigerGraphicEditManage* manage);

    void initParams() override;
    void saveParamsToConfig() override;
    void refreshSource() override;
    void onBackgroundChanged() override { refreshSource(); }
    void applyParams(bool restoring, const QMap<QString, QVariant>& params) override;
    QPen pen() const override;
    void preparePainter(QPainter* painter) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setOutline(const QPainterPath& outline);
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
