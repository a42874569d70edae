// The playback window's bar: controls, overlay panels and the keys that drive playback.
#include "ScreenPlaybackWindow.h"

#include "actionsbar/ActionsBar.h"
#include "actionsbar/MoveControl.h"
#include "actions/BuiltInShortcutManage.h"
#include "base/RectUtils.h"
#include "base/seams/AppEventsSeam.h"
#include "movie/config/JuxMovieConfig.h"
#include "movie/playback/JuxPlaybackMouseTrack.h"
#include "movie/playback/JuxPlaybackTrackManager.h"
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
#include "style/PixelRatio.h"
#include "systemutils/WindowStateUtils.h"
#include "widget/FloatPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QShortcut>
#include <QTimer>

namespace {


void markOwned(QWidget* widget, QObject* owner)
{
    widget->setProperty(ScreenPlaybackWindow::kOwnerProperty, QVariant::fromValue(owner));
}

void markOwnedWithPanel(LabelWidthFloatPanel* label, QObject* owner)
{
    markOwned(label, owner);
    if (QWidget* panel = label->getPanel()) {
        markOwned(panel, owner);
    }
}

} // namespace

void ScreenPlaybackWindow::buildActionsBar()
{
    auto* bar = new ActionsBar(getPixelRatio(window()), ActionsBarModeOwnedWindow, this, nullptr,
                               {QStringLiteral(":/JuxMovie/JuxPlayCtrlWidget")});
    setActionBar(bar);
    markOwned(bar, this);
    bar->setProperty("NoTopmost", true);
    SetWindowTopmost(bar, false);

    auto* playButton = new PlayPauseButton(bar);
    bar->addButton(playButton, tr("Play/Pause"), 0);
    auto* timeLabel = new JuxPlayTimeLable(bar);
    bar->addWidget(timeLabel, 0, nullptr, false);
    bar->addGapLine(0, 2, 4, 0.5);
    auto* speedLabel = new PlaySpeedLabel(bar);
    bar->addWidget(speedLabel, 0, nullptr, true);
    connect(speedLabel, &PlaySpeedLabel::sigSpeedChanged, this, [this](double speed) {
        if (mManager) {
            mManager->setPlaybackSpeed(speed);
        }
    });

    auto* audio = new AudioCtrlWidget(bar);
    bar->addIconLabel(audio, 0);
    audio->setPlaybackManager(mManager);
    markOwnedWithPanel(audio, this);
    connect(audio, &AudioCtrlWidget::sigConfigUpdated, this, &ScreenPlaybackWindow::applyVoiceSettings);

    auto* cursor = new CursorCtrlWidget((mTrackFlags & 2) != 0, mManager && mManager->mouseTrack(), bar);
    bar->addIconLabel(cursor, 0);
    markOwnedWithPanel(cursor, this);
    connect(cursor, &CursorCtrlWidget::sigConfigUpdated, this, [this] {
        if (!mManager) {
            return;
        }
        mManager->setMouseTrackEnabled(gJuxMovieConfig.playback.mouse.enable);
        applyMouseSettings();
        if (JuxPlaybackMouseTrack* track = mManager->mouseTrack()) {
            track->resetEffects();
        }
        mManager->seekToFrame(mManager->currentFrame());
    });

    if (mManager && mManager->keyboardTrack()) {
        mKeyboardControl = new KeyboardCtrlWidget(bar);
        bar->addIconLabel(mKeyboardControl, 0);
        markOwnedWithPanel(mKeyboardControl, this);
        applyKeyboardStyle();
        connect(mKeyboardControl, &KeyboardCtrlWidget::sigConfigUpdated, this,
                &ScreenPlaybackWindow::applyKeyboardStyle);
    }

    auto* progress = new ProgressCtrlWidget(bar);
    bar->addIconLabel(progress, 0);
    markOwnedWithPanel(progress, this);
    connect(progress, &ProgressCtrlWidget::sigConfigUpdated, this,
            &ScreenPlaybackWindow::applyProgressOverlaySettings);

    auto* format = new EncodeFormatLabel(bar);
    bar->addIconLabel(format, 0);
    markOwnedWithPanel(format, this);

    mPlayProgressBar = new PlayProgressBar(true, bar);
    mPlayProgressBar->setShowRangeAnchors(true);
    auto* frame = new QFrame(bar);
    frame->setObjectName(QStringLiteral("PlayProgressFrame"));
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(mPlayProgressBar);
    bar->addVerticalWidget(frame, 0, true);
    if (mManager) {
        const int duration = int(mManager->durationMs());
        mPlayProgressBar->setDuration(duration);
        mPlayProgressBar->setPlayTime(0);
        if (duration > 0) {
            mPlayProgressBar->setPlayRange(0, duration);
            mManager->setPlayRange(0, duration);
        }
        addPlaybackShortcuts();
        connectPlayback(playButton, timeLabel);
    }

    connect(bar->addButton(QChar(0xE62E), tr("Close"), 0), &QAbstractButton::clicked, this,
            &ScreenPlaybackWindow::closeRecording);
    QAbstractButton* save = bar->addButton(QChar(0xE61D), tr("Save"), 0);
    auto* quality = new SaveQualityPanel(save);
    quality->setAttachParentWidget(save);
    connect(quality, &SaveQualityPanel::qualitySelected, this, &ScreenPlaybackWindow::openSaveDialog);
    connect(save, &QAbstractButton::clicked, this, &ScreenPlaybackWindow::openSaveDialog);
    connect(bar->addButton(QChar(0xE647), tr("Quick Save"), 0), &QAbstractButton::clicked, this,
            &ScreenPlaybackWindow::quickSave);
    connect(bar->addButton(QChar(0xE607), tr("Copy"), 0), &QAbstractButton::clicked, this,
            &ScreenPlaybackWindow::copyToClipboard);
    MoveControl* move = bar->addMoveControl(this, 0);
    move->setIconfont(QChar(0xE614), QChar(0xE605), QChar(0xE606));
    connect(move, &MoveControl::sigMoveStart, this, [this] { setMoving(true); });
    connect(move, &MoveControl::sigMoveEnd, this, [this] { setMoving(false); });
    connect(bar, &ActionsBar::sigMove, this, &ScreenPlaybackWindow::clampMoveTarget);
    mRerecordButton = bar->addButton(QChar(0xE625), tr("Rerecord"), 0);
    mRerecordButton->setObjectName(QStringLiteral("ReRecordButton"));
    connect(mRerecordButton, &QAbstractButton::clicked, this, &ScreenPlaybackWindow::rerecord);

    bar->prepareReAdjustSize(true);
    RectUtils::AdjustActionBarByFllowRect(bar, framedRect(), QPoint(), true);
    show();
    bar->show();
    if (bar->isWindow()) {
        SetWindowNotRecord(bar, gJuxMovieConfig.record.recordToolbarDisplayType == 2);
    }
}

