#include "utils/ImageOutputExif.h"
#include "utils/QFPng.h"

#include "support/ImageTools.h"
#include "support/LogCapture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <ctime>

using velmo::test::exiftoolTags;
using velmo::test::LogCapture;
using velmo::test::pngcheckPasses;
using velmo::test::pngChunks;
using velmo::test::pngChunkTypes;
using velmo::test::writeBytes;

namespace {

// Local time zone and application version fixed for the test, restored afterwards.
class ExifFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldTz = qgetenv("TZ");
        m_hadTz = qEnvironmentVariableIsSet("TZ");
        m_oldVersion = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(QStringLiteral("2.5.1"));
        setZone("UTC0");
    }
    void TearDown() override
    {
        if (m_hadTz) {
            qputenv("TZ", m_oldTz);
        } else {
            qunsetenv("TZ");
        }
        tzset();
        QCoreApplication::setApplicationVersion(m_oldVersion);
    }
    static void setZone(const char* tz)
    {
        qputenv("TZ", tz);
        tzset();
    }

    static QImage picture(QSize size = QSize(64, 48))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(240, 240, 240));
        QPainter p(&image);
        p.fillRect(QRect(4, 4, size.width() / 2, size.height() / 2), QColor(200, 40, 40));
        return image;
    }

    // 2024-01-15 10:20:30 UTC
    static QDateTime captureTime() { return QDateTime(QDate(2024, 1, 15), QTime(10, 20, 30), Qt::UTC); }

    QTemporaryDir m_dir;
    QByteArray m_oldTz;
    bool m_hadTz = false;
    QString m_oldVersion;
};

QByteArray qtEncoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    chunk += QByteArray(type, 4) + data;
    QByteArray crc(4, '\0');
    const QByteArray crcInput = chunk.mid(4);
    quint32 c = 0xFFFFFFFFu;
    for (char ch : crcInput) {
        c ^= uchar(ch);
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        }
    }
    qToBigEndian<quint32>(c ^ 0xFFFFFFFFu, crc.data());
    return chunk + crc;
}

QByteArray jpegSegment(uchar marker, const QByteArray& payload)
{
    QByteArray seg;
    seg.append('\xFF');
    seg.append(char(marker));
    const int length = payload.size() + 2;
    seg.append(char(length >> 8));
    seg.append(char(length & 0xFF));
    return seg + payload;
}

// The markers of a JPEG up to the start of scan, with each APP1's first six payload bytes.
QStringList jpegMarkers(const QByteArray& jpeg)
{
    QStringList markers;
    int pos = 2;
    while (pos + 4 <= jpeg.size() && uchar(jpeg[pos]) == 0xFF) {
        while (uchar(jpeg[pos + 1]) == 0xFF) {
            ++pos;
        }
        const uchar marker = uchar(jpeg[pos + 1]);
        QString name = QString::number(marker, 16).toUpper();
        if (marker == 0xE1) {
            name += QLatin1Char(':') + QString::fromLatin1(jpeg.mid(pos + 4, 4));
        }
        markers << name;
        if (marker == 0xDA) {
            break;
        }
        pos += 2 + ((uchar(jpeg[pos + 2]) << 8) | uchar(jpeg[pos + 3]));
    }
    return markers;
}

} // namespace

