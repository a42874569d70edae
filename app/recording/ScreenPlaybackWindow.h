#pragma once

#include "longshot/DynamicShotWidget.h"

#include <QList>
#include <QPixmap>
#include <QPointer>

#include <functional>

class JuxMsgBox;
class JuxPlaybackTrackManager;
class KeyboardCtrlWidget;
class PlayPauseButton;
class JuxPlayTimeLable;
class PlayProgressBar;
class QAbstractButton;
class QGraphicsPixmapItem;
class QKeySequence;
class QTimer;
class TrigerGraphicView;

// Plays a finished recording back inside the frame of the recorded area, with the controls, the
// overlay settings and the exports (Save, Quick Save, Copy) on a bar below it. It owns the
// recording folder: the folder is kept from clean-ups while the window is open, and goes with it.
class ScreenPlaybackWindow : public DynamicShotWidget
{
    Q_OBJECT
public:
    // Floating widgets of the window (the bar, its panels) hold the window in this property.
    static constexpr const char* kOwnerProperty = "PlaybackOwnerWindow";

    // Builds and shows the window; it deletes itself when closed.
    ScreenPlaybackWindow(QString recordingFolder, QRect rect, int trackFlags);
    ~ScreenPlaybackWindow() override;

    // The last window built, while it exists.
    static ScreenPlaybackWindow* current();
    bool isSaving() const { return mSaving; }
    JuxPlaybackTrackManager* manager() const { return mManager; }
    QString recordingFolder() const { return mRecordingFolder; }

    void renderCurrentPlaybackFrame();
    void applyProgressOverlaySettings();
    void seekToFrameClamped(int frame);
    void closeRecording();
    bool confirmClose();
    void rerecord();

    void openSaveDialog();
    void quickSave();
    void copyToClipboard();
    bool saveQuickSaveTarget(QString& path);
    bool saveToFile(QString path, const QString& source, std::function<void()> onSuccess);
    void hideOwnedWindows();
    void showOwnedWindows();

protected:
    void onShotRectChanged() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildActionsBar();
    QRect framedRect() const;
    void connectPlayback(PlayPauseButton* button, JuxPlayTimeLable* timeLabel);
    void addPlaybackShortcuts();
    void addWindowShortcut(const QKeySequence& keys, void (ScreenPlaybackWindow::*function)());
    void applyMouseSettings();
    void applyVoiceSettings();
    void applyKeyboardStyle();
    void checkRangeEnd(int frame);
    void refreshTime(JuxPlayTimeLable* timeLabel);
    void showExportingNotice(const QString& message);
    void reportEncodeEvent(const QString& source, int format);
    void leave();
    qint64 timeOfFrame(int frame) const;
    int frameOfTime(qint64 ms) const;
    int currentFormat() const;

    TrigerGraphicView* mView = nullptr;
    QPointer<JuxMsgBox> mExportingBox;
    int mTrackFlags = 0;
    JuxPlaybackTrackManager* mManager = nullptr;
    QString mRecordingFolder;
    QAbstractButton* mRerecordButton = nullptr;
    bool mSaving = false;
    PlayProgressBar* mPlayProgressBar = nullptr;
    KeyboardCtrlWidget* mKeyboardControl = nullptr;
    bool mExported = false;
    // The user closed the recording or recorded it again: its folder goes with the window.
    bool mLeft = false;
    bool mRendering = false;
    QTimer* mRefreshTimer = nullptr;
    QGraphicsPixmapItem* mFrameItem = nullptr;
    QPixmap mFrameBuffer;
    QList<QPointer<QWidget>> mHiddenWindows;
};
