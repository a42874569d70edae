#pragma once

#include "editor/EditItemCustom.h"

#include "editor/items/mosaic/MosaicBlurJob.h"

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
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void preparePainter(QPainter* painter) override;
    void applyParams(bool restoring, const QMap<QString, QVariant>& params) override;

    void rebuildBrush();
    void smartErase();
    int mosaicMode() const;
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
    // An inpainted result is shown; it stays until the stroke or its mode changes.
    bool mErased = false;
};
