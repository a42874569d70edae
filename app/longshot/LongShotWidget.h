#pragma once

#include "actions/BuiltInShortcutTarget.h"
#include "longshot/DynamicShotWidget.h"
#include "longshot/LongShotDir.h"
#include "longshot/LongShotWheelPacer.h"
#include "utils/ClipMetaData.h"
#include "utils/FormattedPath.h"

#include <QImage>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class ActionsBar;
class CropFloatPanel;
class JuxStitching;
class LongImagePreview;
class LongShotHotkeyYield;
class LongShotDirCtrl;
class LongShotMaskOverlay;
class MoveControl;
class QAbstractButton;
class QLabel;

// The long (scrolling) screenshot: grabs its rectangle every 100 ms while the content under it
// scrolls, by hand or by synthetic wheel steps, stitches the grabs into one long image shown in a
// preview beside the rectangle, and ends with copy, pin, edit, recognise, save or quick save.
class LongShotWidget : public DynamicShotWidget, public BuiltInShortcutTarget
{
    Q_OBJECT
public:
    static constexpr int kCaptureInterval = 100;
    // Ticks the automatic scroll waits for a grab that can be placed; a page that never fits (a
    // repeating pattern, a video) scrolls on after them.
    static constexpr int kWheelWaitTicks = 3;
    static constexpr int kFocusInterval = 1000;
    static constexpr int kMaxLength = 2000000;
    static constexpr int kSuperLongLength = 29000;
    static constexpr int kSuperLongWarningLength = 28000;
    static constexpr int kMatchFailWarningMs = 3000;
    static constexpr int kJpegMaxEdge = 65000;
    // The long screenshot's bit of "Save.AutoSave.saveTypes".
    static constexpr int kAutoSaveMoment = 32;

    explicit LongShotWidget(const QRect& captureRect);
    ~LongShotWidget() override;

    // Where the grabs come from; tests put frames of their own here. Null: the screen.
    using Grabber = std::function<QImage(const QRect&)>;
    static void setGrabberForTest(Grabber grabber);

    QString fileNameVariable(const QString& name, bool* found) const override;
    bool isCapturing() const { return mCaptureTimer.isActive(); }
    int stitchedLength() const;
    QSize stitchedSize() const;
    bool isSuperLong() const { return stitchedLength() > kSuperLongLength; }
    bool isClosing() const { return mClosing; }
    LongShotDir direction() const { return mDirection; }
    bool isAutoScrolling() const { return mAutoScroll; }
    bool isCropEnabled() const { return mCropEnabled; }
    QString sizeText() const;
    // Frames of this capture left out because no movement fitted them with certainty; the bar
    // shows a notice from the first one on.
    int skippedFrames() const { return mSkippedFrames; }
    void setAutoCropEnabled(bool on);
    LongImagePreview* preview() const;
    LongShotMaskOverlay* maskOverlay() const;
    CropFloatPanel* cropPanel() const;
    LongShotDirCtrl* directionControl() const { return mDirCtrl; }
    // The stitched image in the frames' orientation; null when there is none or it is super long.
    QImage exportImage() const;
    // One capture tick, as the timer runs it.
    void captureTick();

    // Built-in shortcuts.
    QObject* scriptObject() override { return this; }
    bool activateForShortcut() override;
    bool isShortcutActionEnabled(int id) const override;
    bool runShortcutAction(int id) override;
    bool handleShortcutKey(QKeyEvent* event, bool press);

public slots:
    void closeLongShot();
    void copy();
    void saveToFile();
    void pinToScreen();
    void quickSave();
    void edit();
    void copyOcrText();
    void toggleAutoScroll();
    void cropStart();
    void cropEnd();
    void startStop();

signals:
    // Emitted when a save of this window has ended; `path` is empty when it failed.
    void sigSaveFinished(bool success, const QString& path);

protected:
    void onShotRectChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct PreviewWindow
    {
        int start = 0;
        int length = 0;
        int framePos = 0;
        bool valid = false;
    };

    // Construction and the bar (LongShotWidget.cpp).
    void actionBarInit();
    void onActionsBarDestroyed();
    void placeActionBar(ActionsBar* bar);
    void updateActionBarOverlap();
    void moveActionBarForGrowth(int sign);
    void onMoveControlMove(QPoint target);
    void onDirChanged(LongShotDir dir);
    void onAutoScrollClicked();
    void onAutoCropChanged(bool on);
    void onFocusTimerTimeout();
    void updateAutoScrollIcon();
    void setAutoScrollOff();
    void applyCropShortcuts();
    QKeySequence shortcutKeys(int id) const;
    bool confirmStopClear();
    void startCapture();
    void stopAndClear();
    void stopCaptureForSave();
    void updateResultButtons();
    void updateSizeLabel();
    void setCropEnabled(bool on);

