#include "screenshot/ScreenShotView.h"

#include "actions/BuiltInShortcutManage.h"
#include "base/DialogUtils.h"
#include "base/ScriptEnums.h"
#include "base/ShotSettings.h"
#include "base/seams/AppEventsSeam.h"
#include "base/seams/ShotHandoffSeam.h"
#include "base/seams/UsageTrackSeam.h"
#include "editor/SceneFocus.h"
#include "editor/TrigerGraphicScene.h"
#include "saving/PixmapUtils.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenshot/ScreenMouseItem.h"
#include "screenshot/ScreenShotBgLayer.h"
#include "screenshot/ScreenShotEdit.h"
#include "screenshot/ScreenShotModeButton.h"
#include "screenshot/ScreenShotModeSwitch.h"
#include "screenshot/ShortcutTipsWidget.h"
#include "screenshot/ShotAreaRecapture.h"
#include "screenshot/ShotEditHook.h"
#include "screenshot/ShotInfoBars.h"
#include "screenshot/ShotInfoButtonBar.h"
#include "screenshot/ShotLoupeRule.h"
#include "screenshot/ShotPathRender.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"
#include "screenshot/custom/CustomScreenshot.h"
#include "style/PixelRatio.h"
#include "systemutils/WindowUtils.h"
#include "utils/GeometryUtils.h"
#include "utils/JuxCursor.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace ScreenShotViewDetail {

ShotInfoBars* infoBarsOf(const ScreenShotView* view)
{
    return view->findChild<ShotInfoBars*>(QString(), Qt::FindDirectChildrenOnly);
}

bool inside(int status)
{
    return status == ScreenShotView::StatusSelected || status == ScreenShotView::StatusEditing;
}

} // namespace ScreenShotViewDetail

static_assert(ScreenShotView::StatusSelected == ShotCanvas::kStatusSelected,
              "the annotation tools compare statuses with the overlay's");

void ScreenShotView::setClockForTest(std::function<qint64()> c)
{
    ShotKeyInput::setClockForTest(std::move(c));
}

ScreenShotView::ScreenShotView(ScreenShotBgLayer* bgLayer, QWidget* parent) : TrigerGraphicView(parent)
{
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setStyleSheet(QStringLiteral("QGraphicsView{background: transparent;}"));
    viewport()->setStyleSheet(QStringLiteral("QAbstractScrollArea{background: transparent;}"));
    graphicScene()->setBackgroundBrush(Qt::transparent);
    mBgLayer = bgLayer;
    if (mBgLayer) {
        graphicScene()->addItem(mBgLayer);
    }
    mSelectItem = new TrigerGraphicRectSelectItem(this);
    graphicScene()->addItem(mSelectItem);
    connect(graphicScene(), &TrigerGraphicScene::sigSceneMouseUpdate, mSelectItem,
            &TrigerGraphicRectSelectItem::onSceneMouseUpdate);
    connect(mSelectItem, &TrigerGraphicRectSelectItem::sigSectionChangeEnd, this,
            &ScreenShotView::onSectionChangeEnd);
    connect(mSelectItem, &TrigerGraphicRectSelectItem::sigSectionReset, this,
            [this]() { setScreenshotStatus(StatusSectionReset); });
    connect(mSelectItem, &TrigerGraphicRectSelectItem::sigSectionChangeBegin, this, [this]() {
        setScreenshotStatus(StatusSelecting);
        setPreviewShadowBoard(false);
    });
    connect(mSelectItem, &TrigerGraphicRectSelectItem::sigSectionPresetChange, this, [this]() {
        setScreenshotStatus(StatusPresetSelected);
        mQRCode.updateDisplayRect();
    });
    mModeSwitch = new ScreenShotModeSwitch(this);
    connect(mSelectItem, &TrigerGraphicRectSelectItem::sigSelectModeChanged, this, [this]() {
        const QVector<ScreenShotModeButton*> buttons = mModeSwitch->buttons();
        if (!buttons.isEmpty() && buttons.first() && buttons.first()->graphicsProxyWidget() &&
            buttons.first()->graphicsProxyWidget()->isVisible()) {
            const int pending = mModeSwitch->pendingMode();
            mModeSwitch->setButtonsChecked(pending >= 0 ? pending : mSelectItem->selectMode());
        }
        if (ShortcutTipsWidget* tips = mShortcutTips.tips()) {
            tips->updateSelectModeText();
        }
    });
    connect(mSelectItem, &TrigerGraphicRectSelectItem::sigSectionChange, this, [this]() {
        mQRCode.updateDisplayRect();
        updatePointInfoVisible();
        mAreaSteps.changed();
    });
    // A change of the area is a step of the marks' undo history.
    connect(mSelectItem, &TrigerGraphicRectSelectItem::sigSectionChangeEnd, this, [this]() { mAreaSteps.changed(); });
    connect(mSelectItem, &TrigerGraphicRectSelectItem::sigSectionReset, this, [this]() { mAreaSteps.changed(); });
    connect(this, &ScreenShotView::sigPreviewShadowBoard, mSelectItem,
            &TrigerGraphicRectSelectItem::onPreviewShadowBoard);
    connect(this, &ScreenShotView::sigUpdatePreviewShadowBoard, mSelectItem,
            &TrigerGraphicRectSelectItem::refreshPreviewPainter);
    // Keys go through the built-in shortcut registry, so a rebound shortcut works here too; Escape
    // first ends a region edit in progress.
    mKeyCallback = [this](QKeySequence sequence, bool press) {
        if (press && sequence == QKeySequence(Qt::Key_Escape) && mSelectItem->regionEditMode() != 0) {
            mSelectItem->cancelRegionEdit();
            return true;
        }
        return BuiltInShortcutManage::instance()->onScreenShotShortCut(sequence, this, press);
    };
}