void ScreenPlaybackWindow::connectPlayback(PlayPauseButton* button, JuxPlayTimeLable* timeLabel)
{
    connect(button, &PlayPauseButton::sigPlay, this, [this](bool play) {
        if (!play) {
            mManager->pause();
            return;
        }
        mManager->play();
        const qint64 start = mPlayProgressBar->rangeStartMs();
        const qint64 duration = mManager->durationMs();
        const qint64 frames = mManager->totalFrames();
        if (start > 0 && duration > 0) {
            mManager->seekToFrame(int(qMax<qint64>(0, qMin(frames - 1, frames * start / duration))));
        }
    });
    connect(mManager, &JuxPlaybackTrackManager::sigPlaybackStarted, button, [button] { button->setPlay(true); });
    connect(mManager, &JuxPlaybackTrackManager::sigPlaybackPaused, button, [button] { button->setPlay(false); });
    connect(mManager, &JuxPlaybackTrackManager::sigPlaybackStopped, button, [button] { button->setPlay(false); });
    if (mManager->state() == PlaybackState::Playing) {
        button->setPlay(true);
    }
    connect(mManager, &JuxPlaybackTrackManager::sigFrameChanged, this, &ScreenPlaybackWindow::checkRangeEnd);
    connect(mPlayProgressBar, &PlayProgressBar::sigPlayTimeChanged, this, [this](int ms) {
        if (mManager->durationMs() > 0) {
            mManager->seekToFrame(int(qBound<qint64>(0, qint64(ms) * mManager->totalFrames() / mManager->durationMs(),
                                                     mManager->totalFrames() - 1)));
        }
    });
    connect(mPlayProgressBar, &PlayProgressBar::sigPlayRangeChanged, this, [this](int start, int end, int type) {
        if (mManager->durationMs() > 0 && mManager->totalFrames() > 0) {
            const qint64 now = timeOfFrame(mManager->currentFrame());
            const bool outside = now < start || now > end;
            if (type == 0 || type == 1 || outside) {
                mManager->seekToFrame(frameOfTime(type == 1 ? end : start));
            }
        }
        mManager->setPlayRange(start, end);
    });
    connect(mPlayProgressBar, &PlayProgressBar::sigRangeAdjustStart, this, [this](int) { mManager->pause(); });
    connect(mPlayProgressBar, &PlayProgressBar::sigRangeAdjustEnd, this, [this](int) {
        const qint64 duration = mManager->durationMs();
        if (mPlayProgressBar->rangeStartMs() > 0 || mPlayProgressBar->rangeEndMs() < duration) {
            AppEventsSeam::current().reportFeatureUsed(26);
        }
        if (duration > 0 && mManager->totalFrames() > 0) {
            mManager->seekToFrame(frameOfTime(mPlayProgressBar->rangeStartMs()));
        }
    });
    mRefreshTimer = new QTimer(this);
    connect(mRefreshTimer, &QTimer::timeout, this, [this, timeLabel] { refreshTime(timeLabel); });
    mRefreshTimer->start(100);
}

