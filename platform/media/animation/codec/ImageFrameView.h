#pragma once

#include <QImage>

extern "C" {
#include <libavutil/frame.h>
}

// An AVFrame that points at a QImage's pixels without copying them; FFmpeg copies them when it
// keeps a picture. The image must outlive every use of the frame.
class ImageFrameView
{
public:
    ImageFrameView(const QImage& image, AVPixelFormat format, qint64 pts) : mFrame(av_frame_alloc())
    {
        if (!mFrame) {
            return;
        }
        mFrame->format = format;
        mFrame->width = image.width();
        mFrame->height = image.height();
        mFrame->data[0] = const_cast<uchar*>(image.constBits());
        mFrame->linesize[0] = int(image.bytesPerLine());
        mFrame->pts = pts;
        mFrame->sample_aspect_ratio = AVRational{1, 1};
    }
    ~ImageFrameView() { av_frame_free(&mFrame); }
    ImageFrameView(const ImageFrameView&) = delete;
    ImageFrameView& operator=(const ImageFrameView&) = delete;

    const AVFrame* frame() const { return mFrame; }

private:
    AVFrame* mFrame;
};
