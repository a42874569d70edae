#include "translation/TranslateBlockItem.h"

#include "translation/TranslateLayerItem.h"

#include <QCursor>
#include <QPainter>

TranslateBlockItem::TranslateBlockItem(const TranslateBlock& block, TranslateLayerItem* parent)
    : QGraphicsItem(parent)
    , mText(block.text)
    , mSourceText(block.srcText)
{
    mOutline.moveTo(block.pt0);
    mOutline.lineTo(block.pt1);
    mOutline.lineTo(block.pt2);
    mOutline.lineTo(block.pt3);
    mOutline.lineTo(block.pt0);
    mBounds = mOutline.boundingRect();
    setCursor(Qt::IBeamCursor);
}

void TranslateBlockItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    if (mSelected) {
        painter->fillPath(mOutline, QColor(51, 153, 255, 127));
    }
}

void TranslateBlockItem::setBlockSelected(bool selected)
{
    if (mSelected != selected) {
        mSelected = selected;
        update();
    }
}
