#include "editor/imageedit/ImageEditImageOps.h"
#include "support/ImageTools.h"

#include <QBuffer>
#include <QColor>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

namespace Ops = ImageEditImageOps;

// Each row (rows mode) or column (columns mode) carries its index in the red channel.
QImage indexedImage(int width, int height, bool byColumn, double ratio = 1.0)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixelColor(x, y, QColor(byColumn ? x : y, 7, 9));
        }
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

TEST(StripDeleteImage, CutsWholePixelsAndJoinsTheRest)
{
    struct Case
    {
        const char* name;
        QSize size;
        double ratio;
        int mode;
        QRectF band;
        QSize expected;
        int firstKept; // index of the pixel row/column that lands at the cut
        int cutAt;
    };
    const Case cases[] = {
        {"rows floor and ceil", {100, 50}, 1.0, Ops::StripRows, QRectF(0, 10.2, 100, 9.4), {100, 40}, 20, 10},
        {"columns", {60, 30}, 1.0, Ops::StripColumns, QRectF(5, 0, 10, 30), {50, 30}, 15, 5},
        {"ratio 2 rows", {40, 40}, 2.0, Ops::StripRows, QRectF(0, 5, 20, 2.25), {40, 35}, 15, 10},
        {"first rows", {10, 10}, 1.0, Ops::StripRows, QRectF(0, -3, 10, 5), {10, 8}, 2, 0},
        {"last columns", {10, 10}, 1.0, Ops::StripColumns, QRectF(8, 0, 9, 10), {8, 10}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool columns = c.mode == Ops::StripColumns;
        const QImage source = indexedImage(c.size.width(), c.size.height(), columns, c.ratio);
        const QImage result = Ops::stripDeleteImage(source, c.band, c.mode);
        ASSERT_FALSE(result.isNull());
        EXPECT_EQ(result.size(), c.expected);
        EXPECT_DOUBLE_EQ(result.devicePixelRatio(), c.ratio);
        if (c.cutAt >= 0) {
            const QColor at = columns ? result.pixelColor(c.cutAt, 3) : result.pixelColor(3, c.cutAt);
            EXPECT_EQ(at.red(), c.firstKept);
        }
        // What stood before the cut is untouched.
        if (c.cutAt > 0) {
            const QColor before = columns ? result.pixelColor(c.cutAt - 1, 3) : result.pixelColor(3, c.cutAt - 1);
            EXPECT_EQ(before.red(), c.cutAt - 1);
        }
    }
}

// Every pixel of the result is the premultiplied source pixel it came from, whatever the
// source's format; RGB32 words with stray alpha bytes still come out opaque.
TEST(StripDeleteImage, GivesThePremultipliedSourcePixelsForEveryFormat)
{
    struct Case
    {
        const char* name;
        QImage::Format format;
        int mode;
        QRectF band;
    };
    const Case cases[] = {
        {"RGB32 rows", QImage::Format_RGB32, Ops::StripRows, QRectF(0, 3, 13, 4)},
        {"RGB32 columns", QImage::Format_RGB32, Ops::StripColumns, QRectF(2, 0, 5, 9)},
        {"ARGB32 rows", QImage::Format_ARGB32, Ops::StripRows, QRectF(0, 0, 13, 2)},
        {"ARGB32 columns", QImage::Format_ARGB32, Ops::StripColumns, QRectF(10, 0, 3, 9)},
        {"premultiplied columns", QImage::Format_ARGB32_Premultiplied, Ops::StripColumns, QRectF(0, 0, 4, 9)},
        {"RGB888 rows", QImage::Format_RGB888, Ops::StripRows, QRectF(0, 8, 13, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage source(13, 9, c.format);
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                source.setPixelColor(x, y, QColor(x * 19, y * 27, (x * y) % 256, 40 + 20 * ((x + y) % 10)));
            }
        }
        if (c.format == QImage::Format_RGB32) {
            // What a careless writer may leave in the fourth byte of opaque pixels.
            for (int y = 0; y < source.height(); ++y) {
                auto* line = reinterpret_cast<quint32*>(source.scanLine(y));
                for (int x = 0; x < source.width(); ++x) {
                    line[x] &= 0x00ffffffu | (quint32(x * 20) << 24);
                }
            }
        }
        const QImage expected = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QRect cut = Ops::stripPixelRect(source, c.band, c.mode);
        const QImage result = Ops::stripDeleteImage(source, c.band, c.mode);
        ASSERT_FALSE(result.isNull());
        EXPECT_EQ(result.format(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < result.height(); ++y) {
            for (int x = 0; x < result.width(); ++x) {
                const bool rows = c.mode == Ops::StripRows;
                const int sx = !rows && x >= cut.left() ? x + cut.width() : x;
                const int sy = rows && y >= cut.top() ? y + cut.height() : y;
                ASSERT_EQ(result.pixel(x, y), expected.pixel(sx, sy)) << x << "," << y;
            }
        }
    }
}

TEST(StripDeleteImage, RefusesWhatWouldLeaveNothingOrCutNothing)
{
    const QImage source = indexedImage(20, 10, false);
    EXPECT_TRUE(Ops::stripDeleteImage(QImage(), QRectF(0, 1, 20, 2), Ops::StripRows).isNull());
    EXPECT_TRUE(Ops::stripDeleteImage(source, QRectF(), Ops::StripRows).isNull());
    EXPECT_TRUE(Ops::stripDeleteImage(source, QRectF(0, 1, 20, 2), Ops::StripOff).isNull());
    EXPECT_TRUE(Ops::stripDeleteImage(source, QRectF(0, 0, 20, 10), Ops::StripRows).isNull());
    EXPECT_TRUE(Ops::stripDeleteImage(source, QRectF(0, -5, 20, 30), Ops::StripRows).isNull());
    EXPECT_TRUE(Ops::stripDeleteImage(source, QRectF(0, 0, 20, 10), Ops::StripColumns).isNull());
    EXPECT_TRUE(Ops::stripDeleteImage(source, QRectF(0, 40, 20, 5), Ops::StripRows).isNull());
    // Wholly before the image: nothing of the first column may go.
    EXPECT_TRUE(Ops::stripDeleteImage(source, QRectF(-30, 0, 5, 10), Ops::StripColumns).isNull());
    EXPECT_TRUE(Ops::stripDeleteImage(source, QRectF(0, -9, 20, 4), Ops::StripRows).isNull());
}

TEST(StripDeleteImage, KeepsTheResolutionOfTheSource)
{
    QImage source = indexedImage(10, 10, false);
    source.setDotsPerMeterX(5000);
    source.setDotsPerMeterY(6000);
    const QImage result = Ops::stripDeleteImage(source, QRectF(0, 2, 10, 2), Ops::StripRows);
    EXPECT_EQ(result.dotsPerMeterX(), 5000);
    EXPECT_EQ(result.dotsPerMeterY(), 6000);
}

// The standard CRC-32 of PNG chunks.
quint32 pngCrc(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char ch : bytes) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return crc ^ 0xffffffffu;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An RGB file whose colour `key` is transparent: Qt gives alpha where the key stands.
QByteArray withTransparentColour(QByteArray png, QRgb key)
{
    QByteArray body("tRNS");
    for (const int channel : {qRed(key), qGreen(key), qBlue(key)}) {
        body.append(char(0)).append(char(channel));
    }
    QByteArray chunk(4, 0);
    qToBigEndian<quint32>(6, chunk.data());
    chunk.append(body);
    QByteArray crc(4, 0);
    qToBigEndian<quint32>(pngCrc(body), crc.data());
    chunk.append(crc);
    const QList<velmo::test::PngChunk> chunks = velmo::test::pngChunks(png);
    // Right behind IHDR: its 8 bytes of length and type, 13 of data, 4 of CRC.
    png.insert(chunks.first().offset + 25, chunk);
    return png;
}

// Whichever decoder reads it, the picture comes out as Qt's own reader gives it.
TEST(ReadImageFile, GivesWhatQtsReaderGivesForEveryKindOfFile)
{
    QImage picture(17, 11, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgba(x * 15, y * 23, 200 - x * y, 255 - (x + y) * 9));
        }
    }
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"RGB", pngBytes(opaque)},
        {"RGBA", pngBytes(picture)},
        {"RGB with a transparent colour", withTransparentColour(pngBytes(opaque), opaque.pixel(3, 2))},
        {"grey", pngBytes(opaque.convertToFormat(QImage::Format_Grayscale8))},
        {"palette", pngBytes(opaque.convertToFormat(QImage::Format_Indexed8))},
        {"16 bit", pngBytes(picture.convertToFormat(QImage::Format_RGBA64))},
        {"damaged PNG", pngBytes(opaque).left(60)},
        {"not an image", QByteArray("plain text")},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".png"));
        ASSERT_TRUE(velmo::test::writeBytes(path, c.bytes));
        QImageReader reader(path);
        const QImage expected = reader.read();
        const QImage image = Ops::readImageFile(path);
        EXPECT_EQ(image.isNull(), expected.isNull());
        EXPECT_EQ(image.format(), expected.format());
        EXPECT_TRUE(image == expected);
    }
}

