#pragma once

#include "editor/EditItemCustomShape.h"

#include "editor/items/mosaic/MosaicBlurJob.h"

#include <QBrush>

// The mosaic rectangle: a filled (rounded) rectangle that shows the canvas below it
// pixelated, blurred or inpainted.
class EditItemRectMosaic : public EditItemCustomShape
{
public:
    EditItemRectMosaic(QPointF scenePos, TrigerGraphicEditManage* manage);
    EditItemRectMosaic(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
    ~EditItemRectMosaic() override;

    void initParams() override;
    void saveParamsToConfig() override;
    void refreshSource() override;
    void onBackgroundChanged() override { refreshSource(); }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QPen pen() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void preparePainter(QPainter* painter) override;
    void applyParams(bool restoring, const QMap<QString, QVariant>& params) override;

    void rebuildBrush();
    void smartErase();
    int mosaicMode() const;
    bool isErased() const { return mErased; }
    const QBrush& mosaicBrush() const { return mBrush; }
    // A large blur is being made; the brush is its draft until then.
    bool isBlurPending() const { return mBlurJob.isPending(); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void takeBlurredBrush(const QBrush& brush, bool settled);

    QBrush mBrush;
    MosaicBlurJob mBlurJob{[this](const QBrush& brush, bool settled) { takeBlurredBrush(brush, settled); }};
    bool mErased = false;
};
