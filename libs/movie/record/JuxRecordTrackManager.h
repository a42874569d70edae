#pragma once

#include "movie/JuxMovieGlobal.h"
#include "movie/record/PeriodicSave.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

class JuxRecordKeyboardTrack;
class JuxRecordMouseTrack;
class JuxRecordTrackThreadWrap;
class JuxRecordVoiceTrack;

struct TrackManagerConfig
{
    QString dataDirectory;
    int fps = 25;
    bool screen = false;
    bool mouse = false;
    bool keyboard = false;
    bool systemAudio = false;
    bool microphone = false;
    bool hardwareAcceleration = false;
    // "TrackManager.meta" is rewritten every fps ticks and at the latest this long after the last
    // write (on the GUI thread: on a busy machine that thread itself may wait a few hundred ms), so
    // a kill loses well under a second of the recording's length; 0: by ticks only.
    int metadataIntervalMs = 250;
};

// One recording: creates the enabled tracks in its folder, paces the threaded ones with one tick
// timer, keeps the frame count and the unpaused duration and writes "TrackManager.meta" (with
// "skippedPictures": ticks at which the screen had changed but its encoder was behind, so the
// change reached the video only with a later picture).
// Everything here runs on the thread that created the manager.
class JUXMOVIE_EXPORT JuxRecordTrackManager : public QObject
{
    Q_OBJECT
public:
    // The fps used when the configured one is below 1.
    static constexpr int DefaultFps = 25;

    JuxRecordTrackManager(QRect area, TrackManagerConfig config, QObject* parent);
    ~JuxRecordTrackManager() override;

    // Starts a new recording or resumes a paused one.
    void startRecording();
    void pauseRecording();
    // Returns when every threaded track has finished its stop and written its files.
    void stopRecording();
    void releaseTracks();
    void updateRecordArea(QRect area);

    JuxRecordKeyboardTrack* keyboardTrack() const;
    JuxRecordMouseTrack* mouseTrack() const;

    void saveManagerMetadata(qint64 durationMs);

    QRect recordArea() const { return m_area; }
    int fps() const { return m_fps; }
    QString metadataPath() const;

private:
    void createTracks();
    void onTick();
    template <class Track> Track* firstTrack() const;

    QTimer m_timer;
    QList<JuxRecordTrackThreadWrap*> m_wrappers;
    JuxRecordVoiceTrack* m_voiceTrack = nullptr;
    QRect m_area;
    const QString m_dir;
    const int m_fps;
    const bool m_screen;
    const bool m_mouse;
    const bool m_keyboard;
    const bool m_systemAudio;
    const bool m_microphone;
    const bool m_hardwareAcceleration;
    bool m_recording = false;
    bool m_paused = false;
    int m_frameCounter = 0;
    qint64 m_startTime = 0;
    qint64 m_pausedTotal = 0;
    qint64 m_pauseStart = 0;
    PeriodicSave m_metadataSave;
};
