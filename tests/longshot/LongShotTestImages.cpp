#include "LongShotTestImages.h"

namespace longshot_test {

QImage numberedRows(int width, int firstRow, int rows)
{
    QImage image(width, rows, QImage::Format_RGB32);
    for (int y = 0; y < rows; ++y) {
        const int n = firstRow + y;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = qRgb((n >> 8) & 0xff, n & 0xff, x & 0xff);
        }
    }
    return image;
}

int rowNumberOf(const QImage& image, int y)
{
    const QRgb p = image.pixel(0, y);
    return (qRed(p) << 8) | qGreen(p);
}

QImage tallFixture()
{
    return QImage(QStringLiteral(VELMO_LONGSHOT_FIXTURES "/tall-photos.jpg")).convertToFormat(QImage::Format_RGB32);
}

QImage viewOf(const QImage& document, int top, int height)
{
    return document.copy(0, top, document.width(), height);
}

} // namespace longshot_test
