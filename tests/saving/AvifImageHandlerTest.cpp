// The AVIF image-format handler as every Qt reader and writer of the process meets it: the format
// test on the file start, reading (also what avifenc wrote, damaged files and sequences),
// writing with quality and EXIF, and lossless output at quality 100.
#include "SavingTestSupport.h"

#include "imageformats/AvifImageHandler.h"
#include "utils/AvifImageEncoder.h"
#include "utils/ImageOutputExif.h"

#include "support/ImageTools.h"
#include "support/LogCapture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

using savingtest::pattern;
using savingtest::tool;

QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

QByteArray be64(quint64 v)
{
    QByteArray b(8, '\0');
    qToBigEndian(v, b.data());
    return b;
}

QByteArray ftyp(quint32 size, const QByteArray& major, const QList<QByteArray>& compatible)
{
    QByteArray box = be32(size) + "ftyp" + major + be32(0);
    for (const QByteArray& brand : compatible) {
        box += brand;
    }
    return box;
}

QByteArray encodeAvif(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "avif");
    writer.setQuality(quality);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

QImage decodeAvif(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.read();
}

struct FileStartCase
{
    const char* name;
    QByteArray bytes;
    bool avif;
};

TEST(AvifFormatTest, FileStartDecidesTheFormat)
{
    const QByteArray tail(64, '\0');
    const FileStartCase cases[] = {
        {"mif1 with avif among compatible brands", ftyp(24, "mif1", {"miaf", "avif"}) + tail, true},
        {"major brand avif", ftyp(16, "avif", {}) + tail, true},
        {"major brand avis", ftyp(20, "avis", {"msf1"}) + tail, true},
        {"heic without avif", ftyp(24, "heic", {"mif1", "heic"}) + tail, false},
        {"fewer than 16 bytes", ftyp(24, "avif", {}).left(15), false},
        {"not ftyp", be32(24) + "moov" + QByteArray("avif") + tail, false},
        {"64-bit size with avis", be32(1) + "ftyp" + be64(24) + "avis" + be32(0) + tail, true},
        {"64-bit size near 2^63", be32(1) + "ftyp" + be64(0x7fffffffffffff00ULL) + "avif" + be32(0) + tail,
         false},
        {"64-bit size cut short", be32(1) + "ftyp" + be64(24).left(4), false},
        {"size 0 judged by the first 32 bytes", ftyp(0, "mif1", {"miaf", "avif"}) + tail, true},
        {"size 0 with avif beyond 32 bytes", ftyp(0, "mif1", {"miaf", "mif1", "miaf", "mif1", "avif"}),
         false},
        {"box larger than the data", ftyp(64, "mif1", {"avif"}), false},
        {"box above 4096 bytes", ftyp(5000, "avif", {}) + QByteArray(5000, '\0'), false},
        {"box of exactly 4096 bytes", ftyp(4096, "mif1", {"avif"}) + QByteArray(4096 - 24, '\0') + tail,
         true},
        {"size 1 in 32 bits only (too small)", be32(8) + "ftyp" + QByteArray("avif") + tail, false},
    };
    for (const FileStartCase& c : cases) {
        QBuffer buffer;
        buffer.setData(c.bytes);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(AvifImageHandler::CanRead(&buffer), c.avif) << c.name;
        EXPECT_EQ(buffer.pos(), 0) << c.name << ": the test consumed data";
    }
}

TEST(AvifFormatTest, NoDeviceIsRefusedWithAWarning)
{
    velmo::test::LogCapture log;
    EXPECT_FALSE(AvifImageHandler::CanRead(nullptr));
    EXPECT_TRUE(log.contains(QStringLiteral("[AvifImageHandler::CanRead] Device is null")));
}

