#include "ScreenPlaybackWindow.h"

#include "PlaybackExportTarget.h"
#include "RecordingFolders.h"
#include "RecordingScratch.h"

#include "actions/BuiltInShortcutManage.h"
#include "actionsbar/ActionsBar.h"
#include "actionsbar/MoveControl.h"
#include "base/RectUtils.h"
#include "base/seams/ShotHandoffSeam.h"
#include "base/seams/UsageTrackSeam.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/TrigerGraphicView.h"
#include "movie/config/JuxConfigIO.h"
#include "movie/config/JuxMovieConfig.h"
#include "movie/export/JuxPlaybackExportDialog.h"
#include "movie/playback/JuxPlaybackKeyboardTrack.h"
#include "movie/playback/JuxPlaybackMouseTrack.h"
#include "movie/playback/JuxPlaybackTrackManager.h"
#include "movie/playback/JuxPlaybackVoiceTrack.h"
#include "movie/widgets/AudioCtrlWidget.h"
#include "movie/widgets/CursorCtrlWidget.h"
#include "movie/widgets/EncodeFormatLabel.h"
#include "movie/widgets/JuxPlayTimeLable.h"
#include "movie/widgets/KeyboardCtrlWidget.h"
#include "movie/widgets/PlayPauseButton.h"
#include "movie/widgets/PlayProgressBar.h"
#include "movie/widgets/PlaySpeedLabel.h"
#include "movie/widgets/ProgressCtrlWidget.h"
#include "movie/widgets/SaveQualityPanel.h"
#include "notification/JuxMsgBox.h"
#include "saving/ClipboardUtils.h"
#include "saving/PixmapUtils.h"
#include "saving/SettingRead.h"
#include "style/PixelRatio.h"
#include "systemutils/WindowStateUtils.h"
#include "utils/FileUtils.h"
#include "utils/FormattedPath.h"
#include "utils/JuxLocalStorage.h"
#include "utils/ThreadUtils.h"
#include "widget/DialogUtils.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsPixmapItem>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QPainter>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>

namespace {

QPointer<ScreenPlaybackWindow> gCurrent;

const char* const kCloseNoAskKey = "Recording.PlaybackCloseNoAskAgain";

} // namespace

ScreenPlaybackWindow::ScreenPlaybackWindow(QString recordingFolder, QRect rect, int trackFlags)
    : DynamicShotWidget(rect, true), mTrackFlags(trackFlags), mRecordingFolder(std::move(recordingFolder))
{
    SetWindowTopmost(this, false);
    int& format = gJuxMovieConfig.playback.encodeFormat;
    if (format == PlaybackExportParams::Apng || format > PlaybackExportParams::WebP) {
        format = PlaybackExportParams::Mp4;
    }
    mView = new TrigerGraphicView(this);
    gCurrent = this;
    mView->setStyleSheet(QStringLiteral("background: rgba(0,0,0,0);border:0px"));
    mView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mView->graphicScene()->setTransparentBackground(true);
    setFrameLocked(true);
    setContentWidget(mView);
    RecordingScratch::claim(mRecordingFolder);
    // A quit ends the program without this window's end: an exported recording is done with (also
    // while the export still shows that it is complete). One not exported stays, the user's only
    // copy, offered again at the next start.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (RecordingFolders::isExported(mRecordingFolder)) {
            RecordingScratch::release(mRecordingFolder);
            RecordingFolders::removeRecording(mRecordingFolder);
        }
    });

    mManager = new JuxPlaybackTrackManager(mRecordingFolder, true, this);
    if (mManager->recordArea().isEmpty()) {
        // No readable description: nothing to play or export; the bar still shows.
        qWarning() << "[ScreenPlaybackWindow::ScreenPlaybackWindow] No recording in the folder";
        delete mManager;
        mManager = nullptr;
        buildActionsBar();
        return;
    }
    mManager->setMouseTrackEnabled(gJuxMovieConfig.playback.mouse.enable);
    applyProgressOverlaySettings();
    applyMouseSettings();
    mManager->play();
    mManager->seekToFrame(0);
    applyVoiceSettings();
    mFrameItem = new QGraphicsPixmapItem();
    mFrameItem->setPos(0, 0);
    mView->graphicScene()->addItem(mFrameItem);
    connect(mManager, &JuxPlaybackTrackManager::sigFrameChanged, this,
            &ScreenPlaybackWindow::renderCurrentPlaybackFrame);
    renderCurrentPlaybackFrame();

    buildActionsBar();
}