// The block is the fixed little-endian TIFF layout; texts start on even offsets.
TEST_F(ExifFixture, BlockLayout)
{
    const QByteArray block = BuildImageOutputExif(QSize(640, 480), captureTime());
    const QByteArray software("Velmo 2.5.1\0", 12);
    ASSERT_EQ(block.size(), 152 + 12 + 60 + 24);
    EXPECT_EQ(block.left(8), QByteArray("II\x2A\0\x08\0\0\0", 8));
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(block.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(block.constData() + at); };
    EXPECT_EQ(u16(8), 3);
    EXPECT_EQ(u16(50), 8);
    const quint16 tags[] = {0x0131, 0x0132, 0x8769};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(u16(10 + 12 * i), tags[i]);
    }
    const quint16 exifTags[] = {0x9000, 0x9003, 0x9004, 0x9010, 0x9011, 0x9012, 0xA002, 0xA003};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(u16(52 + 12 * i), exifTags[i]);
    }
    EXPECT_EQ(u32(42), 50u);
    EXPECT_EQ(block.mid(60, 4), QByteArray("0231"));
    EXPECT_EQ(u32(124 + 8), 640u);
    EXPECT_EQ(u32(136 + 8), 480u);
    EXPECT_EQ(u32(18), 152u);
    EXPECT_EQ(block.mid(152, 12), software);
    EXPECT_EQ(u32(30), 164u);
    EXPECT_EQ(block.mid(164, 20), QByteArray("2024:01:15 10:20:30\0", 20));
    EXPECT_EQ(u32(96), 224u);
    EXPECT_EQ(block.mid(224, 7), QByteArray("+00:00\0", 7));
    // An odd-length version text gets a pad byte before the dates.
    QCoreApplication::setApplicationVersion(QStringLiteral("2.5"));
    const QByteArray odd = BuildImageOutputExif(QSize(1, 1), captureTime());
    EXPECT_EQ(odd.size(), 152 + 10 + 60 + 24);
    EXPECT_EQ(qFromLittleEndian<quint32>(odd.constData() + 30), 162u);
}

