#pragma once

#include "editor/EditItemCustom.h"

#include <QBrush>

// The free-hand mosaic: a stroke that shows the canvas below it pixelated, blurred or inpainted.
class EditItemMosaicCustom : public EditItemCustom
{
public:
    EditItemMosaicCustom(QPointF scenePos, TrigerGraphicEditManage* manage);
    EditItemMosaicCustom(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
    ~EditItemMosaicCustom() override;

    void initParams() override;
    void saveParamsToConfig() override;
    void refreshSource() override;
    void onBackgroundChanged() override { refreshSource(); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QPen pen() const override;
    void preparePainter(QPainter* painter) override;
    void applyParams(bool restoring, const QMap<QString, QVariant>& params) override;

    void rebuildBrush();
    void smartErase();
    int mosaicMode() const;
    const QBrush& mosaicBrush() const { return mBrush; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QBrush mBrush;
    // An inpainted result is shown; it stays until the stroke or its mode changes.
    bool mErased = false;
};
