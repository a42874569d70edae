#include "AvatarImageDecoder.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include <QtEndian>

namespace JuxAuth {

namespace {

// Above this many pixels an image is decoded only scaled down, which only the JPEG decoder does
// without first allocating the full size (the others decode fully and then scale).
constexpr qint64 kMaxFullDecodePixels = 2048LL * 2048LL;
// Even scaled, a progressive JPEG keeps coefficients of the whole image.
constexpr qint64 kMaxScaledDecodePixels = 6000LL * 6000LL;

bool isWebFormat(const QByteArray& format)
{
    return format == "png" || format == "jpeg" || format == "gif" || format == "webp";
}

} // namespace

QImage decodeAvatarImage(const QByteArray& bytes, int side)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!isWebFormat(reader.format())) {
        return {};
    }
    QSize declared = reader.size();
    if (reader.format() == "gif" && bytes.size() >= 10) {
        // The GIF decoder paints on the logical screen of the header, which the reported size
        // (that of the first frame) may understate.
        const auto* header = reinterpret_cast<const uchar*>(bytes.constData());
        declared = declared.expandedTo(
            QSize(qFromLittleEndian<quint16>(header + 6), qFromLittleEndian<quint16>(header + 8)));
    }
    if (declared.isEmpty()) {
        return {};
    }
    const qint64 pixels = qint64(declared.width()) * declared.height();
    if (pixels > kMaxFullDecodePixels) {
        if (side <= 0 || pixels > kMaxScaledDecodePixels || reader.format() != "jpeg") {
            qWarning().noquote() << QStringLiteral("[JuxAuth::decodeAvatarImage] image too large: %1x%2")
                                        .arg(declared.width())
                                        .arg(declared.height());
            return {};
        }
        reader.setScaledSize(declared.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    return reader.read();
}

} // namespace JuxAuth
