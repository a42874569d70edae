#include "core/ClipboardImageMime.h"

#include "core/ClipboardImageExport.h"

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

ClipboardImageMime::ClipboardImageMime(const QImage& image)
{
    setImageData(image);
}

QStringList ClipboardImageMime::formats() const
{
    QStringList list = QMimeData::formats();
    if (QWindowsEnhance::canRenderClipboardImage(QWindowsEnhance::ClipFormat::Png, this) &&
        !list.contains(kPng)) {
        list << kPng;
    }
    if (QWindowsEnhance::canRenderClipboardImage(QWindowsEnhance::ClipFormat::Dib, this)) {
        list << kBmp;
    }
    return list;
}

QVariant ClipboardImageMime::retrieveData(const QString& mimeType, QVariant::Type type) const
{
    if (mimeType == kPng && !QMimeData::formats().contains(kPng)) {
        return QWindowsEnhance::renderClipboardImage(QWindowsEnhance::ClipFormat::Png, this);
    }
    if (mimeType == kBmp) {
        const QImage image = imageData().value<QImage>();
        const QByteArray dib =
            image.hasAlphaChannel()
                ? QWindowsEnhance::writeDibHasAlpha(image)
                : QWindowsEnhance::renderClipboardImage(QWindowsEnhance::ClipFormat::Dib, this);
        return dib.isEmpty() ? QVariant() : QVariant(bmpFile(dib));
    }
    return QMimeData::retrieveData(mimeType, type);
}