ScreenShotView::~ScreenShotView()
{
    mExiting = true;
}

QMetaObject::Connection ScreenShotView::watchStatus(QObject* context,
                                                    std::function<void(int status)> onChanged)
{
    return connect(this, &ScreenShotView::sigStatusChanged, context, std::move(onChanged));
}

ScreenShotBgLayer* ScreenShotView::prepareScreenShotBgLayer(bool grab)
{
    JuxScreenManager* manager = JuxScreenManager::instance();
    qInfo().noquote()
        << QStringLiteral("[ScreenShotView::prepareScreenShotBgLayer] Screenshot background capture started "
                          "screenCount=%1")
               .arg(manager ? manager->size() : 0);
    auto* layer = new ScreenShotBgLayer;
    layer->syncScreens(false);
    layer->createMouseItem();
    qInfo() << "[ScreenShotView::prepareScreenShotBgLayer] Screenshot background layer created";
    if (!grab) {
        return layer;
    }
    layer->syncScreens(true);
    qInfo() << "[ScreenShotView::prepareScreenShotBgLayer] Screenshot background capture finished";
    return layer;
}

Qt::MouseButton ScreenShotView::selectionButton() const
{
    return mQuickShot.active && mQuickShot.button != Qt::NoButton ? mQuickShot.button : Qt::LeftButton;
}

QVector<quint64> ScreenShotView::ownWindowIds() const
{
    if (mOwnWindowIds) {
        return mOwnWindowIds();
    }
    return {quint64(window()->winId())};
}

void ScreenShotView::prepareAhead()
{
    prepareInfoBarsAhead();
    prepareShortcutTipsAhead();
}

void ScreenShotView::prepareInfoBarsAhead()
{
    ShotInfoBars* bars = ScreenShotViewDetail::infoBarsOf(this);
    if (!bars) {
        bars = new ShotInfoBars(this);
    }
    bars->prepareFirstShow();
}

void ScreenShotView::prepareShortcutTipsAhead()
{
    if (ShotSettings::getBool(QStringLiteral("Screenshot.showShortCutTips"), true)) {
        mShortcutTips.configure(true, mStatus);
    }
}

