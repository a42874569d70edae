#include "base/ClipboardImageExport.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QImageWriter>
#include <QMimeData>
#include <QPixmap>

#include <cmath>
#include <new>

namespace QWindowsEnhance {

namespace {

constexpr int kDibHeader = 52;
constexpr quint32 kV5HeaderSize = 124;
const QString kPngMime = QStringLiteral("image/png");

QImage imageOf(const QMimeData* mime)
{
    if (!mime || !mime->hasImage()) {
        return {};
    }
    const QVariant data = mime->imageData();
    if (data.canConvert<QImage>()) {
        return data.value<QImage>();
    }
    return data.value<QPixmap>().toImage();
}

bool noPng(const QMimeData* mime)
{
    return mime->property("Velmo.NoPngOutput").toBool();
}

QImage argb32(const QImage& image)
{
    if (image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_ARGB32_Premultiplied) {
        return image;
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Blends a pixel over white with weight k for its alpha; opaque and clear pixels are exact.
inline void blendOverWhite(QRgb pixel, double weightScale, uchar* out)
{
    const int a = qAlpha(pixel);
    int r = qRed(pixel);
    int g = qGreen(pixel);
    int b = qBlue(pixel);
    if (a == 0) {
        r = g = b = 255;
    } else if (a != 255) {
        const double k = a / 255.0 * weightScale;
        r = static_cast<int>(std::trunc(r * k + (1 - k) * 255));
        g = static_cast<int>(std::trunc(g * k + (1 - k) * 255));
        b = static_cast<int>(std::trunc(b * k + (1 - k) * 255));
    }
    out[0] = static_cast<uchar>(b);
    out[1] = static_cast<uchar>(g);
    out[2] = static_cast<uchar>(r);
    out[3] = static_cast<uchar>(a);
}

void putLe32(uchar* at, quint32 v)
{
    at[0] = uchar(v);
    at[1] = uchar(v >> 8);
    at[2] = uchar(v >> 16);
    at[3] = uchar(v >> 24);
}

void putLe16(uchar* at, quint16 v)
{
    at[0] = uchar(v);
    at[1] = uchar(v >> 8);
}

} // namespace

QByteArray writeDibHasAlpha(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    if (w < 1 || h < 1 || static_cast<qint64>(w) * 4 > 2147483595LL / h) {
        qWarning() << "[QWindowsEnhance::writeDibHasAlpha] Invalid DIB image size" << image.size();
        return {};
    }
    const QImage src = argb32(image);
    if (src.isNull()) {
        qWarning() << "[QWindowsEnhance::writeDibHasAlpha] Failed to convert image format";
        return {};
    }
    QByteArray bytes(kDibHeader + w * h * 4, '\0');
    auto* out = reinterpret_cast<uchar*>(bytes.data());
    putLe32(out, 40);
    putLe32(out + 4, quint32(w));
    putLe32(out + 8, quint32(h));
    putLe16(out + 12, 1);
    putLe16(out + 14, 32);
    putLe32(out + 16, 3);
    putLe32(out + 20, quint32(w * h * 4));
    putLe32(out + 40, 0x00FF0000);
    putLe32(out + 44, 0x0000FF00);
    putLe32(out + 48, 0x000000FF);
    uchar* row = out + kDibHeader;
    for (int y = h - 1; y >= 0; --y, row += w * 4) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            blendOverWhite(line[x], 1.0, row + x * 4);
        }
    }
    return bytes;
}

bool writeDibV5(QDataStream& stream, const QImage& image)
{
    if (!stream.device() || !stream.device()->isWritable()) {
        return false;
    }
    stream.setByteOrder(QDataStream::LittleEndian);
    const int w = image.width();
    const int h = image.height();
    stream << kV5HeaderSize << qint32(w) << qint32(h) << quint16(1) << quint16(32) << quint32(0) << quint32(0)
           << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    stream << quint32(0) << quint32(0) << quint32(0) << quint32(0xFF000000) << quint32(0x57696E20);
    for (int i = 0; i < 9 + 3; ++i) { // end points, then the three gammas
        stream << quint32(0);
    }
    stream << quint32(4) << quint32(0) << quint32(0) << quint32(0);
    if (stream.status() != QDataStream::Ok) {
        return false;
    }
    const QImage src = argb32(image);
    QByteArray row(w * 4, '\0');
    auto* out = reinterpret_cast<uchar*>(row.data());
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            blendOverWhite(line[x], 0.5, out + x * 4);
        }
        stream.writeRawData(row.constData(), row.size());
        if (stream.status() != QDataStream::Ok) {
            return false;
        }
    }
    return true;
}

bool canRenderClipboardImage(ClipFormat format, const QMimeData* mime)
{
    const QImage image = imageOf(mime);
    if (image.isNull()) {
        return false;
    }
    switch (format) {
    case ClipFormat::Bitmap:
    case ClipFormat::Dib:
    case ClipFormat::DibV5:
        return true;
    case ClipFormat::Png:
        if (noPng(mime)) {
            return false;
        }
        return image.hasAlphaChannel() || mime->hasFormat(kPngMime);
    }
    return false;
}

QByteArray renderClipboardImage(ClipFormat format, const QMimeData* mime)
{
    if (!mime) {
        return {};
    }
    if (format == ClipFormat::Png) {
        if (noPng(mime)) {
            return {};
        }
        const QByteArray png = mime->data(kPngMime);
        if (!png.isEmpty()) {
            return png;
        }
    }
    const QImage image = imageOf(mime);
    if (image.isNull()) {
        return {};
    }
    try {
        QByteArray bytes;
        switch (format) {
        case ClipFormat::Bitmap:
        case ClipFormat::Dib:
            if (image.hasAlphaChannel()) {
                return writeDibHasAlpha(image);
            } else {
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::ReadWrite);
                QImageWriter writer(&buffer, "dib");
                if (!writer.canWrite()) {
                    // Qt writes "bmp" files; a DIB is that file without its 14-byte file header.
                    QImageWriter bmp(&buffer, "bmp");
                    if (!bmp.write(image)) {
                        qCritical()
                            << "[QWindowsEnhance::renderClipboardImage] QImageWriter cannot write DIB";
                        return {};
                    }
                    return bytes.mid(14);
                }
                if (!writer.write(image)) {
                    bytes.clear();
                }
            }
            return bytes;
        case ClipFormat::Png: {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            return bytes;
        }
        case ClipFormat::DibV5: {
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            if (!writeDibV5(stream, image)) {
                return {};
            }
            return bytes;
        }
        }
    } catch (const std::bad_alloc&) {
        qWarning() << "[QWindowsEnhance::renderClipboardImage] Clipboard image conversion allocation failed"
                   << "size:" << image.size() << "format:" << int(image.format());
    }
    return {};
}

} // namespace QWindowsEnhance
