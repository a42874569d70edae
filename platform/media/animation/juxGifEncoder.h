#pragma once

#include "platform/media/animation/JuxAnimationEncoder.h"

// GIF, looping, colours reduced to a palette per picture with FFmpeg's palettegen and paletteuse.
class VELMOPLATFORMMEDIA_EXPORT juxGifEncoder : public JuxAnimationEncoder
{
public:
    juxGifEncoder(const QSize& size, const QString& path, int fps, int quality,
                  const QString& extra = QString())
        : JuxAnimationEncoder(Format::Gif, size, path, fps, quality, extra)
    {
    }
};