void ScreenShotView::refreshScreenShot()
{
    auto stage = [](const char* name) {
        qInfo().noquote() << QStringLiteral("[ScreenShotView::refreshScreenShot] Stage reached stage=%1")
                                 .arg(QLatin1String(name));
    };
    qInfo() << "[ScreenShotView::refreshScreenShot] Screenshot view refresh started";
    SaveActiveWindow();
    graphicScene()->syncMousePos();
    stage("activeWindowAndScenePrepared");
    JuxScreenManager* manager = JuxScreenManager::instance();
    const QRect whole = manager ? manager->wholeRect() : QRect();
    mOrigin = whole.topLeft();
    const QRectF sceneRect(0, 0, whole.width(), whole.height());
    graphicScene()->setProperty("SceneRect", sceneRect);
    setSceneRect(sceneRect);
    if (ShotInfoBars* bars = ScreenShotViewDetail::infoBarsOf(this)) {
        bars->dropButtonBar();
    } else {
        new ShotInfoBars(this);
    }
    stage("shotInfoBarCreated");
    if (mBgLayer && mBgLayer->mouseItem()) {
        if (ShotSettings::getInt(QStringLiteral("Screenshot.CursorCaptureType"), 0) == 0) {
            mBgLayer->mouseItem()->prepareCursorPixmap(mBgLayer->screenItems());
            mBgLayer->mouseItem()->show();
        } else {
            mBgLayer->mouseItem()->hide();
        }
    }
    mHistory.dropLiveScreens(false);
    mAreaSteps.reset();
    setPointInfoOrigin(mOrigin, true);
    setPointInfoPos(QCursor::pos() - mOrigin);
    stage("cursorAndPointInfoConfigured");
    const bool tipsWanted =
        ShotSettings::getBool(QStringLiteral("Screenshot.showShortCutTips"), true) && !mQuickShot.active;
    mShortcutTips.configure(tipsWanted, mStatus);
    stage("shortcutTipsConfigured");
    QPointer<ScreenShotView> self(this);
    QPointer<TrigerGraphicRectSelectItem> item(mSelectItem);
    if (!mSelectItem) {
        qWarning() << "[ScreenShotView::refreshScreenShot] Selection item is unavailable";
        return;
    }
    mModeSwitch->cancel();
    const int result = mSelectItem->reset(mOrigin);
    if (!self || !item) {
        qWarning()
            << "[ScreenShotView::refreshScreenShot] View or selection item was destroyed while resetting "
               "selection";
        return;
    }
    if (result != 0) {
        qWarning() << "[ScreenShotView::refreshScreenShot] Selection reset was superseded";
        return;
    }
    if (!viewport()) {
        qWarning() << "[ScreenShotView::refreshScreenShot] Viewport is null after resetting selection";
        return;
    }
    viewport()->setCursor(JuxCursor::getJuxCursor(JuxCursor::Cross, 0));
    if (ShotSettings::getInt(QStringLiteral("Screenshot.ShowAuxiliaryTiming"), 0) == 2) {
        mShowAuxiliary = true;
        mSelectItem->setShowAuxiliary(true);
        // The place comes after the loupe is made: before the window is first shown its viewport is
        // not laid out yet, and a loupe made then maps the cursor one pixel off.
        updatePointInfoVisible();
        setPointInfoPos(QCursor::pos() - mOrigin);
    }
    stage("selectionAndAuxiliaryReset");
    ShotHandoffSeam::current().playShutterSound(1);
    mKeyInput.markShown();
    stage("screenshotSoundHandled");
    stage("mouseSyncScheduled");
    qInfo() << "[ScreenShotView::refreshScreenShot] Screenshot view refresh finished";
}

void ScreenShotView::setScreenshotStatus(int status)
{
    if (mStatus == StatusEnded) {
        return;
    }
    const int old = mStatus;
    mStatus = status;
    if (ScreenShotViewDetail::inside(status) && !ScreenShotViewDetail::inside(old)) {
        const int action = mAfterSelectAction;
        QTimer::singleShot(0, this, [this, action, status]() {
            if (!mExiting && mStatus != StatusEnded && mStatus == status) {
                runAction(action);
            }
        });
    }
    if (!mExiting && mShortcutTips.tips()) {
        mShortcutTips.tips()->updateStatus(status);
    }
    mQRCode.updateDisplayRect();
    emit sigStatusChanged(status);
}

void ScreenShotView::exitShot()
{
    if (mStatus == StatusEnded) {
        return;
    }
    mExiting = true;
    mModeSwitch->cancel();
    setScreenshotStatus(StatusEnded);
    mQuickShot.active = false;
    if (mBgLayer) {
        mBgLayer->releaseImages();
    }
    graphicScene()->clearBackgroundPixmap();
    mHistory.dropLiveScreens(true);
    AppEventsSeam::current().reportScreenShotFinished();
    emit sigExitShot();
}

void ScreenShotView::leaveShot()
{
    if (mShotEdit && mShotEdit->hasMarks()) {
        runAction(ShotAction::Close);
        return;
    }
    exitShot();
}

void ScreenShotView::resetStatus()
{
    setPreviewShadowBoard(false);
    mHistory.restoreLiveScreens();
    if (mBgLayer) {
        mBgLayer->deleteHistoryItem();
    }
    QPointer<ScreenShotView> self(this);
    QPointer<TrigerGraphicRectSelectItem> item(mSelectItem);
    if (!mSelectItem) {
        qWarning() << "[ScreenShotView::resetStatus] Selection item is unavailable";
        return;
    }
    mModeSwitch->cancel();
    const int result = mSelectItem->reset(mOrigin);
    if (!self || !item) {
        qWarning()
            << "[ScreenShotView::resetStatus] View or selection item was destroyed while resetting selection";
        return;
    }
    if (result != 0) {
        qWarning() << "[ScreenShotView::resetStatus] Selection reset was superseded";
        return;
    }
    updatePointInfoVisible();
    setPointInfoPos(QCursor::pos() - mOrigin);
}

