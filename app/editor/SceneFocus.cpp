#include "editor/SceneFocus.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>

void SceneFocus::drop(QGraphicsScene* scene, Qt::FocusReason reason)
{
    if (!scene) {
        return;
    }
    scene->setFocusItem(nullptr, reason);
    if (!scene->isActive() && scene->focusItem()) {
        forgetPending(scene, reason);
    }
}

void SceneFocus::dropItem(QGraphicsItem* item, Qt::FocusReason reason)
{
    if (!item) {
        return;
    }
    item->clearFocus();
    QGraphicsScene* scene = item->scene();
    if (!scene || scene->isActive()) {
        return;
    }
    if (scene->focusItem() == item) {
        forgetPending(scene, reason);
    }
}

void SceneFocus::forgetPending(QGraphicsScene* scene, Qt::FocusReason reason)
{
    // The only way Qt lets go of that item: another takes its place and leaves the scene. Hidden,
    // it changes nothing the scene paints.
    QGraphicsRectItem standIn;
    standIn.setFlag(QGraphicsItem::ItemIsFocusable);
    standIn.setVisible(false);
    scene->addItem(&standIn);
    standIn.setFocus(reason);
    scene->removeItem(&standIn);
}
