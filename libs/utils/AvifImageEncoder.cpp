#include "utils/AvifImageEncoder.h"

#include <QDebug>

#include <avif/avif.h>

#include <memory>

namespace {

constexpr int kDefaultQuality = 80;

struct ImageDeleter
{
    void operator()(avifImage* image) const { avifImageDestroy(image); }
};
struct EncoderDeleter
{
    void operator()(avifEncoder* encoder) const { avifEncoderDestroy(encoder); }
};

constexpr int kEncoderThreads = 4;
constexpr int kEncoderSpeed = 6;

QByteArray fail(QString* error, const QString& reason)
{
    if (error) {
        *error = reason;
    }
    qWarning().noquote() << "[AvifImageEncoder::EncodeAvifImage] Encoding failed:" << reason;
    return {};
}

} // namespace

int AvifMaxQuantizerForQuality(int quality)
{
    const int q = quality < 0 ? kDefaultQuality : qMin(quality, 100);
    return AVIF_QUANTIZER_WORST_QUALITY - q * AVIF_QUANTIZER_WORST_QUALITY / 100;
}

bool AvifEncoderAvailable()
{
    return avifCodecName(AVIF_CODEC_CHOICE_AUTO, AVIF_CODEC_FLAG_CAN_ENCODE) != nullptr;
}

QByteArray EncodeAvifImage(const QImage& image, int quality, const QByteArray& exif, QString* error)
{
    if (image.isNull()) {
        return fail(error, QStringLiteral("Image is empty"));
    }
    if (!AvifEncoderAvailable()) {
        return fail(error, QStringLiteral("No AVIF encoder available"));
    }
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    if (rgba.isNull()) {
        return fail(error, QStringLiteral("Out of memory"));
    }
    std::unique_ptr<avifImage, ImageDeleter> avif(
        avifImageCreate(rgba.width(), rgba.height(), 8, AVIF_PIXEL_FORMAT_YUV444));
    if (!avif) {
        return fail(error, QStringLiteral("Out of memory"));
    }
    // Quality 100 promises the pixels back: RGB stored as is (identity matrix, full range, 4:4:4)
    // and coded without loss. YUV through the default matrix would round every pixel.
    const bool lossless = quality >= 100;
    if (lossless) {
        avif->matrixCoefficients = AVIF_MATRIX_COEFFICIENTS_IDENTITY;
        avif->yuvRange = AVIF_RANGE_FULL;
    }
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, avif.get());
    rgb.format = AVIF_RGB_FORMAT_RGBA;
    rgb.depth = 8;
    rgb.pixels = const_cast<uint8_t*>(rgba.constBits());
    rgb.rowBytes = uint32_t(rgba.bytesPerLine());
    rgb.ignoreAlpha = image.hasAlphaChannel() ? AVIF_FALSE : AVIF_TRUE;
    avifResult result = avifImageRGBToYUV(avif.get(), &rgb);
    if (result != AVIF_RESULT_OK) {
        return fail(error, QString::fromLatin1(avifResultToString(result)));
    }
    if (!exif.isEmpty()) {
        avifImageSetMetadataExif(avif.get(), reinterpret_cast<const uint8_t*>(exif.constData()),
                                 size_t(exif.size()));
    }

    std::unique_ptr<avifEncoder, EncoderDeleter> encoder(avifEncoderCreate());
    if (!encoder) {
        return fail(error, QStringLiteral("Out of memory"));
    }
    encoder->maxThreads = kEncoderThreads;
    encoder->speed = kEncoderSpeed;
    encoder->minQuantizer = AVIF_QUANTIZER_BEST_QUALITY;
    encoder->maxQuantizer = AvifMaxQuantizerForQuality(quality);
    if (lossless) {
        encoder->minQuantizerAlpha = encoder->maxQuantizerAlpha = AVIF_QUANTIZER_LOSSLESS;
    }
    avifRWData output = AVIF_DATA_EMPTY;
    result = avifEncoderWrite(encoder.get(), avif.get(), &output);
    if (result != AVIF_RESULT_OK) {
        avifRWDataFree(&output);
        return fail(error, QString::fromLatin1(avifResultToString(result)));
    }
    QByteArray bytes(reinterpret_cast<const char*>(output.data), int(output.size));
    avifRWDataFree(&output);
    if (error) {
        error->clear();
    }
    return bytes;
}
