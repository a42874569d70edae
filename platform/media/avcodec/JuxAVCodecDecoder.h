#pragma once

#include "JuxAVCodecGlobal.h"

#include <QImage>
#include <QSize>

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
    virtual QSize getFrameSize() const = 0;
    virtual double getFPS() const = 0;
    virtual int getFrameCount() const = 0;
};
