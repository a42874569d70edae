#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QImage>
#include <QMutex>
#include <QSize>
#include <QThread>
#include <QWaitCondition>

#include <deque>
#include <memory>

struct AVFrame;

struct JUXMOVIE_EXPORT ExportEncoderSettings
{
    QSize frameSize;
    int imageFormat = QImage::Format_ARGB32_Premultiplied;
    QString outputPath;
    int fps = 30;
    int quality = 80;
    // Most frames waiting at a time; below 2 means 1.
    int queueLimit = 3;
    // VAAPI when a device exists, else software; false: always software.
    bool hardwareAcceleration = true;
};

// Encodes export frames to an H.264 MP4 file on a thread of its own. A small bounded queue lets
// rendering and encoding overlap; a full queue refuses a frame instead of blocking the caller.
class JUXMOVIE_EXPORT JuxAsyncH264ExportEncoder : public QThread
{
    Q_OBJECT
public:
    // Returns once the encoding thread has created the encoder.
    explicit JuxAsyncH264ExportEncoder(ExportEncoderSettings settings);
    ~JuxAsyncH264ExportEncoder() override;

    bool isUsable();
    bool enqueueFrame(quint64 frameIndex, const QImage& image);
    // A decoded picture the stream takes as it is (h264Encoder::takesAsIs): queued by
    // reference, neither copied nor converted.
    bool takesAsIs(const AVFrame* picture);
    bool enqueuePicture(quint64 frameIndex, const AVFrame* picture);
    bool hasFailed();
    // Encodes what is queued, completes the file and waits for the thread.
    bool finish();
    // Drops the queue and waits for the thread; the file keeps the frames encoded so far.
    void abort();

protected:
    void run() override;

private:
    struct FrameFree
    {
        void operator()(AVFrame* frame) const;
    };
    struct Entry
    {
        quint64 frameIndex = 0;
        QImage image;
        std::unique_ptr<AVFrame, FrameFree> picture;
    };
    bool takesEntryLocked() const;

    const ExportEncoderSettings m_settings;
    QMutex m_mutex;
    QWaitCondition m_frameAvailable;
    QWaitCondition m_ready;
    std::deque<Entry> m_queue;
    bool m_finishing = false;
    bool m_aborted = false;
    bool m_readyFlag = false;
    bool m_encoderValid = false;
    bool m_failed = false;
    QSize m_codedSize;
    int m_inputFormat = -1;
};
