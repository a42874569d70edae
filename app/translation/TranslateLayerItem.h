#pragma once

#include "translation/TranslateBlockList.h"

#include <QGraphicsItem>
#include <QList>
#include <QPointF>

#include <functional>

class QGraphicsSceneMouseEvent;
class TranslateBlockItem;

// The translated blocks over an image pin's picture, selectable by double-click or by a drag
// that starts on a block; a drag from a selected block is handed to the owner. Draws nothing of
// its own: the pin's picture already carries the translation.
class TranslateLayerItem : public QGraphicsItem
{
public:
    // True for events the pin handles itself; the layer then leaves them alone.
    using MouseEventFilter = std::function<bool(QGraphicsSceneMouseEvent*)>;
    using SelectionDragHandler = std::function<void()>;

    // `parent` is required: the layer covers its bounding rectangle.
    explicit TranslateLayerItem(QGraphicsItem* parent);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setBlocks(const TranslateBlockList& list);
    QString language() const { return mLanguage; }
    QString allText() const;
    QString selectedText() const;
    bool hasSelection() const;
    void selectAll();
    void clearSelection();
    QList<TranslateBlockItem*> blockItems() const { return mBlocks; }

    void setMouseEventFilter(MouseEventFilter filter) { mMouseEventFilter = std::move(filter); }
    void setSelectionDragHandler(SelectionDragHandler handler) { mSelectionDragHandler = std::move(handler); }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    bool filtered(QGraphicsSceneMouseEvent* event);
    TranslateBlockItem* blockAt(const QPointF& scenePos) const;
    void setAllSelected(bool selected);

    QList<TranslateBlockItem*> mBlocks;
    QString mLanguage;
    QPointF mPressPos;
    bool mPressed = false;
    bool mMoved = false;
    bool mPressedOnSelection = false;
    MouseEventFilter mMouseEventFilter;
    SelectionDragHandler mSelectionDragHandler;
};
