#include "longshot/LongShotWidget.h"

#include "actionsbar/ActionsBar.h"
#include "actionsbar/MoveControl.h"
#include "actions/BuiltInShortcutManage.h"
#include "base/RectUtils.h"
#include "keymouse/KeyMouseHelpers.h"
#include "longshot/CropFloatPanel.h"
#include "longshot/JuxStitching.h"
#include "longshot/LongImagePreview.h"
#include "longshot/LongShotDirCtrl.h"
#include "longshot/LongShotHotkeyYield.h"
#include "longshot/LongShotMaskOverlay.h"
#include "notification/JuxMsgBox.h"
#include "platform/kits/JuxIconButton.h"
#include "saving/SettingRead.h"
#include "screenmanager/JuxScreenManager.h"
#include "style/PixelRatio.h"
#include "systemutils/WindowStateUtils.h"
#include "systemutils/WindowUtils.h"
#include "utils/JuxLocalStorage.h"
#include "widget2/JuxTooltip.h"

#include "configuration/ConfStorage.h"
#include "style/ProgramStyleSheet.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>

namespace LongShotWidgetKeys {
const QString kInitAction = QStringLiteral("Screenshot.Long Screenshot.afterLongShotInitAction");
const QString kAutoCrop = QStringLiteral("Screenshot.Long Screenshot.AutoCrop");
const QString kRespondToShortcuts = QStringLiteral("Screenshot.Long Screenshot.RespondToShortcuts");
const QString kStopClearNoAsk = QStringLiteral("LongShot.StopClearConfirmNoAsk");

int initAction()
{
    return ReadIntSetting(kInitAction, 1);
}
} // namespace LongShotWidgetKeys

LongShotWidget::LongShotWidget(const QRect& captureRect)
    : DynamicShotWidget(captureRect, false)
{
    setObjectName(QStringLiteral("LongShotWidget"));
    mRespondToShortcuts = ReadBoolSetting(LongShotWidgetKeys::kRespondToShortcuts, true);
    setBorderColor(QColor(255, 255, 255, 1));
    setFocusPolicy(Qt::StrongFocus);
    const int init = LongShotWidgetKeys::initAction();
    mDirection = init == 2 ? LongShotDir::Horizontal : LongShotDir::Vertical;
    actionBarInit();
    mMaskOverlay = new LongShotMaskOverlay(captureRect, 3);
    mMaskOverlay->show();
    if (ActionsBar* bar = actionBar()) {
        SetWindowTopmost(bar, true, JuxWindowTypePin);
        bar->raise();
    }
    connect(&mCaptureTimer, &QTimer::timeout, this, &LongShotWidget::captureTick);
    connect(&mFocusTimer, &QTimer::timeout, this, &LongShotWidget::onFocusTimerTimeout);
    if (mRespondToShortcuts) {
        mFocusTimer.start(kFocusInterval);
        QList<QKeySequence> keys;
        for (int id : {91, 92, 93, 94, 95, 0, 1, 2, 3, 4, 16, 17, 59}) {
            keys << shortcutKeys(id);
        }
        mHotkeyYield = std::make_unique<LongShotHotkeyYield>(keys);
    }
    updateResultButtons();
    if ((init == 1 || init == 2) && mStartStopButton) {
        mStartStopButton->click();
    }
}

LongShotWidget::~LongShotWidget()
{
    mDestroying = true;
    mCaptureTimer.stop();
    mFocusTimer.stop();
    mHotkeyYield.reset();
    qInfo().noquote() << QStringLiteral("[LongShotWidget::~LongShotWidget] Destroying widgets preview=%1 actBar=%2 "
                                        "maskOverlay=%3 stitching=%4")
                             .arg(mImagePreview ? "true" : "false", actionBar() ? "true" : "false",
                                  mMaskOverlay ? "true" : "false", mStitching ? "true" : "false");
    deletePreview();
    delete mCropFloatPanel.data();
    delete actionBar();
    delete mMaskOverlay.data();
    mStitching.reset();
    mLastImage = QImage();
}

