#pragma once

#include "translation/TranslateBlock.h"

#include <QGraphicsItem>
#include <QPainterPath>

class TranslateLayerItem;

// One translated block over an image pin: its outline, drawn only while selected.
class TranslateBlockItem : public QGraphicsItem
{
public:
    TranslateBlockItem(const TranslateBlock& block, TranslateLayerItem* parent);

    QRectF boundingRect() const override { return mBounds; }
    QPainterPath shape() const override { return mOutline; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setBlockSelected(bool selected);
    bool isBlockSelected() const { return mSelected; }
    QString text() const { return mText; }
    QString sourceText() const { return mSourceText; }
    bool containsScenePoint(const QPointF& point) const { return mOutline.contains(point); }

private:
    QPainterPath mOutline;
    QRectF mBounds;
    QString mText;
    QString mSourceText;
    bool mSelected = false;
};