TEST(ApplyImagePixelRatio, SetsTheRatioAndKeepsAKnownResolution)
{
    QImage known(4, 4, QImage::Format_ARGB32);
    known.setDotsPerMeterX(4000);
    known.setDotsPerMeterY(4100);
    const QImage three = Ops::applyImagePixelRatio(known, 3.0);
    EXPECT_DOUBLE_EQ(three.devicePixelRatio(), 3.0);
    EXPECT_EQ(three.dotsPerMeterX(), 4000);
    EXPECT_EQ(three.dotsPerMeterY(), 4100);
    EXPECT_TRUE(Ops::applyImagePixelRatio(QImage(), 2.0).isNull());
}

TEST(WheelZoomScale, StepsBy115LandOnOneAndStayInRange)
{
    struct Case
    {
        double from;
        int delta;
        double expected;
    };
    const Case cases[] = {
        {0.9, 120, 1.0},           {1.0, 120, 1.15},         {1.1, -120, 1.0},
        {1.0, -120, 1.0 / 1.15},   {9.5, 120, 10.0},         {0.1, -120, 0.1},
        {2.0, 120, 2.0 * 1.15},    {0.5, -120, 0.5 / 1.15},  {0.3, 0, 0.3},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Ops::wheelZoomScale(c.from, c.delta), c.expected) << c.from << " " << c.delta;
    }
}

