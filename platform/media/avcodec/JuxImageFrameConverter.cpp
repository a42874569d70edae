#include "JuxImageFrameConverter.h"

#include <QDebug>

#include <algorithm>
#include <cstring>
#include <vector>

#include <libyuv/convert_from_argb.h>


extern "C" {
#include <libavutil/frame.h>
}

namespace {

// BT.601 limited-range chroma in 16.16 fixed point, applied to sums of four pixels.
constexpr int coefficient(double c)
{
    return static_cast<int>(c * 65536.0 / 255.0 + (c < 0 ? -0.5 : 0.5));
}
constexpr int kUR = coefficient(-37.797), kUG = coefficient(-74.203), kUB = coefficient(112.0);
constexpr int kVR = coefficient(112.0), kVG = coefficient(-93.786), kVB = coefficient(-18.214);

// One row of 2x2 blocks, the last odd column or row counted twice (as the padding repeats it):
// chroma minus 128 in 1/16384 of a level, then sharpened across the row by (-1, 10, -1) / 8.
void blockRow(const uint8_t* top, const uint8_t* bottom, int width, int32_t* block, int32_t* u, int32_t* v)
{
    const int blocks = (width + 1) / 2;
    int32_t* bu = block;
    int32_t* bv = block + blocks;
    for (int i = 0; i < blocks; ++i) {
        const int x = 2 * i;
        const int right = x + 1 < width ? 4 : 0;
        const uint8_t* a = top + 4 * x;
        const uint8_t* b = bottom + 4 * x;
        const int blue = a[0] + a[right] + b[0] + b[right];
        const int green = a[1] + a[right + 1] + b[1] + b[right + 1];
        const int red = a[2] + a[right + 2] + b[2] + b[right + 2];
        bu[i] = (kUR * red + kUG * green + kUB * blue) >> 4;
        bv[i] = (kVR * red + kVG * green + kVB * blue) >> 4;
    }
    for (int i = 0; i < blocks; ++i) {
        const int left = i > 0 ? i - 1 : 0;
        const int right = i + 1 < blocks ? i + 1 : blocks - 1;
        u[i] = 10 * bu[i] - bu[left] - bu[right];
        v[i] = 10 * bv[i] - bv[left] - bv[right];
    }
}

uint8_t chromaLevel(int32_t sharpened)
{
    // 1/16384 of a level, times 8 twice: 2^20 to a level.
    const int32_t level = (sharpened + (128 << 20) + (1 << 19)) >> 20;
    return static_cast<uint8_t>(std::clamp(level, 0, 255));
}

// Chroma of each 2x2 block, sharpened by (-1, 10, -1) / 8 across and down the half-size plane:
// against the decoder's bicubic upscaling the colours come back a little closer than swscale's
// bicubic 4:2:0 conversion brought them, where the plain block mean falls short of it (and
// libyuv's own chroma rows, 8-bit coefficients without rounding, further). `step` 2 writes
// NV12's interleaved plane (v at u + 1).
void sharpenedChroma(const uint8_t* argb, int stride, QSize size, uint8_t* u, int uStride, uint8_t* v, int vStride,
                     int step)
{
    const int w = size.width();
    const int h = size.height();
    const int blocks = (w + 1) / 2;
    const int rows = (h + 1) / 2;
    // Three sharpened rows of each plane in turn, and one of raw blocks.
    std::vector<int32_t> scratch(static_cast<size_t>(blocks) * 8);
    int32_t* ring[3][2];
    for (int r = 0; r < 3; ++r) {
        ring[r][0] = scratch.data() + static_cast<size_t>(blocks) * (2 * r);
        ring[r][1] = scratch.data() + static_cast<size_t>(blocks) * (2 * r + 1);
    }
    int32_t* block = scratch.data() + static_cast<size_t>(blocks) * 6;
    auto prepare = [&](int row) {
        const uint8_t* top = argb + static_cast<ptrdiff_t>(2 * row) * stride;
        const uint8_t* bottom = 2 * row + 1 < h ? top + stride : top;
        blockRow(top, bottom, w, block, ring[row % 3][0], ring[row % 3][1]);
    };
    prepare(0);
    for (int row = 0; row < rows; ++row) {
        if (row + 1 < rows) {
            prepare(row + 1);
        }
        const int above = row > 0 ? row - 1 : 0;
        const int below = row + 1 < rows ? row + 1 : rows - 1;
        uint8_t* uRow = u + static_cast<ptrdiff_t>(row) * uStride;
        uint8_t* vRow = v + static_cast<ptrdiff_t>(row) * vStride;
        for (int plane = 0; plane < 2; ++plane) {
            const int32_t* mid = ring[row % 3][plane];
            const int32_t* up = ring[above % 3][plane];
            const int32_t* down = ring[below % 3][plane];
            uint8_t* out = plane == 0 ? uRow : vRow;
            for (int i = 0; i < blocks; ++i) {
                out[i * step] = chromaLevel(10 * mid[i] - up[i] - down[i]);
            }
        }
    }
}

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
    // libyuv's luma rows are exact to a fraction of a level: BT.601 limited, rounded.
    if (libyuv::ARGBToI400(argb, stride, frame->data[0], frame->linesize[0], w, h) != 0) {
        av_frame_free(&frame);
        return nullptr;
    }
    if (m_format == AV_PIX_FMT_NV12) {
        sharpenedChroma(argb, stride, m_pictureSize, frame->data[1], frame->linesize[1], frame->data[1] + 1,
                    frame->linesize[1], 2);
    } else {
        sharpenedChroma(argb, stride, m_pictureSize, frame->data[1], frame->linesize[1], frame->data[2],
                    frame->linesize[2], 1);
    }
    padLuma(frame, m_pictureSize);
    frame->pts = pts;
    return frame;
}
