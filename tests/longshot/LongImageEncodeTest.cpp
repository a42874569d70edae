#include "LongShotTestImages.h"
#include "support/ChildProcess.h"
#include "support/FullDisk.h"
#include "support/ImageTools.h"
#include "support/LogCapture.h"

#include "longshot/JuxLongImage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using longshot_test::numberedRows;

namespace {

std::unique_ptr<JuxLongImage> longImageOf(const QImage& frame, bool vertical = true)
{
    JuxLongImageConfig config;
    config.channels = frame.depth() / 8;
    config.fixedSize = vertical ? frame.width() : frame.height();
    config.vertical = vertical;
    auto image = std::make_unique<JuxLongImage>(config);
    image->contactImage(frame, 0);
    return image;
}

// Runs one encode to its end; the success flag of sigEncodeFinished, or nothing when none came.
std::optional<bool> encodeAndWait(JuxLongImage& image, const QString& path, QList<int>* progress = nullptr)
{
    QSignalSpy finished(&image, &JuxLongImage::sigEncodeFinished);
    QList<int> seen;
    QObject::connect(&image, &JuxLongImage::sigEncodeProgress, &image, [&seen](int p) { seen.append(p); });
    if (!image.startEncodeToFile(path)) {
        return std::nullopt;
    }
    if (!finished.wait(60000)) {
        return std::nullopt;
    }
    QCoreApplication::processEvents(); // queued progress reports
    if (progress) {
        *progress = seen;
    }
    return finished.first().first().toBool();
}

QImage photoStrip()
{
    return longshot_test::tallFixture().copy(0, 0, 320, 1400);
}

} // namespace

TEST(LongImageEncode, PngHoldsEveryPixelAndPassesPngcheck)
{
    QTemporaryDir dir;
    auto image = longImageOf(photoStrip());
    image->contactImage(numberedRows(320, 0, 300), 1400);
    const QString path = dir.filePath(QStringLiteral("long.PNG"));
    ASSERT_EQ(encodeAndWait(*image, path), true);
    QString report;
    EXPECT_TRUE(velmo::test::pngcheckPasses(path, &report)) << report.toStdString();
    const QImage read(path);
    ASSERT_EQ(read.size(), QSize(320, 1700));
    EXPECT_FALSE(read.hasAlphaChannel()); // screen frames are opaque
    EXPECT_TRUE(read.convertToFormat(QImage::Format_RGB32) == image->toImage(0, 1700));
}

TEST(LongImageEncode, PngKeepsAnAlphaChannel)
{
    QTemporaryDir dir;
    QImage frame = numberedRows(40, 0, 30).convertToFormat(QImage::Format_ARGB32);
    frame.setPixel(3, 4, qRgba(10, 20, 30, 40));
    auto image = longImageOf(frame);
    const QString path = dir.filePath(QStringLiteral("alpha.png"));
    ASSERT_EQ(encodeAndWait(*image, path), true);
    const QImage read = QImage(path).convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(read == frame);
}

TEST(LongImageEncode, HorizontalImageIsWrittenInTheFramesOrientation)
{
    QTemporaryDir dir;
    const QImage frame = photoStrip().copy(0, 0, 320, 90).convertToFormat(QImage::Format_RGB888);
    auto image = longImageOf(frame, false);
    image->contactImage(frame.mirrored(true, false), 320);
    const QString path = dir.filePath(QStringLiteral("wide.png"));
    ASSERT_EQ(encodeAndWait(*image, path), true);
    const QImage read(path);
    ASSERT_EQ(read.size(), QSize(640, 90));
    EXPECT_TRUE(read.convertToFormat(QImage::Format_RGB888) == image->toImage(0, 640));
}

