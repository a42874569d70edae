#include "utils/QFPng.h"

#include "utils/LargePixelBuffer.h"
#include "utils/LogSafe.h"

#include "platform/files/SafeFile.h"
#include "platform/kits/FastPng.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QIODevice>
#include <QImageReader>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <vector>

using velmo::kits::FastPng;

namespace {

int hiDpiDotsPerMeter(qreal ratio)
{
    return qRound(qRound(ratio * 72) / 0.0254);
}

void putU32(char* p, quint32 v)
{
    p[0] = char(v >> 24);
    p[1] = char(v >> 16);
    p[2] = char(v >> 8);
    p[3] = char(v);
}

QByteArray physChunk(quint32 dotsPerMeter)
{
    QByteArray chunk(21, '\0');
    char* p = chunk.data();
    putU32(p, 9);
    memcpy(p + 4, "pHYs", 4);
    putU32(p + 8, dotsPerMeter);
    putU32(p + 12, dotsPerMeter);
    p[16] = 1;
    putU32(p + 17, FastPng::crc32(p + 4, 13));
    return chunk;
}

// The layout the codec reads straight from the image, saving a conversion of the whole image.
struct SourcePixels
{
    QImage image;
    uint32_t flags = 0;
};

SourcePixels sourcePixels(const QImage& image, bool alpha)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    if ((!alpha && image.format() == QImage::Format_RGB32) ||
        (alpha && image.format() == QImage::Format_ARGB32)) {
        return {image, FastPng::SourceBgr32};
    }
#endif
    return {image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888), 0};
}

// The pHYs value: the resolution after high-DPI scaling, 0 for none.
int physDotsPerMeter(const QImage& image)
{
    const qreal ratio = image.devicePixelRatio();
    int dpm = image.dotsPerMeterX();
    if (ratio > 1) {
        dpm = (dpm <= 0 || image.dotsPerMeterY() <= 0) ? hiDpiDotsPerMeter(ratio) : qRound(ratio * dpm);
    }
    if (dpm < 1) {
        dpm = ratio > 1 ? hiDpiDotsPerMeter(ratio) : 0;
    }
    return dpm;
}

bool writeAll(QIODevice* device, const void* data, size_t size)
{
    return size == 0 || device->write(static_cast<const char*>(data), qint64(size)) == qint64(size);
}

// Writes the PNG file of `image` to `device` (a pHYs chunk after IHDR where the image has a
// resolution); false after a logged failure.
bool encodePngTo(const QImage& image, QIODevice* device)
{
    FastPng::init();
    const bool alpha = image.hasAlphaChannel();
    const int channels = alpha ? 4 : 3;
    const SourcePixels source = sourcePixels(image, alpha);
    const QImage& pixels = source.image;
    const int dpm = physDotsPerMeter(image);
    const QByteArray phys = dpm != 0 ? physChunk(quint32(dpm)) : QByteArray();

    bool first = true;
    bool writeFailed = false;
    qint64 written = 0;
    // The codec hands over its coders' memory piece by piece: no copy of the file is made.
    const auto sink = [&](const uint8_t* data, size_t size) {
        if (!writeAll(device, data, size) ||
            (first && !writeAll(device, phys.constData(), size_t(phys.size())))) {
            writeFailed = true;
            return false;
        }
        written += qint64(size) + (first ? phys.size() : 0);
        first = false;
        return true;
    };
    try {
        if (pixels.isNull() ||
            !FastPng::encodeTo(pixels.constBits(), uint32_t(pixels.width()), uint32_t(pixels.height()),
                               uint32_t(channels), size_t(pixels.bytesPerLine()), sink, source.flags)) {
            if (writeFailed) {
                qWarning() << "[encodePngTo] Failed to write image"
                           << "bytes written:" << written << "openMode:" << int(device->openMode());
            } else {
                qWarning() << "[encodePngTo] Failed to encode image"
                           << "size:" << pixels.size() << "channels:" << channels;
            }
            return false;
        }
    } catch (const std::bad_alloc&) {
        qWarning() << "[encodePngTo] Insufficient memory while encoding image"
                   << "size:" << pixels.size() << "channels:" << channels;
        return false;
    } catch (const std::length_error& e) {
        qWarning() << "[encodePngTo] Invalid encoded buffer size:" << e.what()
                   << "imageSize:" << pixels.size() << "channels:" << channels;
        return false;
    }
    return true;
}

} // namespace

void QFApplyHiDpiSaveMetadata(QImage& target, const QImage& source, bool applyHiDpiScaling)
{
    target.setDevicePixelRatio(source.devicePixelRatio());
    target.setDotsPerMeterX(source.dotsPerMeterX());
    target.setDotsPerMeterY(source.dotsPerMeterY());
    const qreal ratio = target.devicePixelRatio();
    if (!applyHiDpiScaling || ratio <= 1) {
        return;
    }
    if (target.dotsPerMeterX() <= 0 || target.dotsPerMeterY() <= 0) {
        const int dpm = hiDpiDotsPerMeter(ratio);
        target.setDotsPerMeterX(dpm);
        target.setDotsPerMeterY(dpm);
        return;
    }
    const int x = qRound(ratio * target.dotsPerMeterX());
    const int y = qRound(ratio * target.dotsPerMeterY());
    target.setDotsPerMeterX(x);
    target.setDotsPerMeterY(y);
}

bool QFPngSaveTo(const QImage& image, QIODevice* device)
{
    if (!device || image.isNull()) {
        qWarning("[QFPngSaveTo] Invalid image or output device");
        return false;
    }
    return encodePngTo(image, device);
}

