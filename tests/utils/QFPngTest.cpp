#include "utils/QFPng.h"

#include "platform/kits/FastPng.h"

#include "support/ImageTools.h"
#include "support/LogCapture.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using velmo::test::LogCapture;
using velmo::test::pngcheckPasses;
using velmo::test::pngChunks;
using velmo::test::pngChunkTypes;

namespace {

QByteArray saved(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QFPngSaveTo(image, &buffer));
    return bytes;
}

QImage sample(QImage::Format format, QSize size = QSize(40, 30))
{
    QImage image(size, format);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, size.width() / 2, size.height()), QColor(200, 30, 60, 255));
    p.fillRect(QRect(size.width() / 2, 0, size.width() / 2, size.height() / 2), QColor(20, 130, 250, 90));
    p.setPen(Qt::black);
    p.drawLine(0, size.height() - 1, size.width(), 0);
    return image;
}

// A PNG file of RGB rows as given (each row with its filter byte), for files other writers would
// never make: the header states `width` x `height` whatever the rows hold.
QByteArray handMadePng(quint32 width, quint32 height, const QByteArray& filteredRows)
{
    const auto chunk = [](const char* type, const QByteArray& data) -> QByteArray {
        QByteArray out(4, '\0');
        qToBigEndian(quint32(data.size()), out.data());
        const QByteArray typed = QByteArray(type, 4) + data;
        QByteArray crc(4, '\0');
        qToBigEndian(velmo::kits::FastPng::crc32(typed.constData(), size_t(typed.size())), crc.data());
        return out + typed + crc;
    };
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8;
    header[9] = 2;
    // qCompress puts the length before the zlib stream.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", qCompress(filteredRows).mid(4)) + chunk("IEND", QByteArray());
}

} // namespace

// Hostile files give a null image, whatever channel count is asked for (under the sanitizer
// build also without a read outside the file's bytes).
TEST(QFPngLoad, HostileFilesAreNull)
{
    const QByteArray row = QByteArray(1, '\0') + QByteArray(4 * 3, '\x7f');
    const QByteArray fourRows = row.repeated(4);
    ASSERT_FALSE(QFPngLoadImage(handMadePng(4, 4, fourRows), 0).isNull());

    QByteArray chunkPastEnd = handMadePng(4, 4, fourRows);
    // The IDAT chunk's length field, right after the signature and the IHDR chunk.
    qToBigEndian(quint32(0x7ffffff0), chunkPastEnd.data() + 8 + 25);
    struct Case
    {
        const char* name;
        QByteArray png;
    };
    const Case cases[] = {
        {"chunk length past the end of the file", chunkPastEnd},
        {"zero-width header", handMadePng(0, 4, fourRows)},
        {"image data inflating past the image", handMadePng(4, 4, row.repeated(8))},
        {"image data short of the image", handMadePng(4, 4, row.repeated(3))},
    };
    for (const Case& c : cases) {
        for (unsigned channels : {0u, 3u, 4u}) {
            EXPECT_TRUE(QFPngLoadImage(c.png, channels).isNull()) << c.name << " channels " << channels;
        }
    }
}

// The pHYs chunk carries the resolution a viewer needs to show a high-DPI image at its logical size.
TEST(QFPngResolution, PhysChunk)
{
    struct Case
    {
        qreal ratio;
        int dpmX, dpmY;
        int expected; // 0: no chunk
    };
    const Case cases[] = {
        {2.0, 3780, 3780, 7560}, {1.0, 3780, 3780, 3780}, {1.5, -1, -1, 4252},
        {1.0, -1, -1, 0},        {2.0, 3780, 2000, 7560}, {1.25, 3780, -1, 3543},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << " dpm " << c.dpmX << "/" << c.dpmY);
        QImage image = sample(QImage::Format_RGB32);
        image.setDevicePixelRatio(c.ratio);
        image.setDotsPerMeterX(c.dpmX);
        image.setDotsPerMeterY(c.dpmY);
        const QByteArray png = saved(image);
        const auto chunks = pngChunks(png);
        if (c.expected == 0) {
            EXPECT_EQ(pngChunkTypes(png), (QList<QByteArray>{"IHDR", "IDAT", "IEND"}));
            continue;
        }
        ASSERT_EQ(pngChunkTypes(png), (QList<QByteArray>{"IHDR", "pHYs", "IDAT", "IEND"}));
        const QByteArray phys = chunks.at(1).data;
        ASSERT_EQ(phys.size(), 9);
        EXPECT_EQ(qFromBigEndian<quint32>(phys.constData()), quint32(c.expected));
        EXPECT_EQ(qFromBigEndian<quint32>(phys.constData() + 4), quint32(c.expected));
        EXPECT_EQ(phys.at(8), 1);
        // libpng reads the same resolution back.
        EXPECT_EQ(QImage::fromData(png, "PNG").dotsPerMeterX(), c.expected);
    }
}

