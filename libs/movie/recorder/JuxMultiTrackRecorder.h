#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <memory>

class JuxPlaybackTrackManager;
class JuxMultiTrackRecorderPrivate;

// The one object through which a recording is made: it keeps the area and the options for the
// next start, drives a record track manager per recording (start, pause, resume, stop) and
// reports each change by a signal. It can also load a finished recording and export it.
// GUI thread only; the signals are emitted from within the calls.
class JUXMOVIE_EXPORT JuxMultiTrackRecorder : public QObject
{
    Q_OBJECT
public:
    struct RecordConfig
    {
        QString dataDir = QStringLiteral("./JuxRecordData");
        int fps = 25;
        bool recordScreen = true;
        bool recordMouseTrack = true;
        // The mouse hook for clicks and wheel is on from the start (with the mouse track only).
        bool recordMouseActions = true;
        bool recordKeyboard = false;
        bool recordSystemAudio = false;
        bool recordMicrophone = false;
        bool hardwareAcceleration = false;
    };

    explicit JuxMultiTrackRecorder(QObject* parent = nullptr);
    ~JuxMultiTrackRecorder() override;

    // Starts a new recording, or resumes a paused one.
    bool startRecording();
    void pauseRecording();
    void stopRecording();
    bool isRecording() const;
    bool isPaused() const;

    // For the next start; a running recording keeps its area.
    void setRecordArea(const QRect& area);
    QRect recordArea() const;
    // Also moves a running recording to `area`.
    void updateRecordArea(const QRect& area);

    // Takes effect at the next start.
    void setRecordConfig(const RecordConfig& config);
    RecordConfig recordConfig() const;

    // Switch the keyboard track and the mouse hook of the running recording.
    void setKeyboardRecordingEnabled(bool enabled);
    void setMouseRecordingEnabled(bool enabled);

    bool loadRecording(const QString& folder);
    JuxPlaybackTrackManager* playbackManager() const;
    bool exportToVideo(const QString& path, int format);
    bool exportToVideoWithTrim(const QString& path, int format, int startMs, int endMs, int, int fps);
    bool exportToGif(const QString& path, int);

    QString lastError() const;

signals:
    void recordingStarted();
    void recordingStopped();
    void recordingPaused();
    void recordingResumed();
    void recordingError(QString error);

private:
    void fail(const QString& error);

    std::unique_ptr<JuxMultiTrackRecorderPrivate> d;
};
