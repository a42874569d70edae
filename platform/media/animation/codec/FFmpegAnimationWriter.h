#pragma once

#include "platform/files/SafeFile.h"

#include <QSize>
#include <QString>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

// One video stream encoded by an FFmpeg encoder into an FFmpeg muxer, written through a
// SafeFile: the file appears at its path only when `finish` succeeds.
class FFmpegAnimationWriter
{
public:
    struct Setup
    {
        const char* muxer = nullptr;
        AVCodecID codec = AV_CODEC_ID_NONE;
        AVPixelFormat pixelFormat = AV_PIX_FMT_NONE;
        QSize frameSize;
        int frameRate = 25;
        AVDictionary* codecOptions = nullptr; // taken over
        AVDictionary* muxerOptions = nullptr; // taken over; the muxer takes a picture's length from
                                              // the next one's start, the last one's from its
                                              // "final_delay"
    };

    FFmpegAnimationWriter();
    ~FFmpegAnimationWriter();
    FFmpegAnimationWriter(const FFmpegAnimationWriter&) = delete;
    FFmpegAnimationWriter& operator=(const FFmpegAnimationWriter&) = delete;

    bool open(const QString& path, Setup setup);
    // A picture in the encoder's pixel format with `pts` in frame periods.
    bool write(const AVFrame* frame);
    // Drains the encoder and completes the file.
    bool finish();
    void cancel();
    QString errorString() const { return mError; }

private:
    bool drain();
    bool writePacket();
    bool failed(const QString& what, int code);
    void release();

    static int writeBytes(void* opaque, uint8_t* data, int size);
    static int64_t seekTo(void* opaque, int64_t offset, int whence);

    velmo::platform::SafeFile mFile;
    AVIOContext* mIo = nullptr;
    AVFormatContext* mFormat = nullptr;
    AVCodecContext* mCodec = nullptr;
    AVStream* mStream = nullptr;
    AVPacket* mPacket = nullptr;
    bool mHeaderWritten = false;
    QString mError;
};