void ScreenPlaybackWindow::checkRangeEnd(int frame)
{
    const qint64 rangeEnd = mPlayProgressBar->rangeEndMs();
    const qint64 duration = mManager->durationMs();
    const qint64 last = mManager->totalFrames() - 1;
    if (rangeEnd <= 0 || duration < 1 || last < 1) {
        return;
    }
    const qint64 now = frame < last ? frame * duration / last : duration;
    if (now < rangeEnd) {
        return;
    }
    mManager->pause();
    const int target = int(qMax<qint64>(0, qMin(last, last * mPlayProgressBar->rangeStartMs() / duration)));
    if (frame != target) {
        mManager->seekToFrame(target);
    }
}

void ScreenPlaybackWindow::refreshTime(JuxPlayTimeLable* timeLabel)
{
    const qint64 duration = mManager->durationMs();
    if (duration <= 0 || mManager->totalFrames() <= 0) {
        mPlayProgressBar->setDuration(int(duration));
        return;
    }
    const int now = int(timeOfFrame(mManager->currentFrame()));
    timeLabel->setPlayTime(now);
    mPlayProgressBar->setDuration(int(duration));
    if (!mPlayProgressBar->isDragging()) {
        mPlayProgressBar->setPlayTime(now);
    }
}

void ScreenPlaybackWindow::addPlaybackShortcuts()
{
    const auto add = [this](Qt::Key key, bool repeat, std::function<void()> action) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::ApplicationShortcut);
        shortcut->setAutoRepeat(repeat);
        connect(shortcut, &QShortcut::activated, this, [action] {
            // Keys belong to the dialog while one is open (the export, a question).
            if (!QApplication::activeModalWidget()) {
                action();
            }
        });
    };
    add(Qt::Key_Space, false, [this] {
        if (mManager->state() == PlaybackState::Playing) {
            mManager->pause();
        } else {
            mManager->play();
        }
    });
    add(Qt::Key_Left, true, [this] { seekToFrameClamped(mManager->currentFrame() - 1); });
    add(Qt::Key_Right, true, [this] { seekToFrameClamped(mManager->currentFrame() + 1); });
    add(Qt::Key_Home, false, [this] {
        if (mManager->state() == PlaybackState::Playing) {
            mManager->pause();
        }
        if (mManager->totalFrames() > 0) {
            mManager->seekToFrame(0);
        }
    });
    add(Qt::Key_End, false, [this] { seekToFrameClamped(qMax(mManager->totalFrames() - 2, 0)); });

    const BuiltInShortcutManage* shortcuts = BuiltInShortcutManage::instance();
    addWindowShortcut(shortcuts->getShortcut(3), &ScreenPlaybackWindow::openSaveDialog);
    addWindowShortcut(shortcuts->getShortcut(4), &ScreenPlaybackWindow::quickSave);
    addWindowShortcut(shortcuts->getShortcut(2), &ScreenPlaybackWindow::copyToClipboard);
}

void ScreenPlaybackWindow::addWindowShortcut(const QKeySequence& keys, void (ScreenPlaybackWindow::*function)())
{
    if (keys.isEmpty()) {
        return;
    }
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, function);
}
