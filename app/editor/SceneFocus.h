#pragma once

#include <Qt>

class QGraphicsItem;
class QGraphicsScene;

// Takes the keyboard focus from a canvas's marks whether or not the canvas's window is active.
// An inactive scene keeps the item it is to give the focus to once its window activates, and
// Qt's clearFocus() and setFocusItem(nullptr) leave that item named: a mark finished or a tool
// switched before the window activated stayed the focus item and took the next drag.
class SceneFocus
{
public:
    // No item of the scene keeps the focus.
    static void drop(QGraphicsScene* scene, Qt::FocusReason reason = Qt::OtherFocusReason);
    // The item no longer keeps the focus.
    static void dropItem(QGraphicsItem* item, Qt::FocusReason reason = Qt::OtherFocusReason);

private:
    static void forgetPending(QGraphicsScene* scene, Qt::FocusReason reason);
};
