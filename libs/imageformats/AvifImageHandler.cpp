#include "imageformats/AvifImageHandler.h"

#include "utils/AvifImageDecoder.h"
#include "utils/AvifImageEncoder.h"
#include "utils/ImageOutputExif.h"

#include <QDebug>
#include <QIODevice>
#include <QImage>
#include <QVariant>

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
    if (!device()) {
        qWarning().noquote() << "[AvifImageHandler::read] Device is null";
        return false;
    }
    const QByteArray data = device()->readAll();
    if (data.isEmpty()) {
        qWarning().noquote() << "[AvifImageHandler::read] No data to read";
        return false;
    }
    return DecodeAvifImage(data, image);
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
