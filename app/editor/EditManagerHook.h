#pragma once

class QGraphicsItem;

// What the scene needs of the edit manager of its canvas, which is one graphics item that all
// annotations hang below. The manager implements it; until it exists no item does, and the
// scene behaves as for a canvas without annotations.
class EditManagerHook
{
public:
    virtual ~EditManagerHook();
    // Tab pressed while something below the manager has focus (not for auto-repeats).
    virtual void handleTabKey() = 0;

    static EditManagerHook* fromItem(QGraphicsItem* item);
    // The manager when the item's top-level item is one.
    static EditManagerHook* managerOf(QGraphicsItem* item);
};
