// TrigerGraphicEditManage: the tools (the mark bar, choosing and leaving a tool, its actions and
// cursor, making a new annotation with it).
#include "editor/TrigerGraphicEditManage.h"

#include "actionsbar/ActionsBar.h"
#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "editor/BtnEditItemGroup.h"
#include "editor/EditActions.h"
#include "editor/EditAltDragCopy.h"
#include "editor/EditItem.h"
#include "editor/EditItemMeta.h"
#include "editor/SceneFocus.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicView.h"
#include "editor/items/geometry/MarkGeometryConfig.h"
#include "utils/JuxCursor.h"
#include "utils/JuxLocalStorage.h"

#include <QAbstractButton>
#include <QDebug>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QWheelEvent>

bool TrigerGraphicEditManage::rememberToolFor(const QString& kindName) const
{
    if (kindName == QLatin1String("Watermark")) {
        return false;
    }
    const GlobalSettings::Mark& mark = GlobalSettings::instance().mark;
    return (mCanvasType == PinWindow && mark.rememberLastToolInPin) ||
           (mCanvasType == ScreenShot && mark.rememberLastToolInScreenShot);
}

void TrigerGraphicEditManage::initMarkBar(ActionsBar* bar, int variant, bool showShortcutInTooltip)
{
    Q_UNUSED(variant);
    if (!bar) {
        return;
    }
    mActionsBar = bar;
    connect(this, &TrigerGraphicEditManage::sigWheelEvent, bar, &ActionsBar::onWheelEventRecived);
    auto* group = new BtnEditItemGroup(bar, mCanvasType == Record, showShortcutInTooltip);
    mToolGroup = group;
    connect(group, &BtnEditItemGroup::sigRefreshActionBar, this, &TrigerGraphicEditManage::sigRefreshActionBar);
    connect(group, &BtnEditItemGroup::sigSelected, this, &TrigerGraphicEditManage::onEditBtnSelected);
    connect(group, &BtnEditItemGroup::sigUnSelected, this, &TrigerGraphicEditManage::onEditBtnUnSelected);
    bar->addGapLine(0, 2, 4, 0.5);
    QAbstractButton* undo = bar->addButton(QChar(0xE627), tr("Undo"), 0, nullptr);
    mUndoButton = undo;
    undo->setEnabled(mUnredo->canUndo());
    connect(mUnredo, &TrigerEditItemUnredo::sigUndoEnable, undo, &QWidget::setEnabled);
    connect(undo, &QAbstractButton::clicked, mUnredo, &TrigerEditItemUnredo::undo);
    const QList<QGraphicsView*> views = scene() ? scene()->views() : QList<QGraphicsView*>();
    if (auto* view = qobject_cast<TrigerGraphicView*>(views.value(0))) {
        connect(view, &TrigerGraphicView::sigUndo, undo, &QAbstractButton::click);
        connect(view, &TrigerGraphicView::sigRedo, mUnredo, &TrigerEditItemUnredo::redo);
    } else {
        qWarning() << "[TrigerGraphicEditManage::initMarkBar] no editor view: undo and redo keys stay unbound";
    }
}

ActionsBar* TrigerGraphicEditManage::actionsBar() const
{
    return mActionsBar;
}

BtnEditItemGroup* TrigerGraphicEditManage::toolGroup() const
{
    return mToolGroup;
}

QAbstractButton* TrigerGraphicEditManage::undoButton() const
{
    return mUndoButton;
}

void TrigerGraphicEditManage::onEditBtnSelected(const QString& kindName)
{
    if (rememberToolFor(kindName)) {
        LocalStorage.set(EditItem::kEditTypeNameKey, kindName);
    }
    if (currentEditTypeName() == kindName && mCurrentMeta) {
        return;
    }
    const bool wasIdle = mCurrentMeta == nullptr;
    if (wasIdle) {
        unsetCursor();
        emit sigBeforeEnterEditMode();
        if (mActionsBar) {
            mActionsBar->addLayer();
        }
    }
    mCurrentMeta = EditItemMeta::get(kindName);
    if (!mCurrentMeta) {
        qCritical() << "[TrigerGraphicEditManage::onEditBtnSelected] mCurrentEditMeta is Null";
        return;
    }
    updateItemsEditable();
    resetEditActions();
    updateCursor();
    emit sigActionBarChange();
    if (wasIdle) {
        emit sigEditModeEnable(true);
    }
}

