#pragma once

#include "longshot/DynamicShotWidget.h"
#include "movie/widgets/RecordAudioCtrlWidget.h"
#include "widget/JuxCountdownDialog.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QRegion>
#include <QString>

#include <functional>

class CameraCtrlWidget;
class CameraOverlayWidget;
class JuxMultiTrackRecorder;
class JuxRecordButton;
class JuxRecordFpsLabel;
class JuxRecordPauseButton;
class JuxRecordTimeLable;
class KeyboardMouseCtrlLabel;
class QAbstractButton;
class QTimer;
class QuickExportProgressDialog;
class QuickScreenRecorder;
class RecordBarPlacement;
class RecordModePanel;
class TrigerGraphicEditManage;
class TrigerGraphicView;

// The frame around the area being recorded, with its toolbar. It runs one recording at a time:
// in normal mode the multi-track recorder writes a recording folder that the playback window
// opens after the stop; in quick mode the quick recorder writes an MP4 that is exported to a path
// chosen before the start. The user can draw on the area while recording. At most one exists.
class ScreenRecordWindow : public DynamicShotWidget
{
    Q_OBJECT
public:
    enum RecordState
    {
        Idle = 0,
        Countdown = 1,
        Recording = 2,
        Paused = 3,
        Initial = 4,
    };

    // Builds the window without showing it.
    explicit ScreenRecordWindow(const QRect& area);
    ~ScreenRecordWindow() override;

    static ScreenRecordWindow* current();
    // Opens a window on the area with the capture's variables, or moves the open one there.
    static ScreenRecordWindow* open(const QRect& area, const QMap<QString, QString>& vars);
    RecordState state() const { return mRecordState; }
    bool isRecording() const { return mRecordState == Recording || mRecordState == Paused; }
    bool isPaused() const { return mRecordState == Paused; }

    // Starts (preparation, toolbar rule, countdown) or stops the recording.
    void setRecording(bool on);
    void setPaused(bool pause);
    void requestClose();
    void rerecord();

    // Quick mode: asks what the quick recording needs; false when the user declined.
    bool prepareQuickRecording(int mode);
    static int quickRecordQuality();
    // The "Quick Recording" template with an ".mp4" extension.
    static QString quickRecordingTemplatePath();
    void showExportProgress(int percent, const QString& text);
    void onQuickExportFinished(bool success, const QString& outputPath, const QString& failure);
    QString quickSavePath() const { return mQuickSavePath; }

    void onRecordModeSelected(int mode);
    void applyCameraConfig();
    void updateCameraSizeLimit();
    void placeSecondCamera();

    // The toolbar's controls and the recorders, for the program's tests.
    JuxRecordButton* recordButton() const { return mRecordButton; }
    JuxRecordPauseButton* pauseButton() const { return mPauseButton; }
    JuxRecordTimeLable* timeLabel() const { return mTimeLabel; }
    QAbstractButton* rerecordButton() const { return mRerecordButton; }
    KeyboardMouseCtrlLabel* keyboardMouseControl() const { return mKeyboardMouseCtrl; }
    RecordAudioCtrlWidget* audioControl() const { return mAudioCtrl; }
    RecordModePanel* recordModePanel() const { return mRecordModePanel; }
    JuxRecordFpsLabel* fpsLabel() const { return mFpsLabel; }
    JuxMultiTrackRecorder* multiTrackRecorder() const { return mMultiTrackRecorder; }
    QuickScreenRecorder* quickRecorder() const { return mQuickRecorder; }
    CameraOverlayWidget* cameraOverlay(int slot) const
    {
        return slot == 0 ? mCameraOverlay : mCameraOverlay2;
    }
    QString recordingFolder() const { return mRecordingFolder; }
    qint64 shownRecordTime() const;
    // The canvas the user draws marks on over the recorded area.
    TrigerGraphicView* view() const { return mView; }
    TrigerGraphicEditManage* editManager() const { return mEditManager; }

protected:
    void onShotRectChanged() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void initActionsBar();
    // The audio control stays in its place while recording, its options locked.
    void setRecordAudioCtrlEnabled(bool enabled);
    void updateControlsVisibility();
    void refreshToolbar();
    void applyToolbarCaptureRule();
    QRect framedRect() const;
    void resetToIdle();
    void startCountdown();
    void startOrResumeRecording();
    void startNormalRecording();
    void startQuickRecording();
    void abandonStart();
    // Back to idle after a start that could not record.
    void failStart();
    // The step's result; an exception it raises counts as failure. Both are logged.
    static bool guardedStep(const char* failure, const std::function<bool()>& step);
    void onRecordingStopped(bool quick);
    void stopQuickRecording();
    void pauseQuickRecorder();
    void stopQuickRecorderNow();
    void followAreaWithQuickRecorder();
    void hideCameraOverlays();
    void dropCameraOverlays();
    void followAreaWithCameras();
    void finishAndClose();
    void finishRerecord();
    void closeWindows();
    void reopen();
    void startTimeDisplay(bool reset);
    void updateInteractionMode();
    void closeExportProgress();
    void onKeyboardMouseConfigUpdated();
    void applyCameraLook();
    void applyCameraSlot(int slot);
    void onCameraUnavailable(CameraOverlayWidget* overlay, const QString& reason);
    void connectCameraOverlays();
    void adjustBar();
    void claimFolder(const QString& folder);
    void releaseFolder();
    // Lets go of this window's own recording folder and removes it unless another one claims it.
    void removeOwnFolder();
    void applyCanvasMask();
    // The canvas's pixels the marks make at least half opaque, in the canvas's coordinates.
    QRegion marksRegion() const;

    TrigerGraphicView* mView = nullptr;
    RecordState mRecordState = Initial;
    JuxMultiTrackRecorder* mMultiTrackRecorder = nullptr;
    bool mKeyboardMouseUsed = false;
    QuickScreenRecorder* mQuickRecorder = nullptr;
    TrigerGraphicEditManage* mEditManager = nullptr;
    QPointer<JuxCountdownDialog> mCountdown;
    QTimer* mDisplayTimer = nullptr;
    QElapsedTimer mElapsed;
    qint64 mAccumulatedMs = 0;
    JuxRecordTimeLable* mTimeLabel = nullptr;
    JuxRecordButton* mRecordButton = nullptr;
    JuxRecordPauseButton* mPauseButton = nullptr;
    QAbstractButton* mRerecordButton = nullptr;
    QPointer<RecordAudioCtrlWidget> mAudioCtrl;
    KeyboardMouseCtrlLabel* mKeyboardMouseCtrl = nullptr;
    CameraCtrlWidget* mCameraCtrl = nullptr;
    CameraOverlayWidget* mCameraOverlay = nullptr;
    CameraOverlayWidget* mCameraOverlay2 = nullptr;
    QString mQuickSavePath;
    QuickExportProgressDialog* mExportProgress = nullptr;
    bool mFinalizing = false;
    RecordModePanel* mRecordModePanel = nullptr;
    QPointer<RecordBarPlacement> mBarPlacement;
    JuxRecordFpsLabel* mFpsLabel = nullptr;
    // The folder the running (or last) recording writes, claimed from scratch clean-ups.
    QString mRecordingFolder;
    bool mFolderClaimed = false;
};

// The area with an odd width or height grown by one pixel, towards the side that stays on the
// area's screen.
QRect makeEvenRecordRect(const QRect& rect);
// Removes the unclaimed scratch folders 10 ms later, also when the caller is gone by then.
void scheduleRecordingScratchCleanup();