TEST(StripBands, AnchorAndEdgeDragsStayInsideTheImage)
{
    const QRectF image(0, 0, 100, 50);
    EXPECT_EQ(Ops::anchorStripRect(image, Ops::StripRows, QPointF(30, 40), QPointF(70, 10)),
              QRectF(0, 10, 100, 30));
    EXPECT_EQ(Ops::anchorStripRect(image, Ops::StripColumns, QPointF(30, 40), QPointF(-20, 10)),
              QRectF(0, 0, 30, 50));
    EXPECT_TRUE(Ops::anchorStripRect(image, Ops::StripOff, QPointF(), QPointF(5, 5)).isNull());

    const QRectF band(0, 10, 100, 10);
    // The top edge dragged below the bottom one stops one device pixel above it.
    EXPECT_EQ(Ops::edgeDragStripRect(image, Ops::StripRows, band, Ops::EdgeTop, QPointF(5, 45), 1.0),
              QRectF(0, 19, 100, 1));
    EXPECT_EQ(Ops::edgeDragStripRect(image, Ops::StripRows, band, Ops::EdgeBottom, QPointF(5, 80), 0.5),
              QRectF(0, 10, 100, 40));
    const QRectF columns(20, 0, 10, 50);
    EXPECT_EQ(Ops::edgeDragStripRect(image, Ops::StripColumns, columns, Ops::EdgeRight, QPointF(0, 5), 0.5),
              QRectF(20, 0, 0.5, 50));
    EXPECT_TRUE(Ops::isStripTooSmall(QRectF(0, 10, 100, 0.4), Ops::StripRows, 0.5));
    EXPECT_FALSE(Ops::isStripTooSmall(QRectF(0, 10, 100, 0.5), Ops::StripRows, 0.5));
}

} // namespace