ScreenPlaybackWindow::~ScreenPlaybackWindow()
{
    if (mRefreshTimer) {
        mRefreshTimer->stop();
        mRefreshTimer->deleteLater();
    }
    mFrameBuffer = QPixmap();
    if (mFrameItem) {
        mFrameItem->setPixmap(QPixmap());
    }
    if (mManager) {
        mManager->pause();
        mManager->release();
        delete mManager;
        mManager = nullptr;
    }
    mView->graphicScene()->clear();
    mFrameItem = nullptr;
    if (gCurrent == this) {
        gCurrent = nullptr;
    }
    if (ActionsBar* bar = actionBar()) {
        bar->hide();
        delete bar;
    }
    RecordingScratch::release(mRecordingFolder);
    if ((mExported || mLeft || RecordingFolders::isExported(mRecordingFolder)) &&
        !RecordingScratch::isClaimed(mRecordingFolder)) {
        // Done with now, not at a clean-up that a quit right after would never reach (nor, for a
        // recovered recording, at any clean-up of the scratch folders).
        RecordingFolders::removeRecording(mRecordingFolder);
    }
    RecordingScratch::scheduleCleanup();
    ScheduleMemoryPressureRelief();
}

ScreenPlaybackWindow* ScreenPlaybackWindow::current()
{
    return gCurrent.data();
}

void ScreenPlaybackWindow::applyMouseSettings()
{
    const auto& mouse = gJuxMovieConfig.playback.mouse;
    JuxPlaybackMouseTrack* track = mManager->mouseTrack();
    mManager->setMouseEffects(mouse.clickEffectKind, mouse.wheelEffectKind);
    if (!track) {
        return;
    }
    track->setEnabledButtons(mouse.showActionButton);
    track->setWheelEffectsEnabled(mouse.showWheel);
    track->setSimplifyAnimation(mouse.simplifyAnimation);
    track->setSmoothTrack(mouse.smoothTrack);
    track->setAnimationSpeed(mouse.animationSpeed);
    track->setCursorSizePercent(mouse.size);
}

void ScreenPlaybackWindow::applyVoiceSettings()
{
    JuxPlaybackVoiceTrack* voice = mManager ? mManager->voiceTrack() : nullptr;
    if (!voice) {
        return;
    }
    const auto& audio = gJuxMovieConfig.playback.audio;
    voice->setSystemAudioGain(audio.system.gain / 100.0);
    voice->setSystemAudioMuted(audio.system.muted);
    voice->setMicrophoneGain(audio.microphone.gain / 100.0);
    voice->setMicrophoneMuted(audio.microphone.muted);
}

void ScreenPlaybackWindow::applyKeyboardStyle()
{
    JuxPlaybackKeyboardTrack* track = mManager ? mManager->keyboardTrack() : nullptr;
    if (!track) {
        return;
    }
    const auto& keys = gJuxMovieConfig.playback.keyboard;
    KeyOverlayStyle style;
    style.font = keys.font;
    style.fontSize = keys.fontSizePx;
    style.textColor = keys.fontColor;
    style.bgColor = keys.bgColor;
    style.keepTime = keys.keepTime;
    style.maxHistoryCount = keys.maxHistoryCount;
    style.maxContinueChar = keys.maxContinueChar;
    style.displayPos = keys.displayPos;
    style.showKeyType = keys.showKeyType;
    style.enabled = true;
    track->setStyle(style);
}

void ScreenPlaybackWindow::applyProgressOverlaySettings()
{
    if (!mManager) {
        return;
    }
    const auto& progress = gJuxMovieConfig.playback.progress;
    mManager->setProgressEnabled(progress.enable);
    mManager->setProgressDisplayMode(progress.displayMode);
    const bool bar = progress.displayMode == 1;
    mManager->setProgressForegroundColor(bar ? progress.progressBarFgColor : progress.fgColor);
    mManager->setProgressBackgroundColor(bar ? progress.progressBarBgColor : progress.bgColor);
    mManager->setProgressBarThickness(qBound(1, progress.size / 2, 20));
    if (progress.size > 0) {
        mManager->setProgressFontSize(progress.size);
    }
    renderCurrentPlaybackFrame();
}

void ScreenPlaybackWindow::renderCurrentPlaybackFrame()
{
    if (!mManager || !mFrameItem) {
        return;
    }
    if (mRendering) {
        qWarning() << "[ScreenPlaybackWindow::renderCurrentPlaybackFrame] Skip reentrant frame rendering";
        return;
    }
    mRendering = true;
    const QRect area = mManager->recordArea();
    if (!area.isEmpty()) {
        if (mFrameBuffer.isNull() || mFrameBuffer.size() != area.size()) {
            mFrameBuffer = QPixmap(area.size());
        }
        mFrameBuffer.fill(Qt::transparent);
        {
            QPainter painter(&mFrameBuffer);
            mManager->render(&painter);
        }
        mFrameItem->setPixmap(mFrameBuffer);
    }
    mRendering = false;
}

qint64 ScreenPlaybackWindow::timeOfFrame(int frame) const
{
    const qint64 last = mManager->totalFrames() - 1;
    const qint64 duration = mManager->durationMs();
    if (last <= 0) {
        return frame >= last ? duration : 0;
    }
    return frame < last ? frame * duration / last : duration;
}

