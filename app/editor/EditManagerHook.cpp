#include "editor/EditManagerHook.h"

#include <QGraphicsItem>

EditManagerHook::~EditManagerHook() = default;

EditManagerHook* EditManagerHook::fromItem(QGraphicsItem* item)
{
    return item ? dynamic_cast<EditManagerHook*>(item) : nullptr;
}

EditManagerHook* EditManagerHook::managerOf(QGraphicsItem* item)
{
    return item ? fromItem(item->topLevelItem()) : nullptr;
}