void ScreenShotView::refreshPreview(bool enable)
{
    mPreviewing = enable;
    if (mBgLayer) {
        mBgLayer->setVisible(!enable);
    }
    mQRCode.updateDisplayRect();
    if (enable) {
        mPointInfoWanted = false;
        setPointInfoVisible(false);
    } else {
        updatePointInfoVisible();
    }
}

QPixmap ScreenShotView::getRawPixmap(bool record)
{
    if (shotRect().isEmpty()) {
        return QPixmap();
    }
    if (graphicScene()->focusItem()) {
        SceneFocus::dropItem(graphicScene()->focusItem());
    }
    const QRect area = mSelectItem->rect().toRect();
    const double radius = mSelectItem->isShapeSelection() ? 0 : mSelectItem->roundRadius();
    QPixmap image = mSelectItem->isShapeSelection()
                        ? ShotPathRender::renderCutToPath(
                              graphicScene(), area, mSelectItem->selectionShape().translated(-area.topLeft()))
                        : RenderSceneToPixmap(graphicScene(), area, 1.0, 1.0, radius, QTransform());
    if (record) {
        mHistory.recordShot();
    }
    return image;
}

QPainterPath ScreenShotView::shotPath()
{
    return mSelectItem->selectionShape().translated(-mSelectItem->rect().topLeft());
}

QRect ScreenShotView::shotRect()
{
    if (!mSelectItem || mSelectItem->status() == TrigerGraphicRectSelectItem::StatusNone) {
        return QRect();
    }
    return mSelectItem->rect().toRect().translated(mOrigin);
}

std::optional<QPoint> ScreenShotView::pickedWindowPoint()
{
    const std::optional<QPoint> at = mSelectItem ? mSelectItem->pickedPoint() : std::nullopt;
    return at ? std::optional<QPoint>(*at + mOrigin) : std::nullopt;
}

QString ScreenShotView::resolveVariable(QString name, bool* known)
{
    const QRect r = shotRect();
    bool found = true;
    QString value;
    if (name == QLatin1String("title")) {
        value = mSelectItem->getRectWinTitle();
    } else if (name == QLatin1String("process")) {
        value = mSelectItem->getRectWinProcessName();
    } else if (name == QLatin1String("width")) {
        value = QString::number(r.width());
    } else if (name == QLatin1String("height")) {
        value = QString::number(r.height());
    } else {
        found = false;
    }
    if (known) {
        *known = found;
    }
    return value;
}

QMap<QString, QString> ScreenShotView::shotProperties()
{
    return {{QStringLiteral("title"), mSelectItem->getRectWinTitle()},
            {QStringLiteral("process"), mSelectItem->getRectWinProcessName()}};
}

bool ScreenShotView::warnIfGone(const QPointer<ScreenShotView>& self, const char* op, const char* step,
                                int action)
{
    if (self) {
        return false;
    }
    qWarning().noquote()
        << QStringLiteral("[ScreenShotView::%1] View was destroyed during").arg(QLatin1String(op)) << step
        << "for action" << action;
    return true;
}

void ScreenShotView::close()
{
    if (mStatus == StatusEnded) {
        return;
    }
    QPointer<ScreenShotView> self(this);
    // Whatever the answer, the shot with its marks is in the history.
    mLeaveGuard.keepMarks();
    const bool confirmed = DialogUtils::ConfirmOnClose(window(), tr("Exit the screenshot?"),
                                                       QStringLiteral("Screenshot.ConfirmOnCloseByKey"), 0);
    if (confirmed && self) {
        mCloseConfirmed = true;
        runAction(ShotAction::Close);
    }
}

bool ScreenShotView::mayRunAction(int action)
{
    switch (action) {
    case ShotAction::Close:
        return mCloseConfirmed || mLeaveGuard.mayLeave(ShotLeaveGuard::Close);
    case ShotAction::WinRoi:
        return mLeaveGuard.mayLeave(ShotLeaveGuard::WindowPin);
    case ShotAction::CopyQRCodeText:
        return mLeaveGuard.mayLeave(ShotLeaveGuard::QRCodeText);
    default:
        // The others take the image with its marks, or hand the area on through ShotHandoffs,
        // which asks itself.
        return true;
    }
}

