#include "JuxImageFrameConverter.h"

#include "JuxScaleContext.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

JuxImageFrameConverter::JuxImageFrameConverter(QSize pictureSize, QSize codedSize, AVPixelFormat format,
                                               int threads)
    : m_pictureSize(pictureSize), m_codedSize(codedSize), m_format(format), m_threads(std::max(0, threads))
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
    AVFrame* frame = av_frame_alloc();
    if (!prepareScaler() || !frame) {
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
    AVFrame* source = av_frame_alloc();
    if (source) {
        source->format = AV_PIX_FMT_RGB32;
        source->width = w;
        source->height = h;
        source->data[0] = const_cast<uint8_t*>(picture.constBits());
        source->linesize[0] = static_cast<int>(picture.bytesPerLine());
        source->buf[0] = juxBorrowedBuffer(source->data[0], static_cast<int>(picture.sizeInBytes()));
    }
    const bool ok = source && source->buf[0] && sws_scale_frame(m_sws, frame, source) >= 0;
    av_frame_free(&source);
    if (!ok) {
        av_frame_free(&frame);
        return nullptr;
    }
    frame->pts = pts;
    return frame;
}

bool JuxImageFrameConverter::prepareScaler()
{
    if (m_sws) {
        return true;
    }
    m_sws = juxCreateScaler(m_codedSize, AV_PIX_FMT_RGB32, m_codedSize, m_format, SWS_BICUBIC | SWS_ACCURATE_RND,
                            m_threads);
    return m_sws != nullptr;
}