TEST(AvifPlugin, AvifGoesToTheProgramsHandler)
{
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("avif"));
    EXPECT_TRUE(QImageWriter::supportedImageFormats().contains("avif"));
    // The handler answers the quality option the way this program's handler does (another
    // "avif" plug-in would differ), and an unnamed AVIF file is recognised by its bytes.
    QBuffer buffer;
    QImageWriter writer(&buffer, "avif");
    EXPECT_TRUE(writer.supportsOption(QImageIOHandler::Quality));
    const QByteArray avif = encodeAvif(pattern(8, 8), 80);
    QBuffer in;
    in.setData(avif);
    in.open(QIODevice::ReadOnly);
    QImageReader reader(&in);
    EXPECT_EQ(reader.format(), QByteArray("avif"));

    // A HEIF file with no AVIF brand gets no handler.
    QBuffer heic;
    heic.setData(ftyp(24, "heic", {"mif1", "heic"}) + QByteArray(64, '\0'));
    heic.open(QIODevice::ReadOnly);
    QImageReader heicReader(&heic);
    EXPECT_TRUE(heicReader.format().isEmpty());
}

TEST(AvifHandlerOptions, QualityKeepsOnlyValuesFromZeroToHundred)
{
    struct QualityCase
    {
        QVariant value;
        int expected;
    };
    const QualityCase cases[] = {
        {QVariant(50), 50},   {QVariant(0), 0},    {QVariant(100), 100},
        {QVariant(101), 100}, {QVariant(-1), 100}, {QVariant(QStringLiteral("high")), 100},
    };
    for (const QualityCase& c : cases) {
        AvifImageHandler handler;
        handler.setOption(QImageIOHandler::Quality, c.value);
        EXPECT_EQ(handler.option(QImageIOHandler::Quality).toInt(), c.expected)
            << c.value.toString().toStdString();
    }
    AvifImageHandler handler;
    EXPECT_TRUE(handler.supportsOption(QImageIOHandler::Quality));
    EXPECT_FALSE(handler.supportsOption(QImageIOHandler::Size));
    EXPECT_FALSE(handler.option(QImageIOHandler::Size).isValid());
}

TEST(AvifHandlerOptions, QualityGivesTheLargestQuantizer)
{
    const std::pair<int, int> table[] = {{100, 0}, {90, 7}, {80, 13}, {75, 16}, {50, 32}, {0, 63}};
    for (const auto& [quality, quantizer] : table) {
        EXPECT_EQ(AvifMaxQuantizerForQuality(quality), quantizer) << quality;
    }
}

TEST(AvifHandlerWrite, LowerQualityGivesSmallerFiles)
{
    const QImage image = pattern(96, 64);
    const QByteArray best = encodeAvif(image, 100);
    const QByteArray mid = encodeAvif(image, 50);
    const QByteArray worst = encodeAvif(image, 0);
    EXPECT_GT(best.size(), mid.size());
    EXPECT_GT(mid.size(), worst.size());
}

TEST(AvifHandlerWrite, QualityHundredDecodesPixelForPixel)
{
    QTemporaryDir dir;
    const QString avifPath = dir.filePath(QStringLiteral("lossless.avif"));
    const QString pngPath = dir.filePath(QStringLiteral("decoded.png"));
    struct Case
    {
        QSize size;
        bool alpha;
    };
    // Small pictures are one coded image; large opaque ones a grid of cells, here of sizes that
    // leave the last cells partly beyond the picture.
    for (const Case& c : {Case{{67, 41}, false}, Case{{67, 41}, true}, Case{{611, 523}, false}, Case{{611, 523}, true}}) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << " alpha " << c.alpha);
        const QImage source = pattern(c.size.width(), c.size.height(), c.alpha);
        ASSERT_TRUE(velmo::test::writeBytes(avifPath, encodeAvif(source, 100)));
        tool(QStringLiteral("avifdec"), {avifPath, pngPath});
        const QImage decoded(pngPath);
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32), source.convertToFormat(QImage::Format_ARGB32));
        // Our own reader gives the same pixels.
        EXPECT_EQ(QImage(avifPath).convertToFormat(QImage::Format_ARGB32),
                  source.convertToFormat(QImage::Format_ARGB32));
    }
}

