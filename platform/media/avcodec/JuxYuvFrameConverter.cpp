#include "JuxYuvFrameConverter.h"

#include "JuxScaleContext.h"

#include <libyuv/convert_argb.h>
#include <libyuv/planar_functions.h>

#include <thread>

extern "C" {
#include <libavutil/frame.h>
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

// A frame over memory someone else owns, for sws_scale_frame.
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
    frame->buf[0] = juxBorrowedBuffer(data, stride * size.height());
    if (!frame->buf[0]) {
        av_frame_free(&frame);
    }
    return frame;
}

// Smaller pictures are not worth a thread.
constexpr int kParallelPixels = 256 * 256;

// `first` on a thread of its own beside `second` on this one.
template <typename First, typename Second>
void runBoth(bool parallel, First first, Second second)
{
    if (!parallel) {
        first();
        second();
        return;
    }
    std::thread other(first);
    second();
    other.join();
}

// swscale's own slices give pixels that change from run to run when scaling up: one thread.
SwsContext* makeChromaScaler(QSize chroma, QSize full)
{
    return juxCreateScaler(chroma, AV_PIX_FMT_GRAY8, full, AV_PIX_FMT_GRAY8, SWS_BICUBIC, 1);
}

bool limitedWide(const AVFrame* frame)
{
    const bool wide = frame->colorspace == AVCOL_SPC_BT709 || frame->colorspace == AVCOL_SPC_BT2020_NCL ||
        frame->colorspace == AVCOL_SPC_BT2020_CL;
    return wide && frame->color_range != AVCOL_RANGE_JPEG && frame->format != AV_PIX_FMT_YUVJ420P &&
        frame->format != AV_PIX_FMT_YUVJ444P;
}

} // namespace

JuxYuvFrameConverter::~JuxYuvFrameConverter()
{
    sws_freeContext(m_chromaScaler[0]);
    sws_freeContext(m_chromaScaler[1]);
}

bool JuxYuvFrameConverter::handles(const AVFrame* frame)
{
    if (limitedWide(frame)) {
        return false;
    }
    switch (frame->format) {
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

bool JuxYuvFrameConverter::prepareChroma(QSize chroma, QSize full)
{
    if (m_chromaScaler[0] && m_chromaScaler[1] && chroma == m_chromaSize && full == m_fullSize) {
        return true;
    }
    m_chromaSize = chroma;
    m_fullSize = full;
    for (SwsContext*& scaler : m_chromaScaler) {
        sws_freeContext(scaler);
        scaler = makeChromaScaler(chroma, full);
    }
    if (!m_chromaScaler[0] || !m_chromaScaler[1]) {
        return false;
    }
    const size_t bytes = static_cast<size_t>(full.width()) * static_cast<size_t>(full.height());
    m_u.resize(bytes);
    m_v.resize(bytes);
    return true;
}

bool JuxYuvFrameConverter::upsample(SwsContext* scaler, const uint8_t* plane, int stride, uint8_t* out)
{
    AVFrame* src = wrapPlane(const_cast<uint8_t*>(plane), stride, m_chromaSize);
    AVFrame* dst = wrapPlane(out, m_fullSize.width(), m_fullSize);
    const bool ok = src && dst && sws_scale_frame(scaler, dst, src) >= 0;
    av_frame_free(&src);
    av_frame_free(&dst);
    return ok;
}

QImage JuxYuvFrameConverter::convert(const AVFrame* frame, QImage reuse)
{
    const int w = frame->width;
    const int h = frame->height;
    if (!handles(frame) || w < 1 || h < 1) {
        return QImage();
    }
    QImage image = reuse.size() == QSize(w, h) && reuse.format() == QImage::Format_ARGB32_Premultiplied &&
            reuse.isDetached()
        ? std::move(reuse)
        : QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return QImage();
    }
    const bool parallel = w * h >= kParallelPixels;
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
        bool uDone = false;
        bool vDone = false;
        runBoth(
            parallel, [&] { vDone = upsample(m_chromaScaler[1], v, vStride, m_v.data()); },
            [&] { uDone = upsample(m_chromaScaler[0], u, uStride, m_u.data()); });
        if (!uDone || !vDone) {
            return QImage();
        }
        u = m_u.data();
        v = m_v.data();
        uStride = vStride = w;
    }
    const libyuv::YuvConstants* matrix = matrixFor(frame);
    // Taken once here: bits() and scanLine() check for sharing, which is no work for two threads.
    uchar* const out = image.bits();
    const int outStride = static_cast<int>(image.bytesPerLine());
    auto rows = [&](int from, int to) {
        if (from == to) {
            return 0;
        }
        const auto at = [](const uint8_t* plane, int stride, int row) { return plane + ptrdiff_t(stride) * row; };
        return libyuv::I444ToARGBMatrix(at(frame->data[0], frame->linesize[0], from), frame->linesize[0],
                                        at(u, uStride, from), uStride, at(v, vStride, from), vStride,
                                        out + ptrdiff_t(outStride) * from, outStride, matrix, w, to - from);
    };
    int top = 0;
    int bottom = 0;
    runBoth(
        parallel, [&] { bottom = rows(h / 2, h); }, [&] { top = rows(0, h / 2); });
    return top == 0 && bottom == 0 ? image : QImage();
}
