#pragma once

#include "editor/EditItemCustomShape.h"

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
    void preparePainter(QPainter* painter) override;
    void applyParams(bool restoring, const QMap<QString, QVariant>& params) override;

    void rebuildBrush();
    void smartErase();
    int mosaicMode() const;
    bool isErased() const { return mErased; }
    const QBrush& mosaicBrush() const { return mBrush; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QBrush mBrush;
    bool mErased = false;
};