LongImagePreview* LongShotWidget::preview() const
{
    return mImagePreview.data();
}

LongShotMaskOverlay* LongShotWidget::maskOverlay() const
{
    return mMaskOverlay.data();
}

CropFloatPanel* LongShotWidget::cropPanel() const
{
    return mCropFloatPanel.data();
}

QKeySequence LongShotWidget::shortcutKeys(int id) const
{
    if (!mRespondToShortcuts) {
        return QKeySequence();
    }
    return BuiltInShortcutManage::instance()->getShortcut(id);
}

void LongShotWidget::actionBarInit()
{
    const double ratio = getPixelRatio(window());
    auto* bar = new ActionsBar(ratio, ActionsBarModeIndenpWindow);
    bar->setObjectName(QStringLiteral("LongShotActionsBar"));
    setActionBar(bar);
    bar->installEventFilter(this);
    connect(bar, &QObject::destroyed, this, &LongShotWidget::onActionsBarDestroyed);
    auto addButton = [&](ushort glyph, const QString& tip, const char* name, int shortcutId) {
        QAbstractButton* button = bar->addButton(QChar(glyph), tip, 0);
        button->setObjectName(QLatin1String(name));
        if (shortcutId >= 0) {
            JuxWidget2::JuxTooltip::setKeySequence(button, shortcutKeys(shortcutId));
        }
        return button;
    };
    mSizeLabel = bar->addLabel(QStringLiteral("%1 x %2").arg(shotRect().width()).arg(shotRect().height()), -1, 0);
    mSizeLabel->setObjectName(QStringLiteral("LongShotSizeLabel"));
    mSkipNotice = bar->addLabel(QString(), -1, 0);
    mSkipNotice->setObjectName(QStringLiteral("LongShotSkipNotice"));
    mSkipNotice->setVisible(false);
    mMoveControl = bar->addMoveControl(this, 0);
    mMoveControl->setIconfont(QChar(0xE614), QChar(0xE605), QChar(0xE606));
    connect(mMoveControl, &MoveControl::sigMove, this, &LongShotWidget::onMoveControlMove);
    connect(mMoveControl, &MoveControl::sigMoveEnd, this, &LongShotWidget::onShotRectChanged);
    bar->addGapLine(0, 2, 4, 0.5);
    mDirCtrl = new LongShotDirCtrl(mDirection, bar->getLayer(0));
    bar->addWidget(mDirCtrl, 0);
    connect(mDirCtrl, &LongShotDirCtrl::sigDirChanged, this, &LongShotWidget::onDirChanged);
    mAutoScrollButton = addButton(0xF408, tr("Auto Scroll Screenshot"), "AutoScrollButton", 91);
    mAutoScrollButton->setCheckable(true);
    connect(mAutoScrollButton, &QAbstractButton::clicked, this, &LongShotWidget::onAutoScrollClicked);
    mCropButton = addButton(0xE745, tr("Crop"), "CropButton", -1);
    mCropFloatPanel = new CropFloatPanel(mCropButton, bar->getPixelRatio(), mDirection);
    applyCropShortcuts();
    mCropFloatPanel->setAutoCropChecked(ReadBoolSetting(LongShotWidgetKeys::kAutoCrop, true));
    mCropFloatPanel->setAutoCropVisible(true);
    mAutoCropEnabled = mCropFloatPanel->isAutoCropChecked();
    connect(mCropFloatPanel, &CropFloatPanel::sigCropTop, this, &LongShotWidget::cropTop);
    connect(mCropFloatPanel, &CropFloatPanel::sigCropBottom, this, &LongShotWidget::cropBottom);
    connect(mCropFloatPanel, &CropFloatPanel::sigCropLeft, this, &LongShotWidget::cropLeft);
    connect(mCropFloatPanel, &CropFloatPanel::sigCropRight, this, &LongShotWidget::cropRight);
    connect(mCropFloatPanel, &CropFloatPanel::sigAutoCropChanged, this, &LongShotWidget::onAutoCropChanged);
    mCropFloatPanel->setAttachParentWidget(mCropButton);
    mCropFloatPanel->setCropButtonsEnabled(false);
    mStartStopButton = addButton(0xE626, tr("Start/Stop"), "StartStopButton", 94);
    connect(mStartStopButton, &QAbstractButton::clicked, this, &LongShotWidget::startStop);
    const int init = LongShotWidgetKeys::initAction();
    mStartStopButton->setVisible(init == 0 || init == 3);
    mEditButton = addButton(0xE69F, tr("Edit"), "EditButton", 95);
    connect(static_cast<QAbstractButton*>(mEditButton), &QAbstractButton::clicked, this, &LongShotWidget::edit);
    mOcrButton = addButton(0xE9CE, tr("Detect text and copy"), "OcrButton", 59);
    mOcrButton->setEnabled(false);
    connect(static_cast<QAbstractButton*>(mOcrButton), &QAbstractButton::clicked, this, &LongShotWidget::copyOcrText);
    mPinButton = addButton(0xE617, tr("Pin"), "PinButton", 16);
    connect(static_cast<QAbstractButton*>(mPinButton), &QAbstractButton::clicked, this, &LongShotWidget::pinToScreen);
    QAbstractButton* save = addButton(0xE61D, tr("Save"), "SaveButton", 3);
    connect(save, &QAbstractButton::clicked, this, &LongShotWidget::saveToFile);
    QAbstractButton* quick = addButton(0xE647, tr("Quick Save"), "QuickSaveButton", 4);
    connect(quick, &QAbstractButton::clicked, this, &LongShotWidget::quickSave);
    QAbstractButton* close = addButton(0xE62E, tr("Close"), "CloseButton", 0);
    connect(close, &QAbstractButton::clicked, this, &LongShotWidget::closeLongShot);
    mCopyButton = addButton(0xE607, tr("Copy and close"), "CopyButton", 2);
    connect(static_cast<QAbstractButton*>(mCopyButton), &QAbstractButton::clicked, this, &LongShotWidget::copy);
    mResultButtons << mPinButton << save << quick << mCopyButton;
    qInfo().noquote() << QStringLiteral("[LongShotWidget::actionBarInit] Crop float panel attached dir=%1 "
                                        "autoCropEnabled=%2")
                             .arg(int(mDirection))
                             .arg(mAutoCropEnabled ? "true" : "false");
    bar->prepareReAdjustSize(true);
    placeActionBar(bar);
    bar->show();
    // A style file beside the program (while the style is worked on) wins over the built-in one.
    bar->refreshStyleSheet();
    bar->addQssFile(programStyleSheet(QStringLiteral("res/qss/LongShotActionsBar.qss"), QStringLiteral(":/qss/LongShotActionsBar")));
    updateActionBarOverlap();
}

