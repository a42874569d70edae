#pragma once

class QGraphicsItem;

// What the scene and view need of an annotation item. The annotation item base implements it;
// until it exists no item is an annotation.
class AnnotationItemHook
{
public:
    virtual ~AnnotationItemHook();
    // Alt-drag makes a copy of the item (not for free-hand strokes).
    virtual bool supportsAltDragCopy() const = 0;

    static AnnotationItemHook* fromItem(QGraphicsItem* item);
};
