#include "translation/TranslateLayerItem.h"

#include "translation/TranslateBlockItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QStringList>

namespace {

// A rubber band shorter than this selects nothing, so a shaky click is not a selection.
constexpr qreal kMinimumBandLength = 32.0;

} // namespace

TranslateLayerItem::TranslateLayerItem(QGraphicsItem* parent)
    : QGraphicsItem(parent)
{
    setFlag(QGraphicsItem::ItemHasNoContents);
}

QRectF TranslateLayerItem::boundingRect() const
{
    const QRectF parentBounds = parentItem() ? parentItem()->boundingRect() : QRectF();
    return QRectF(0, 0, parentBounds.width(), parentBounds.height());
}

void TranslateLayerItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter);
    Q_UNUSED(option);
    Q_UNUSED(widget);
}

void TranslateLayerItem::setBlocks(const TranslateBlockList& list)
{
    mLanguage = list.lang;
    qDeleteAll(mBlocks);
    mBlocks.clear();
    for (const TranslateBlock& block : list.blocks) {
        mBlocks << new TranslateBlockItem(block, this);
    }
}

QString TranslateLayerItem::allText() const
{
    QStringList texts;
    for (const TranslateBlockItem* block : mBlocks) {
        texts << block->text();
    }
    return texts.join(QLatin1Char('\n'));
}

QString TranslateLayerItem::selectedText() const
{
    QStringList texts;
    for (const TranslateBlockItem* block : mBlocks) {
        if (block->isBlockSelected()) {
            texts << block->text();
        }
    }
    return texts.join(QLatin1Char('\n'));
}

bool TranslateLayerItem::hasSelection() const
{
    for (const TranslateBlockItem* block : mBlocks) {
        if (block->isBlockSelected()) {
            return true;
        }
    }
    return false;
}

void TranslateLayerItem::selectAll()
{
    setAllSelected(true);
}

void TranslateLayerItem::clearSelection()
{
    setAllSelected(false);
}

void TranslateLayerItem::setAllSelected(bool selected)
{
    for (TranslateBlockItem* block : mBlocks) {
        block->setBlockSelected(selected);
    }
}

bool TranslateLayerItem::filtered(QGraphicsSceneMouseEvent* event)
{
    if (mMouseEventFilter && mMouseEventFilter(event)) {
        event->ignore();
        return true;
    }
    return false;
}

TranslateBlockItem* TranslateLayerItem::blockAt(const QPointF& scenePos) const
{
    for (TranslateBlockItem* block : mBlocks) {
        if (block->containsScenePoint(scenePos)) {
            return block;
        }
    }
    return nullptr;
}

void TranslateLayerItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (filtered(event)) {
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    mMoved = false;
    mPressedOnSelection = false;
    if (TranslateBlockItem* block = blockAt(event->scenePos())) {
        event->accept();
        mPressed = true;
        if (block->isBlockSelected()) {
            mPressedOnSelection = true;
        } else {
            mPressPos = event->scenePos();
        }
        return;
    }
    clearSelection();
    event->ignore();
}

void TranslateLayerItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (filtered(event)) {
        return;
    }
    if (event->buttons() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    mMoved = true;
    if (mPressedOnSelection) {
        if (mSelectionDragHandler) {
            mSelectionDragHandler();
        }
        return;
    }
    if (!mPressed) {
        event->ignore();
        return;
    }
    const QPointF pos = event->scenePos();
    QRectF band;
    if (QLineF(mPressPos, pos).length() >= kMinimumBandLength) {
        band = QRectF(mPressPos, pos).normalized();
    }
    for (TranslateBlockItem* block : mBlocks) {
        block->setBlockSelected(!band.isEmpty() && band.intersects(block->boundingRect()));
    }
    event->accept();
}

void TranslateLayerItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (filtered(event)) {
        return;
    }
    if (event->button() != Qt::LeftButton || !mPressed) {
        event->ignore();
        return;
    }
    mPressed = false;
    if (!mMoved) {
        clearSelection();
    }
    mMoved = false;
    event->accept();
}

void TranslateLayerItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (filtered(event)) {
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (TranslateBlockItem* block = blockAt(event->scenePos())) {
        block->setBlockSelected(true);
        mMoved = true;
        event->accept();
        return;
    }
    event->ignore();
}
