#pragma once

#include "platform/media/animation/JuxAnimationEncoder.h"

// animated WebP, looping and lossy, through libwebp's animation encoder.
class VELMOPLATFORMMEDIA_EXPORT webpEncoder : public JuxAnimationEncoder
{
public:
    webpEncoder(const QSize& size, const QString& path, int fps, int quality,
                const QString& extra = QString())
        : JuxAnimationEncoder(Format::WebP, size, path, fps, quality, extra)
    {
    }
};
