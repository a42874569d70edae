#include "JuxImageFrameConverter.h"

#include "JuxBlockChroma.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

#include <libyuv/convert_from_argb.h>

extern "C" {
#include <libavutil/frame.h>
}

namespace {

// Rows converted together; even, so that every band but an odd picture's last starts and ends a
// row of chroma blocks.
constexpr int kBandRows = 16;

// The luma plane's column and row beyond the picture repeat its last ones.
void padLuma(AVFrame* frame, QSize picture)
{
    const int w = picture.width();
    const int h = picture.height();
    uint8_t* luma = frame->data[0];
    const int stride = frame->linesize[0];
    if (frame->width > w) {
        for (int y = 0; y < h; ++y) {
            uint8_t* row = luma + static_cast<ptrdiff_t>(y) * stride;
            std::memset(row + w, row[w - 1], static_cast<size_t>(frame->width - w));
        }
    }
    for (int y = h; y < frame->height; ++y) {
        std::memcpy(luma + static_cast<ptrdiff_t>(y) * stride, luma + static_cast<ptrdiff_t>(h - 1) * stride,
                    static_cast<size_t>(frame->width));
    }
}

} // namespace

JuxImageFrameConverter::JuxImageFrameConverter(QSize pictureSize, QSize codedSize, AVPixelFormat format)
    : m_pictureSize(pictureSize), m_codedSize(codedSize), m_format(format)
{
}

QImage JuxImageFrameConverter::prepared(const QImage& image) const
{
    const QImage sized = image.size() == m_pictureSize
        ? image
        : image.scaled(m_pictureSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // libyuv's ARGB is Qt's 32-bit layout on a little-endian machine; the encoder never sees alpha.
    const QImage::Format format = sized.format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) {
        return sized;
    }
    return sized.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

AVFrame* JuxImageFrameConverter::convert(const QImage& image, qint64 pts) const
{
    if (image.isNull() || m_pictureSize.isEmpty() || m_codedSize.width() < m_pictureSize.width()
        || m_codedSize.height() < m_pictureSize.height()) {
        return nullptr;
    }
    if (m_format != AV_PIX_FMT_YUV420P && m_format != AV_PIX_FMT_NV12) {
        qWarning() << "[JuxImageFrameConverter::convert] Unsupported encoder layout" << m_format;
        return nullptr;
    }
    const QImage picture = prepared(image);
    if (picture.isNull()) {
        return nullptr;
    }
    AVFrame* frame = av_frame_alloc();
    if (!frame) {
        return nullptr;
    }
    frame->format = m_format;
    frame->width = m_codedSize.width();
    frame->height = m_codedSize.height();
    if (av_frame_get_buffer(frame, 0) < 0) {
        av_frame_free(&frame);
        return nullptr;
    }
    const uint8_t* argb = picture.constBits();
    const int stride = static_cast<int>(picture.bytesPerLine());
    const int w = m_pictureSize.width();
    const int h = m_pictureSize.height();
    // A band of rows at a time, luma then chroma: the chroma reads the band from the cache instead
    // of the whole picture from memory a second time (a third less time for a full-HD picture).
    const bool nv12 = m_format == AV_PIX_FMT_NV12;
    uint8_t* const u = frame->data[1];
    uint8_t* const v = nv12 ? frame->data[1] + 1 : frame->data[2];
    const int uStride = frame->linesize[1];
    const int vStride = nv12 ? frame->linesize[1] : frame->linesize[2];
    for (int top = 0; top < h; top += kBandRows) {
        const int rows = std::min(kBandRows, h - top);
        const uint8_t* band = argb + static_cast<ptrdiff_t>(top) * stride;
        // libyuv's luma rows are exact to a fraction of a level: BT.601 limited, rounded.
        if (libyuv::ARGBToI400(band, stride, frame->data[0] + static_cast<ptrdiff_t>(top) * frame->linesize[0],
                               frame->linesize[0], w, rows) != 0) {
            av_frame_free(&frame);
            return nullptr;
        }
        const ptrdiff_t chromaRow = top / 2;
        juxBlockChroma(band, stride, w, rows, u + chromaRow * uStride, uStride, v + chromaRow * vStride, vStride,
                       nv12 ? 2 : 1);
    }
    padLuma(frame, m_pictureSize);
    frame->pts = pts;
    return frame;
}
