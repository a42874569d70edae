#pragma once

#include "platform/kits/JuxOcrGlobal.h"

#include <QByteArray>
#include <QColorSpace>
#include <QImage>

namespace velmo::kits {

// A picture of 32 bits a pixel packed without loss into a fraction of its memory, for pictures
// that wait unseen. The bytes are the fast PNG codec's, but they are no PNG to hand out: a
// premultiplied picture keeps its bytes as they are, so unpack() gives back exactly the pixels,
// format, pixel ratio, resolution and colour space packed.
class VELMOPLATFORMKITS_EXPORT PixelPack
{
public:
    // RGB32, ARGB32 and ARGB32_Premultiplied: the layouts a screen grab or a pixmap has.
    static bool packs(QImage::Format format);
    // A null pack for a format packs() refuses, a null image, or when memory runs out. Any thread.
    static PixelPack pack(const QImage& image);

    bool isNull() const { return mData.isEmpty(); }
    qsizetype bytes() const { return mData.size(); }
    // Worth holding in place of the pixels: at most half their bytes. Noise packs worse, and then
    // the pixels are kept rather than paying an unpack for little memory.
    bool worthKeeping() const { return !isNull() && bytes() <= mPixelBytes / 2; }
    // Null when the pack is null or memory runs out. Any thread.
    QImage unpack() const;

private:
    QByteArray mData;
    qsizetype mPixelBytes = 0;
    QImage::Format mFormat = QImage::Format_Invalid;
    qreal mRatio = 1.0;
    int mDotsX = 0;
    int mDotsY = 0;
    QColorSpace mColorSpace;
};

} // namespace velmo::kits
