#pragma once

#include "JuxAVCodecGlobal.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

struct AVFrame;
class JuxH264EncodeSession;
class JuxImageFrameConverter;

// Synchronous H.264 MP4 writer: every picture is converted and encoded on the calling thread.
class JUXAVCODEC_EXPORT h264Encoder
{
public:
    struct Params {
        bool hardwareAcceleration = false;
        QSize frameSize;
        int pixelFormat = QImage::Format_ARGB32_Premultiplied;
        QString outputPath;
        int frameRate = 30;
        int quality = 80;
        // A fragmented file (readable after a crash) instead of one completed by `close`.
        bool fragmented = false;
        // Threads of the software encoder; 0: as many as the machine has.
        int threads = 1;
    };

    explicit h264Encoder(const Params& params);
    ~h264Encoder();
    h264Encoder(const h264Encoder&) = delete;
    h264Encoder& operator=(const h264Encoder&) = delete;

    bool isValid() const;
    bool isUsingHardwareAcceleration() const;
    // Encodes the picture shown at `index` (rising from 0) and returns the number of pictures
    // taken so far; 0 on failure (also for an index not above the previous one).
    quint64 addFrame(quint64 index, const QImage& image);
    // A decoded picture the stream takes as it is, without a way through RGB: its layout and
    // size are the stream's and its colours BT.601 in limited range (or untagged, which the
    // pictures' decoder reads as that). `frameSize` is the pictures' size, `codedSize` and
    // `inputFormat` the stream's.
    static bool takesAsIs(const AVFrame* picture, QSize frameSize, QSize codedSize, int inputFormat);
    bool takesAsIs(const AVFrame* picture) const;
    QSize frameSize() const { return m_frameSize; }
    QSize codedSize() const;
    int inputFormat() const;
    // As `addFrame`, for a picture `takesAsIs` takes; 0 for any other.
    quint64 addPicture(quint64 index, const AVFrame* picture);
    // Completes the file; false when it could not be completed.
    bool close();

private:
    bool takesIndex(quint64 index) const;
    quint64 encoded(AVFrame* frame, quint64 index);

    std::unique_ptr<JuxH264EncodeSession> m_session;
    QSize m_frameSize;
    std::unique_ptr<JuxImageFrameConverter> m_converter;
    quint64 m_taken = 0;
    qint64 m_lastIndex = -1;
};
