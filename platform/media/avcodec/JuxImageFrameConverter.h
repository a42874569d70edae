#pragma once

#include <QImage>
#include <QSize>

extern "C" {
#include <libavutil/pixfmt.h>
}

struct AVFrame;
struct SwsContext;

// Pictures (any QImage) to encoder frames: scaled to the picture size when they differ, padded
// to the coded size by repeating the last column and row, converted to the encoder's layout.
// One converter per thread.
class JuxImageFrameConverter
{
public:
    // `threads`: slices of the conversion (the same pixels); 0 for every core.
    JuxImageFrameConverter(QSize pictureSize, QSize codedSize, AVPixelFormat format, int threads = 1);
    ~JuxImageFrameConverter();
    JuxImageFrameConverter(const JuxImageFrameConverter&) = delete;
    JuxImageFrameConverter& operator=(const JuxImageFrameConverter&) = delete;

    // A new frame with the given pts (the caller frees it), or null.
    AVFrame* convert(const QImage& image, qint64 pts);

private:
    QImage prepared(const QImage& image) const;
    bool prepareScaler();

    QSize m_pictureSize;
    QSize m_codedSize;
    AVPixelFormat m_format;
    int m_threads;
    SwsContext* m_sws = nullptr;
};