void ScreenShotView::runAction(int action)
{
    if (graphicScene()->focusItem()) {
        SceneFocus::dropItem(graphicScene()->focusItem());
    }
    if (mStatus == StatusEnded) {
        return;
    }
    QPointer<ScreenShotView> guard(this);
    if (!mayRunAction(action) || !guard || mStatus == StatusEnded) {
        return;
    }
    static const QList<int> forgetWindow{ShotAction::Pin, ShotAction::Translate, ShotAction::OcrTable,
                                         ShotAction::LatexRecognition, ShotAction::WinRoi};
    static const QList<int> keepModeQuestion{1, 2, 6, 7, 9};
    const int mode = mSelectItem ? mSelectItem->selectMode() : 0;
    const bool ask = mModeSwitch->selectModeChanged() && mode != 0 && keepModeQuestion.contains(action);
    const auto queueQuestion = [ask, mode]() { queueKeepModeQuestion(ask, mode); };
    if (forgetWindow.contains(action)) {
        ClearActiveWindow();
    }
    QPointer<ScreenShotView> self(this);
    static const QList<int> outputPreparation{1, 2, 6, 7, 8, 10, 11, 17};
    if (mShotEdit && outputPreparation.contains(action)) {
        mShotEdit->commitAutoMosaic();
        if (warnIfGone(self, "runAction", "output preparation", action)) {
            queueQuestion();
            return;
        }
    }
    JuxAbstractShot::runAction(action);
    if (warnIfGone(self, "runAction", "base action", action)) {
        queueQuestion();
        return;
    }
    switch (action) {
    case ShotAction::Edit:
        if (!mShotEdit) {
            auto* edit = new ScreenShotEdit(this);
            setShotEdit(edit);
            if (mHistory.shotIndex() != 0 && !mHistory.shownMark().isEmpty() &&
                !edit->loadFromHistory(mHistory.shownMark())) {
                qWarning() << "[ScreenShotView::runAction] The annotations of the history entry are damaged";
            }
            mAreaSteps.start();
        }
        emit sigEditStarted();
        if (self) {
            ensureShotInfoButtonBar();
            initQRCodeDetect();
            if (ShotInfoBars* bars = ScreenShotViewDetail::infoBarsOf(this)) {
                bars->updatePos();
            }
        }
        break;
    case ShotAction::Close:
        exitShot();
        break;
    case ShotAction::LongShot:
        longShot();
        break;
    case ShotAction::GifShot:
        gifShot();
        break;
    case ShotAction::CopyOcrText:
        copyOcrText();
        break;
    case ShotAction::ImageEdit:
        mHandoffs.imageEdit();
        break;
    default:
        // Pin, translate, recognition and window-region pins end the shot themselves once their
        // hand-off took the image; a failed one leaves the area for another try.
        break;
    }
    if (warnIfGone(self, "runAction", "post action handling", action)) {
        queueQuestion();
        return;
    }
    reportShotAction(action, mQuickShot.active ? QStringLiteral("Quick") : QStringLiteral("Normal"));
    if (ask && mStatus == StatusEnded) {
        mModeSwitch->setSelectModeChanged(false);
        queueQuestion();
    }
}

void ScreenShotView::queueKeepModeQuestion(bool ask, int mode)
{
    if (ask) {
        QTimer::singleShot(0, qApp, [mode]() { ScreenShotModeSwitch::askKeepSelectMode(mode); });
    }
}

void ScreenShotView::finishQuickSave()
{
    if (mStatus == StatusEnded) {
        return;
    }
    const int mode = mSelectItem ? mSelectItem->selectMode() : 0;
    const bool ask = mModeSwitch->selectModeChanged() && mode != 0;
    exitShot();
    if (ask) {
        mModeSwitch->setSelectModeChanged(false);
    }
    queueKeepModeQuestion(ask, mode);
}

void ScreenShotView::onSectionChangeEnd()
{
    if (mQuickShot.active) {
        const double distance = QLineF(mQuickShot.pressPos, mQuickShot.releasePos).length();
        if (distance < 16 * getPixelRatio(mQuickShot.releasePos)) {
            UsageTrackSeam::current().trackEvent(
                QStringLiteral("QuickShotExit"),
                {{QStringLiteral("Reason"), QStringLiteral("AreaTooSmall")}});
            setPreviewShadowBoard(false);
            exitShot();
            return;
        }
    }
    QPointer<ScreenShotView> self(this);
    setScreenshotStatus(StatusSelected);
    if (!self) {
        qWarning() << "[ScreenShotView::onSectionChangeEnd] View was destroyed while selecting section; skip "
                      "preview shadow update";
        return;
    }
    setPreviewShadowBoard(mPreviewShadowPanelVisible);
}

QRect ScreenShotView::getShotScreenRect()
{
    return mSelectItem->rect().toRect().translated(mOrigin);
}

void ScreenShotView::setShotScreenRect(QRect rect)
{
    setShotRect(rect.translated(-mOrigin));
}

QRect ScreenShotView::getShotRect()
{
    return mSelectItem->rect().toRect();
}

