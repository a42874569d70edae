#include "ScreenRecordWindow.h"

#include "PlaybackWindowLink.h"
#include "RecordBarPlacement.h"
#include "RecordingScratch.h"
#include "ScreenPlaybackWindow.h"

#include "actions/BuiltInShortcutManage.h"
#include "actionsbar/ActionsBar.h"
#include "base/StaticDefaultLists.h"
#include "base/seams/AppEventsSeam.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/TrigerGraphicView.h"
#include "movie/config/JuxMovieConfig.h"
#include "movie/recorder/JuxMultiTrackRecorder.h"
#include "movie/widgets/JuxRecordButton.h"
#include "movie/widgets/JuxRecordFpsLabel.h"
#include "movie/widgets/JuxRecordPauseButton.h"
#include "movie/widgets/JuxRecordTimeLable.h"
#include "movie/widgets/KeyboardMouseCtrlLabel.h"
#include "movie/widgets/RecordModePanel.h"
#include "notification/JuxMsgBox.h"
#include "platform/desktop/QxtGlobalShortcut.h"
#include "screenmanager/JuxScreen.h"
#include "screenmanager/JuxScreenManager.h"
#include "systemutils/WindowStateUtils.h"
#include "utils/GeometryUtils.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxCountdownDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <exception>

namespace {

QPointer<ScreenRecordWindow> gCurrentRecordWindow;

const char* const kRecordCloseNoAskKey = "Recording.CloseNoAskAgain";
// Built-in shortcut "Pause/Continue Recording".
constexpr int kPauseShortcutId = 98;
// Tutorial features "Screen recording" and "Record keys and mouse".
constexpr int kFeatureScreenRecording = 2;
constexpr int kFeatureRecordKeysAndMouse = 25;

const QColor kCountdownColor(251, 195, 31);
const QColor kRecordingColor(229, 62, 49);

QRect screenRectFor(const QRect& rect)
{
    const QPoint centre = rect.center();
    if (JuxScreenManager* manager = JuxScreenManager::instance()) {
        if (const JuxScreen* screen = manager->screenAt(centre, true, false)) {
            return screen->geometry();
        }
    }
    if (QScreen* screen = JuxScreenAt(centre)) {
        return screen->geometry();
    }
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        return primary->geometry();
    }
    return {};
}

void reportFeature(int feature)
{
    AppEventsSeam::current().reportFeatureUsed(feature);
}

} // namespace