void LongShotWidget::placeActionBar(ActionsBar* bar)
{
    // The bar lays its top edge on the last row of the rectangle it follows; X11 grabs would see
    // that row, so it follows the frame's band instead of the capture rectangle.
    RectUtils::AdjustActionBarByFllowRect(bar, shotRect().adjusted(-band(), -band(), band(), band()), QPoint(), true);
}

void LongShotWidget::applyCropShortcuts()
{
    if (mCropFloatPanel) {
        mCropFloatPanel->setCropShortcuts(shortcutKeys(92), shortcutKeys(93));
    }
}

void LongShotWidget::onActionsBarDestroyed()
{
    mCaptureTimer.stop();
    mFocusTimer.stop();
    mAutoScroll = false;
    mSizeLabel = nullptr;
    mStartStopButton = nullptr;
    mEditButton = mOcrButton = mPinButton = mCopyButton = mCropButton = nullptr;
    mAutoScrollButton = nullptr;
    mDirCtrl = nullptr;
    mMoveControl = nullptr;
    mResultButtons.clear();
    if (mDestroying) {
        return;
    }
    qWarning() << "[LongShotWidget::onActionsBarDestroyed] ActionsBar was destroyed before LongShotWidget";
    mClosing = true;
    deleteLater();
}

void LongShotWidget::updateActionBarOverlap()
{
    mBarOverlaps = false;
    mSavedBarPosValid = false;
    ActionsBar* bar = actionBar();
    if (!bar) {
        return;
    }
    const QRect g = bar->geometryGlobal();
    const QRect r = shotRect();
    if (!g.isValid() || r.isEmpty()) {
        return;
    }
    mBarOverlaps = !(r.left() >= g.right() || g.left() >= r.right() || r.top() >= g.bottom() || g.top() >= r.bottom());
    if (mBarOverlaps) {
        mSavedBarPos = bar->getPosGlobal();
        mSavedBarPosValid = true;
        mBarNearEnd = vertical() ? qAbs(g.top() - r.top()) >= qAbs(r.bottom() - g.bottom())
                                 : qAbs(g.left() - r.left()) >= qAbs(r.right() - g.right());
    }
}