double ScreenShotView::getShotRectRatio()
{
    return mSelectItem->keptRatio();
}

double ScreenShotView::getShotRectRoundRadius()
{
    return mSelectItem->roundRadius();
}

void ScreenShotView::setShowAuxiliary(bool showAuxiliary)
{
    mShowAuxiliary = showAuxiliary;
    mSelectItem->setShowAuxiliary(showAuxiliary);
    updatePointInfoVisible();
    setPointInfoPos(QCursor::pos() - mOrigin);
}

bool ScreenShotView::isPathSelectMode()
{
    return mSelectItem && mSelectItem->isShapeSelection();
}

bool ScreenShotView::switchSelectModeBy(int step)
{
    return mModeSwitch->switchBy(step);
}

void ScreenShotView::commitPendingSelectMode()
{
    mModeSwitch->commit();
}

QString ScreenShotView::nextSelectModeText() const
{
    return mModeSwitch ? mModeSwitch->nextSelectModeText() : QString();
}

void ScreenShotView::switchDetWinOrEle()
{
    mSelectItem->switchDetectWindowOrElement();
}

QKeySequence ScreenShotView::GetSwitchSelectModeShortcut()
{
    BuiltInShortcutManage* manage = BuiltInShortcutManage::instance();
    return manage ? manage->getShortcut(96) : QKeySequence();
}

void ScreenShotView::setCursorVisible(bool visible)
{
    ScreenMouseItem* mouse = mBgLayer ? mBgLayer->mouseItem() : nullptr;
    if (!mouse) {
        return;
    }
    if (visible) {
        mouse->prepareCursorPixmap(mBgLayer->screenItems());
    }
    mouse->setVisible(visible);
}

bool ScreenShotView::isCursorVisible()
{
    return mBgLayer && mBgLayer->mouseItem() && mBgLayer->mouseItem()->isVisible();
}

void ScreenShotView::copyColor()
{
    QPointer<ScreenShotView> self(this);
    if (pointInfo() && (!mLeaveGuard.mayLeave(ShotLeaveGuard::Colour) || !self)) {
        return;
    }
    if (copyPointInfoColor()) {
        exitShot();
    }
}

void ScreenShotView::copyMouseCoordinate()
{
    QPointer<ScreenShotView> self(this);
    if (pointInfo() && (!mLeaveGuard.mayLeave(ShotLeaveGuard::Coordinates) || !self)) {
        return;
    }
    if (copyPointInfoCoordinate()) {
        exitShot();
    }
}

bool ScreenShotView::pointInfoWanted() const
{
    ShotLoupeRule::Inputs in;
    in.previewing = mPreviewing;
    in.qrPopupVisible = mQRPopupVisible;
    in.showAuxiliary = mShowAuxiliary;
    in.auxiliaryItem = ShotSettings::getInt(QStringLiteral("Screenshot.AuxiliaryItem"), 15);
    in.moving = mSelectItem && mSelectItem->isMoving();
    in.showMagnifying = ShotSettings::getBool(QStringLiteral("Screenshot.ShowMagnifying"), true);
    in.mouseInSelection = mSelectItem && mSelectItem->rect().contains(graphicScene()->mousePos());
    in.editing = mStatus == StatusEditing ||
                 (mShotEdit && (mShotEdit->isEditMode() || mShotEdit->isCursorOverActionBar()));
    return ShotLoupeRule::visible(in);
}

void ScreenShotView::updatePointInfoVisible()
{
    if (mExiting) {
        return;
    }
    // Acts on changes of the decision only: without a loupe widget every request is logged.
    const bool wanted = pointInfoWanted();
    if (wanted != mPointInfoWanted) {
        mPointInfoWanted = wanted;
        setPointInfoVisible(wanted);
    }
}

void ScreenShotView::setQRPopupVisible(bool visible)
{
    if (visible != mQRPopupVisible) {
        mQRPopupVisible = visible;
        updatePointInfoVisible();
    }
}

void ScreenShotView::setPreviewShadowBoard(bool enable)
{
    if (enable != mPreviewShadowShown) {
        mPreviewShadowShown = enable;
        emit sigPreviewShadowBoard(enable);
    }
}

void ScreenShotView::onShadowPreviewPanelVisibleChanged(bool visible)
{
    mPreviewShadowPanelVisible = visible;
    if (mStatus != StatusSelecting) {
        setPreviewShadowBoard(visible);
    }
}

void ScreenShotView::refreshCurrentArea()
{
    ShotAreaRecapture(this, &mShortcutTips).run();
}

