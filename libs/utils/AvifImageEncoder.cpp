#include "utils/AvifImageEncoder.h"

// Only the codec's interface: libavif's coding, with its AV1 coders, is in the codec library loaded
// at the first AVIF picture.
#include "platform/avifcodec/AvifCodec.h"
#include "platform/kits/OnDemandLibrary.h"

#include <QCoreApplication>

int AvifMaxQuantizerForQuality(int quality)
{
    return AvifCodec::maxQuantizerForQuality(quality);
}

bool AvifEncoderAvailable()
{
    static const auto available = reinterpret_cast<AvifCodec::AvailableEntry>(
        OnDemandLibrary::resolve(AvifCodec::kLibrary, AvifCodec::kAvailableEntry));
    return available && available();
}

QByteArray EncodeAvifImage(const QImage& image, int quality, const QByteArray& exif, QString* error)
{
    static const auto encode = reinterpret_cast<AvifCodec::EncodeEntry>(
        OnDemandLibrary::resolve(AvifCodec::kLibrary, AvifCodec::kEncodeEntry));
    QByteArray bytes;
    if (encode) {
        encode(image, quality, exif, &bytes, error);
    } else if (error) {
        *error = QCoreApplication::translate("AvifImageEncoder", "The AVIF encoder is not available");
    }
    return bytes;
}
