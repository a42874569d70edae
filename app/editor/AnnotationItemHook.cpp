#include "editor/AnnotationItemHook.h"

#include <QGraphicsItem>

AnnotationItemHook::~AnnotationItemHook() = default;

AnnotationItemHook* AnnotationItemHook::fromItem(QGraphicsItem* item)
{
    return item ? dynamic_cast<AnnotationItemHook*>(item) : nullptr;
}
