#include "JuxImageFrameConverter.h"

#include <QDebug>

#include <cstring>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

JuxImageFrameConverter::JuxImageFrameConverter(QSize pictureSize, QSize codedSize, AVPixelFormat format)
    : m_pictureSize(pictureSize), m_codedSize(codedSize), m_format(format)
{
}

JuxImageFrameConverter::~JuxImageFrameConverter()
{
    sws_freeContext(m_sws);
}

QImage JuxImageFrameConverter::prepared(const QImage& image) const
{
    QImage picture = image.size() == m_pictureSize
        ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        : image.scaled(m_pictureSize, Qt::IgnoreAspectRatio, Qt::FastTransformation)
              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (m_codedSize == m_pictureSize) {
        return picture;
    }
    QImage padded(m_codedSize, QImage::Format_ARGB32_Premultiplied);
    const int w = m_pictureSize.width();
    const int h = m_pictureSize.height();
    for (int y = 0; y < m_codedSize.height(); ++y) {
        const auto* src = reinterpret_cast<const quint32*>(picture.constScanLine(std::min(y, h - 1)));
        auto* dst = reinterpret_cast<quint32*>(padded.scanLine(y));
        std::memcpy(dst, src, static_cast<size_t>(w) * 4);
        for (int x = w; x < m_codedSize.width(); ++x) {
            dst[x] = src[w - 1];
        }
    }
    return padded;
}

AVFrame* JuxImageFrameConverter::convert(const QImage& image, qint64 pts)
{
    if (image.isNull() || m_pictureSize.isEmpty()) {
        return nullptr;
    }
    const QImage picture = prepared(image);
    if (picture.isNull()) {
        return nullptr;
    }
    const int w = m_codedSize.width();
    const int h = m_codedSize.height();
    m_sws = sws_getCachedContext(m_sws, w, h, AV_PIX_FMT_RGB32, w, h, m_format,
                                 SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    AVFrame* frame = av_frame_alloc();
    if (!m_sws || !frame) {
        av_frame_free(&frame);
        return nullptr;
    }
    frame->format = m_format;
    frame->width = w;
    frame->height = h;
    if (av_frame_get_buffer(frame, 0) < 0) {
        av_frame_free(&frame);
        return nullptr;
    }
    const uint8_t* srcData[1] = {picture.constBits()};
    const int srcStride[1] = {static_cast<int>(picture.bytesPerLine())};
    sws_scale(m_sws, srcData, srcStride, 0, h, frame->data, frame->linesize);
    frame->pts = pts;
    return frame;
}
