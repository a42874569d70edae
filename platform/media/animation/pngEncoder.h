#pragma once

#include "platform/media/animation/JuxAnimationEncoder.h"

// animated PNG (APNG), looping and lossless, through FFmpeg's apng encoder and muxer.
class VELMOPLATFORMMEDIA_EXPORT pngEncoder : public JuxAnimationEncoder
{
public:
    pngEncoder(const QSize& size, const QString& path, int fps, int quality, const QString& extra = QString())
        : JuxAnimationEncoder(Format::Apng, size, path, fps, quality, extra)
    {
    }
};
