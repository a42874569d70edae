#include "utils/AvifImageEncoder.h"

#include "platform/kits/OnDemandLibrary.h"

// Only the quantizer range: libavif itself, with its AV1 coders, is in the codec library loaded at
// the first AVIF picture (VelmoAvifCodec).
#include <avif/avif.h>

#include <QCoreApplication>

namespace {

constexpr int kDefaultQuality = 80;
constexpr char kCodecLibrary[] = "VelmoAvifCodec";

} // namespace

int AvifMaxQuantizerForQuality(int quality)
{
    const int q = quality < 0 ? kDefaultQuality : qMin(quality, 100);
    return AVIF_QUANTIZER_WORST_QUALITY - q * AVIF_QUANTIZER_WORST_QUALITY / 100;
}

bool AvifEncoderAvailable()
{
    using Available = bool (*)();
    static const auto available =
        reinterpret_cast<Available>(OnDemandLibrary::resolve(kCodecLibrary, "velmoAvifEncoderAvailable"));
    return available && available();
}

QByteArray EncodeAvifImage(const QImage& image, int quality, const QByteArray& exif, QString* error)
{
    using Encode = void (*)(const QImage&, int, const QByteArray&, QByteArray*, QString*);
    static const auto encode =
        reinterpret_cast<Encode>(OnDemandLibrary::resolve(kCodecLibrary, "velmoEncodeAvif"));
    QByteArray bytes;
    if (encode) {
        encode(image, quality, exif, &bytes, error);
    } else if (error) {
        *error = QCoreApplication::translate("AvifImageEncoder", "The AVIF encoder is not available");
    }
    return bytes;
}
