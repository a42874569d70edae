#pragma once

#include "editor/EditItem.h"
#include "editor/items/watermark/WatermarkLayerCache.h"
#include "editor/items/watermark/WatermarkTimeFormat.h"

#include <QBrush>
#include <QDateTime>
#include <QGraphicsItem>
#include <QMetaObject>
#include <QSize>

struct EditItemMeta;


// The one watermark of a canvas: a text tiled at an angle over the editing area, or placed once
// at an anchor. It is never drawn with the pointer nor selected; its parameters mirror the
// watermark settings, and its date parts show its creation time ("CreateAt").
class WatermarkItem : public EditItem, public QGraphicsItem
{
public:
    static const QString kKindName;
    static constexpr double kZValue = 65336.0;
    // A tile never grows beyond this many pixels a side, whatever a saved map asks for.
    static constexpr int kMaxTileSide = 4096;

    enum Position
    {
        Tile = 0,
        BottomRight = 1,
        BottomLeft = 2,
        TopRight = 3,
        TopLeft = 4,
        TopCenter = 5,
        BottomCenter = 6,
        Center = 7,
    };

    explicit WatermarkItem(TrigerGraphicEditManage* manage);
    WatermarkItem(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
    ~WatermarkItem() override;

    bool supportsAltDragCopy() const override { return false; }
    bool isCreating() const override { return false; }
    bool isEditable() const override { return false; }
    bool offsetBy(QPoint, bool) override { return false; }
    void applyParams(bool restoring, const QMap<QString, QVariant>& params) override;
    void initParams() override;
    void saveParamsToConfig() override;

    QRectF boundingRect() const override { return mBounds; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void refreshBrush();
    // The text as drawn, with its time parts expanded.
    QString displayText();
    QSize tileSize() const { return mTileSize; }
    const QBrush& tileBrush() const { return mBrush; }
    // Where the tile pattern starts and how far it reaches, for the current parameters.
    QRectF targetRect();
    const WatermarkLayerCache& layerCache() const { return mLayer; }

    // The canvas's watermark; with `create` a new one when the configured text is not empty.
    static WatermarkItem* getRelateItem(TrigerGraphicEditManage* manage, bool create);

    static EditItemMeta* meta();
    static EditItem* createWithoutPos(TrigerGraphicEditManage* manage);
    static EditItem* createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);

private:
    void setUpFixed();
    QString text() const;
    QColor textColor() const;
    double fontSize() const;
    double gap() const;
    double opacity() const;
    int position() const;
    bool outline() const;

    QBrush mBrush;
    QSize mTileSize;
    bool mBrushDirty = true;
    quint64 mBrushGeneration = 0;
    WatermarkLayerCache mLayer;
    QRectF mBounds;
    QMetaObject::Connection mAboutToChange;
    QMetaObject::Connection mChanged;
};
