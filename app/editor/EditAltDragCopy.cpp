#include "editor/EditAltDragCopy.h"

#include "editor/EditItem.h"
#include "editor/EditItemMeta.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "utils/JuxCursor.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>

#include <cmath>

EditAltDragCopy::EditAltDragCopy(TrigerGraphicEditManage* manage) : mManage(manage) {}

void EditAltDragCopy::arm(EditItem* item, QPointF scenePos)
{
    mArmed = true;
    mSource = item;
    mCopyLockItem = item;
    mDragStart = scenePos;
    mMovedX = 0;
    mMovedY = 0;
    if (QGraphicsItem* graphics = item->asGraphicsItem()) {
        graphics->setCursor(JuxCursor::getJuxCursor(JuxCursor::DragCopy, 0));
    }
    mManage->setCursor(JuxCursor::getJuxCursor(JuxCursor::DragCopy, 0));
}

void EditAltDragCopy::cancelArmed()
{
    const bool hadCopy = mCopy != nullptr;
    reset();
    if (!hadCopy) {
        mManage->updateCursor();
    }
}

void EditAltDragCopy::reset()
{
    for (EditItem* item : {mCopyLockItem, mCopy}) {
        if (item && mManage->isManagedItem(item) && item->asGraphicsItem()) {
            item->asGraphicsItem()->unsetCursor();
        }
    }
    mArmed = false;
    mSource = nullptr;
    mCopyLockItem = nullptr;
    mCopy = nullptr;
    mDragStart = QPointF();
    mMovedX = 0;
    mMovedY = 0;
}

bool EditAltDragCopy::move(QGraphicsSceneMouseEvent* event)
{
    if (!mManage->isEditMode() || !event) {
        return false;
    }
    TrigerGraphicScene* scene = mManage->graphicScene();
    const bool alt = scene && scene->isAltPressed();
    if (mArmed && !alt) {
        EditItem* copy = mCopy;
        reset();
        mCopy = copy; // a copy being dragged goes on
        if (!copy) {
            mManage->updateCursor();
        }
    }
    if (mArmed) {
        mManage->setCursor(JuxCursor::getJuxCursor(JuxCursor::DragCopy, 0));
    } else if (!mCopy) {
        return false;
    }
    const bool left = event->buttons() & Qt::LeftButton;
    if (mSource && !mCopy && left && alt && mManage->isManagedItem(mSource)) {
        QMap<QString, QVariant> params = mSource->dumpSaveParams();
        const QString kind = params.value(EditItem::kEditTypeNameKey).toString();
        params.insert(EditItem::kItemIdKey, EditItem::newItemId(kind));
        EditItemMeta* meta = EditItemMeta::get(kind);
        if (meta && meta->createByData) {
            mCopy = meta->createByData(params, mManage);
            if (mCopy) {
                mManage->setupNewItem(mCopy);
                mCopy->onDuplicated();
                mManage->unredo()->commitAdd(mCopy);
                mSource = nullptr;
                mDragStart = event->scenePos();
                mMovedX = 0;
                mMovedY = 0;
            }
        }
    }
    if (mCopy && left) {
        if (!mManage->isManagedItem(mCopy) || !mCopy->asGraphicsItem()) {
            qWarning() << "[EditAltDragCopy::move] Drag copy item is unavailable";
            mCopy = nullptr;
            reset();
            event->accept();
            mManage->updateCursor();
            return true;
        }
        double dx = event->scenePos().x() - mDragStart.x();
        double dy = event->scenePos().y() - mDragStart.y();
        const bool shift = (scene && scene->isShiftPressed()) ||
                           (event->modifiers() & Qt::ShiftModifier);
        if (shift) {
            if (std::abs(dy) < std::abs(dx)) {
                dy = 0;
            } else {
                dx = 0;
            }
        }
        const double ix = std::floor(dx + 0.5);
        const double iy = std::floor(dy + 0.5);
        const int stepX = int(std::floor(ix - mMovedX + 0.5));
        const int stepY = int(std::floor(iy - mMovedY + 0.5));
        if (stepX != 0 || stepY != 0) {
            if (!mCopy->offsetBy(QPoint(stepX, stepY), false)) {
                QGraphicsItem* graphics = mCopy->asGraphicsItem();
                mCopy->setPosAndSyncParams(graphics->pos() + QPointF(stepX, stepY));
            }
            mMovedX += stepX;
            mMovedY += stepY;
        }
        mCopy->asGraphicsItem()->setCursor(JuxCursor::getJuxCursor(JuxCursor::DragCopy, 0));
    } else if (!mArmed) {
        return false;
    }
    event->accept();
    return true;
}

bool EditAltDragCopy::release(QGraphicsSceneMouseEvent* event)
{
    if (!mManage->isEditMode() || !event) {
        return false;
    }
    auto check = [this]() {
        if (mCopy && !mManage->isManagedItem(mCopy)) {
            qWarning() << "[EditAltDragCopy::release] Drag copy item is no longer managed";
            mCopy = nullptr;
        }
        if (mCopyLockItem && !mManage->isManagedItem(mCopyLockItem)) {
            qWarning() << "[EditAltDragCopy::release] Copy lock item is no longer managed";
            mCopyLockItem = nullptr;
        }
    };
    check();
    if (mCopy) {
        mManage->unredo()->commitEditChange(mCopy);
        check();
        reset();
    } else if (!mArmed) {
        return false;
    } else {
        reset();
    }
    event->accept();
    mManage->updateCursor();
    return true;
}
