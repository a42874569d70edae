#pragma once

#include "movie/JuxMovieGlobal.h"
#include "platform/media/SoundServer.h"

#include <QFile>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <memory>
#include <optional>

class JuxSystemAudioRecord;

// Captures what the default output plays into WAV segment files. Pauses drop the sound; a switch
// closes the current segment and goes on in the next one without reopening the stream.
class JUXMOVIE_EXPORT WasapiCaptureThread : public QThread
{
    Q_OBJECT
public:
    WasapiCaptureThread(const QString& segmentPath, JuxSystemAudioRecord* parent,
                        std::optional<velmo::platform::SoundFormat> rememberedFormat);
    ~WasapiCaptureThread() override;

    void requestStop();
    void setPaused(bool paused);
    void switchTo(const QString& path);

protected:
    void run() override;

private:
    bool openStream(velmo::platform::LoopbackCapture* capture);
    bool isPaused();
    void switchStep();
    void writePacket(const QByteArray& bytes);
    void writeSilence();
    void closeFile();

    JuxSystemAudioRecord* const m_recorder;
    QString m_path;
    std::optional<velmo::platform::SoundFormat> m_format;
    std::atomic<bool> m_stopRequested{false};

    QMutex m_mutex; // guards the three below
    bool m_switchRequested = false;
    QString m_pendingPath;
    bool m_paused = false;

    std::unique_ptr<QFile> m_file;
    quint64 m_dataBytes = 0;
    bool m_writeFailed = false;
};
