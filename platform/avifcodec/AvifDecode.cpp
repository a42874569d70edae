// AVIF decoding through libavif, reached through DecodeAvifImage.
#include "platform/avifcodec/AvifCodec.h"

#include <QByteArray>
#include <QDebug>
#include <QImage>

#include <avif/avif.h>

#include <climits>
#include <memory>
#include <type_traits>

namespace {

struct DecoderDeleter
{
    void operator()(avifDecoder* decoder) const { avifDecoderDestroy(decoder); }
};

bool readFailed(const char* what, avifResult result)
{
    qWarning().noquote() << QStringLiteral("[readFailed] %1").arg(QLatin1String(what))
                         << avifResultToString(result);
    return false;
}

} // namespace

extern "C" Q_DECL_EXPORT bool velmoDecodeAvif(const QByteArray& data, QImage* image)
{
    std::unique_ptr<avifDecoder, DecoderDeleter> decoder(avifDecoderCreate());
    if (!decoder) {
        qWarning().noquote() << "[velmoDecodeAvif] Failed to create AVIF decoder";
        return false;
    }
    // libavif refuses files whose stated size is beyond these limits before it allocates.
    decoder->imageSizeLimit = AVIF_DEFAULT_IMAGE_SIZE_LIMIT;
    decoder->imageDimensionLimit = AVIF_DEFAULT_IMAGE_DIMENSION_LIMIT;
    avifResult result = avifDecoderSetIOMemory(
        decoder.get(), reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()));
    if (result != AVIF_RESULT_OK) {
        return readFailed("Failed to set IO memory:", result);
    }
    result = avifDecoderParse(decoder.get());
    if (result != AVIF_RESULT_OK) {
        return readFailed("Failed to parse AVIF:", result);
    }
    result = avifDecoderNextImage(decoder.get());
    if (result != AVIF_RESULT_OK) {
        return readFailed("Failed to decode image:", result);
    }
    const avifImage* decoded = decoder->image;
    const qint64 bytes = qint64(decoded->width) * qint64(decoded->height) * 4;
    if (decoded->width == 0 || decoded->height == 0 || decoded->width > INT_MAX / 4 || bytes > INT_MAX) {
        qWarning().noquote() << "[velmoDecodeAvif] Image size out of range:" << decoded->width << "x"
                             << decoded->height;
        return false;
    }
    // The pixels are converted straight into the image: one allocation, checked.
    QImage out(int(decoded->width), int(decoded->height), QImage::Format_RGBA8888);
    if (out.isNull()) {
        return readFailed("Failed to allocate RGB buffer:", AVIF_RESULT_OUT_OF_MEMORY);
    }
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, decoded);
    rgb.format = AVIF_RGB_FORMAT_RGBA;
    rgb.depth = 8;
    rgb.pixels = out.bits();
    rgb.rowBytes = uint32_t(out.bytesPerLine());
    result = avifImageYUVToRGB(decoded, &rgb);
    if (result != AVIF_RESULT_OK) {
        return readFailed("Failed to convert to RGB:", result);
    }
    *image = out;
    return true;
}

static_assert(std::is_same_v<decltype(&velmoDecodeAvif), AvifCodec::DecodeEntry>);
