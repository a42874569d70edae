#pragma once

#include <QPointF>

class EditItem;
class QGraphicsSceneMouseEvent;
class TrigerGraphicEditManage;

// Alt with the left button on an annotation copies it: the copy is made at the first move with
// Alt still held, as a duplicate of the source's saved parameters under a new id, follows the
// pointer in whole units (on one axis with Shift) and records its move at the release. Letting
// go of Alt before the copy exists cancels it. Part of the edit manager's input.
class EditAltDragCopy
{
public:
    explicit EditAltDragCopy(TrigerGraphicEditManage* manage);

    void arm(EditItem* item, QPointF scenePos);
    // Alt let go: an armed copy is called off, a copy being dragged goes on.
    void cancelArmed();
    // True when the event belonged to the copy and was taken.
    bool move(QGraphicsSceneMouseEvent* event);
    bool release(QGraphicsSceneMouseEvent* event);
    void dropSource() { mSource = nullptr; }
    void reset();

    bool isArmed() const { return mArmed; }
    EditItem* copyLockItem() const { return mCopyLockItem; }

private:
    TrigerGraphicEditManage* mManage;
    EditItem* mCopy = nullptr;
    EditItem* mSource = nullptr;
    EditItem* mCopyLockItem = nullptr;
    QPointF mDragStart;
    double mMovedX = 0;
    double mMovedY = 0;
    bool mArmed = false;
};
