#pragma once

#include "JuxAVCodecGlobal.h"

#include <QImage>
#include <QSize>

extern "C" {
#include <libavutil/pixfmt.h>
}

struct AVFrame;

// Pictures (any QImage) to encoder frames in planar 4:2:0 or NV12: scaled to the picture size
// when they differ, padded to the coded size by repeating the last column and row. The matrix
// is swscale's default (BT.601, limited range); luma through libyuv's SIMD rows, chroma from
// `juxBlockChroma` (exact 2x2 means): a fraction of the processor time of swscale's accurate
// bicubic conversion, and fewer bits for x264 than a sharpened chroma. Opaque pictures (RGB32, premultiplied ARGB) are
// read in place; alpha is ignored, so translucent pixels come out as if over black. Stateless:
// one converter may serve several threads.
class JUXAVCODEC_EXPORT JuxImageFrameConverter
{
public:
    // `format`: AV_PIX_FMT_YUV420P or AV_PIX_FMT_NV12; anything else converts nothing.
    JuxImageFrameConverter(QSize pictureSize, QSize codedSize, AVPixelFormat format);

    // A new frame with the given pts (the caller frees it), or null.
    AVFrame* convert(const QImage& image, qint64 pts) const;

private:
    QImage prepared(const QImage& image) const;

    QSize m_pictureSize;
    QSize m_codedSize;
    AVPixelFormat m_format;
};