QRect makeEvenRecordRect(const QRect& r)
{
    const QRect s = screenRectFor(r);
    if (s.isNull()) {
        return QRect(r.topLeft(), QSize(r.width() + (r.width() & 1), r.height() + (r.height() & 1)));
    }
    int left = r.left();
    int top = r.top();
    int right = r.right();
    int bottom = r.bottom();
    if (r.width() & 1) {
        if (right + 1 <= s.right() || left - 1 < s.left()) {
            ++right;
        } else {
            --left;
        }
    }
    if (r.height() & 1) {
        if (bottom + 1 <= s.bottom() || top - 1 < s.top()) {
            ++bottom;
        } else {
            --top;
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void scheduleRecordingScratchCleanup()
{
    RecordingScratch::scheduleCleanup();
}

ScreenRecordWindow::ScreenRecordWindow(const QRect& area) : DynamicShotWidget(area, false)
{
    // Under a compositor the canvas is see-through while the user draws on the recorded area.
    setAttribute(Qt::WA_TranslucentBackground);
    const QRect even = makeEvenRecordRect(shotRect());
    if (even != shotRect()) {
        setShotRect(even);
    }

    mView = new TrigerGraphicView(this);
    mView->setStyleSheet(QStringLiteral("background: rgba(0,0,0,0);border:0px"));
    mView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mView->graphicScene()->setTransparentBackground(true);
    setContentWidget(mView);
    mEditManager = new TrigerGraphicEditManage(QRectF(QPointF(0, 0), QSizeF(shotRect().size())), mView,
                                               TrigerGraphicEditManage::Record);
    mEditManager->setEditEnable(true);
    mView->graphicScene()->addItem(mEditManager);
    connect(mEditManager, &TrigerGraphicEditManage::sigEditModeEnable, this,
            &ScreenRecordWindow::updateInteractionMode);
    connect(mView->graphicScene(), &QGraphicsScene::changed, this, &ScreenRecordWindow::applyCanvasMask);

    initActionsBar();

    const QKeySequence keys = BuiltInShortcutManage::instance()->getShortcut(kPauseShortcutId, QString());
    if (!keys.isEmpty()) {
        auto* shortcut = new QxtGlobalShortcut(keys, true, this);
        connect(shortcut, &QxtGlobalShortcut::activated, this, [this] {
            // With a question open the key belongs to it.
            if (!QApplication::activeModalWidget()) {
                setPaused(mRecordState != Paused);
            }
        });
    }

    connectCameraOverlays();
    applyCameraConfig();
    resetToIdle();
    gCurrentRecordWindow = this;
}

ScreenRecordWindow::~ScreenRecordWindow()
{
    if (gCurrentRecordWindow == this) {
        gCurrentRecordWindow = nullptr;
    }
    mCountdown = nullptr;
    mAudioCtrl = nullptr;
    closeWindows();
    if (ActionsBar* bar = actionBar()) {
        bar->hide();
        delete bar;
    }
    releaseFolder();
}

ScreenRecordWindow* ScreenRecordWindow::current()
{
    return gCurrentRecordWindow.data();
}

ScreenRecordWindow* ScreenRecordWindow::open(const QRect& area, const QMap<QString, QString>& vars)
{
    if (ScreenRecordWindow* window = current()) {
        window->setShotRect(area);
        return window;
    }
    auto* window = new ScreenRecordWindow(area);
    window->varMap() = vars;
    window->show();
    window->activateWindow();
    return window;
}

qint64 ScreenRecordWindow::shownRecordTime() const
{
    return mAccumulatedMs + (mElapsed.isValid() ? mElapsed.elapsed() : 0);
}

QRect ScreenRecordWindow::framedRect() const
{
    // The bar lays its top edge on the last row of the rectangle it follows: following the band
    // keeps it off the recorded area.
    return shotRect().adjusted(-band(), -band(), band(), band());
}

void ScreenRecordWindow::adjustBar()
{
    if (mBarPlacement) {
        mBarPlacement->place(shotRect(), framedRect());
    }
}

void ScreenRecordWindow::setRecording(bool on)
{
    QPointer<ScreenRecordWindow> self(this);
    {
        const QSignalBlocker blocker(mRecordButton);
        mRecordButton->setRecording(on);
    }
    setRecordAudioCtrlEnabled(!on);
    if (!self) {
        return;
    }
    mFpsLabel->setEnabled(!on);

    if (on) {
        if (mRecordState != Idle) {
            return;
        }
        if (!prepareQuickRecording(-1)) {
            if (self) {
                abandonStart();
            }
            return;
        }
        if (!self) {
            return;
        }
        applyToolbarCaptureRule();
        if (gJuxMovieConfig.record.delay != 0) {
            startCountdown();
        } else {
            startOrResumeRecording();
        }
        return;
    }

    if (ActionsBar* bar = actionBar()) {
        SetWindowNotRecord(bar, false);
        bar->setProperty("ExcludeFromCapture", false);
    }
    if (mRecordState == Countdown) {
        if (mCountdown) {
            mCountdown->close();
        }
        resetToIdle();
        return;
    }
    if (mDisplayTimer) {
        mDisplayTimer->stop();
    }
    if (mQuickRecorder) {
        stopQuickRecording();
    } else if (mMultiTrackRecorder) {
        mKeyboardMouseCtrl->setRecorder(nullptr);
        setRecordAudioCtrlEnabled(true);
        if (!self) {
            return;
        }
        mMultiTrackRecorder->stopRecording();
        const QString folder = mMultiTrackRecorder->recordConfig().dataDir;
        const int trackFlags = gJuxMovieConfig.record.keyboard ? 6 : 2;
        auto* playback = new ScreenPlaybackWindow(folder, shotRect(), trackFlags);
        playback->varMap() = varMap();
        // The playback window owns the folder now (it claimed it).
        releaseFolder();
        QTimer::singleShot(100, this, [this, shown = QPointer<ScreenPlaybackWindow>(playback)]() {
            finishAndClose();
            // The playback is where the user goes on: with the frame gone the window manager
            // would give the keys to another window (a stay-on-top pin, which then covers it).
            if (shown && shown->isVisible()) {
                shown->raise();
                shown->activateWindow();
            }
        });
    }
}

void ScreenRecordWindow::abandonStart()
{
    {
        const QSignalBlocker blocker(mRecordButton);
        mRecordButton->setRecording(false);
    }
    QPointer<ScreenRecordWindow> self(this);
    setRecordAudioCtrlEnabled(true);
    if (self) {
        mFpsLabel->setEnabled(true);
    }
}

void ScreenRecordWindow::applyToolbarCaptureRule()
{
    ActionsBar* bar = actionBar();
    if (!bar || !bar->isWindow()) {
        return;
    }
    // X11 cannot keep the bar out of an area capture, so there is nothing to ask: the bar is kept
    // below the frame, and a bar that overlaps the area shows in the recording. The mark only
    // keeps it out of the program's own captures of the bar's window.
    const bool exclude = gJuxMovieConfig.record.recordToolbarDisplayType == 2;
    SetWindowNotRecord(bar, exclude);
    bar->setProperty("ExcludeFromCapture", exclude);
}

void ScreenRecordWindow::startCountdown()
{
    if (mRecordState == Countdown) {
        return;
    }
    mRecordState = Countdown;
    updateControlsVisibility();
    mTimeLabel->setIsRecording(true);
    setBorderColor(kCountdownColor);
    setFrameLocked(true);

    JuxCountdownDialog::Params params;
    params.seconds = gJuxMovieConfig.record.delay;
    params.anchorRect = QRect(shotRect().x(), shotRect().bottom(), shotRect().width(), 1);
    params.text = tr("Recording in %1s");
    params.key = QStringLiteral("delayRecord");
    // Starting it closes an earlier countdown under the key, which then reports its cancel.
    mCountdown = nullptr;
    JuxCountdownDialog* countdown = JuxCountdownDialog::startCountdown(params);
    mCountdown = countdown;
    if (!countdown) {
        startOrResumeRecording();
        return;
    }
    // Only this countdown's end counts: an earlier one that closes late must not end this one.
    connect(countdown, &JuxCountdownDialog::sigTimeout, this, [this, countdown] {
        if (mCountdown == countdown) {
            mCountdown = nullptr;
            startOrResumeRecording();
        }
    });
    connect(countdown, &JuxCountdownDialog::sigCanceled, this, [this, countdown] {
        if (mCountdown == countdown) {
            mCountdown = nullptr;
            setRecording(false);
        }
    });
}

void ScreenRecordWindow::startOrResumeRecording()
{
    if (mRecordState == Recording) {
        return;
    }
    mRecordState = Recording;
    updateInteractionMode();
    setBorderColor(kRecordingColor);
    QPointer<ScreenRecordWindow> self(this);
    setRecordAudioCtrlEnabled(false);
    if (!self) {
        return;
    }
    updateControlsVisibility();
    mRerecordButton->setEnabled(true);
    mRecordModePanel->setDisplayEnable(false);
    setFrameLocked(true);

    const bool quick = gJuxMovieConfig.record.recordMode == 1;
    const bool resuming = quick ? mQuickRecorder != nullptr : mMultiTrackRecorder != nullptr;
    if (!resuming) {
        if (shotRect().isEmpty()) {
            // Nothing to record: the window does not stay "recording" without a recorder.
            qWarning() << "[ScreenRecordWindow::startOrResumeRecording] Empty record area";
            failStart();
            return;
        }
        mPauseButton->setEnabled(true);
        mTimeLabel->setIsRecording(true);
    }
    if (quick) {
        startQuickRecording();
    } else {
        startNormalRecording();
    }
}

void ScreenRecordWindow::claimFolder(const QString& folder)
{
    releaseFolder();
    mRecordingFolder = folder;
    mFolderClaimed = true;
    RecordingScratch::claim(mRecordingFolder);
}

void ScreenRecordWindow::releaseFolder()
{
    if (mFolderClaimed) {
        RecordingScratch::release(mRecordingFolder);
        mFolderClaimed = false;
    }
}

void ScreenRecordWindow::removeOwnFolder()
{
    if (!mFolderClaimed) {
        return;
    }
    releaseFolder();
    if (!RecordingScratch::isClaimed(mRecordingFolder)) {
        QDir(mRecordingFolder).removeRecursively();
    }
}

void ScreenRecordWindow::startNormalRecording()
{
    if (mMultiTrackRecorder) {
        // A paused recording goes on.
        mMultiTrackRecorder->startRecording();
        startTimeDisplay(false);
        return;
    }

    JuxMultiTrackRecorder::RecordConfig config;
    config.dataDir =
        RecordingScratch::folderForRecording(QString::fromLatin1(StaticDefaults::kRecordTempFile));
    config.fps = gJuxMovieConfig.record.fps;
    config.recordScreen = true;
    config.recordMouseTrack = true;
    config.recordMouseActions = gJuxMovieConfig.record.mouse;
    config.recordKeyboard = gJuxMovieConfig.record.keyboard;
    config.recordSystemAudio = gJuxMovieConfig.record.recordSystemAudio;
    config.recordMicrophone = gJuxMovieConfig.record.recordMicrophone;
    config.hardwareAcceleration = gJuxMovieConfig.record.enableHardwareAcceleration;
    const bool built = guardedStep("Recorder could not be built", [&] {
        mMultiTrackRecorder = new JuxMultiTrackRecorder(this);
        mMultiTrackRecorder->setRecordConfig(config);
        return true;
    });
    if (!built) {
        delete mMultiTrackRecorder;
        mMultiTrackRecorder = nullptr;
        failStart();
        return;
    }
    claimFolder(config.dataDir);
    mKeyboardMouseCtrl->setRecorder(mMultiTrackRecorder);
    connect(mMultiTrackRecorder, &JuxMultiTrackRecorder::recordingStarted, this,
            [this] { startTimeDisplay(true); });
    connect(mMultiTrackRecorder, &JuxMultiTrackRecorder::recordingStopped, this,
            [this] { onRecordingStopped(false); });
    mMultiTrackRecorder->setRecordArea(shotRect());
    if (!guardedStep("Recorder failed to start", [this] { return mMultiTrackRecorder->startRecording(); })) {
        // The failed recorder goes, so that the next start builds a fresh one.
        mKeyboardMouseCtrl->setRecorder(nullptr);
        mMultiTrackRecorder->deleteLater();
        mMultiTrackRecorder = nullptr;
        failStart();
    }
}

bool ScreenRecordWindow::guardedStep(const char* failure, const std::function<bool()>& step)
{
    try {
        if (step()) {
            return true;
        }
        qWarning() << "[ScreenRecordWindow::guardedStep]" << failure;
    } catch (const std::exception& e) {
        qWarning() << "[ScreenRecordWindow::guardedStep]" << failure << e.what();
    } catch (...) {
        qWarning() << "[ScreenRecordWindow::guardedStep]" << failure;
    }
    return false;
}

void ScreenRecordWindow::failStart()
{
    abandonStart();
    resetToIdle();
}

void ScreenRecordWindow::onRecordingStopped(bool quick)
{
    reportFeature(kFeatureScreenRecording);
    if (!quick && mKeyboardMouseUsed) {
        reportFeature(kFeatureRecordKeysAndMouse);
    }
    if (mDisplayTimer) {
        mDisplayTimer->stop();
    }
    const QSignalBlocker blocker(mRecordButton);
    mRecordButton->setRecording(false);
    resetToIdle();
}

void ScreenRecordWindow::setPaused(bool pause)
{
    if (mRecordState != Recording && mRecordState != Paused) {
        return;
    }
    mPauseButton->setPause(pause);
    if (!pause) {
        startOrResumeRecording();
        return;
    }
    if (mRecordState == Paused) {
        return;
    }
    mRecordState = Paused;
    setBorderColor(kCountdownColor);
    QPointer<ScreenRecordWindow> self(this);
    setRecordAudioCtrlEnabled(false);
    if (!self) {
        return;
    }
    updateControlsVisibility();
    if (mElapsed.isValid()) {
        mAccumulatedMs += mElapsed.elapsed();
        mElapsed.invalidate();
    }
    if (mDisplayTimer) {
        mDisplayTimer->stop();
    }
    mTimeLabel->setRecordTime(mAccumulatedMs);
    if (mQuickRecorder) {
        pauseQuickRecorder();
    } else if (mMultiTrackRecorder) {
        mMultiTrackRecorder->pauseRecording();
    }
}

void ScreenRecordWindow::resetToIdle()
{
    if (mRecordState == Idle) {
        return;
    }
    mRecordState = Idle;
    // An invalid colour is the theme colour.
    setBorderColor(QColor());
    setFrameLocked(false);
    mPauseButton->setEnabled(false);
    mRerecordButton->setEnabled(false);
    mTimeLabel->setIsRecording(false);
    QPointer<ScreenRecordWindow> self(this);
    setRecordAudioCtrlEnabled(true);
    if (!self) {
        return;
    }
    updateControlsVisibility();
    mRecordModePanel->setDisplayEnable(true);
    updateInteractionMode();
}

void ScreenRecordWindow::updateInteractionMode()
{
    const bool editing = mEditManager->isEditMode();
    mView->graphicScene()->setTransparentAreaHitTest(editing);
    if (editing) {
        setInteractionMode(1);
    } else {
        setInteractionMode(isRecording() ? 2 : 0);
    }
    applyCanvasMask();
}

void ScreenRecordWindow::applyCanvasMask()
{
    // Captures read the screen and X11 cannot keep a window out of them: outside drawing, the
    // canvas covers only its marks, so the recorded area shows through everywhere else.
    if (!mView || !mEditManager || interactionMode() == 1) {
        return;
    }
    QRegion shape = QRegion(rect()) - QRegion(mView->geometry());
    if (IsCompositingManagerRunning()) {
        // The compositor blends the see-through parts: a box around each mark will do.
        for (QGraphicsItem* item : mEditManager->childItems()) {
            if (item->isVisible()) {
                const QRect inView =
                    mView->mapFromScene(item->sceneBoundingRect()).boundingRect().adjusted(-2, -2, 2, 2);
                shape += inView.translated(mView->pos()) & mView->geometry();
            }
        }
    } else {
        // Without one, a see-through pixel of the canvas shows black: a box around a mark would
        // hide what it covers, on the screen and so in the recording. The canvas keeps the marks'
        // own pixels, those at least half opaque.
        shape += marksRegion().translated(mView->pos() + mView->viewport()->pos());
    }
    setMask(shape);
}

QRegion ScreenRecordWindow::marksRegion() const
{
    QWidget* canvas = mView->viewport();
    if (canvas->size().isEmpty() || mEditManager->childItems().isEmpty()) {
        return {};
    }
    QImage marks(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    marks.fill(Qt::transparent);
    {
        QPainter painter(&marks);
        mView->scene()->render(&painter, QRectF(marks.rect()),
                               mView->mapToScene(canvas->rect()).boundingRect());
    }
    return QRegion(QBitmap::fromImage(marks.createAlphaMask(Qt::ThresholdAlphaDither)));
}

void ScreenRecordWindow::startTimeDisplay(bool reset)
{
    if (reset) {
        mAccumulatedMs = 0;
    }
    mElapsed.restart();
    if (!mDisplayTimer) {
        mDisplayTimer = new QTimer(this);
        connect(mDisplayTimer, &QTimer::timeout, this,
                [this] { mTimeLabel->setRecordTime(shownRecordTime()); });
    }
    mDisplayTimer->start(100);
    mTimeLabel->setRecordTime(shownRecordTime());
}

void ScreenRecordWindow::closeWindows()
{
    hideCameraOverlays();
    hide();
    if (ActionsBar* bar = actionBar()) {
        bar->hide();
    }
    dropCameraOverlays();
}

void ScreenRecordWindow::finishAndClose()
{
    QPointer<ScreenRecordWindow> self(this);
    if (isRecording()) {
        if (mMultiTrackRecorder) {
            mMultiTrackRecorder->stopRecording();
        }
        if (self && mQuickRecorder) {
            stopQuickRecorderNow();
        }
    }
    if (!self) {
        return;
    }
    closeWindows();
    deleteLater();
}

// A close the window manager asks for (its close button, Alt+F4) is the bar's Close: a running
// recording asks first instead of going with the frame at once.
void ScreenRecordWindow::closeEvent(QCloseEvent* event)
{
    if (!event->spontaneous()) {
        DynamicShotWidget::closeEvent(event);
        return;
    }
    event->ignore();
    requestClose();
}

void ScreenRecordWindow::requestClose()
{
    if (!isRecording()) {
        scheduleRecordingScratchCleanup();
        closeWindows();
        deleteLater();
        return;
    }
    if (LocalStorage.get(QLatin1String(kRecordCloseNoAskKey), false).toBool()) {
        finishAndClose();
        scheduleRecordingScratchCleanup();
        return;
    }
    const bool wasPaused = mRecordState == Paused;
    if (!wasPaused) {
        setPaused(true);
    }
    QPointer<ScreenRecordWindow> self(this);
    QPointer<JuxMsgBox> box = new JuxMsgBox(nullptr);
    box->setTitle(tr("Stop Recording"));
    box->setMessage(tr("Do you want to stop recording? This will delete the current recording."));
    box->setNotAskAgainVisible(true);
    box->setNotAskAgainText(tr("Don't ask again"));
    box->setButton(JuxMsgBox::ButtonConfirm, tr("Stop Recording"), JuxMsgBox::ButtonColorDanger);
    box->setButton(JuxMsgBox::ButtonCancel, tr("Cancel"), JuxMsgBox::ButtonColorNone);
    const int answer = box->exec();
    const bool noAskAgain = box && box->isNotAskAgain();
    if (box) {
        box->deleteLater();
    }
    if (!self) {
        qWarning() << "[ScreenRecordWindow::requestClose] Window was destroyed while confirming close";
        return;
    }
    if (answer == 1) {
        // Only a stop is remembered: a ticked box with Cancel must not make the next close
        // discard the recording unasked.
        if (noAskAgain) {
            LocalStorage.set(QLatin1String(kRecordCloseNoAskKey), true);
        }
        finishAndClose();
        scheduleRecordingScratchCleanup();
        return;
    }
    if (!wasPaused && isRecording()) {
        mPauseButton->setPause(false);
        startOrResumeRecording();
    }
}

void ScreenRecordWindow::rerecord()
{
    const bool hasRecorder = mMultiTrackRecorder || mQuickRecorder;
    if (hasRecorder && isRecording()) {
        mRerecordButton->setEnabled(false);
        if (mDisplayTimer) {
            mDisplayTimer->stop();
        }
        mKeyboardMouseCtrl->setRecorder(nullptr);
        if (mQuickRecorder) {
            stopQuickRecorderNow();
        } else {
            mMultiTrackRecorder->stopRecording();
        }
        QTimer::singleShot(200, this, &ScreenRecordWindow::finishRerecord);
        return;
    }
    reopen();
}

void ScreenRecordWindow::finishRerecord()
{
    removeOwnFolder();
    reopen();
}

void ScreenRecordWindow::reopen()
{
    const QRect area = shotRect();
    const QMap<QString, QString> vars = varMap();
    closeWindows();
    deleteLater();
    if (gCurrentRecordWindow == this) {
        gCurrentRecordWindow = nullptr;
    }
    open(area, vars);
}

void ScreenRecordWindow::onShotRectChanged()
{
    if (mMultiTrackRecorder) {
        mMultiTrackRecorder->updateRecordArea(shotRect());
    }
    followAreaWithQuickRecorder();
    applyCanvasMask();
    adjustBar();
    followAreaWithCameras();
}