TEST_F(ExifFixture, OffsetTextFollowsLocalZone)
{
    struct Case
    {
        const char* tz;
        const char* date;
        const char* offset;
    };
    const Case cases[] = {
        {"UTC0", "2024:01:15 10:20:30", "+00:00"},
        {"NST+3:30", "2024:01:15 06:50:30", "-03:30"},
        {"CST-8", "2024:01:15 18:20:30", "+08:00"},
        {"IST-5:30", "2024:01:15 15:50:30", "+05:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tz);
        setZone(c.tz);
        const QByteArray block = BuildImageOutputExif(QSize(2, 2), captureTime());
        EXPECT_EQ(block.mid(164, 19), QByteArray(c.date));
        EXPECT_EQ(block.mid(224, 7), QByteArray(c.offset, 7));
    }
}

// What the standard tools read back from each container.
TEST_F(ExifFixture, ExiftoolReadsTheBlockInEveryContainer)
{
    setZone("NST+3:30");
    const char* formats[] = {"png", "PNG", "jpg", "Jpg", "jpeg", "webp"};
    for (const char* format : formats) {
        SCOPED_TRACE(format);
        QString error = QStringLiteral("stale");
        const QByteArray bytes = EncodeImageOutput(picture(), format, 90, true, &error, captureTime());
        ASSERT_FALSE(bytes.isEmpty()) << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
        EXPECT_EQ(QImage::fromData(bytes).size(), QSize(64, 48));
        const QString path = m_dir.filePath(QStringLiteral("out-%1").arg(QLatin1String(format)));
        ASSERT_TRUE(writeBytes(path, bytes));
        const QJsonObject tags = exiftoolTags(path);
        EXPECT_EQ(tags.value(QStringLiteral("Software")).toString(), QStringLiteral("Velmo 2.5.1"));
        EXPECT_EQ(tags.value(QStringLiteral("ModifyDate")).toString(), QStringLiteral("2024:01:15 06:50:30"));
        EXPECT_EQ(tags.value(QStringLiteral("DateTimeOriginal")).toString(),
                  QStringLiteral("2024:01:15 06:50:30"));
        EXPECT_EQ(tags.value(QStringLiteral("CreateDate")).toString(), QStringLiteral("2024:01:15 06:50:30"));
        EXPECT_EQ(tags.value(QStringLiteral("OffsetTime")).toString(), QStringLiteral("-03:30"));
        EXPECT_EQ(tags.value(QStringLiteral("OffsetTimeOriginal")).toString(), QStringLiteral("-03:30"));
        EXPECT_EQ(tags.value(QStringLiteral("OffsetTimeDigitized")).toString(), QStringLiteral("-03:30"));
        EXPECT_EQ(tags.value(QStringLiteral("ExifImageWidth")).toInt(), 64);
        EXPECT_EQ(tags.value(QStringLiteral("ExifImageHeight")).toInt(), 48);
        EXPECT_EQ(tags.value(QStringLiteral("ExifVersion")).toVariant().toString(), QStringLiteral("0231"));
        if (QByteArray(format).toLower() == "png") {
            QString report;
            EXPECT_TRUE(pngcheckPasses(path, &report)) << report.toStdString();
            EXPECT_EQ(pngChunkTypes(bytes), (QList<QByteArray>{"IHDR", "pHYs", "eXIf", "IDAT", "IEND"}));
            // The fast writer's zlib header, whatever the case of the format name.
            EXPECT_EQ(pngChunks(bytes).at(3).data.left(2), QByteArray("\x78\x01"));
        }
        if (QByteArray(format).toLower().startsWith("jp")) {
            EXPECT_EQ(jpegMarkers(bytes).value(0), QStringLiteral("E1:Exif"));
        }
    }
}

TEST_F(ExifFixture, TextEntriesAreDroppedWithExifOnly)
{
    QImage image = picture();
    image.setText(QStringLiteral("Description"), QStringLiteral("private-window-title"));
    const QByteArray with = EncodeImageOutput(image, "jpg", 90, true, nullptr, captureTime());
    const QByteArray without = EncodeImageOutput(image, "jpg", 90, false, nullptr, captureTime());
    EXPECT_FALSE(with.contains("private-window-title"));
    EXPECT_TRUE(without.contains("private-window-title"));
    EXPECT_FALSE(jpegMarkers(without).join(QLatin1Char(' ')).contains(QLatin1String("Exif")));

    // BMP takes no EXIF and reports no error.
    QString error = QStringLiteral("stale");
    const QByteArray bmp = EncodeImageOutput(image, "bmp", -1, true, &error, captureTime());
    EXPECT_TRUE(bmp.startsWith("BM"));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(bmp.contains("Velmo"));
}

TEST_F(ExifFixture, EncodeFailuresCarryAReason)
{
    struct Case
    {
        const char* name;
        QImage image;
        QByteArray format;
        QDateTime time;
        QString error;
    };
    const Case cases[] = {
        {"unknown format", picture(), "nope", captureTime(), QStringLiteral("Unsupported image format")},
        {"null image as png", QImage(), "png", captureTime(), QStringLiteral("Failed to encode image.")},
        {"exif with an invalid time", picture(), "jpg", QDateTime(),
         QStringLiteral("Failed to write image EXIF metadata.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        QString error;
        EXPECT_TRUE(EncodeImageOutput(c.image, c.format, 90, true, &error, c.time).isEmpty());
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(log.count(QStringLiteral("[EncodeImageOutput] Image encoding or EXIF output failed")), 1);
    }
    EXPECT_TRUE(SupportsImageOutputExif("AVIF"));
    EXPECT_TRUE(SupportsImageOutputExif("Jpeg"));
    EXPECT_FALSE(SupportsImageOutputExif("bmp"));
    EXPECT_FALSE(SupportsImageOutputExif("tif"));
}

TEST_F(ExifFixture, PngInsertionReplacesOldBlockBeforeFirstIdat)
{
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(QFPngSaveTo(picture(), &buffer));
    }
    const auto chunks = pngChunks(png);
    // IHDR, old eXIf, IDAT (the only one), IEND
    QByteArray withOld = png.left(8);
    withOld += png.mid(chunks[0].offset, chunks[0].data.size() + 12);
    withOld += pngChunk("eXIf", QByteArray("II*\0\x08\0\0\0old-block", 17));
    withOld += png.mid(chunks[2].offset);
    ASSERT_EQ(pngChunkTypes(withOld), (QList<QByteArray>{"IHDR", "eXIf", "IDAT", "IEND"}));
    ASSERT_TRUE(AddImageOutputExif(withOld, QSize(64, 48), captureTime()));
    EXPECT_EQ(pngChunkTypes(withOld), (QList<QByteArray>{"IHDR", "eXIf", "IDAT", "IEND"}));
    EXPECT_FALSE(withOld.contains("old-block"));
    EXPECT_EQ(pngChunks(withOld).at(1).data, BuildImageOutputExif(QSize(64, 48), captureTime()));
    const QString path = m_dir.filePath(QStringLiteral("replaced.png"));
    ASSERT_TRUE(writeBytes(path, withOld));
    QString report;
    EXPECT_TRUE(pngcheckPasses(path, &report)) << report.toStdString();
}

TEST_F(ExifFixture, JpegInsertionGoesRightAfterSoi)
{
    const QByteArray qtJpeg = qtEncoded(picture(), "jpg");
    ASSERT_EQ(jpegMarkers(qtJpeg).value(0), QStringLiteral("E0"));
    const int app0Length = (uchar(qtJpeg[4]) << 8) | uchar(qtJpeg[5]);
    const QByteArray app0 = qtJpeg.mid(2, 2 + app0Length);
    const QByteArray rest = qtJpeg.mid(4 + app0Length);
    const QByteArray xmp = jpegSegment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0<x/>", 33));
    const QByteArray oldExif = jpegSegment(0xE1, QByteArray("Exif\0\0II*\0old-exif", 18));
    // Fill bytes before a marker are allowed and kept.
    QByteArray jpeg = qtJpeg.left(2) + app0 + QByteArray("\xFF", 1) + xmp + oldExif + rest;
    ASSERT_TRUE(AddImageOutputExif(jpeg, QSize(64, 48), captureTime()));
    const QStringList markers = jpegMarkers(jpeg);
    ASSERT_GE(markers.size(), 3);
    EXPECT_EQ(markers.mid(0, 3),
              (QStringList{QStringLiteral("E1:Exif"), QStringLiteral("E0"), QStringLiteral("E1:http")}));
    EXPECT_EQ(markers.count(QStringLiteral("E1:Exif")), 1);
    EXPECT_FALSE(jpeg.contains("old-exif"));
    EXPECT_TRUE(jpeg.contains(QByteArray("\xFF\xFF\xE1", 3)));
    EXPECT_EQ(QImage::fromData(jpeg, "JPG").size(), QSize(64, 48));
}

// A file that cannot take the block is left exactly as it was.
TEST_F(ExifFixture, MalformedFilesStayUntouched)
{
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(QFPngSaveTo(picture(), &buffer));
    }
    const auto chunks = pngChunks(png);
    const QByteArray noIdat = png.left(chunks[2].offset) + png.mid(chunks[3].offset);
    const QByteArray jpeg = qtEncoded(picture(), "jpg");
    const int sos = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    const QByteArray webp = qtEncoded(picture(), "webp");
    struct Case
    {
        const char* name;
        QByteArray data;
        QSize size;
        QDateTime time;
    };
    const Case cases[] = {
        {"empty size", png, QSize(0, 5), captureTime()},
        {"invalid time", png, QSize(64, 48), QDateTime()},
        {"unknown signature", QByteArray("GIF89a......"), QSize(64, 48), captureTime()},
        {"png with bytes after IEND", png + "junk", QSize(64, 48), captureTime()},
        {"png without IDAT", noIdat, QSize(64, 48), captureTime()},
        {"png cut short", png.left(png.size() - 6), QSize(64, 48), captureTime()},
        {"jpeg without start of scan", jpeg.left(sos), QSize(64, 48), captureTime()},
        {"jpeg with a bad segment length", jpeg.left(4) + QByteArray("\x00\x01", 2) + jpeg.mid(6),
         QSize(64, 48), captureTime()},
        {"webp cut short", webp.left(webp.size() / 2), QSize(64, 48), captureTime()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray data = c.data;
        EXPECT_FALSE(AddImageOutputExif(data, c.size, c.time));
        EXPECT_EQ(data, c.data);
    }
    // A whole WebP takes the block and becomes the extended format.
    QByteArray ok = webp;
    EXPECT_TRUE(AddImageOutputExif(ok, QSize(64, 48), captureTime()));
    EXPECT_TRUE(ok.contains("VP8X"));
}
