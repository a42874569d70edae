#include "JuxYuvFrameConverter.h"

#include <libyuv/convert_argb.h>
#include <libyuv/planar_functions.h>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

const libyuv::YuvConstants* matrixFor(const AVFrame* frame)
{
    const bool full = frame->color_range == AVCOL_RANGE_JPEG || frame->format == AV_PIX_FMT_YUVJ420P ||
        frame->format == AV_PIX_FMT_YUVJ444P;
    switch (frame->colorspace) {
    case AVCOL_SPC_BT709:
        return full ? &libyuv::kYuvF709Constants : &libyuv::kYuvH709Constants;
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL:
        return full ? &libyuv::kYuvV2020Constants : &libyuv::kYuv2020Constants;
    default:
        return full ? &libyuv::kYuvJPEGConstants : &libyuv::kYuvI601Constants;
    }
}

// A frame over memory someone else owns, for sws_scale_frame (which wants buffers, not copies).
AVFrame* wrapPlane(uint8_t* data, int stride, QSize size)
{
    AVFrame* frame = av_frame_alloc();
    if (!frame) {
        return nullptr;
    }
    frame->format = AV_PIX_FMT_GRAY8;
    frame->width = size.width();
    frame->height = size.height();
    frame->data[0] = data;
    frame->linesize[0] = stride;
    frame->buf[0] = av_buffer_create(data, stride * size.height(), [](void*, uint8_t*) {}, nullptr, 0);
    if (!frame->buf[0]) {
        av_frame_free(&frame);
    }
    return frame;
}

} // namespace

JuxYuvFrameConverter::~JuxYuvFrameConverter()
{
    sws_freeContext(m_chromaScaler);
}

bool JuxYuvFrameConverter::handles(int format)
{
    switch (format) {
    case AV_PIX_FMT_YUV420P:
    case AV_PIX_FMT_YUVJ420P:
    case AV_PIX_FMT_NV12:
    case AV_PIX_FMT_YUV444P:
    case AV_PIX_FMT_YUVJ444P:
        return true;
    default:
        return false;
    }
}

// Slices across the machine's cores; the chroma of a full-HD frame is about half the work.
bool JuxYuvFrameConverter::prepareChroma(QSize chroma, QSize full)
{
    if (m_chromaScaler && chroma == m_chromaSize && full == m_fullSize) {
        return true;
    }
    sws_freeContext(m_chromaScaler);
    m_chromaScaler = sws_alloc_context();
    m_chromaSize = chroma;
    m_fullSize = full;
    if (!m_chromaScaler) {
        return false;
    }
    av_opt_set_int(m_chromaScaler, "srcw", chroma.width(), 0);
    av_opt_set_int(m_chromaScaler, "srch", chroma.height(), 0);
    av_opt_set_int(m_chromaScaler, "src_format", AV_PIX_FMT_GRAY8, 0);
    av_opt_set_int(m_chromaScaler, "dstw", full.width(), 0);
    av_opt_set_int(m_chromaScaler, "dsth", full.height(), 0);
    av_opt_set_int(m_chromaScaler, "dst_format", AV_PIX_FMT_GRAY8, 0);
    av_opt_set_int(m_chromaScaler, "sws_flags", SWS_BICUBIC | SWS_ACCURATE_RND, 0);
    av_opt_set_int(m_chromaScaler, "threads", 0, 0);
    if (sws_init_context(m_chromaScaler, nullptr, nullptr) < 0) {
        sws_freeContext(m_chromaScaler);
        m_chromaScaler = nullptr;
        return false;
    }
    const size_t bytes = static_cast<size_t>(full.width()) * static_cast<size_t>(full.height());
    m_u.resize(bytes);
    m_v.resize(bytes);
    return true;
}

bool JuxYuvFrameConverter::upsample(const uint8_t* plane, int stride, uint8_t* out)
{
    AVFrame* src = wrapPlane(const_cast<uint8_t*>(plane), stride, m_chromaSize);
    AVFrame* dst = wrapPlane(out, m_fullSize.width(), m_fullSize);
    const bool ok = src && dst && sws_scale_frame(m_chromaScaler, dst, src) >= 0;
    av_frame_free(&src);
    av_frame_free(&dst);
    return ok;
}

QImage JuxYuvFrameConverter::convert(const AVFrame* frame, QImage reuse)
{
    const int w = frame->width;
    const int h = frame->height;
    if (!handles(frame->format) || w < 1 || h < 1) {
        return QImage();
    }
    QImage image = reuse.size() == QSize(w, h) && reuse.format() == QImage::Format_ARGB32_Premultiplied &&
            reuse.isDetached()
        ? std::move(reuse)
        : QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return QImage();
    }
    const uint8_t* u = frame->data[1];
    const uint8_t* v = frame->data[2];
    int uStride = frame->linesize[1];
    int vStride = frame->linesize[2];
    if (frame->format != AV_PIX_FMT_YUV444P && frame->format != AV_PIX_FMT_YUVJ444P) {
        const QSize chroma((w + 1) / 2, (h + 1) / 2);
        if (!prepareChroma(chroma, QSize(w, h))) {
            return QImage();
        }
        if (frame->format == AV_PIX_FMT_NV12) {
            const size_t half = static_cast<size_t>(chroma.width()) * static_cast<size_t>(chroma.height());
            m_halfU.resize(half);
            m_halfV.resize(half);
            libyuv::SplitUVPlane(frame->data[1], frame->linesize[1], m_halfU.data(), chroma.width(),
                                 m_halfV.data(), chroma.width(), chroma.width(), chroma.height());
            u = m_halfU.data();
            v = m_halfV.data();
            uStride = vStride = chroma.width();
        }
        if (!upsample(u, uStride, m_u.data()) || !upsample(v, vStride, m_v.data())) {
            return QImage();
        }
        u = m_u.data();
        v = m_v.data();
        uStride = vStride = w;
    }
    const int rc = libyuv::I444ToARGBMatrix(frame->data[0], frame->linesize[0], u, uStride, v, vStride,
                                            image.bits(), static_cast<int>(image.bytesPerLine()),
                                            matrixFor(frame), w, h);
    return rc == 0 ? image : QImage();
}