TEST(QFPngResolution, ApplyHiDpiSaveMetadata)
{
    QImage source(4, 4, QImage::Format_RGB32);
    source.setDevicePixelRatio(2);
    source.setDotsPerMeterX(3780);
    source.setDotsPerMeterY(2000);
    QImage target(2, 2, QImage::Format_RGB32);
    QFApplyHiDpiSaveMetadata(target, source, false);
    EXPECT_EQ(target.devicePixelRatio(), 2.0);
    EXPECT_EQ(target.dotsPerMeterX(), 3780);
    EXPECT_EQ(target.dotsPerMeterY(), 2000);
    QFApplyHiDpiSaveMetadata(target, source, true);
    EXPECT_EQ(target.dotsPerMeterX(), 7560);
    EXPECT_EQ(target.dotsPerMeterY(), 4000);
    source.setDotsPerMeterY(-1);
    source.setDevicePixelRatio(1.5);
    QFApplyHiDpiSaveMetadata(target, source, true);
    EXPECT_EQ(target.dotsPerMeterX(), 4252);
    EXPECT_EQ(target.dotsPerMeterY(), 4252);
}

TEST(QFPngRoundTrip, LayoutFollowsAlpha)
{
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.setPixel(0, 0, qRgb(1, 2, 3));
    const QImage back = QFPngLoadImage(saved(dot), 0);
    EXPECT_EQ(back.format(), QImage::Format_RGB888);
    EXPECT_EQ(back.pixel(0, 0), qRgb(1, 2, 3));

    // Any source format: alpha decides RGB or RGBA, pixels (not premultiplied) survive.
    const QImage::Format formats[] = {
        QImage::Format_RGB32,  QImage::Format_ARGB32,   QImage::Format_ARGB32_Premultiplied,
        QImage::Format_RGB888, QImage::Format_RGBA8888, QImage::Format_Grayscale8,
        QImage::Format_RGB16};
    for (QImage::Format format : formats) {
        SCOPED_TRACE(int(format));
        const QImage image = sample(format, QSize(37, 23));
        const QByteArray png = saved(image);
        const QImage loaded = QFPngLoadImage(png, 0);
        EXPECT_EQ(loaded.format(), image.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
        EXPECT_EQ(loaded.devicePixelRatio(), 1.0);
        EXPECT_EQ(loaded.convertToFormat(QImage::Format_ARGB32),
                  image.convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32),
                  image.convertToFormat(QImage::Format_ARGB32));
        // Forcing the other layout adds an opaque alpha or drops it.
        const QImage rgba = QFPngLoadImage(png, 4);
        const QImage rgb = QFPngLoadImage(png, 3);
        EXPECT_EQ(rgba.format(), QImage::Format_RGBA8888);
        EXPECT_EQ(rgb.format(), QImage::Format_RGB888);
        EXPECT_EQ(rgba.convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(rgb.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
    }

    const QPixmap pixmap = QPixmap::fromImage(sample(QImage::Format_ARGB32_Premultiplied));
    const QPixmap loaded = QFPngLoadPixmap(QFPngSave(pixmap), 0);
    EXPECT_EQ(loaded.toImage().convertToFormat(QImage::Format_ARGB32),
              pixmap.toImage().convertToFormat(QImage::Format_ARGB32));
}

// Straight into Qt's 32-bit layouts, as Qt's reader gives them; an RGB file with a transparent
// colour, which Qt reads with alpha, is left to Qt.
TEST(QFPngLoad32, GivesQtsLayoutsAndLeavesTransparentColoursToQt)
{
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        SCOPED_TRACE(int(format));
        const QByteArray png = saved(sample(format, QSize(37, 23)));
        const QImage qt = QImage::fromData(png, "PNG");
        const QImage loaded = QFPngLoadImage32(png);
        EXPECT_EQ(loaded.format(), qt.format());
        EXPECT_EQ(loaded, qt);
    }
    QByteArray png = saved(sample(QImage::Format_RGB32));
    // tRNS right behind IHDR (8 bytes of signature, 25 of IHDR): the colour 0, 0, 0 is transparent.
    QByteArray chunk = QByteArray::fromHex("00000006") + QByteArray("tRNS") + QByteArray(6, '\0');
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(velmo::kits::FastPng::crc32(chunk.constData() + 4, 10), crc.data());
    png.insert(33, chunk + crc);
    ASSERT_EQ(QImage::fromData(png, "PNG").format(), QImage::Format_ARGB32);
    EXPECT_TRUE(QFPngLoadImage32(png).isNull());
    EXPECT_TRUE(QFPngLoadImage32(QByteArray("not a png")).isNull());
}

// A large image uses several bands on several threads; the file is still one standard stream.
TEST(QFPngRoundTrip, LargeImageFile)
{
    QImage image = sample(QImage::Format_RGB32, QSize(1600, 900));
    image.setDevicePixelRatio(1.5);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shot.png"));
    ASSERT_TRUE(QFPngSaveTo(image, path));
    QString report;
    EXPECT_TRUE(pngcheckPasses(path, &report)) << report.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QFPngLoadImage(file.readAll(), 0).convertToFormat(QImage::Format_RGB32), image);
}

