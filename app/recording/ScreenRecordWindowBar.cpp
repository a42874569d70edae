// The recording window's toolbar: its controls, which of them show when, and the record mode.
#include "ScreenRecordWindow.h"

#include "RecordBarPlacement.h"

#include "actionsbar/ActionsBar.h"
#include "actionsbar/MoveControl.h"
#include "editor/TrigerGraphicEditManage.h"
#include "movie/config/JuxMovieConfig.h"
#include "movie/recorder/JuxMultiTrackRecorder.h"
#include "movie/widgets/CameraCtrlWidget.h"
#include "movie/widgets/JuxRecordButton.h"
#include "movie/widgets/JuxRecordFpsLabel.h"
#include "movie/widgets/JuxRecordPauseButton.h"
#include "movie/widgets/JuxRecordTimeLable.h"
#include "movie/widgets/KeyboardMouseCtrlLabel.h"
#include "movie/widgets/RecordAudioCtrlWidget.h"
#include "movie/widgets/RecordModePanel.h"
#include "style/PixelRatio.h"
#include "utils/JuxLocalStorage.h"

#include <QAbstractButton>
#include <QDebug>

namespace {

const char* const kRecordModeKey = "Recording.RecordMode";

} // namespace

void ScreenRecordWindow::initActionsBar()
{
    auto* bar = new ActionsBar(getPixelRatio(window()), ActionsBarModeOwnedWindow, this, nullptr,
                               {QStringLiteral(":/JuxMovie/JuxPlayCtrlWidget")});
    setActionBar(bar);
    mBarPlacement = new RecordBarPlacement(bar);

    mTimeLabel = new JuxRecordTimeLable(bar);
    bar->addWidget(mTimeLabel, 0, nullptr, false);
    mFpsLabel = new JuxRecordFpsLabel(bar);
    bar->addWidget(mFpsLabel, 0, nullptr, false);
    mRecordButton = new JuxRecordButton(bar);
    bar->addButton(mRecordButton, tr("Record/Stop"), 0, 1.0);
    connect(mRecordButton, &JuxRecordButton::sigRecordStateChanged, this, &ScreenRecordWindow::setRecording);

    int& mode = gJuxMovieConfig.record.recordMode;
    mode = LocalStorage.get(QLatin1String(kRecordModeKey), mode).toInt();
    mRecordModePanel = new RecordModePanel(mRecordButton);
    mRecordModePanel->setAttachParentWidget(mRecordButton);
    mRecordModePanel->setSelectedMode(mode);
    connect(mRecordModePanel, &RecordModePanel::sigRecordModeSelected, this,
            &ScreenRecordWindow::onRecordModeSelected);

    mPauseButton = new JuxRecordPauseButton(bar);
    bar->addButton(mPauseButton, tr("Pause/Continue"), 0, 1.0);
    connect(mPauseButton, &JuxRecordPauseButton::sigPauseStateChanged, this, &ScreenRecordWindow::setPaused);

    // Shown while recording too, its options locked: the bar stands right-aligned to the area, so
    // a bar that narrowed would move Record (then Stop) and everything left of it, and a hidden
    // control that kept its place would leave a gap.
    auto* audio = new RecordAudioCtrlWidget(bar);
    mAudioCtrl = audio;
    bar->addIconLabel(audio, 0);
    mKeyboardMouseCtrl = new KeyboardMouseCtrlLabel(bar);
    connect(mKeyboardMouseCtrl, &KeyboardMouseCtrlLabel::sigConfigUpdated, this,
            &ScreenRecordWindow::onKeyboardMouseConfigUpdated);
    bar->addIconLabel(mKeyboardMouseCtrl, 0);
    mCameraCtrl = new CameraCtrlWidget(bar);
    bar->addIconLabel(mCameraCtrl, 0);
    refreshToolbar();

    bar->addGapLine(0, 2, 4, 0.5);
    mEditManager->initMarkBar(bar, 1, true);
    bar->addGapLine(0, 2, 4, 0.5);

    MoveControl* move = bar->addMoveControl(this, 0);
    move->setIconfont(QChar(0xE614), QChar(0xE605), QChar(0xE606));
    connect(move, &MoveControl::sigMoveStart, this, [this] { setMoving(true); });
    connect(move, &MoveControl::sigMoveEnd, this, [this] { setMoving(false); });
    connect(bar, &ActionsBar::sigMove, this, &ScreenRecordWindow::clampMoveTarget);

    connect(bar->addButton(QChar(0xE62E), tr("Close"), 0), &QAbstractButton::clicked, this,
            &ScreenRecordWindow::requestClose);
    mRerecordButton = bar->addButton(QChar(0xE625), tr("Rerecord"), 0);
    mRerecordButton->setObjectName(QStringLiteral("ReRecordButton"));
    connect(mRerecordButton, &QAbstractButton::clicked, this, &ScreenRecordWindow::rerecord);

    bar->prepareReAdjustSize(true);
    adjustBar();
    bar->show();
    connect(mEditManager, &TrigerGraphicEditManage::sigActionBarChange, this, &ScreenRecordWindow::adjustBar);
}

void ScreenRecordWindow::setRecordAudioCtrlEnabled(bool enabled)
{
    if (mAudioCtrl) {
        mAudioCtrl->setAudioOptionsEnabled(enabled);
    }
}

void ScreenRecordWindow::updateControlsVisibility()
{
    // A quick recording records no keys or mouse.
    mKeyboardMouseCtrl->setVisible(gJuxMovieConfig.record.recordMode != 1);
    mCameraCtrl->setVisible(true);
}

void ScreenRecordWindow::refreshToolbar()
{
    updateControlsVisibility();
    if (ActionsBar* bar = actionBar()) {
        bar->prepareReAdjustSize(true);
        adjustBar();
    }
}

void ScreenRecordWindow::onRecordModeSelected(int mode)
{
    QPointer<ScreenRecordWindow> self(this);
    bool ok = true;
    if (mode == 1) {
        ok = prepareQuickRecording(1);
        if (!self) {
            return;
        }
    } else {
        mQuickSavePath.clear();
    }
    gJuxMovieConfig.record.recordMode = mode;
    LocalStorage.set(QLatin1String(kRecordModeKey), mode);
    refreshToolbar();
    if (ok && mRecordState == Idle) {
        setRecording(true);
    }
}

void ScreenRecordWindow::onKeyboardMouseConfigUpdated()
{
    if (mMultiTrackRecorder && mMultiTrackRecorder->isRecording() &&
        mMultiTrackRecorder->recordConfig().recordKeyboard && gJuxMovieConfig.record.keyboard &&
        gJuxMovieConfig.record.mouse) {
        mKeyboardMouseUsed = true;
    }
}