TEST(LongImageEncode, JpegDropsAlphaAndLooksLikeTheImage)
{
    QTemporaryDir dir;
    auto image = longImageOf(photoStrip());
    const QString path = dir.filePath(QStringLiteral("long.Jpeg"));
    ASSERT_EQ(encodeAndWait(*image, path), true);
    const QImage read(path);
    ASSERT_EQ(read.size(), QSize(320, 1400));
    EXPECT_FALSE(read.hasAlphaChannel());
    // JPEG is lossy: the mean difference at quality 95 stays small.
    const QImage expected = photoStrip();
    qint64 total = 0;
    for (int y = 0; y < read.height(); y += 7) {
        for (int x = 0; x < read.width(); x += 5) {
            total += qAbs(qGreen(read.pixel(x, y)) - qGreen(expected.pixel(x, y)));
        }
    }
    EXPECT_LT(double(total) / (200 * 64), 4.0);
    const velmo::test::ChildResult identify = velmo::test::runChild(
        QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %w %h %[colorspace]"), path});
    EXPECT_EQ(identify.out.trimmed(), QStringLiteral("JPEG 320 1400 sRGB"));
}

TEST(LongImageEncode, JpegEdgeLimitIs65000)
{
    QTemporaryDir dir;
    const QImage strip = numberedRows(65000, 0, 4);
    auto wide = longImageOf(strip, false);
    EXPECT_EQ(encodeAndWait(*wide, dir.filePath(QStringLiteral("edge.jpg"))), true);

    auto tall = longImageOf(numberedRows(8, 0, 65001));
    velmo::test::LogCapture log;
    EXPECT_EQ(encodeAndWait(*tall, dir.filePath(QStringLiteral("tall.jpg"))), false);
    EXPECT_TRUE(log.contains(QStringLiteral("JPEG edge is too large:")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("tall.jpg"))));
    EXPECT_EQ(encodeAndWait(*tall, dir.filePath(QStringLiteral("tall.png"))), true);
}

TEST(LongImageEncode, PngPastLibpngsDefaultRowLimit)
{
    QTemporaryDir dir;
    QImage column(1, 2000000, QImage::Format_Grayscale8);
    column.fill(0);
    for (int y = 0; y < column.height(); y += 1000) {
        column.setPixel(0, y, 255u);
    }
    auto image = longImageOf(column);
    const QString path = dir.filePath(QStringLiteral("column.png"));
    ASSERT_EQ(encodeAndWait(*image, path), true);
    EXPECT_TRUE(velmo::test::pngcheckPasses(path));
}

struct RefusedStart
{
    const char* name;
    const char* fileName;
    const char* logFragment;
};

class LongImageEncodeRefusals : public ::testing::TestWithParam<RefusedStart>
{
};