int ScreenPlaybackWindow::frameOfTime(qint64 ms) const
{
    const qint64 last = mManager->totalFrames() - 1;
    const qint64 duration = mManager->durationMs();
    if (last < 0 || duration <= 0) {
        return 0;
    }
    return int(qBound<qint64>(0, last * ms / duration, last));
}

void ScreenPlaybackWindow::seekToFrameClamped(int frame)
{
    if (!mManager) {
        return;
    }
    if (mManager->state() == PlaybackState::Playing) {
        mManager->pause();
    }
    if (mManager->totalFrames() > 0) {
        mManager->seekToFrame(qBound(0, frame, mManager->totalFrames() - 1));
    }
}

void ScreenPlaybackWindow::onShotRectChanged()
{
    if (ActionsBar* bar = actionBar()) {
        RectUtils::AdjustActionBarByFllowRect(bar, framedRect(), QPoint(), true);
    }
}

QRect ScreenPlaybackWindow::framedRect() const
{
    // The bar lays its top edge on the last row of the rectangle it follows: following the band
    // keeps the recording's last rows in sight.
    return shotRect().adjusted(-band(), -band(), band(), band());
}

void ScreenPlaybackWindow::hideOwnedWindows()
{
    mHiddenWindows.clear();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const bool owned = widget == this || widget->property(kOwnerProperty).value<QObject*>() == this;
        if (!owned) {
            continue;
        }
        mHiddenWindows.append(widget);
        if (widget->isVisible()) {
            widget->hide();
        }
    }
}

void ScreenPlaybackWindow::showOwnedWindows()
{
    for (const QPointer<QWidget>& widget : qAsConst(mHiddenWindows)) {
        if (widget) {
            widget->show();
        }
    }
    mHiddenWindows.clear();
}

void ScreenPlaybackWindow::leave()
{
    mLeft = true;
    hide();
    if (ActionsBar* bar = actionBar()) {
        bar->hide();
    }
    deleteLater();
}

// A close the window manager asks for (its close button, Alt+F4) is the bar's Close: the
// recording exists nowhere else until it is exported.
void ScreenPlaybackWindow::closeEvent(QCloseEvent* event)
{
    if (!event->spontaneous() || mLeft) {
        DynamicShotWidget::closeEvent(event);
        return;
    }
    event->ignore();
    closeRecording();
}

void ScreenPlaybackWindow::closeRecording()
{
    if (!confirmClose()) {
        return;
    }
    UsageTrackSeam::current().trackEvent(QStringLiteral("ScreenRecordPlaybackClose"), QJsonObject());
    leave();
}

void ScreenPlaybackWindow::showExportingNotice(const QString& message)
{
    if (mExportingBox) {
        return;
    }
    mExportingBox = new JuxMsgBox(this);
    mExportingBox->setTitle(tr("Exporting"));
    mExportingBox->setMessage(message);
    mExportingBox->setNotAskAgainVisible(false);
    mExportingBox->setButton(JuxMsgBox::ButtonConfirm, tr("OK"), JuxMsgBox::ButtonColorMain);
    mExportingBox->exec();
    if (mExportingBox) {
        mExportingBox->deleteLater();
    }
    mExportingBox = nullptr;
}

bool ScreenPlaybackWindow::confirmClose()
{
    if (mExported) {
        return true;
    }
    if (mSaving) {
        showExportingNotice(tr("Video is being exported, please wait for the export to complete."));
        return false;
    }
    if (LocalStorage.get(QLatin1String(kCloseNoAskKey), false).toBool()) {
        return true;
    }
    QPointer<ScreenPlaybackWindow> self(this);
    QPointer<JuxMsgBox> box = new JuxMsgBox(this);
    box->setTitle(tr("Close Recording"));
    box->setMessage(tr("Do you want to close this recording? The recording data will be deleted."));
    box->setNotAskAgainVisible(true);
    box->setNotAskAgainText(tr("Don't ask again"));
    box->setButton(JuxMsgBox::ButtonConfirm, tr("Close Recording"), JuxMsgBox::ButtonColorDanger);
    box->setButton(JuxMsgBox::ButtonCancel, tr("Cancel"), JuxMsgBox::ButtonColorNone);
    const int answer = box->exec();
    if (!self || !box) {
        qWarning() << "[ScreenPlaybackWindow::confirmClose] Window or message box was destroyed while "
                      "confirming close";
        return false;
    }
    const bool confirmed = answer == 1;
    if (confirmed && box->isNotAskAgain()) {
        LocalStorage.set(QLatin1String(kCloseNoAskKey), true);
    }
    box->deleteLater();
    return confirmed;
}

void ScreenPlaybackWindow::rerecord()
{
    if (mSaving) {
        showExportingNotice(
            tr("Video is being exported, please wait for the export to complete before re-recording."));
        return;
    }
    UsageTrackSeam::current().trackEvent(QStringLiteral("ScreenRecordPlaybackRerecord"), QJsonObject());
    ShotHandoffSeam::current().gifScreenShot(shotRect(), varMap());
    leave();
}