TEST(QFPngSave, InvalidInputWritesNothing)
{
    LogCapture log;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(QFPngSaveTo(QImage(), &buffer));
    EXPECT_FALSE(QFPngSaveTo(sample(QImage::Format_RGB32), static_cast<QIODevice*>(nullptr)));
    EXPECT_FALSE(QFPngSaveTo(QPixmap(), &buffer));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(log.count(QStringLiteral("[QFPngSaveTo] Invalid image or output device")), 3);
    EXPECT_TRUE(QFPngSave(QPixmap()).isEmpty());
}

// A screenshot that cannot be written is reported, never lost silently.
TEST(QFPngSave, WriteFailuresAreReported)
{
    const QImage image = sample(QImage::Format_RGB32);
    QTemporaryDir dir;
    LogCapture log;

    QFile notDir(dir.filePath(QStringLiteral("plain-file")));
    ASSERT_TRUE(notDir.open(QIODevice::WriteOnly));
    notDir.close();
    const QString impossible = dir.filePath(QStringLiteral("plain-file/secret-name.png"));
    EXPECT_FALSE(QFPngSaveTo(image, impossible));
    EXPECT_TRUE(log.contains(QStringLiteral("[QFPngSaveTo] Cannot open file for writing")));
    EXPECT_FALSE(log.lines().join(QLatin1Char('\n')).contains(QLatin1String("secret-name")));

    QByteArray bytes;
    QBuffer closed(&bytes);
    EXPECT_FALSE(QFPngSaveTo(image, &closed));
    QBuffer readOnly(&bytes);
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_FALSE(QFPngSaveTo(image, &readOnly));
    EXPECT_EQ(log.count(QStringLiteral("[encodePngTo] Failed to write image")), 2);

    QFile full(QStringLiteral("/dev/full"));
    if (full.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        EXPECT_FALSE(QFPngSaveTo(image, &full));
    }

    // An existing file is replaced only by a complete new one.
    const QString path = dir.filePath(QStringLiteral("a.png"));
    ASSERT_TRUE(QFPngSaveTo(image, path));
    ASSERT_TRUE(QFPngSaveTo(QPixmap::fromImage(sample(QImage::Format_ARGB32, QSize(5, 6))), path));
    EXPECT_EQ(QImage(path).size(), QSize(5, 6));
    EXPECT_FALSE(QFPngSaveTo(QImage(), path));
    EXPECT_EQ(QImage(path).size(), QSize(5, 6));
}

TEST(QFPngLoad, RefusalsAreNullAndSilent)
{
    const QByteArray png = saved(sample(QImage::Format_RGB32));
    QByteArray gray;
    QBuffer buffer(&gray);
    buffer.open(QIODevice::WriteOnly);
    sample(QImage::Format_Grayscale8).save(&buffer, "PNG");

    LogCapture log;
    EXPECT_TRUE(QFPngLoadImage(QByteArray("not a png"), 0).isNull());
    EXPECT_TRUE(QFPngLoadImage(gray, 0).isNull());
    EXPECT_TRUE(QFPngLoadImage(png, 2).isNull());
    EXPECT_TRUE(QFPngLoadImage(png, 5).isNull());
    EXPECT_TRUE(QFPngLoadImage(png.left(png.size() / 2), 0).isNull());
    EXPECT_TRUE(QFPngLoadPixmap(QByteArray(), 0).isNull());
    EXPECT_TRUE(log.lines().isEmpty());
}
