#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QAudio>
#include <QAudioFormat>
#include <QFile>
#include <QObject>
#include <QPointer>

class QAudioInput;

// Records the default input into one canonical 44-byte-header PCM WAV file per segment, so the
// segments of a recording can be joined byte for byte. Runs on the thread that owns it.
class JUXMOVIE_EXPORT MicrophoneSegmentRecorder : public QObject
{
    Q_OBJECT
public:
    MicrophoneSegmentRecorder(const QAudioFormat& preferred, QObject* parent);
    ~MicrophoneSegmentRecorder() override;

    // Opens `path` and starts recording into it; false, with nothing left running, on failure.
    bool record(const QString& path);
    // Ends the segment and writes its final header.
    void stop();
    bool isRecording() const;

signals:
    void sigStateChanged(QAudio::State state);
    void sigError(QAudio::Error error);

private:
    void onInputStateChanged(QAudio::State state);
    void writeAvailable(QIODevice* source);

    const QAudioFormat m_preferred;
    QAudioInput* m_input = nullptr;
    QPointer<QIODevice> m_source;
    QFile m_file;
    bool m_writeFailed = false;
};