void LongShotWidget::moveActionBarForGrowth(int sign)
{
    ActionsBar* bar = actionBar();
    if (!mBarOverlaps || !bar || (sign == -1) == mBarNearEnd) {
        return;
    }
    QPoint pos = bar->getPosGlobal();
    const QRect r = shotRect();
    if (vertical()) {
        pos.setY(sign == -1 ? mSavedBarPos.y() : r.top());
    } else {
        pos.setX(sign == -1 ? mSavedBarPos.x() : r.left());
    }
    bar->setPosMode(PosModeManual);
    bar->setPosGlobal(pos);
    mBarNearEnd = sign == -1;
}

void LongShotWidget::onMoveControlMove(QPoint target)
{
    ActionsBar* bar = actionBar();
    if (!bar) {
        return;
    }
    if (bar->getPosMode() != PosModeManual) {
        bar->setPosMode(PosModeManual);
    }
    const QPoint current = bar->getPosGlobal();
    const int dx = target.x() - current.x();
    const int dy = target.y() - current.y();
    const QRect whole = desktopRect();
    if (qAbs(dx) > qMax(whole.width() / 3, 100) || qAbs(dy) > qMax(whole.height() / 3, 100)) {
        return; // a jump, not a drag
    }
    // The frame stays on the desktop and drags the bar along by the distance it really moved.
    clampMoveTarget(pos() + QPoint(dx, dy));
}

void LongShotWidget::onShotRectChanged()
{
    if (mMaskOverlay) {
        mMaskOverlay->setCaptureRect(shotRect());
    }
    if (mImagePreview) {
        mImagePreview->initGeometry(geometry());
    }
    ActionsBar* bar = actionBar();
    if (bar && bar->getPosMode() == PosModeAuto) {
        placeActionBar(bar);
        updateActionBarOverlap();
    }
}

int LongShotWidget::alongLength(const QRect& rect) const
{
    return vertical() ? rect.height() : rect.width();
}

int LongShotWidget::stitchedLength() const
{
    return mStitching ? mStitching->length() : 0;
}

QSize LongShotWidget::stitchedSize() const
{
    return mStitching ? mStitching->size() : QSize();
}

QString LongShotWidget::sizeText() const
{
    const QSize s = stitchedLength() > 0 ? stitchedSize() : shotRect().size();
    return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
}

QString LongShotWidget::fileNameVariable(const QString& name, bool* found) const
{
    if (name == QLatin1String("width") || name == QLatin1String("height")) {
        if (found) {
            *found = true;
        }
        const QSize s = stitchedSize();
        return QString::number(name == QLatin1String("width") ? s.width() : s.height());
    }
    return DynamicShotWidget::fileNameVariable(name, found);
}

void LongShotWidget::setAutoCropEnabled(bool on)
{
    if (mCropFloatPanel) {
        mCropFloatPanel->setAutoCropChecked(on);
    }
    onAutoCropChanged(on);
}