bool ScreenShotView::restoreShotRect(const QByteArray& bytes)
{
    if (bytes.isEmpty() || !mSelectItem) {
        return false;
    }
    ensureShotInfoButtonBar();
    QPointer<ScreenShotView> self(this);
    if (!mSelectItem->loadSelection(bytes) || !self) {
        return false;
    }
    if (ShotInfoButtonBar* bar = shotInfoButtonBar()) {
        bar->setRoundRadiusFromView(mSelectItem->roundRadius());
        bar->updateButtonsVisibility();
    }
    if (ShotInfoBars* bars = ScreenShotViewDetail::infoBarsOf(this)) {
        bars->invalidatePos();
        bars->updatePos();
    }
    updatePointInfoVisible();
    return true;
}

ShotInfoButtonBar* ScreenShotView::ensureShotInfoButtonBar()
{
    ShotInfoBars* bars = ScreenShotViewDetail::infoBarsOf(this);
    return bars ? bars->ensureButtonBar() : nullptr;
}

ShotInfoButtonBar* ScreenShotView::shotInfoButtonBar() const
{
    ShotInfoBars* bars = ScreenShotViewDetail::infoBarsOf(this);
    return bars ? bars->buttonBar() : nullptr;
}

bool ScreenShotView::isLiveRefreshRunning() const
{
    ShotInfoButtonBar* bar = shotInfoButtonBar();
    return bar && bar->isRefreshing();
}

void ScreenShotView::startRefreshFromShortcut()
{
    if (ShotInfoButtonBar* bar = shotInfoButtonBar()) {
        bar->startRefresh();
    }
}

void ScreenShotView::stopRefreshFromShortcut()
{
    ShotInfoButtonBar* bar = shotInfoButtonBar();
    if (bar && bar->isRefreshing()) {
        bar->stopRefresh();
    }
}

void ScreenShotView::showAdjustRectDialog()
{
    CustomScreenshot::openOverShot(this);
}

// --- keyboard and mouse ---------------------------------------------------------------------

bool ScreenShotView::offerKeyToSelection(QKeyEvent* event, bool press)
{
    event->ignore();
    if (graphicScene()->focusItem() || !mSelectItem) {
        return false;
    }
    if (press) {
        mSelectItem->keyPressEvent(event);
    } else {
        mSelectItem->keyReleaseEvent(event);
    }
    return event->isAccepted();
}

void ScreenShotView::keyPressEvent(QKeyEvent* event)
{
    QPointer<ScreenShotView> self(this);
    if (mKeyInput.takeKeyPress(event) || !self) {
        return;
    }
    if (offerKeyToSelection(event, true) || !self) {
        return;
    }
    TrigerGraphicView::keyPressEvent(event);
}

void ScreenShotView::keyReleaseEvent(QKeyEvent* event)
{
    QPointer<ScreenShotView> self(this);
    if (mKeyInput.takeKeyRelease(event) || !self) {
        return;
    }
    if (offerKeyToSelection(event, false) || !self) {
        return;
    }
    TrigerGraphicView::keyReleaseEvent(event);
}

void ScreenShotView::mousePressEvent(QMouseEvent* event)
{
    QPointer<ScreenShotView> self(this);
    TrigerGraphicView::mousePressEvent(event);
    if (!self || event->isAccepted()) {
        return;
    }
    if (event->buttons() & Qt::MiddleButton) {
        event->accept();
        runAction(
            ShotSettings::getInt(QStringLiteral("Screenshot.ScreenshotMidClickAction"), ShotAction::Pin));
        return;
    }
    event->ignore();
}

void ScreenShotView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPointer<ScreenShotView> self(this);
    QGraphicsView::mouseDoubleClickEvent(event);
    if (!self || event->isAccepted()) {
        return;
    }
    if (event->buttons() & Qt::LeftButton) {
        event->accept();
        runAction(ShotSettings::getInt(QStringLiteral("Screenshot.ScreenshotLeftDoubleClickAction"),
                                       ShotAction::Copy));
        return;
    }
    // Without the annotation editor, or while one of its tools is in use, a right double click is
    // left to the scene.
    if ((event->buttons() & Qt::RightButton) && mShotEdit && !mShotEdit->isEditMode()) {
        event->accept();
        close();
    }
}

void ScreenShotView::mouseMoveEvent(QMouseEvent* event)
{
    // A quick shot's drag follows the gesture that started it; a move without a button leaves it be.
    if (mQuickShot.active && mStatus == StatusSelecting && event->buttons() == Qt::NoButton) {
        event->accept();
        return;
    }
    QPointer<ScreenShotView> self(this);
    TrigerGraphicView::mouseMoveEvent(event);
    if (!self) {
        return;
    }
    updateForMousePos(event->pos());
}

