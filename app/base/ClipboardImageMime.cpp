#include "base/ClipboardImageMime.h"

#include "base/ClipboardImageExport.h"

#include <QBuffer>

namespace {

const QString kPng = QStringLiteral("image/png");
const QString kBmp = QStringLiteral("image/bmp");

// A BMP file is the DIB behind a 14-byte file header.
QByteArray bmpFile(const QByteArray& dib)
{
    constexpr int kFileHeader = 14;
    QByteArray file(kFileHeader, '\0');
    const quint32 size = quint32(kFileHeader + dib.size());
    const quint32 offset = kFileHeader + 52;
    file[0] = 'B';
    file[1] = 'M';
    for (int i = 0; i < 4; ++i) {
        file[2 + i] = char(size >> (8 * i));
        file[10 + i] = char(offset >> (8 * i));
    }
    return file + dib;
}

} // namespace

ClipboardImageMime::ClipboardImageMime(const QImage& image) : mImage(image)
{
    setImageData(image);
}

// Decided from the image itself: asking the base class about images would ask formats() again.
bool ClipboardImageMime::offersPng() const
{
    if (mImage.isNull() || property("Velmo.NoPngOutput").toBool()) {
        return false;
    }
    return mImage.hasAlphaChannel() || QMimeData::formats().contains(kPng);
}

QStringList ClipboardImageMime::formats() const
{
    QStringList list = QMimeData::formats();
    if (offersPng() && !list.contains(kPng)) {
        list << kPng;
    }
    if (!mImage.isNull()) {
        list << kBmp;
    }
    return list;
}

QVariant ClipboardImageMime::retrieveData(const QString& mimeType, QVariant::Type type) const
{
    if (mimeType == kPng && !QMimeData::formats().contains(kPng)) {
        if (!offersPng()) {
            return {};
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        mImage.save(&buffer, "PNG");
        return png;
    }
    if (mimeType == kBmp) {
        QByteArray dib;
        if (mImage.hasAlphaChannel()) {
            dib = QWindowsEnhance::writeDibHasAlpha(mImage);
        } else {
            QMimeData plain;
            plain.setImageData(mImage);
            dib = QWindowsEnhance::renderClipboardImage(QWindowsEnhance::ClipFormat::Dib, &plain);
        }
        return dib.isEmpty() ? QVariant() : QVariant(bmpFile(dib));
    }
    return QMimeData::retrieveData(mimeType, type);
}
