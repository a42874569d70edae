#pragma once

#include "JuxAVCodecGlobal.h"

#include <QImage>
#include <QSize>

#include <vector>

struct AVFrame;
struct SwsContext;

// Decoded 4:2:0 and 4:4:4 pictures (planar, NV12 from hardware) to opaque premultiplied ARGB.
// The chroma planes are brought to full size with swscale's bicubic filter, which keeps the
// colours as close to the source as the full-chroma bicubic conversion did, and libyuv's SIMD
// rows turn the 4:4:4 picture into RGB: a few times faster than swscale converting it all. The
// chroma planes, then the halves of the picture, are converted on two threads.
// The matrix and range follow the frame's tags (BT.601 limited when untagged). Limited-range
// BT.709 and BT.2020 are not taken: libyuv's 8-bit blue coefficient is clamped for them (blue
// comes out about 12 levels low).
class JUXAVCODEC_EXPORT JuxYuvFrameConverter
{
public:
    JuxYuvFrameConverter() = default;
    ~JuxYuvFrameConverter();
    JuxYuvFrameConverter(const JuxYuvFrameConverter&) = delete;
    JuxYuvFrameConverter& operator=(const JuxYuvFrameConverter&) = delete;

    static bool handles(const AVFrame* frame);
    // The picture, or null when the format is not handled or a step fails. `reuse` is written
    // into when it has the frame's size and format and no one else holds it.
    QImage convert(const AVFrame* frame, QImage reuse);

private:
    bool prepareChroma(QSize chroma, QSize full);
    bool upsample(SwsContext* scaler, const uint8_t* plane, int stride, uint8_t* out);

    SwsContext* m_chromaScaler[2] = {nullptr, nullptr}; // one a thread: contexts are not shared
    QSize m_chromaSize;
    QSize m_fullSize;
    std::vector<uint8_t> m_u;
    std::vector<uint8_t> m_v;
    std::vector<uint8_t> m_halfU; // NV12's interleaved chroma, split
    std::vector<uint8_t> m_halfV;
};
