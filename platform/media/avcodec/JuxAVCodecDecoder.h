#pragma once

#include "JuxAVCodecGlobal.h"

#include <QImage>
#include <QSize>

struct AVFrame;

// A video file read frame by frame: `decodeFrame` (i) is exactly the i-th frame in display
// order, for any i below the frame count, in any order.
class JUXAVCODEC_EXPORT JuxAVCodecDecoder
{
public:
    virtual ~JuxAVCodecDecoder();
    virtual void close() = 0;
    virtual bool isValid() const = 0;
    // Premultiplied ARGB32; a null image when the index is out of range or the frame is undecodable.
    virtual QImage decodeFrame(int index) = 0;
    // The frame as the video holds it, for a writer that takes it without a way through RGB: a
    // new reference the caller frees with av_frame_free; null where `decodeFrame` would fail or
    // the decoder gives pictures only. `imageOf` is the picture `decodeFrame` gives for it.
    virtual AVFrame* decodePicture(int index);
    virtual QImage imageOf(const AVFrame* picture);
    virtual QSize getFrameSize() const = 0;
    virtual double getFPS() const = 0;
    virtual int getFrameCount() const = 0;
};
