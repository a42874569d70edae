#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>

#include <avif/avif.h>

// AVIF coding through libavif with its AV1 coders (AvifEncode.cpp, AvifDecode.cpp): the library
// VelmoAvifCodec, loaded at the first AVIF picture (libs/utils' EncodeAvifImage and
// DecodeAvifImage), and the entry points its loader resolves.
namespace AvifCodec {

constexpr int kDefaultQuality = 80;

// The largest quantizer a quality 0-100 gives (below 0: the default): 63 - quality * 63 / 100.
constexpr int maxQuantizerForQuality(int quality)
{
    const int q = quality < 0 ? kDefaultQuality : (quality > 100 ? 100 : quality);
    return AVIF_QUANTIZER_WORST_QUALITY - q * AVIF_QUANTIZER_WORST_QUALITY / 100;
}

constexpr char kLibrary[] = "VelmoAvifCodec";
constexpr char kAvailableEntry[] = "velmoAvifEncoderAvailable";
constexpr char kEncodeEntry[] = "velmoEncodeAvif";
constexpr char kDecodeEntry[] = "velmoDecodeAvif";
using AvailableEntry = bool (*)();
using EncodeEntry = void (*)(const QImage&, int, const QByteArray&, QByteArray*, QString*);
using DecodeEntry = bool (*)(const QByteArray&, QImage*);

} // namespace AvifCodec
