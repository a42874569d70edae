#include "imageformats/AvifImageHandler.h"

#include "utils/AvifImageEncoder.h"
#include "utils/ImageOutputExif.h"

#include <QDebug>
#include <QIODevice>
#include <QImage>
#include <QVariant>

#include <avif/avif.h>

#include <climits>
#include <memory>

namespace AvifImageHandlerDetail {

constexpr int kBoxHeaderBytes = 16;
constexpr int kLargeBoxHeaderBytes = 24;
constexpr int kFirstPeekBytes = 32;

quint32 bigEndian32(const QByteArray& bytes, int at)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + at;
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

quint64 bigEndian64(const QByteArray& bytes, int at)
{
    return (quint64(bigEndian32(bytes, at)) << 32) | bigEndian32(bytes, at + 4);
}

bool isAvifBrand(const QByteArray& bytes, int at)
{
    const QByteArray brand = bytes.mid(at, 4);
    return brand == "avif" || brand == "avis";
}

struct DecoderDeleter
{
    void operator()(avifDecoder* decoder) const { avifDecoderDestroy(decoder); }
};

bool readFailed(const char* what, avifResult result)
{
    qWarning().noquote() << QStringLiteral("[AvifImageHandler::read] %1").arg(QLatin1String(what))
                         << avifResultToString(result);
    return false;
}

} // namespace AvifImageHandlerDetail

bool AvifImageHandler::IsAvifFileType(const QByteArray& bytes)
{
    using namespace AvifImageHandlerDetail;
    if (bytes.size() < kBoxHeaderBytes || bytes.mid(4, 4) != "ftyp") {
        return false;
    }
    quint64 size = bigEndian32(bytes, 0);
    int header = kBoxHeaderBytes;
    if (size == 1) {
        if (bytes.size() < kLargeBoxHeaderBytes) {
            return false;
        }
        size = bigEndian64(bytes, 8);
        header = kLargeBoxHeaderBytes;
    }
    if ((size != 0 && quint64(bytes.size()) < size) || bytes.size() < header) {
        return false;
    }
    if (isAvifBrand(bytes, header - 8)) {
        return true;
    }
    // Compatible brands run to the end of the box (or of the bytes, for a box of size 0).
    const int end = size != 0 ? int(size) : bytes.size();
    for (int at = header; at + 4 <= end; at += 4) {
        if (isAvifBrand(bytes, at)) {
            return true;
        }
    }
    return false;
}

bool AvifImageHandler::CanRead(QIODevice* device)
{
    using namespace AvifImageHandlerDetail;
    if (!device) {
        qWarning().noquote() << "[AvifImageHandler::CanRead] Device is null";
        return false;
    }
    const QByteArray head = device->peek(kFirstPeekBytes);
    if (head.size() < kBoxHeaderBytes || head.mid(4, 4) != "ftyp") {
        return false;
    }
    quint64 size = bigEndian32(head, 0);
    if (size == 1) {
        size = head.size() >= kLargeBoxHeaderBytes ? bigEndian64(head, 8) : 0;
    }
    if (size >= 1 && size <= quint64(kMaxPeekBytes)) {
        const QByteArray box = device->peek(int(size));
        return quint64(box.size()) == size && IsAvifFileType(box);
    }
    return IsAvifFileType(head);
}

bool AvifImageHandler::canRead() const
{
    if (!device()) {
        return false;
    }
    if (CanRead(device())) {
        setFormat("avif");
        return true;
    }
    return false;
}

bool AvifImageHandler::read(QImage* image)
{
    using namespace AvifImageHandlerDetail;
    if (!device()) {
        qWarning().noquote() << "[AvifImageHandler::read] Device is null";
        return false;
    }
    const QByteArray data = device()->readAll();
    if (data.isEmpty()) {
        qWarning().noquote() << "[AvifImageHandler::read] No data to read";
        return false;
    }
    std::unique_ptr<avifDecoder, DecoderDeleter> decoder(avifDecoderCreate());
    if (!decoder) {
        qWarning().noquote() << "[AvifImageHandler::read] Failed to create AVIF decoder";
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
        qWarning().noquote() << "[AvifImageHandler::read] Image size out of range:" << decoded->width << "x"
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

bool AvifImageHandler::write(const QImage& image)
{
    if (!device()) {
        qWarning().noquote() << "[AvifImageHandler::write] Device is null";
        return false;
    }
    if (!AvifEncoderAvailable()) {
        qWarning().noquote()
            << "[AvifImageHandler::write] No AVIF encoder available! libavif was built without AV1 encoders.";
        qWarning().noquote()
            << "[AvifImageHandler::write] Please rebuild libavif with aom/rav1e/svt-av1 encoder support.";
        return false;
    }
    const QByteArray exif =
        QByteArray::fromBase64(image.text(QString::fromLatin1(kImageOutputExifTextKey)).toLatin1());
    QString error;
    const QByteArray bytes = EncodeAvifImage(image, m_quality, exif, &error);
    if (bytes.isEmpty()) {
        qWarning().noquote() << "[AvifImageHandler::write] Failed to encode AVIF:" << error;
        return false;
    }
    return device()->write(bytes) == bytes.size();
}

bool AvifImageHandler::supportsOption(ImageOption option) const
{
    return option == Quality;
}

QVariant AvifImageHandler::option(ImageOption option) const
{
    return option == Quality ? QVariant(m_quality) : QVariant();
}

void AvifImageHandler::setOption(ImageOption option, const QVariant& value)
{
    if (option != Quality) {
        return;
    }
    bool ok = false;
    const int quality = value.toInt(&ok);
    if (ok && quality >= 0 && quality <= 100) {
        m_quality = quality;
    }
}