TEST(AvifHandlerWrite, ExifTravelsInTheTextKeyOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("exif.avif"));
    const QDateTime time(QDate(2024, 2, 3), QTime(4, 5, 6), Qt::UTC);
    // One coded image, and a grid.
    for (const QSize size : {QSize(40, 30), QSize(640, 520)}) {
        QImage with = pattern(size.width(), size.height());
        with.setText(QString::fromLatin1(kImageOutputExifTextKey),
                     QString::fromLatin1(BuildImageOutputExif(with.size(), time).toBase64()));
        ASSERT_TRUE(velmo::test::writeBytes(path, encodeAvif(with, 80)));
        const QJsonObject tags = velmo::test::exiftoolTags(path);
        EXPECT_EQ(tags.value(QStringLiteral("ExifImageWidth")).toInt(), size.width());
        EXPECT_EQ(QImage(path).size(), size);
    }

    for (const QString& text : {QString(), QStringLiteral("")}) {
        QImage without = pattern(40, 30);
        if (!text.isNull()) {
            without.setText(QString::fromLatin1(kImageOutputExifTextKey), text);
        }
        ASSERT_TRUE(velmo::test::writeBytes(path, encodeAvif(without, 80)));
        EXPECT_FALSE(velmo::test::exiftoolTags(path).contains(QStringLiteral("ExifImageWidth")));
    }
}

TEST(AvifHandlerRead, ReadsWhatAvifencWrote)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("in.png"));
    const QString avif = dir.filePath(QStringLiteral("out.avif"));
    ASSERT_TRUE(pattern(50, 20, true).save(png));
    tool(QStringLiteral("avifenc"), {QStringLiteral("-l"), png, avif});
    const QImage read(avif);
    EXPECT_EQ(read.size(), QSize(50, 20));
    EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32), pattern(50, 20, true));
}

TEST(AvifHandlerRead, ASequenceGivesItsFirstFrame)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("1.png"));
    const QString second = dir.filePath(QStringLiteral("2.png"));
    const QString avif = dir.filePath(QStringLiteral("seq.avif"));
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(16, 16, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(red.save(first));
    ASSERT_TRUE(blue.save(second));
    tool(QStringLiteral("avifenc"), {QStringLiteral("-l"), first, second, avif});
    QFile file(avif);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(12).mid(4), QByteArray("ftypavis"));
    file.close();
    const QImage read(avif);
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.pixel(8, 8), qRgb(255, 0, 0));
}

TEST(AvifHandlerRead, DamagedAndOversizedFilesFailWithoutCrashing)
{
    const QByteArray good = encodeAvif(pattern(32, 32), 80);
    ASSERT_FALSE(good.isEmpty());
    // The image's stated size ("ispe": width and height follow version and flags) made huge.
    QByteArray huge = good;
    const int ispe = huge.indexOf("ispe");
    ASSERT_GT(ispe, 0);
    huge.replace(ispe + 8, 8, be32(60000) + be32(60000));
    QByteArray flipped = good;
    for (int i = 40; i < flipped.size(); i += 7) {
        flipped[i] = char(flipped.at(i) ^ 0x5a);
    }
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"stated size 60000 x 60000", huge},
        {"truncated to half", good.left(good.size() / 2)},
        {"only the ftyp box", good.left(32)},
        {"bit-flipped", flipped},
    };
    for (const auto& c : cases) {
        velmo::test::LogCapture log;
        EXPECT_TRUE(decodeAvif(c.bytes).isNull()) << c.name;
        EXPECT_TRUE(log.contains(QStringLiteral("[velmoDecodeAvif]")) ||
                    log.contains(QStringLiteral("[readFailed]")))
            << c.name;
    }
}

} // namespace