void TrigerGraphicEditManage::onEditBtnUnSelected(const QString& value, const QString& nextValue)
{
    if (value.isEmpty()) {
        return;
    }
    if (scene()) {
        SceneFocus::drop(scene(), Qt::OtherFocusReason);
    }
    emit sigBeforeExitEditMode(mCurrentMeta ? mCurrentMeta->name : value);
    if (!nextValue.isEmpty()) {
        return;
    }
    mCurrentMeta = nullptr;
    if (mForgetToolOnUnselect) {
        LocalStorage.remove(EditItem::kEditTypeNameKey);
    }
    unsetCursor();
    emit sigEditModeEnable(false);
    if (mActionsBar && mActionsBar->getLayerCount() > 1) {
        mActionsBar->removeLayer();
    }
    delete mCurrentActions;
    mCurrentActions = nullptr;
    emit sigActionBarChange();
    updateItemsEditable();
}

void TrigerGraphicEditManage::resetEditActions()
{
    delete mCurrentActions;
    mCurrentActions = nullptr;
    if (!mCurrentMeta) {
        qCritical() << "[TrigerGraphicEditManage::resetEditActions] mCurrentEditMeta is Null";
        return;
    }
    if (!mCurrentMeta->createActions) {
        return;
    }
    mCurrentActions = mCurrentMeta->createActions(this);
    if (!mCurrentActions) {
        return;
    }
    if (mActionsBar) {
        const int last = mActionsBar->getLayerCount() - 1;
        mActionsBar->setUpdatesEnabled(false);
        mActionsBar->clearLayerActions(last);
        mCurrentActions->setActionsBar(mActionsBar, last);
        mCurrentActions->refreshWidgets();
        mActionsBar->setUpdatesEnabled(true);
        mActionsBar->prepareReAdjustSize(false);
    } else {
        mCurrentActions->refreshWidgets();
    }
    connect(mCurrentActions, &EditActions::sigConfigUpdated, this,
            &TrigerGraphicEditManage::applyToolConfigToFocusedItem);
}

void TrigerGraphicEditManage::refreshCurrentActions()
{
    if (mCurrentActions) {
        mCurrentActions->refreshWidgets();
    }
}

void TrigerGraphicEditManage::applyToolConfigToFocusedItem()
{
    QGraphicsItem* focus = scene() ? scene()->focusItem() : nullptr;
    if (!focus) {
        return;
    }
    auto* item = dynamic_cast<EditItem*>(focus);
    if (!item && focus->parentItem()) {
        item = dynamic_cast<EditItem*>(focus->parentItem());
    }
    if (!item) {
        return;
    }
    item->initParams();
    mUnredo->commitEditChange(item);
}

bool TrigerGraphicEditManage::applyColorToCurrentTool(const QColor& color)
{
    if (!mCurrentMeta || !mCurrentActions) {
        return false;
    }
    const bool taken = mCurrentActions->setColor(color);
    if (taken) {
        updateCursor();
    }
    return taken;
}

void TrigerGraphicEditManage::switchEditTypeTo(const QString& kindName)
{
    if (mActionsBar && mToolGroup) {
        if (mToolGroup->currentValue() == kindName) {
            mToolGroup->unSelectAll();
        } else {
            mToolGroup->selectValue(kindName);
        }
        updateCursor();
        return;
    }
    const QString current = currentEditTypeName();
    if (current == kindName) {
        onEditBtnUnSelected(current, QString());
    } else {
        if (!current.isEmpty()) {
            onEditBtnUnSelected(current, kindName);
        }
        onEditBtnSelected(kindName);
    }
    updateCursor();
}