void LongShotWidget::onAutoCropChanged(bool on)
{
    mAutoCropEnabled = on;
    ConfStorage::instance()->set(LongShotWidgetKeys::kAutoCrop, on);
    if (on && mStitching) {
        mCropRefPos = mStitching->mFramePos;
        mGrowthDir = 0;
    }
}

void LongShotWidget::startCapture()
{
    mStitching = std::make_unique<JuxStitching>(vertical() ? 1 : 0);
    mLastImage = QImage();
    mCropRefPos = 0;
    mGrowthDir = 0;
    mLastVerticalGrowth = 0;
    mLastHorizontalGrowth = 0;
    updateActionBarOverlap();
    mPreviewWindow = PreviewWindow();
    mCropEnabled = false;
    mLimitReached = false;
    mSuperLongWarned = false;
    mMaxLengthWarned = false;
    mMatchFailWarningArmed = true;
    mMatchFailuresSince = 0;
    mSkippedFrames = 0;
    updateSkipNotice();
    mWheel.reset();
    mTicksUnplaced = 0;
    mCaptureTimer.start(kCaptureInterval);
    if (auto* icon = qobject_cast<JuxIconButton*>(mStartStopButton)) {
        icon->setIconChar(QChar(0xE60E));
    }
    updateResultButtons();
    setCropEnabled(false);
    if (mMoveControl) {
        mMoveControl->setMoveMode(vertical() ? MoveModeVertical : MoveModeHorizontal);
    }
    // While capturing the wheel must reach the window under the rectangle.
    setInteractionMode(2);
    updateAutoScrollIcon();
}

void LongShotWidget::stopAndClear()
{
    setInteractionMode(0);
    mCaptureTimer.stop();
    if (auto* icon = qobject_cast<JuxIconButton*>(mStartStopButton)) {
        icon->setIconChar(QChar(0xE626));
    }
    deletePreview();
    if (mMoveControl) {
        mMoveControl->setMoveMode(MoveModeFree);
    }
    mStitching.reset();
    mPreviewWindow = PreviewWindow();
    mLimitReached = false;
    mMaxLengthWarned = false;
    mMatchFailWarningArmed = true;
    mMatchFailuresSince = 0;
    mSkippedFrames = 0;
    setAutoScrollOff();
    setCropEnabled(false);
    updateResultButtons();
    updateSizeLabel();
    updateSkipNotice();
}

void LongShotWidget::stopCaptureForSave()
{
    setInteractionMode(0);
    mCaptureTimer.stop();
    mMatchFailuresSince = 0;
    setAutoScrollOff();
    updateResultButtons();
}

void LongShotWidget::setAutoScrollOff()
{
    mAutoScroll = false;
    if (mAutoScrollButton) {
        mAutoScrollButton->setChecked(false);
    }
    updateAutoScrollIcon();
}

void LongShotWidget::updateResultButtons()
{
    const bool result = stitchedLength() > 0;
    for (QWidget* button : mResultButtons) {
        button->setEnabled(result);
    }
    for (QWidget* button : {mEditButton, mOcrButton, mPinButton, mCopyButton}) {
        if (button) {
            button->setEnabled(result && !isSuperLong());
        }
    }
}

void LongShotWidget::updateSizeLabel()
{
    if (mSizeLabel) {
        mSizeLabel->setText(sizeText());
    }
}

void LongShotWidget::setCropEnabled(bool on)
{
    mCropEnabled = on;
    if (mCropFloatPanel) {
        mCropFloatPanel->setCropButtonsEnabled(on);
    }
}

void LongShotWidget::updateAutoScrollIcon()
{
    auto* icon = qobject_cast<JuxIconButton*>(mAutoScrollButton);
    if (!icon) {
        return;
    }
    if (!mAutoScroll || !mCaptureTimer.isActive()) {
        icon->setIconChar(QChar(0xF408));
    } else {
        icon->setIconChar(QChar(vertical() ? 0xE62B : 0xF303));
    }
}