TEST_P(LongImageEncodeRefusals, StartNoThread)
{
    auto image = longImageOf(numberedRows(10, 0, 10));
    QSignalSpy finished(image.get(), &JuxLongImage::sigEncodeFinished);
    velmo::test::LogCapture log;
    QTemporaryDir dir;
    const QString name = QString::fromUtf8(GetParam().fileName);
    EXPECT_FALSE(image->startEncodeToFile(name.isEmpty() ? QString() : dir.filePath(name)));
    EXPECT_TRUE(log.contains(QString::fromUtf8(GetParam().logFragment)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(finished.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LongImageEncodeRefusals,
                         ::testing::Values(RefusedStart{"EmptyPath", "", "File path is empty."},
                                           RefusedStart{"Bitmap", "long.bmp", "Unsupported file suffix: bmp"},
                                           RefusedStart{"NoSuffix", "long", "Unsupported file suffix:"}),
                         [](const ::testing::TestParamInfo<RefusedStart>& info) { return std::string(info.param.name); });

TEST(LongImageEncode, EmptyImageHasNothingToEncode)
{
    JuxLongImageConfig config;
    config.fixedSize = 10;
    JuxLongImage image(config);
    velmo::test::LogCapture log;
    QTemporaryDir dir;
    EXPECT_FALSE(image.startEncodeToFile(dir.filePath(QStringLiteral("x.png"))));
    EXPECT_TRUE(log.contains(QStringLiteral("No valid image data to encode.")));
}

TEST(LongImageEncode, ProgressReportsEachPercentOnce)
{
    QTemporaryDir dir;
    QList<int> progress;
    auto thousand = longImageOf(numberedRows(16, 0, 1000));
    ASSERT_EQ(encodeAndWait(*thousand, dir.filePath(QStringLiteral("a.png")), &progress), true);
    QList<int> expected;
    for (int p = 0; p <= 100; ++p) {
        expected.append(p);
    }
    EXPECT_EQ(progress, expected);
    auto fifty = longImageOf(numberedRows(16, 0, 50));
    ASSERT_EQ(encodeAndWait(*fifty, dir.filePath(QStringLiteral("b.png")), &progress), true);
    expected.clear();
    for (int p = 0; p <= 100; p += 2) {
        expected.append(p);
    }
    EXPECT_EQ(progress, expected);
}

TEST(LongImageEncode, SecondStartWhileRunningIsRefusedThenAllowed)
{
    QTemporaryDir dir;
    auto image = longImageOf(numberedRows(1500, 0, 6000));
    QSignalSpy finished(image.get(), &JuxLongImage::sigEncodeFinished);
    ASSERT_TRUE(image->startEncodeToFile(dir.filePath(QStringLiteral("a.png"))));
    velmo::test::LogCapture log;
    EXPECT_FALSE(image->startEncodeToFile(dir.filePath(QStringLiteral("b.png"))));
    EXPECT_TRUE(log.contains(QStringLiteral("Encode task is already running.")));
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_EQ(encodeAndWait(*image, dir.filePath(QStringLiteral("b.jpg"))), true);
}

TEST(LongImageEncode, CancelKeepsTheExistingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.png"));
    ASSERT_TRUE(velmo::test::writeBytes(path, QByteArrayLiteral("old content")));
    auto image = longImageOf(numberedRows(1500, 0, 8000));
    QSignalSpy finished(image.get(), &JuxLongImage::sigEncodeFinished);
    // On the encoder's thread, at its first progress: queued, the cancel could come after the end
    // on a busy machine.
    QObject::connect(
        image.get(), &JuxLongImage::sigEncodeProgress, image.get(),
        [&image](int p) {
            if (p >= 1) {
                image->cancelEncode();
            }
        },
        Qt::DirectConnection);
    ASSERT_TRUE(image->startEncodeToFile(path));
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_FALSE(finished.first().first().toBool());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArrayLiteral("old content"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.png")});
}

TEST(LongImageEncode, DestroyingTheImageStopsTheEncoder)
{
    QTemporaryDir dir;
    auto image = longImageOf(numberedRows(1500, 0, 8000));
    ASSERT_TRUE(image->startEncodeToFile(dir.filePath(QStringLiteral("gone.png"))));
    image.reset();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(LongImageEncode, TargetThatCannotBeCreatedFails)
{
    // A "folder" that is a file: no file can be made inside it, whoever runs the test.
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath(QStringLiteral("plain"));
    ASSERT_TRUE(velmo::test::writeBytes(notAFolder, QByteArrayLiteral("x")));
    auto image = longImageOf(numberedRows(16, 0, 100));
    velmo::test::LogCapture log;
    EXPECT_EQ(encodeAndWait(*image, notAFolder + QStringLiteral("/x.png")), false);
    EXPECT_TRUE(log.contains(QStringLiteral("Failed to open output file:")));
}

// A full disk: the write fails part-way through, the existing file stays, and the failure says
// the disk is full.
TEST(LongImageEncode, OnAFullDiskTheExistingFileStaysAndTheFailureSaysWhy)
{
    auto image = longImageOf(longshot_test::tallFixture());
    for (const char* name : {"full.png", "full.jpg"}) {
        velmo::test::FullDisk disk(96 * 1024);
        ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
        ASSERT_TRUE(disk.put(QString::fromLatin1(name), QByteArrayLiteral("old")));
        ASSERT_TRUE(disk.fill());
        const QString path = disk.filePath(QString::fromLatin1(name));
        QSignalSpy finished(image.get(), &JuxLongImage::sigEncodeFinished);
        ASSERT_TRUE(image->startEncodeToFile(path));
        const bool came = finished.wait(60000);
        disk.release();
        ASSERT_TRUE(came) << name;
        EXPECT_FALSE(finished.first().at(0).toBool()) << name;
        EXPECT_TRUE(finished.first().at(1).toString().contains(QStringLiteral("out of space"))) << name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArrayLiteral("old"));
        EXPECT_EQ(disk.entries(), QStringList{QString::fromLatin1(name)}) << name;
    }
}
