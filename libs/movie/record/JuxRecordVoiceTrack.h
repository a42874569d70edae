#pragma once

#include "movie/record/JuxRecordTrack.h"

#include <QAudio>
#include <QStringList>

#include <memory>

class JuxRecordVoiceTrackPrivate;

// The sound of a recording: the microphone in one WAV segment per stretch between a start or
// resume and the next pause, joined at the stop, and the system sound (JuxSystemAudioRecord).
// No thread of its own: the manager calls it on its thread, and it takes no ticks.
class JUXMOVIE_EXPORT JuxRecordVoiceTrack : public JuxRecordTrack
{
    Q_OBJECT
public:
    JuxRecordVoiceTrack(const QRect& area, const QString& dir, QObject* parent);
    ~JuxRecordVoiceTrack() override;

    void setSystemAudioEnabled(bool enabled);
    void setMicrophoneEnabled(bool enabled);

    void startRecording() override;
    void pauseRecording() override;
    void stopRecording(qint64 frameCount, qint64 durationMs) override;

    QString systemAudioPath() const;
    QString microphonePath() const;

    // Joins microphone segments into `target`; the segments are deleted only on success.
    static bool mergeMicrophoneSegments(const QStringList& segments, const QString& target);

private slots:
    // The system-audio recorder reports through the log only; these take any state or error a
    // recorder of the system sound reports, as the microphone's do.
    void onSystemAudioStateChanged(QAudio::State state);
    void onMicrophoneStateChanged(QAudio::State state);
    void onSystemAudioError(QAudio::Error error);
    void onMicrophoneError(QAudio::Error error);

private:
    void createRecorders();
    void releaseRecorders();
    void resumeRecording();
    bool startSegment();

    std::unique_ptr<JuxRecordVoiceTrackPrivate> d;
};
