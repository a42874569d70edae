#include "screenshot/ScreenShotEdit.h"

#include "config/GlobalSettings.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"

#include <QBuffer>
#include <QDebug>

ScreenShotEdit::ScreenShotEdit(ScreenShotView* view) : QObject(view), mView(view)
{
    initEditItem();
}

// A child of the view: it goes with the view, never before it.
ScreenShotEdit::~ScreenShotEdit() = default;

TrigerGraphicEditManage* ScreenShotEdit::editManager() const
{
    return mEditManager.data();
}

void ScreenShotEdit::initEditItem()
{
    if (!mView || !mView->scene()) {
        return;
    }
    auto* manage = new TrigerGraphicEditManage(mView->sceneRect(), mView, TrigerGraphicEditManage::ScreenShot);
    mEditManager = manage;
    manage->setEditEnable(true);
    mView->scene()->addItem(manage);
    updateEditLimitRect();
    connect(manage, &TrigerGraphicEditManage::sigEditModeEnable, this, &ScreenShotEdit::onEditModeEnable);
    // The overlay's undo and redo keys; the bar's "Undo" button comes with the tool bar.
    connect(mView, &TrigerGraphicView::sigUndo, manage->unredo(), &TrigerEditItemUnredo::undo);
    connect(mView, &TrigerGraphicView::sigRedo, manage->unredo(), &TrigerEditItemUnredo::redo);
    if (TrigerGraphicRectSelectItem* select = mView->selectItem()) {
        connect(select, &TrigerGraphicRectSelectItem::sigSectionChange, this, &ScreenShotEdit::updateEditLimitRect);
    }
    if (GlobalSettings::instance().screenshot.uiDetection != 0) {
        QPointer<ScreenShotView> view = mView;
        manage->setQuickMarkRectProvider([view](QPointF scenePoint) {
            TrigerGraphicRectSelectItem* select = view ? view->selectItem() : nullptr;
            if (!select) {
                qWarning() << "[ScreenShotEdit::initEditItem] Screenshot selection is unavailable for auto rectangle "
                              "query";
                return QRectF();
            }
            QPointer<TrigerGraphicRectSelectItem> guard(select);
            QRectF found = select->getZoneProbeRect(select->mapFromScene(scenePoint).toPoint());
            if (!guard) {
                qWarning() << "[ScreenShotEdit::initEditItem] Screenshot selection was destroyed during auto "
                              "rectangle query";
                return QRectF();
            }
            const int padding = GlobalSettings::instance().mark.quickMarkPadding;
            if (padding > 0) {
                found.adjust(-padding, -padding, padding, padding);
            }
            return found.intersected(select->rect());
        });
    }
}

void ScreenShotEdit::onEditModeEnable(bool enable)
{
    if (!mView) {
        return;
    }
    if (TrigerGraphicRectSelectItem* select = mView->selectItem()) {
        select->setEditMode(enable);
    }
    mView->setScreenshotStatus(enable ? ScreenShotView::StatusEditing : ScreenShotView::StatusSelected);
}

void ScreenShotEdit::updateEditLimitRect()
{
    TrigerGraphicRectSelectItem* select = mView ? mView->selectItem() : nullptr;
    if (!mEditManager || !select) {
        return;
    }
    const QRectF r = select->rect();
    const bool shaped = select->isShapeSelection();
    mEditManager->setContentLimitRect(r);
    mEditManager->setFlag(QGraphicsItem::ItemClipsChildrenToShape, shaped);
    mEditManager->setEditLimitRect(shaped ? r : mView->sceneRect());
}

bool ScreenShotEdit::isEditMode() const
{
    return mEditManager && mEditManager->isEditMode();
}

void ScreenShotEdit::setMarkBarVisible(bool visible)
{
    mMarkBarVisible = visible;
    if (!mEditManager) {
        return;
    }
    if (!visible) {
        mEditManager->exitEditMode();
    } else if (GlobalSettings::instance().mark.rememberLastToolInScreenShot) {
        mEditManager->restoreLastEditType();
    }
}

void ScreenShotEdit::clearAllMark()
{
    if (mEditManager) {
        mEditManager->clearAllItems();
    }
}

void ScreenShotEdit::setMarkItemReoperateEnable(bool enable)
{
    if (mEditManager) {
        mEditManager->setItemReoperateEnable(enable);
    }
}

bool ScreenShotEdit::isMarkItemReoperateEnable() const
{
    return mEditManager && mEditManager->isItemReoperateEnable();
}

void ScreenShotEdit::switchMarkEditTypeTo(const QString& editType)
{
    if (mEditManager) {
        mEditManager->switchEditTypeTo(editType);
    }
}

bool ScreenShotEdit::applyColorToCurrentTool(const QColor& color)
{
    return mEditManager && mEditManager->applyColorToCurrentTool(color);
}

QByteArray ScreenShotEdit::saveToHistory()
{
    return mEditManager ? mEditManager->saveToBytes() : QByteArray();
}

bool ScreenShotEdit::loadFromHistory(const QByteArray& mark)
{
    return mEditManager && mEditManager->loadFromBytes(mark);
}
