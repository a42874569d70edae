#include "platform/kits/SerialImageConvert.h"

#include <algorithm>
#include <cstring>

namespace {

// Qt converts a picture of fewer than two of its 64 KB segments on the calling thread.
constexpr qsizetype kSerialBytes = 2 * 65536 - 1;

} // namespace

QImage SerialImageConvert::convert(const QImage& image, QImage::Format format)
{
    // Indexed and one-bit pictures have converters of their own, which Qt never splits (and a
    // palette made per band would differ).
    if (image.isNull() || image.format() == format || image.sizeInBytes() <= kSerialBytes ||
        image.format() <= QImage::Format_Indexed8 || format <= QImage::Format_Indexed8) {
        return image.convertToFormat(format);
    }
    QImage out(image.size(), format);
    if (out.isNull()) {
        return QImage();
    }
    const qsizetype sourceLine = image.bytesPerLine();
    // A line longer than the limit goes alone: Qt never splits fewer lines than parts.
    const int band = int(std::max<qsizetype>(1, kSerialBytes / sourceLine));
    const qsizetype copied = qsizetype(out.width()) * out.depth() / 8;
    for (int y = 0; y < image.height(); y += band) {
        const int lines = std::min(band, image.height() - y);
        const QImage part(image.constScanLine(y), image.width(), lines, int(sourceLine), image.format());
        const QImage converted = part.convertToFormat(format);
        if (converted.isNull()) {
            return QImage();
        }
        for (int row = 0; row < lines; ++row) {
            std::memcpy(out.scanLine(y + row), converted.constScanLine(row), size_t(copied));
        }
    }
    out.setDevicePixelRatio(image.devicePixelRatio());
    out.setDotsPerMeterX(image.dotsPerMeterX());
    out.setDotsPerMeterY(image.dotsPerMeterY());
    out.setOffset(image.offset());
    for (const QString& key : image.textKeys()) {
        out.setText(key, image.text(key));
    }
    return out;
}
