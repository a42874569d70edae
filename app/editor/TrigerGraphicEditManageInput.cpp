// TrigerGraphicEditManage: the input (the scene it hangs in, the mouse, keys and wheel it passes
// on to the focused annotation or turns into a new one).
#include "editor/TrigerGraphicEditManage.h"

#include "base/GlobalSettings.h"
#include "editor/EditActions.h"
#include "editor/EditAltDragCopy.h"
#include "editor/EditItem.h"
#include "editor/EditItemMeta.h"
#include "editor/SceneFocus.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/TrigerGraphicView.h"
#include "keymouse/KeyMouseHelpers.h"
#include "utils/JuxCursor.h"

#include <QDateTime>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QWheelEvent>

QPointF TrigerGraphicEditManage::clampToEditLimit(QPointF p) const
{
    const QRectF& r = mEditLimitRect;
    if (!(r.width() > 0 && r.height() > 0)) {
        return p;
    }
    return QPointF(qMax(r.left(), qMin(r.left() + r.width(), p.x())),
                   qMax(r.top(), qMin(r.top() + r.height(), p.y())));
}

QVariant TrigerGraphicEditManage::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged) {
        attachToScene();
    }
    return QGraphicsItem::itemChange(change, value);
}

void TrigerGraphicEditManage::attachToScene()
{
    TrigerGraphicScene* old = mAttachedScene.data();
    if (mDestroying) {
        if (old) {
            disconnect(old, nullptr, this, nullptr);
        }
        mAttachedScene = nullptr;
        return;
    }
    auto* s = qobject_cast<TrigerGraphicScene*>(scene());
    if (s == old) {
        return;
    }
    if (old) {
        disconnect(old, nullptr, this, nullptr);
    }
    mAttachedScene = s;
    if (!s) {
        return;
    }
    setZValue(s->nextTopZValue());
    connect(s, &TrigerGraphicScene::sigFocusItemChanged, this, &TrigerGraphicEditManage::onFocusItemChanged,
            Qt::UniqueConnection);
    connect(s, &TrigerGraphicScene::sigSceneMouseUpdate, this, &TrigerGraphicEditManage::onSceneMouseUpdate);
    connect(s, &TrigerGraphicScene::sigSceneMousePress, this, &TrigerGraphicEditManage::onSceneMousePress);
}

void TrigerGraphicEditManage::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    updateCursor();
}

void TrigerGraphicEditManage::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    EditItem* item = focusedEditItem();
    if (mAltDrag->isArmed() && mAltDrag->copyLockItem() && mAltDrag->copyLockItem() == item) {
        setCursor(JuxCursor::getJuxCursor(JuxCursor::DragCopy, 0));
        event->accept();
        return;
    }
    if (item) {
        item->hoverMoveEvent(event);
    }
}

void TrigerGraphicEditManage::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!mCurrentMeta) {
        event->ignore();
        return;
    }
    EditItem* item = focusedEditItem();
    const bool alt = !mDestroying && mAttachedScene && mAttachedScene->isAltPressed();
    if (event->button() == Qt::LeftButton && alt && scene()) {
        for (QGraphicsItem* hit = scene()->itemAt(event->scenePos(), QTransform()); hit; hit = hit->parentItem()) {
            if (auto* annotation = dynamic_cast<EditItem*>(hit)) {
                item = annotation;
                break;
            }
        }
    }
    if (!item) {
        if ((event->buttons() & Qt::LeftButton) && event->button() == Qt::LeftButton &&
            mCurrentMeta->createMode == EditItemMeta::CreateOnPress) {
            createNewEditItem(event->pos());
        } else if (event->button() == Qt::RightButton && mQuickMarkRectProvider &&
                   GlobalSettings::instance().mark.quicklySetMarkRect == 1) {
            auto* view = qobject_cast<TrigerGraphicView*>(mView);
            const bool hadFocus = view && view->pressHadEditItemFocus();
            const QRectF r = hadFocus ? QRectF() : mQuickMarkRectProvider(event->scenePos());
            if (!r.isEmpty() && mCurrentMeta->createInRect) {
                if (EditItem* made = mCurrentMeta->createInRect(r, this)) {
                    setupNewItem(made);
                }
            }
        }
        if (event->button() == Qt::MiddleButton) {
            event->ignore();
        }
        return;
    }
    if (event->button() == Qt::LeftButton && alt && !item->isCreating() && item->supportsAltDragCopy()) {
        mAltDrag->arm(item, event->scenePos());
        event->accept();
        return;
    }
    item->updateViewScale();
    item->mousePressEvent(event);
    if (item->isCreating()) {
        event->accept();
    }
}

void TrigerGraphicEditManage::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!mCurrentMeta) {
        event->ignore();
        return;
    }
    if (mAltDrag->move(event)) {
        return;
    }
    EditItem* item = focusedEditItem();
    if (!item) {
        if (!(event->buttons() & Qt::LeftButton) || mCurrentMeta->createMode != EditItemMeta::CreateOnFirstMove) {
            return;
        }
        createNewEditItem(event->lastPos());
        item = focusedEditItem();
        if (!item) {
            return;
        }
    }
    QGraphicsItem* graphics = item->asGraphicsItem();
    if ((event->buttons() & Qt::LeftButton) && graphics && !(item->itemFlags() & EditItem::NoDragRepaint) &&
        scene()) {
        scene()->update(graphics->mapRectToScene(graphics->boundingRect()));
    }
    if (item->isCreating()) {
        event->setScenePos(clampToEditLimit(event->scenePos()));
        event->setPos(clampToEditLimit(event->pos()));
    }
    item->mouseMoveEvent(event);
}

