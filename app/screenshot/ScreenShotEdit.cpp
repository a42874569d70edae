#include "screenshot/ScreenShotEdit.h"

#include "actionsbar/ActionsBar.h"
#include "base/GlobalSettings.h"
#include "actions/ScreenShotActBarConf.h"
#include "actions/BtnActionInfoWithConf.h"
#include "base/RectUtils.h"
#include "base/ScriptEnums.h"
#include "editor/BtnActionGroup.h"
#include "editor/EditItem.h"
#include "editor/EditItemMeta.h"
#include "editor/FloatPanelBtnActionGroup.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/TrigerGraphicsProxyWidget.h"
#include "editor/items/magnifier/EditItemMagnifier.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/ShortcutTipsWidget.h"
#include "base/ShotSettings.h"
#include "screenshot/ShotInfoBar.h"
#include "screenshot/ShotInfoBars.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QCursor>
#include <QDebug>

#include <algorithm>

const char* const ScreenShotEdit::kHideByUser = "HideByUser";
const char* const ScreenShotEdit::kPreviewShadowBoard = "PreviewShadowBoard";
const char* const ScreenShotEdit::kSelectedSect = "SelectedSect";

ScreenShotEdit::ScreenShotEdit(ScreenShotView* view) : QObject(view), mView(view)
{
    initEditItem();
}

// A child of the view: it goes with the view, never before it. The bar lives in the view's
// scene and goes with it.
ScreenShotEdit::~ScreenShotEdit() = default;

TrigerGraphicEditManage* ScreenShotEdit::editManager() const
{
    return mEditManager.data();
}

ActionsBar* ScreenShotEdit::actionBar() const
{
    return mActionBar;
}

BtnActionGroup* ScreenShotEdit::buttonGroup() const
{
    return mButtonGroup;
}

