#pragma once

#include "movie/JuxMovieGlobal.h"
#include "movie/playback/PlaybackFrameClock.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QRect>
#include <QTimer>

class JuxPlaybackCountdownTrack;
class JuxPlaybackKeyboardTrack;
class JuxPlaybackMouseTrack;
class JuxPlaybackScreenTrack;
struct AVFrame;
class JuxPlaybackTrack;
class JuxPlaybackVoiceTrack;
class QPainter;

enum class PlaybackState
{
    Playing = 0,
    Paused = 1,
    Stopped = 2
};

// Plays a recording folder back: one track per kind of data it holds, all driven by one frame
// clock and painted in the order screen, mouse, progress, keys.
class JUXMOVIE_EXPORT JuxPlaybackTrackManager : public QObject
{
    Q_OBJECT
public:
    JuxPlaybackTrackManager(const QString& dataDir, bool preferAcceleratedDecoding,
                            QObject* parent = nullptr);
    ~JuxPlaybackTrackManager() override;

    // Stops playback and frees the decoder and the audio; the tracks stay in the list.
    void release();

    bool loadManagerMetadata();
    void setupPlaybackTracks();
    void analyzeTrackFrameCounts();

    void play();
    void pause();
    void seekToFrame(int frame);
    void setPlaybackSpeed(double speed);
    // Moves every picture track to `frame` without clock, audio or signal.
    void showFrame(int frame);
    void render(QPainter* painter);
    // `pictures`: the screen keeps its frames as decoded, for `screenPictureAsIs`.
    void setExportMode(bool on, bool pictures = false);
    // The screen's decoded frame when it alone paints the frame, one video pixel a pixel: an
    // export may encode it as it is. Null otherwise.
    const AVFrame* screenPictureAsIs() const;

    void setMouseTrackEnabled(bool enabled);
    void setMouseEffects(int clickEffectKind, int wheelEffectKind);
    void setPlayRange(int startMs, int endMs);
    void setProgressEnabled(bool on);
    void setProgressDisplayMode(int mode);
    void setProgressForegroundColor(const QColor& color);
    void setProgressBackgroundColor(const QColor& color);
    void setProgressBarThickness(int size);
    void setProgressFontSize(int size);

    int currentFrame() const { return m_currentFrame; }
    int totalFrames() const { return m_totalFrames; }
    int fps() const { return m_fps; }
    double playbackSpeed() const { return m_speed; }
    QRect recordArea() const { return m_recordArea; }
    double devicePixelRatio() const { return m_devicePixelRatio; }
    PlaybackState state() const { return m_state; }
    qint64 durationMs() const { return m_durationMs; }
    QString dataDir() const { return m_dataDir; }
    QList<JuxPlaybackTrack*> tracks() const { return m_tracks; }
    JuxPlaybackVoiceTrack* voiceTrack() const;
    JuxPlaybackMouseTrack* mouseTrack() const;
    JuxPlaybackKeyboardTrack* keyboardTrack() const;

signals:
    void sigFrameChanged(int frame);
    void sigPlaybackStopped();
    void sigPlaybackStarted();
    void sigPlaybackPaused();
    void sigPlaybackSpeedChanged(double speed);

private:
    template <typename T> QList<T*> tracksOf() const;
    void onFrameTick();
    void finishPlayback();
    void applyFrameToTracks(int frame, bool notify);
    qint64 frameToMs(int frame) const;
    int boundedFrameCount(int ownFrames, int asked) const;
    // The mouse track of the "Mouse" folder when its data is complete; null otherwise.
    JuxPlaybackMouseTrack* createMouseTrack(const char* method, const char* incomplete);

    QTimer m_frameTimer;
    QList<JuxPlaybackTrack*> m_tracks;
    PlaybackState m_state = PlaybackState::Stopped;
    JuxPlaybackCountdownTrack* m_progressTrack = nullptr;
    QString m_dataDir;
    QRect m_recordArea;
    int m_currentFrame = 0;
    int m_totalFrames = 0;
    int m_fps = 25;
    double m_speed = 1.0;
    qint64 m_durationMs = 0;
    bool m_hasScreenTrack = true;
    bool m_hasMouseTrack = true;
    bool m_hasKeyboardTrack = false;
    bool m_hasSystemAudio = false;
    bool m_hasMicrophoneAudio = false;
    bool m_frameCountsAnalysed = false;
    int m_recordedFrames = 0;
    double m_pixelRatio = 1.0;
    double m_devicePixelRatio = 1.0;
    PlaybackFrameClock m_clock;
    int m_pauseFrame = -1;
    bool m_progressEnabled = true;
    bool m_preferAcceleratedDecoding = true;
};