bool LongShotWidget::confirmStopClear()
{
    if (LocalStorage.get(LongShotWidgetKeys::kStopClearNoAsk, false).toBool()) {
        return true;
    }
    JuxMsgBox box;
    box.setTitle(tr("Clear current screenshot"));
    box.setMessage(tr("Do you want to clear the current screenshot?\nTip: To start a new screenshot, please click "
                      "this button again."));
    box.setNotAskAgainVisible(true);
    box.setNotAskAgainText(tr("Don't ask again"));
    box.setButton(JuxMsgBox::ButtonConfirm, tr("Confirm"), JuxMsgBox::ButtonColorMain);
    box.setButton(JuxMsgBox::ButtonCancel, tr("Cancel"), JuxMsgBox::ButtonColorNone);
    box.setDefaultButton(JuxMsgBox::ButtonCancel);
    const bool confirmed = box.exec() == 1;
    // "Don't ask again" means "clear without asking": only a Confirm may store that.
    if (confirmed && box.isNotAskAgain()) {
        LocalStorage.set(LongShotWidgetKeys::kStopClearNoAsk, true);
        LocalStorage.save();
    }
    return confirmed;
}

void LongShotWidget::startStop()
{
    if (mClosing || mDestroying) {
        return;
    }
    if (!mCaptureTimer.isActive() && !mStitching) {
        startCapture();
        return;
    }
    const QPointer<LongShotWidget> self(this);
    if (confirmStopClear() && self && !mClosing && !mDestroying) {
        stopAndClear();
    }
}

void LongShotWidget::onDirChanged(LongShotDir dir)
{
    if (dir == mDirection) {
        return;
    }
    if (mCaptureTimer.isActive() || mStitching || mImagePreview) {
        stopAndClear();
    }
    mDirection = dir;
    mGrowthDir = 0;
    if (mCropFloatPanel) {
        mCropFloatPanel->setDirection(dir);
        applyCropShortcuts();
    }
    setAutoScrollOff();
    const int init = LongShotWidgetKeys::initAction();
    if (init == 1 || init == 2) {
        startCapture();
    }
}

void LongShotWidget::onAutoScrollClicked()
{
    if (!mAutoScrollButton) {
        return;
    }
    mAutoScroll = mAutoScrollButton->isChecked();
    qInfo().noquote() << QStringLiteral("[LongShotWidget::onAutoScrollClicked] autoScroll=%1 capturing=%2")
                             .arg(mAutoScroll ? QLatin1String("on") : QLatin1String("off"),
                                  mCaptureTimer.isActive() ? QLatin1String("true") : QLatin1String("false"));
    if (mAutoScroll) {
        if (!mCaptureTimer.isActive()) {
            startCapture();
        }
        // The synthetic wheel goes to the window under the pointer.
        QCursor::setPos(shotRect().center());
    }
    updateAutoScrollIcon();
}

void LongShotWidget::toggleAutoScroll()
{
    if (!mAutoScrollButton) {
        return;
    }
    mAutoScrollButton->setChecked(!mAutoScrollButton->isChecked());
    onAutoScrollClicked();
}

// --- keyboard -----------------------------------------------------------------------------

bool LongShotWidget::handleShortcutKey(QKeyEvent* event, bool press)
{
    if (!mRespondToShortcuts) {
        return false;
    }
    if (mClosing || mDestroying) {
        return true;
    }
    if (!event || event->isAutoRepeat()) {
        return false;
    }
    QKeySequence sequence = GetKeySequence(event);
    if (sequence.isEmpty() && event->key() == Qt::Key_Alt) {
        sequence = QKeySequence(Qt::Key_Alt);
    }
    if (sequence.isEmpty()) {
        return false;
    }
    if (BuiltInShortcutManage::instance()->onLongShotShortCut(sequence, this, press)) {
        event->accept();
        return true;
    }
    return false;
}

