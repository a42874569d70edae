#include "longshot/LongImageRows.h"

#include "longshot/JuxLongImageTile.h"

#include <QDebug>
#include <QTransform>

#include <climits>
#include <cstring>

namespace LongImageRows {

namespace {

template <typename T> void rotatePixels(const QImage& src, QImage& dst, bool clockwise)
{
    const int w = src.width();
    const int h = src.height();
    for (int y = 0; y < h; ++y) {
        const T* in = reinterpret_cast<const T*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const int dx = clockwise ? h - 1 - y : y;
            const int dy = clockwise ? x : w - 1 - x;
            reinterpret_cast<T*>(dst.scanLine(dy))[dx] = in[x];
        }
    }
}

void rotateBytes(const QImage& src, QImage& dst, bool clockwise, int bytesPerPixel)
{
    const int w = src.width();
    const int h = src.height();
    for (int y = 0; y < h; ++y) {
        const uchar* in = src.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const int dx = clockwise ? h - 1 - y : y;
            const int dy = clockwise ? x : w - 1 - x;
            std::memcpy(dst.scanLine(dy) + qsizetype(dx) * bytesPerPixel, in + qsizetype(x) * bytesPerPixel,
                        size_t(bytesPerPixel));
        }
    }
}

} // namespace

QImage rotate90(const QImage& image, bool clockwise)
{
    if (image.isNull()) {
        return QImage();
    }
    if (image.depth() % 8 != 0) {
        return image.transformed(QTransform().rotate(clockwise ? 90 : -90));
    }
    QImage out(image.height(), image.width(), image.format());
    if (out.isNull()) {
        return QImage();
    }
    out.setColorTable(image.colorTable());
    out.setDevicePixelRatio(image.devicePixelRatio());
    switch (image.depth() / 8) {
    case 1:
        rotatePixels<quint8>(image, out, clockwise);
        break;
    case 2:
        rotatePixels<quint16>(image, out, clockwise);
        break;
    case 4:
        rotatePixels<quint32>(image, out, clockwise);
        break;
    default:
        rotateBytes(image, out, clockwise, image.depth() / 8);
        break;
    }
    return out;
}

QImage makeCompatibleImage(const QImage& templ, qint64 height)
{
    if (templ.isNull() || height < 1 || height > INT_MAX) {
        return QImage();
    }
    QImage out(templ.width(), int(height), templ.format());
    if (out.isNull()) {
        return QImage();
    }
    out.setColorTable(templ.colorTable());
    out.setDevicePixelRatio(templ.devicePixelRatio());
    std::memset(out.bits(), 0, size_t(out.sizeInBytes()));
    return out;
}

void copyRows(const QImage& src, int srcFirstRow, QImage& dst, int dstFirstRow, int count)
{
    const size_t bytes = size_t(qMin(src.bytesPerLine(), dst.bytesPerLine()));
    for (int i = 0; i < count; ++i) {
        std::memcpy(dst.scanLine(dstFirstRow + i), src.constScanLine(srcFirstRow + i), bytes);
    }
}

JuxLongImageTile* rebuildTile(const QImage& image, qint64 tileMaxHeight, qint64 startIndex, const char* logTag)
{
    if (tileMaxHeight <= 0 || tileMaxHeight < image.height()) {
        qCritical().noquote() << logTag << "Invalid tile rebuild input, tileMaxHeight:" << tileMaxHeight
                              << "imageHeight:" << image.height();
        return nullptr;
    }
    auto* tile = new JuxLongImageTile(tileMaxHeight, startIndex);
    if (!tile->putImage(startIndex, image, 0, image.height())) {
        qCritical().noquote() << logTag << "Failed to rebuild tile, startIndex:" << startIndex
                              << "imageHeight:" << image.height();
        delete tile;
        return nullptr;
    }
    return tile;
}

} // namespace LongImageRows