void ScreenShotEdit::initEditItem()
{
    if (!mView || !mView->scene()) {
        return;
    }
    auto* manage = new TrigerGraphicEditManage(mView->sceneRect(), mView, TrigerGraphicEditManage::ScreenShot);
    mEditManager = manage;
    // A double click in a magnifier's display runs the overlay's own double-click action.
    EditItemMagnifier::setDoubleClickHandler([](QGraphicsScene* scene) {
        auto* view = scene && !scene->views().isEmpty() ? qobject_cast<ScreenShotView*>(scene->views().first())
                                                        : nullptr;
        if (!view) {
            return false;
        }
        view->runAction(ShotSettings::getInt(QStringLiteral("Screenshot.ScreenshotLeftDoubleClickAction"),
                                             ShotAction::Copy));
        return true;
    });
    manage->setEditEnable(true);
    mView->scene()->addItem(manage);
    updateEditLimitRect();
    mView->scene()->setProperty("EditItem", QVariant::fromValue(manage));
    connect(manage, &TrigerGraphicEditManage::sigEditModeEnable, this, &ScreenShotEdit::onEditModeEnable);
    connect(manage, &TrigerGraphicEditManage::sigActionBarChange, this, &ScreenShotEdit::refreshActionBar);
    initActionBar();
    if (TrigerGraphicRectSelectItem* select = mView->selectItem()) {
        connect(select, &TrigerGraphicRectSelectItem::sigSectionChange, this, &ScreenShotEdit::refreshActionBar);
        connect(select, &TrigerGraphicRectSelectItem::sigSectionChange, this, &ScreenShotEdit::updateEditLimitRect);
    }
    connect(mView, &ScreenShotView::sigStatusChanged, this, &ScreenShotEdit::refreshActionBar);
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

void ScreenShotEdit::initActionBar()
{
    ActionsBar* bar = ActionsBar::create(1.0, ActionsBarModeGraphicsProxyWidget, nullptr, mView);
    if (!bar) {
        return;
    }
    mActionBar = bar;
    bar->setProperty("WidgetParent", QVariant::fromValue<QWidget*>(mView.data()));
    TrigerGraphicsProxyWidget* proxy = createTrigerGraphicsProxyWidget(mView->scene(), bar, Qt::WindowFlags());
    mActionBarProxy = proxy;
    proxy->setFocusPolicy(Qt::NoFocus);
    proxy->setFlag(QGraphicsItem::ItemStopsFocusHandling);
    proxy->setFlag(QGraphicsItem::ItemStopsClickFocusPropagation);
    proxy->setZValue(kActionBarZ);

    mEditManager->initMarkBar(bar, 0, true);
    connect(mEditManager, &TrigerGraphicEditManage::sigRefreshActionBar, this, &ScreenShotEdit::refreshActionBar);
    bar->addGapLine(0, 2, 4, 0.5);

    mButtonInfos.clear();
    for (BtnActionInfoWithConf* info : GetScreenShotActBarButtons()) {
        mButtonInfos.append(info);
    }
    mButtonGroup = new BtnActionGroup(&mButtonInfos, bar, 0, GlobalSettings::instance().screenshot.displaySecondaryButton);
    connect(mButtonGroup, &BtnActionGroup::sigTriggered, this,
            [this](const QVariant& value, QAbstractButton*) { onFinishButton(value.toInt()); });

    refreshActionBar();
    bar->prepareReAdjustSize(true);
    bar->show();

    connect(mView, &ScreenShotView::sigPreviewShadowBoard, bar,
            [bar](bool enable) { bar->setVisible(QString::fromLatin1(kPreviewShadowBoard), !enable); });
    QPointer<ScreenShotView> view = mView;
    connect(bar, &ActionsBar::sigGeometryChanged, this, [this, view, bar]() {
        if (!view) {
            return;
        }
        if (ShortcutTipsWidget* tips = view->shortcutTips()) {
            tips->setAvoidRect(1, bar->calcRealGlobalGeometry());
        }
        view->updateLoupeAvoidRects();
        if (auto* bars = view->findChild<ShotInfoBars*>(QString(), Qt::FindDirectChildrenOnly)) {
            QPointer<ScreenShotEdit> self(this);
            bars->setToolBarRectProvider(
                [self]() { return self && self->isMarkBarVisible() ? self->actionBarRect() : QRect(); });
            bars->invalidatePos();
            bars->updatePos();
        }
    });
}

void ScreenShotEdit::onFinishButton(int action)
{
    if (mView) {
        mView->runAction(action);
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

void ScreenShotEdit::refreshActionBar()
{
    if (!mView || !mActionBar) {
        return;
    }
    if (ShortcutTipsWidget* tips = mView->shortcutTips()) {
        tips->setSerialTipsVisible(mEditManager && mEditManager->currentEditTypeName() == QLatin1String("Serial"));
    }
    const QString selectedSect = QString::fromLatin1(kSelectedSect);
    if (mView->getScreenshotStatus() < ScreenShotView::StatusSelected) {
        mActionBar->setVisible(selectedSect, false);
        return;
    }
    TrigerGraphicRectSelectItem* select = mView->selectItem();
    if (!select) {
        return;
    }
    if (auto* bars = mView->findChild<ShotInfoBars*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (ShotInfoBar* info = bars->infoBar(); info && info->isVisible()) {
            mActionBar->updateSecondaryRefRectGlobal(QRect(info->mapToGlobal(QPoint(0, 0)), info->size()));
        }
    }
    const int border = int(select->borderWidth());
    const QRect around = select->rect().toRect().adjusted(-border, -border, border, border);
    RectUtils::AdjustActionBarByFllowRect(mActionBar, around, mView->origin(), false);
    const bool set = select->status() == TrigerGraphicRectSelectItem::StatusCustom;
    mActionBar->setVisible(selectedSect, set);
    if (!set) {
        return;
    }
    mActionBar->raise();
    if (mFirstShow) {
        mFirstShow = false;
        if (GlobalSettings::instance().mark.autoAddWatermarkInScreenShot) {
            addWatermarkOnFirstShow();
        }
        if (mEditManager && GlobalSettings::instance().mark.rememberLastToolInScreenShot) {
            mEditManager->restoreLastEditType();
        }
    }
}

void ScreenShotEdit::addWatermarkOnFirstShow()
{
    if (!mEditManager) {
        return;
    }
    const QString kind = QStringLiteral("Watermark");
    for (EditItem* item : mEditManager->editItems()) {
        if (item->editTypeName() == kind) {
            return;
        }
    }
    // The watermark kind decides itself whether it has a text to show (null without one).
    EditItemMeta* meta = EditItemMeta::get(kind);
    if (!meta || !meta->createWithoutPos) {
        qInfo() << "[ScreenShotEdit::addWatermarkOnFirstShow] watermark not available";
        return;
    }
    if (EditItem* item = meta->createWithoutPos(mEditManager)) {
        mEditManager->prepareItem(item->asGraphicsItem());
    }
}

bool ScreenShotEdit::isEditMode() const
{
    return mEditManager && mEditManager->isEditMode();
}

void ScreenShotEdit::setMarkBarVisible(bool visible)
{
    if (mActionBar) {
        mActionBar->setVisible(QString::fromLatin1(kHideByUser), visible);
    }
    if (!mEditManager) {
        return;
    }
    if (!visible) {
        mEditManager->exitEditMode();
    } else if (GlobalSettings::instance().mark.rememberLastToolInScreenShot) {
        mEditManager->restoreLastEditType();
    }
}

bool ScreenShotEdit::isMarkBarVisible() const
{
    return mActionBar && mActionBar->isVisible();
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

bool ScreenShotEdit::hasMarks() const
{
    if (!mEditManager) {
        return false;
    }
    // The user's marks are those the undo history knows.
    const TrigerEditItemUnredo* unredo = mEditManager->unredo();
    const QList<EditItem*> items = mEditManager->editItems();
    return std::any_of(items.begin(), items.end(),
                       [unredo](EditItem* item) { return !item->isDeletePending() && unredo->hasItem(item); });
}

TrigerEditItemUnredo* ScreenShotEdit::undoHistory() const
{
    return mEditManager ? mEditManager->unredo() : nullptr;
}

QByteArray ScreenShotEdit::saveToHistory()
{
    return mEditManager ? mEditManager->saveToBytes() : QByteArray();
}

bool ScreenShotEdit::loadFromHistory(const QByteArray& mark)
{
    return mEditManager && mEditManager->loadFromBytes(mark);
}

bool ScreenShotEdit::isCursorOverActionBar() const
{
    if (!mActionBar || !mActionBar->isVisible()) {
        return false;
    }
    for (int i = 0; i < mActionBar->getLayerCount(); ++i) {
        QWidget* layer = mActionBar->getLayer(i);
        if (layer && layer->isVisible() && layer->rect().contains(layer->mapFromGlobal(QCursor::pos()))) {
            return true;
        }
    }
    return false;
}

QRect ScreenShotEdit::actionBarRect() const
{
    return mActionBarProxy ? mActionBarProxy->geometry().toRect() : QRect();
}

FloatPanel* ScreenShotEdit::moreButtonsPanel() const
{
    return mButtonGroup ? mButtonGroup->overflowPanel() : nullptr;
}

void ScreenShotEdit::commitAutoMosaic()
{
    if (!mEditManager || mEditManager->currentEditTypeName() != QLatin1String("AutoMosaic")) {
        return;
    }
    for (EditItem* item : mEditManager->editItems()) {
        if (item->editTypeName() == QLatin1String("AutoMosaic")) {
            item->hideObjectSelector();
        }
    }
}