void LongShotWidget::keyPressEvent(QKeyEvent* event)
{
    if (!handleShortcutKey(event, true)) {
        DynamicShotWidget::keyPressEvent(event);
    }
}

void LongShotWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (!handleShortcutKey(event, false)) {
        DynamicShotWidget::keyReleaseEvent(event);
    }
}

bool LongShotWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the bar's own destructor sends events here, when it is no ActionsBar any more.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched == actionBar()) {
        if (mClosing || mDestroying) {
            return true;
        }
        return handleShortcutKey(static_cast<QKeyEvent*>(event), event->type() == QEvent::KeyPress);
    }
    return QObject::eventFilter(watched, event);
}

void LongShotWidget::changeEvent(QEvent* event)
{
    DynamicShotWidget::changeEvent(event);
    // A window manager restacks the application's windows as it activates this one (openbox
    // lifts the mask over the bar then); the bar goes back on top once that is done.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !mClosing && !mDestroying) {
        if (ActionsBar* bar = actionBar()) {
            bar->raise();
        }
    }
}

bool LongShotWidget::isShortcutActionEnabled(int id) const
{
    if (mClosing || mDestroying) {
        return false;
    }
    switch (id) {
    case 0:
    case 1:
    case 2:
    case 17:
    case 3:
    case 4:
    case 16:
        return true;
    case 59:
        return mOcrButton && mOcrButton->isEnabled();
    default:
        return false;
    }
}

bool LongShotWidget::runShortcutAction(int id)
{
    if (mClosing || mDestroying) {
        return true;
    }
    switch (id) {
    case 0:
    case 1:
        closeLongShot();
        return true;
    case 2:
    case 17:
        copy();
        return true;
    case 3:
        saveToFile();
        return true;
    case 4:
        quickSave();
        return true;
    case 16:
        pinToScreen();
        return true;
    case 59:
        copyOcrText();
        return true;
    default:
        return false;
    }
}

bool LongShotWidget::activateForShortcut()
{
    if (!mRespondToShortcuts) {
        return false;
    }
    if (mClosing || mDestroying) {
        qWarning() << "[LongShotWidget::activateForShortcut] Skip activation while closing";
        return false;
    }
    if (mActivating) {
        qWarning() << "[LongShotWidget::activateForShortcut] Skip reentrant activation";
        return false;
    }
    mActivating = true;
    const QPointer<LongShotWidget> self(this);
    if (ActionsBar* bar = actionBar()) {
        SetWindowTopmost(bar, true, JuxWindowTypePin);
        bar->raise();
    }
    raise();
    QList<quint64> candidates;
    if (isVisible()) {
        candidates << quint64(winId());
    }
    ActivateTopmostCandidateWindow(candidates);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!self || mClosing || mDestroying) {
        qWarning() << "[LongShotWidget::activateForShortcut] Widget became unavailable while processing activation "
                      "events";
        if (self) {
            mActivating = false;
        }
        return false;
    }
    activateWindow();
    setFocus(Qt::ShortcutFocusReason);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!self || mClosing || mDestroying) {
        qWarning() << "[LongShotWidget::activateForShortcut] Widget became unavailable while processing focus events";
        if (self) {
            mActivating = false;
        }
        return false;
    }
    mActivating = false;
    return true;
}

// Keeps the window able to take keys while the user works in the window under it. X11 hands the
// focus over on request (_NET_ACTIVE_WINDOW), so no click is needed: a synthetic click would land
// on whatever window lies under the point.
void LongShotWidget::onFocusTimerTimeout()
{
    if (!mRespondToShortcuts || mClosing || mDestroying || !isVisible() || QApplication::activeModalWidget()) {
        return;
    }
    if (QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) {
        return;
    }
    if (isActiveWindow() || (actionBar() && actionBar()->isActiveWindow())) {
        return;
    }
    if (ActionsBar* bar = actionBar()) {
        SetWindowTopmost(bar, true, JuxWindowTypePin);
        bar->raise();
    }
    raise();
    activateForShortcut();
}