bool QFPngSaveTo(const QImage& image, const QString& filePath)
{
    if (image.isNull()) {
        qWarning("[QFPngSaveTo] Invalid image or output device");
        return false;
    }
    velmo::platform::SafeFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "[QFPngSaveTo] Cannot open file for writing" << describePathForLog(filePath)
                   << "error:" << int(file.error());
        return false;
    }
    if (!QFPngSaveTo(image, &file)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qWarning() << "[QFPngSaveTo] Failed to write file" << describePathForLog(filePath)
                   << "error:" << int(file.error());
        return false;
    }
    return true;
}

bool QFPngSaveTo(const QPixmap& pixmap, QIODevice* device)
{
    return QFPngSaveTo(pixmap.toImage(), device);
}

bool QFPngSaveTo(const QPixmap& pixmap, const QString& filePath)
{
    return QFPngSaveTo(pixmap.toImage(), filePath);
}

QByteArray QFPngSave(const QPixmap& pixmap)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QFPngSaveTo(pixmap.toImage(), &buffer)) {
        bytes.clear();
    }
    buffer.close();
    return bytes;
}

namespace QFPngDetail {

// Decodes into memory the image then owns; `rgbFormat` and `rgbaFormat` name the layout the
// decoder writes for RGB and for RGBA files.
QImage decodeImage(const QByteArray& data, unsigned desiredChannels, uint32_t flags, QImage::Format rgbFormat,
                   QImage::Format rgbaFormat)
{
    FastPng::init();
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t fileChannels = 0;
    if (FastPng::readHeader(data.constData(), size_t(data.size()), width, height, fileChannels) !=
        FastPng::Success) {
        return {};
    }
    const uint32_t channels = desiredChannels ? desiredChannels : fileChannels;
    // QImage rows start on 4-byte boundaries.
    const size_t stride = (size_t(width) * channels + 3) & ~size_t(3);
    const size_t bufferSize = FastPng::decodeBufferSize(width, height, fileChannels, channels, stride);
    if (bufferSize == 0) {
        return {};
    }
    // The codec decodes in place into the image's own memory, which the image then owns.
    auto* buffer = static_cast<uint8_t*>(LargePixelBuffer::allocate(bufferSize));
    if (!buffer) {
        qWarning("[decodeImage] Cannot allocate decoded image");
        return {};
    }
    int result = FastPng::NotPng;
    try {
        result = FastPng::decodeInto(data.constData(), size_t(data.size()), buffer, bufferSize, stride, channels,
                                     flags);
    } catch (const std::bad_alloc&) {
        LargePixelBuffer::release(buffer);
        qWarning("[decodeImage] Cannot allocate decoded image");
        return {};
    }
    if (result != FastPng::Success) {
        LargePixelBuffer::release(buffer);
        return {};
    }
    QImage image(buffer, int(width), int(height), int(stride), fileChannels == 4 ? rgbaFormat : rgbFormat,
                 LargePixelBuffer::release, buffer);
    if (image.isNull()) {
        LargePixelBuffer::release(buffer);
        qWarning("[decodeImage] Cannot allocate decoded image");
        return {};
    }
    return image;
}

// Whether a chunk of `type` stands before the image data. Damaged files are left to the decoder.
bool hasChunkBeforeData(const QByteArray& data, const char* type)
{
    qsizetype pos = 8;
    while (pos + 8 <= data.size()) {
        const char* chunk = data.constData() + pos;
        const quint32 length = (quint32(uchar(chunk[0])) << 24) | (quint32(uchar(chunk[1])) << 16) |
                               (quint32(uchar(chunk[2])) << 8) | quint32(uchar(chunk[3]));
        if (memcmp(chunk + 4, "IDAT", 4) == 0) {
            return false;
        }
        if (memcmp(chunk + 4, type, 4) == 0) {
            return true;
        }
        if (quint64(length) + 12 > quint64(data.size() - pos)) {
            return false;
        }
        pos += qsizetype(length) + 12;
    }
    return false;
}

} // namespace QFPngDetail

QImage QFPngLoadImage(const QByteArray& data, unsigned desiredChannels)
{
    if (desiredChannels != 0 && desiredChannels != 3 && desiredChannels != 4) {
        return {};
    }
    if (desiredChannels != 0) {
        const QImage::Format format = desiredChannels == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
        return QFPngDetail::decodeImage(data, desiredChannels, 0, format, format);
    }
    return QFPngDetail::decodeImage(data, 0, 0, QImage::Format_RGB888, QImage::Format_RGBA8888);
}

QImage QFPngLoadImage32(const QByteArray& data)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // A transparent colour, which the decoder leaves out, makes Qt read an RGB file with alpha.
    if (QFPngDetail::hasChunkBeforeData(data, "tRNS")) {
        return {};
    }
    return QFPngDetail::decodeImage(data, 4, FastPng::DestBgr32, QImage::Format_RGB32, QImage::Format_ARGB32);
#else
    Q_UNUSED(data);
    return {};
#endif
}

QPixmap QFPngLoadPixmap(const QByteArray& data, unsigned desiredChannels)
{
    return QPixmap::fromImage(QFPngLoadImage(data, desiredChannels));
}

QImage QFPngReadImageFile(const QString& path)
{
    QFile file(path);
    // Qt's reader is not asked first: finding the file's layout would load every image format
    // plug-in, which costs more than reading a small file.
    if (file.open(QIODevice::ReadOnly) && file.peek(8) == QByteArray("\x89PNG\r\n\x1a\n", 8)) {
        QImage fast = QFPngLoadImage32(file.readAll());
        if (!fast.isNull()) {
            return fast;
        }
    }
    QImageReader reader(path);
    return reader.read();
}