void TrigerGraphicEditManage::restoreLastEditType()
{
    if (!LocalStorage.contains(EditItem::kEditTypeNameKey)) {
        return;
    }
    const QString kind = LocalStorage.get(EditItem::kEditTypeNameKey, QString()).toString();
    if (kind.isEmpty() || kind == QLatin1String("Watermark") || kind == currentEditTypeName()) {
        return;
    }
    switchEditTypeTo(kind);
}

void TrigerGraphicEditManage::exitEditMode()
{
    mForgetToolOnUnselect = false;
    if (mToolGroup) {
        mToolGroup->unSelectAll();
    } else if (mCurrentMeta) {
        onEditBtnUnSelected(mCurrentMeta->name, QString());
    }
    mForgetToolOnUnselect = true;
}

void TrigerGraphicEditManage::setItemReoperateEnable(bool on)
{
    mItemReoperate = on;
    updateItemsEditable();
}

void TrigerGraphicEditManage::updateItemsEditable()
{
    const int secondary = GlobalSettings::instance().mark.markSecondaryEditing;
    for (EditItem* item : editItems()) {
        QGraphicsItem* graphics = item->asGraphicsItem();
        if (!item->isEditable() || (graphics && graphics->hasFocus())) {
            continue;
        }
        const bool sameKind = mCurrentMeta && item->editTypeName() == mCurrentMeta->name;
        const bool on = secondary == 4 ? (sameKind && dynamic_cast<QGraphicsTextItem*>(graphics) != nullptr)
                                       : (sameKind && mItemReoperate);
        item->setEditEnabled(on);
    }
}

void TrigerGraphicEditManage::setEditEnable(bool on)
{
    mMouseRegion = QPainterPath();
    if (on) {
        mItemReoperate = GlobalSettings::instance().mark.markSecondaryEditing == 1;
        updateItemsEditable();
        mMouseRegion.addRect(mEditLimitRect);
        setAcceptHoverEvents(true);
        setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton | Qt::BackButton |
                                Qt::ForwardButton);
    } else {
        mMouseRegion.setFillRule(Qt::WindingFill);
        for (QGraphicsItem* child : childItems()) {
            mMouseRegion.addPath(child->mapToParent(child->shape()));
        }
        setAcceptedMouseButtons(Qt::NoButton);
        setAcceptHoverEvents(false);
        unsetCursor();
    }
    prepareGeometryChange();
}

void TrigerGraphicEditManage::updateCursor()
{
    if (mAltDrag->isArmed() && mAltDrag->copyLockItem()) {
        setCursor(JuxCursor::getJuxCursor(JuxCursor::DragCopy, 0));
    } else if (mCurrentMeta && mCurrentActions && mCurrentActions->cursor()) {
        setCursor(*mCurrentActions->cursor());
    } else {
        // Idle: what lies below (the overlay's selection) shows its own cursors.
        unsetCursor();
    }
}

EditItem* TrigerGraphicEditManage::focusedEditItem() const
{
    return scene() ? dynamic_cast<EditItem*>(scene()->focusItem()) : nullptr;
}

QGraphicsItem* TrigerGraphicEditManage::createNewEditItem(QPointF pos)
{
    if (!mCurrentMeta) {
        qCritical() << "[TrigerGraphicEditManage::createNewEditItem] mCurrentEditMeta is Null";
        return nullptr;
    }
    if (!mCurrentMeta->create) {
        qCritical() << "[TrigerGraphicEditManage::createNewEditItem] mCurrentEditMeta->create is Null";
        return nullptr;
    }
    EditItem* item = mCurrentMeta->create(mapToScene(pos), this);
    if (!item) {
        return nullptr;
    }
    setupNewItem(item);
    return item->asGraphicsItem();
}

bool TrigerGraphicEditManage::handleTabKey()
{
    if (currentEditTypeName() != QLatin1String("Geometry")) {
        return false;
    }
    MarkGeometryConfig& config = MarkGeometryConfig::instance();
    ConfStorage::instance()->set(config.key("PathMode"), config.pathMode == 3 ? 2 : 3);
    refreshCurrentActions();
    EditItem* item = focusedEditItem();
    if (item && item->editTypeName() == QLatin1String("Geometry")) {
        item->initParams();
        mUnredo->commitEditChange(item);
    }
    return true;
}
