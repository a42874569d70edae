#pragma once

#include "movie/JuxMovieGlobal.h"
#include "platform/media/SoundServer.h"

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

class WasapiCaptureThread;

// Records what the computer plays into one WAV file: one segment per stretch between a start or
// resume and the next pause, joined at the stop. Failures are only logged.
class JUXMOVIE_EXPORT JuxSystemAudioRecord : public QObject
{
    Q_OBJECT
public:
    JuxSystemAudioRecord(const QString& finalPath, QObject* parent);
    ~JuxSystemAudioRecord() override;

    bool start();
    void pause();
    void resume();
    void stop();
    bool isRecording() const;

    // Segment k of a final path: every ".wav" replaced by "_part<k>.wav".
    static QString segmentPath(const QString& finalPath, int index);
    // Joins `segments` into `finalPath`; the segments are deleted only on success.
    static bool mergeSegments(const QStringList& segments, const QString& finalPath);

    // Called by the capture thread once its stream is open; every later thread uses it.
    void rememberFormat(const velmo::platform::SoundFormat& format);
    std::optional<velmo::platform::SoundFormat> rememberedFormat() const;

private:
    void startThread();
    void endThread();
    void verifyMerge() const;

    const QString m_finalPath;
    QString m_currentSegment;
    QStringList m_segments;
    int m_segmentCount = 0;
    bool m_recording = false;
    bool m_paused = false;
    WasapiCaptureThread* m_thread = nullptr;
    mutable QMutex m_formatMutex;
    std::optional<velmo::platform::SoundFormat> m_format;
};

// A log-safe text for a list of paths: "empty", or a 64-bit FNV-1a hash as 16 hex digits.
JUXMOVIE_EXPORT QString describeListForLog(const QStringList& list);
