#pragma once

#include "platform/kits/JuxOcrTextBlock.h"

#include <QGraphicsItem>
#include <QList>
#include <QVector>

class OcrTextLineItem;

// One recognised block over an image: its line items in rows, the block's part of a selection
// and its selected text in a layout. Paints nothing itself.
class OcrTextBlockItem : public QGraphicsItem
{
public:
    OcrTextBlockItem(const JuxOcr::TextBlock& block, QGraphicsItem* parent);

    QRectF boundingRect() const override { return mRect; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    OcrTextLineItem* lineAt(const QPointF& scenePos, bool* onSelection = nullptr) const;
    void selectRange(const QPointF& fromScene, const QPointF& toScene);
    void selectAll();
    void selectLine(OcrTextLineItem* line);
    void clearSelection();
    bool hasSelection() const { return mSelected; }
    QString selectedText(int layout) const;
    const QList<OcrTextLineItem*>& lines() const { return mLines; }

private:
    QRectF mRect;
    JuxOcr::TextBlock mBlock;
    QList<OcrTextLineItem*> mLines;
    QVector<QList<OcrTextLineItem*>> mRows;
    bool mSelected = false;
};