void TrigerGraphicEditManage::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!mCurrentMeta) {
        event->ignore();
        return;
    }
    if (mAltDrag->release(event)) {
        return;
    }
    mAltDrag->dropSource();
    EditItem* item = focusedEditItem();
    if (!item) {
        return;
    }
    if (item->isCreating()) {
        event->setScenePos(clampToEditLimit(event->scenePos()));
        event->setPos(clampToEditLimit(event->pos()));
    }
    item->mouseReleaseEvent(event);
    updateCursor();
}

void TrigerGraphicEditManage::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    event->ignore();
    if (!mCurrentMeta) {
        return;
    }
    if (!mLastCreatedItemId.isEmpty()) {
        EditItem* last = findItemById(mLastCreatedItemId);
        if (last && QDateTime::currentMSecsSinceEpoch() - last->creationTime() <
                        QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
            last->deleteSelf();
            return;
        }
    }
    if (EditItem* item = focusedEditItem()) {
        item->mouseDoubleClickEvent(event);
    }
}

void TrigerGraphicEditManage::keyPressEvent(QKeyEvent* event)
{
    EditItem* item = focusedEditItem();
    QPoint delta;
    if (event->key() == Qt::Key_Tab && !event->isAutoRepeat() && currentEditTypeName() == QLatin1String("Geometry")) {
        handleTabKey();
        event->accept();
    } else if (event->key() == Qt::Key_Escape) {
        if (scene() && scene()->focusItem()) {
            SceneFocus::drop(scene(), Qt::OtherFocusReason);
            event->accept();
        } else {
            event->ignore();
        }
    } else if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        if (item) {
            item->deleteSelf();
            event->accept();
        } else {
            event->ignore();
        }
    } else if (ArrowKeyToDelta(event->key(), delta)) {
        if (item && item->offsetBy(delta, event->modifiers() & Qt::ShiftModifier)) {
            event->accept();
        } else {
            event->ignore();
        }
    } else {
        event->ignore();
    }
}

void TrigerGraphicEditManage::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Alt && mAltDrag->isArmed()) {
        mAltDrag->cancelArmed();
        event->accept();
        return;
    }
    event->ignore();
}

void TrigerGraphicEditManage::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    if (!mCurrentMeta) {
        event->ignore();
        return;
    }
    if (GlobalSettings::instance().mark.disableMouseWheelAdjustTool) {
        event->ignore();
        return;
    }
    EditItem* item = focusedEditItem();
    bool handled = false;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (item && (modifiers & Qt::ControlModifier)) {
        event->accept();
        item->ctrlWheelEvent(event);
        handled = event->isAccepted();
    }
    if (!handled && item && (modifiers & Qt::ShiftModifier)) {
        event->accept();
        item->shiftWheelEvent(event);
        handled = event->isAccepted();
    }
    if (!handled && item && (modifiers & Qt::AltModifier)) {
        event->accept();
        item->altWheelEvent(event);
        handled = event->isAccepted();
    }
    if (!handled) {
        const QPoint d(event->delta(), event->delta());
        QWheelEvent wheel(event->pos(), event->screenPos(), d, d, event->buttons(), modifiers, Qt::NoScrollPhase,
                          false);
        emit sigWheelEvent(&wheel);
    }
    updateCursor();
}

void TrigerGraphicEditManage::onSceneMouseUpdate(QPointF newPt, QPointF oldPt)
{
    if (mContentLimitRect.contains(newPt)) {
        return;
    }
    EditItem* item = focusedEditItem();
    QGraphicsItem* graphics = item ? item->asGraphicsItem() : nullptr;
    if (!graphics || !item->isCreating()) {
        return;
    }
    const QPointF now = clampToEditLimit(newPt);
    const QPointF before = clampToEditLimit(oldPt);
    QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverMove);
    hover.setScenePos(now);
    hover.setLastScenePos(before);
    hover.setPos(graphics->mapFromScene(now));
    hover.setLastPos(graphics->mapFromScene(before));
    item->hoverMoveEvent(&hover);
}

void TrigerGraphicEditManage::onSceneMousePress(QGraphicsSceneMouseEvent* event)
{
    EditItem* item = focusedEditItem();
    QGraphicsItem* graphics = item ? item->asGraphicsItem() : nullptr;
    if (!graphics || !item->isCreating()) {
        return;
    }
    const QPointF p = clampToEditLimit(event->scenePos());
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setScenePos(p);
    press.setPos(graphics->mapFromScene(p));
    press.setButton(event->button());
    press.setButtons(event->buttons());
    press.setModifiers(event->modifiers());
    item->mousePressEvent(&press);
    event->accept();
}

void TrigerGraphicEditManage::onFocusItemChanged(QGraphicsItem* newFocusItem, QGraphicsItem* oldFocusItem,
                                                 Qt::FocusReason reason)
{
    auto* gained = dynamic_cast<EditItem*>(newFocusItem);
    if (gained && mCurrentActions && reason == Qt::MouseFocusReason && isManagedItem(gained)) {
        gained->saveParamsToConfig();
        mCurrentActions->refreshWidgets();
    }
    auto* lost = dynamic_cast<EditItem*>(oldFocusItem);
    if (lost && isManagedItem(lost) && lost->isEditable()) {
        if (GlobalSettings::instance().mark.markSecondaryEditing == 4) {
            if (!dynamic_cast<QGraphicsTextItem*>(oldFocusItem)) {
                lost->setEditEnabled(false);
            }
        } else if (!mItemReoperate) {
            lost->setEditEnabled(false);
        }
    }
}