    // The capture loop (LongShotWidgetCapture.cpp).
    void applyStitchResult(int result, const QImage& frame);
    bool applyAutoCrop(int result, const QImage& frame);
    void createPreview(const QImage& frame);
    void updatePreviewImage(const QImage& frame, int mode);
    void onPreviewDestroyed();
    void deletePreview();
    bool applyCrop(int head, int tail, const QImage& reference, const QString& cropMode, bool track);
    void cropTop();
    void cropBottom();
    void cropLeft();
    void cropRight();
    bool cropAtStart(const QString& cropMode);
    bool cropAtEnd(const QString& cropMode);
    bool showMaxLengthWarningOnce();
    void showMaxLengthWarning();
    void showMatchFailWarning();
    bool checkSuperLongWarning();
    void noteSkippedFrame();
    void updateSkipNotice();
    void resumeCaptureLater();
    void raiseTopmostLater(QWidget* widget);
    double exportPixelRatio(const QImage& image, const QRect& rect) const;
    QImage grab() const;
    int alongLength(const QRect& rect) const;
    bool vertical() const { return mDirection == LongShotDir::Vertical; }

    // The export commands (LongShotWidgetExport.cpp).
    bool beginTerminalAction(const char* name);
    bool isWidgetGone(const QPointer<LongShotWidget>& guard, const char* operation, const char* stage) const;
    void hideAll();
    void comeBack(const QString& reason);
    void endWindow();
    void saveSuperLongImageToFile();
    // `copyFile`: the file or its path goes to the clipboard as "Save.AfterSaveActions" asks.
    bool startSuperLongSave(const QString& path, bool notify, bool copyFile);
    void finishSaved(const QString& path, bool notify, bool copyFile);
    QString quickSavePath(QString* error) const;
    // File-name variables of a size and the capture's variables as they are now.
    FormattedPathResolver snapshotResolver(const QSize& size) const;
    // The export with the shadow or border the settings ask for.
    QImage exportPostProcessed() const;
    // Once per window, when the automatic save includes long screenshots.
    void tryAutoSave(const QImage& image);
    ClipMetaData buildClipMetaData(const QImage& image) const;

    std::unique_ptr<JuxStitching> mStitching;
    QPointer<LongImagePreview> mImagePreview;
    QTimer mCaptureTimer;
    QTimer mFocusTimer;
    bool mRespondToShortcuts = false;
    bool mActivating = false;
    QPointer<QLabel> mSizeLabel;
    QPointer<QLabel> mSkipNotice;
    int mSkippedFrames = 0;
    QAbstractButton* mStartStopButton = nullptr;
    QWidget* mEditButton = nullptr;
    QWidget* mOcrButton = nullptr;
    QWidget* mPinButton = nullptr;
    QWidget* mCopyButton = nullptr;
    LongShotDirCtrl* mDirCtrl = nullptr;
    QWidget* mCropButton = nullptr;
    QAbstractButton* mAutoScrollButton = nullptr;
    QPointer<CropFloatPanel> mCropFloatPanel;
    MoveControl* mMoveControl = nullptr;
    LongShotDir mDirection = LongShotDir::Vertical;
    QList<QWidget*> mResultButtons;
    bool mAutoCropEnabled = false;
    int mCropRefPos = 0;
    int mGrowthDir = 0;
    int mLastVerticalGrowth = 0;
    int mLastHorizontalGrowth = 0;
    bool mAutoScroll = false;
    QPointer<LongShotMaskOverlay> mMaskOverlay;
    bool mBarOverlaps = false;
    bool mBarNearEnd = false;
    QPoint mSavedBarPos;
    bool mSavedBarPosValid = false;
    QImage mLastImage;
    PreviewWindow mPreviewWindow;
    bool mCropEnabled = false;
    bool mLimitReached = false;
    bool mSuperLongWarned = false;
    bool mMaxLengthWarned = false;
    bool mMatchFailWarningArmed = true;
    qint64 mMatchFailuresSince = 0;
    bool mClosing = false;
    bool mAutoSaved = false;
    QString mTerminalAction;
    bool mDestroying = false;
    LongShotWheelPacer mWheel;
    // Ticks since the last grab that was placed: the wheel waits a few, so that a grab torn while
    // the view redrew is taken again of the same place, not a step further than a frame matches.
    int mTicksUnplaced = 0;
    std::unique_ptr<LongShotHotkeyYield> mHotkeyYield;
};