void ScreenShotView::updateForMousePos(QPoint viewPos)
{
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    if (topLeft != pointInfoOrigin()) {
        setPointInfoOrigin(topLeft, true);
    }
    mQRCode.onHover(mapToScene(viewPos));
    updatePointInfoVisible();
    updateLoupeAvoidRects();
}

void ScreenShotView::updateLoupeAvoidRects()
{
    PointInfoLoupe* loupe = pointInfo();
    ShortcutTipsWidget* tips = mShortcutTips.tips();
    if (loupe) {
        // On a small screen the loupe meets the key panel and the action bar below the selection:
        // it goes to a side clear of them; where none is left the panel gives way, and where the
        // bar would still be covered the loupe folds its tips.
        QVector<QRect> bars;
        QVector<QRect> panels;
        if (tips) {
            panels << tips->panelRect();
        }
        if (isMarkBarVisible()) {
            const QRect bar = mapFromScene(QRectF(mShotEdit->actionBarRect())).boundingRect();
            bars << QRect(viewport()->mapToGlobal(bar.topLeft()), bar.size());
        }
        loupe->setAvoidRects(bars, panels);
    }
    if (tips) {
        tips->setLoupeRect(loupe && loupe->isVisible() ? loupe->geometry() : QRect());
        tips->updateVisibility();
    }
}

// --- loupe and annotation commands ------------------------------------------------------------

void ScreenShotView::switchCoordinateMode()
{
    PointInfoLoupe* loupe = pointInfo();
    if (!loupe) {
        return;
    }
    loupe->setSelectionRect(shotRect().translated(-mOrigin));
    setPointInfoPos(QCursor::pos() - mOrigin);
    if (loupe->hasCoordinateModeTip() && loupe->canShowRelativeCoordinate()) {
        loupe->setRelativeMode(!loupe->isRelativeMode());
        LocalStorage.set(QLatin1String(PointInfoLoupe::kRelativeModeKey), loupe->isRelativeMode());
        LocalStorage.save();
    }
    loupe->updateCoordinateText(loupe->currentPos());
}

bool ScreenShotView::copyScreenColorAndApplyToMark()
{
    if (!mShotEdit || !mShotEdit->isEditMode()) {
        return false;
    }
    const QColor color = GetScreenPixelColor(QCursor::pos());
    return color.isValid() && mShotEdit->applyColorToCurrentTool(color);
}

void ScreenShotView::setMarkBarVisible(bool visible)
{
    if (mShotEdit) {
        mShotEdit->setMarkBarVisible(visible);
    } else {
        ShotEditHook::logMissing("ScreenShotView::setMarkBarVisible", false);
    }
    if (ShotInfoBars* bars = ScreenShotViewDetail::infoBarsOf(this)) {
        bars->updateVisible(visible);
    }
}

bool ScreenShotView::isMarkBarVisible()
{
    return mShotEdit && mShotEdit->isMarkBarVisible();
}

void ScreenShotView::clearAllMark()
{
    if (mShotEdit) {
        mShotEdit->clearAllMark();
    } else {
        ShotEditHook::logMissing("ScreenShotView::clearAllMark", true);
    }
}

void ScreenShotView::setMarkItemReoperateEnable(bool enable)
{
    if (mShotEdit) {
        mShotEdit->setMarkItemReoperateEnable(enable);
    } else {
        ShotEditHook::logMissing("ScreenShotView::setMarkItemReoperateEnable", true);
    }
}

bool ScreenShotView::isMarkItemReoperateEnable()
{
    return mShotEdit && mShotEdit->isMarkItemReoperateEnable();
}

void ScreenShotView::switchMarkEditTypeTo(QString editType)
{
    if (!mSelectItem || mSelectItem->rect().isEmpty() || mAfterSelectAction != ShotAction::Edit) {
        return;
    }
    QPointer<ScreenShotView> self(this);
    mSelectItem->setStatus(TrigerGraphicRectSelectItem::StatusCustom);
    if (self && mStatus < StatusSelected) {
        setScreenshotStatus(StatusSelected);
    }
    if (!self) {
        qWarning() << "[ScreenShotView::switchMarkEditTypeTo] View was destroyed while selecting the area";
        return;
    }
    if (mShotEdit) {
        mShotEdit->switchMarkEditTypeTo(editType);
        return;
    }
    // The Edit action queued by selecting the area binds the editor first.
    QTimer::singleShot(0, this, [self, editType]() {
        if (!self) {
            return;
        }
        if (!self->mShotEdit) {
            ShotEditHook::logMissing("ScreenShotView::switchMarkEditTypeTo", true);
            return;
        }
        self->mShotEdit->switchMarkEditTypeTo(editType);
    });
}
