// The save window's worker: what it writes for each kind of request, reusing the preview's
// bytes where it may, and that failures leave the target alone and come back as messages.
#include "SavingTestSupport.h"

#include "saving/JuxPdfOutput.h"
#include "saving/JuxPdfSettings.h"
#include "saving/JuxSaveWorker.h"

#include "support/FullDisk.h"
#include "support/ImageTools.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using savingtest::fileBytes;
using savingtest::pattern;
using savingtest::tool;

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

JuxSaveRequest request(const QString& path, const QString& format)
{
    JuxSaveRequest r;
    r.filePath = path;
    r.format = format;
    r.image = pattern(64, 48);
    r.quality = 90;
    return r;
}

TEST(SaveWorker, WritesEachKindOfRequest)
{
    QTemporaryDir dir;
    struct WorkerCase
    {
        const char* name;
        QString file;
        QString format;
        QSize target;
        bool exif;
        QByteArray reuse;
        QSize expectedSize;
        bool expectExif;
    };
    const QByteArray previewPng = encoded(pattern(64, 48), "png");
    const WorkerCase cases[] = {
        {"png encoded",
         QStringLiteral("a.png"),
         QStringLiteral("png"),
         QSize(),
         false,
         {},
         QSize(64, 48),
         false},
        {"exact 1x1",
         QStringLiteral("b.jpg"),
         QStringLiteral("jpg"),
         QSize(1, 1),
         false,
         {},
         QSize(1, 1),
         false},
        {"bmp",
         QStringLiteral("c.bmp"),
         QStringLiteral("bmp"),
         QSize(10, 90),
         false,
         {},
         QSize(10, 90),
         false},
        {"preview bytes get exif", QStringLiteral("d.png"), QStringLiteral("png"), QSize(), true, previewPng,
         QSize(64, 48), true},
        {"webp with exif",
         QStringLiteral("e.webp"),
         QStringLiteral("webp"),
         QSize(),
         true,
         {},
         QSize(64, 48),
         true},
        {"avif with exif encoded anew", QStringLiteral("f.avif"), QStringLiteral("avif"), QSize(32, 24), true,
         encoded(pattern(3, 3), "avif"), QSize(32, 24), true},
    };
    for (const WorkerCase& c : cases) {
        JuxSaveRequest r = request(dir.filePath(c.file), c.format);
        r.targetSize = c.target;
        r.outputExif = c.exif;
        r.encodedData = c.reuse;
        const JuxSaveResult result = JuxSaveWorker::performSave(r);
        ASSERT_TRUE(result.success) << c.name << ": " << result.errorMessage.toStdString();
        EXPECT_EQ(result.filePath, QDir::toNativeSeparators(r.filePath)) << c.name;
        EXPECT_EQ(QImage(r.filePath).size(), c.expectedSize) << c.name;
    }
    QStringList written;
    for (const WorkerCase& c : cases) {
        written << dir.filePath(c.file);
    }
    const QHash<QString, QJsonObject> tags = velmo::test::exiftoolTags(written);
    for (const WorkerCase& c : cases) {
        const QString path = dir.filePath(c.file);
        ASSERT_TRUE(tags.contains(path)) << c.name << ": exiftool read nothing";
        EXPECT_EQ(tags.value(path).contains(QStringLiteral("DateTimeOriginal")), c.expectExif) << c.name;
    }
    // Reused bytes are written as they are (apart from the EXIF block).
    JuxSaveRequest reuse = request(dir.filePath(QStringLiteral("reuse.png")), QStringLiteral("png"));
    reuse.encodedData = previewPng;
    ASSERT_TRUE(JuxSaveWorker::performSave(reuse).success);
    EXPECT_EQ(fileBytes(reuse.filePath), previewPng);
}

TEST(SaveWorker, WritesAMultiPagePdf)
{
    QTemporaryDir dir;
    JuxPdfSettings settings;
    JuxSaveRequest r = request(dir.filePath(QStringLiteral("doc.pdf")), QStringLiteral("pdf"));
    r.image = pattern(1000, 5000);
    r.isPdf = true;
    r.paging = true;
    r.pageLayout = pageLayoutForImage(r.image, &settings);
    const JuxSaveResult result = JuxSaveWorker::performSave(r);
    ASSERT_TRUE(result.success) << result.errorMessage.toStdString();
    const QString info = tool(QStringLiteral("pdfinfo"), {r.filePath});
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)")));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\n")))) << info.toStdString();
}

TEST(SaveWorker, FailuresLeaveTheTargetAndSayWhy)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("keep.png"));
    ASSERT_TRUE(pattern(5, 5).save(existing));
    const QByteArray before = fileBytes(existing);
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct FailCase
    {
        const char* name;
        JuxSaveRequest request;
        QString message;
    };
    JuxSaveRequest nullImage = request(existing, QStringLiteral("png"));
    nullImage.image = QImage();
    JuxSaveRequest badFolder = request(dir.filePath(QStringLiteral("file/x.png")), QStringLiteral("png"));
    JuxSaveRequest tooWide = request(existing, QStringLiteral("webp"));
    tooWide.targetSize = QSize(17000, 2);
    JuxSaveRequest huge = request(dir.filePath(QStringLiteral("huge.jpg")), QStringLiteral("jpg"));
    huge.targetSize = QSize(99999, 99999);
    JuxSaveRequest badPdf = request(dir.filePath(QStringLiteral("file/x.pdf")), QStringLiteral("pdf"));
    badPdf.isPdf = true;
    JuxSaveRequest badExif = request(existing, QStringLiteral("png"));
    badExif.outputExif = true;
    badExif.encodedData = QByteArray("not a png at all");
    const FailCase cases[] = {
        {"null image", nullImage, QStringLiteral("Source image is empty")},
        {"folder under a file", badFolder, QString()},
        {"webp too wide", tooWide, QString()},
        {"pdf folder under a file", badPdf, QString()},
        {"output 99999 x 99999", huge, QString()},
        {"exif on bad bytes", badExif, QStringLiteral("Failed to write image EXIF metadata.")},
    };
    for (const FailCase& c : cases) {
        const JuxSaveResult result = JuxSaveWorker::performSave(c.request);
        EXPECT_FALSE(result.success) << c.name;
        EXPECT_TRUE(result.filePath.isEmpty()) << c.name;
        EXPECT_FALSE(result.errorMessage.isEmpty()) << c.name;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(result.errorMessage, c.message) << c.name;
        }
    }
    EXPECT_EQ(fileBytes(existing), before);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("file/x.png"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("huge.jpg"))));
}

// Every way the save window writes a picture keeps the old file on a full disk and says the disk
// is full; small pictures are refused only when they are flushed.
TEST(SaveWorker, OnAFullDiskEveryKindOfSaveKeepsTheOldFile)
{
    struct DiskCase
    {
        const char* name;
        const char* format;
        bool pdf;
        bool encoded;
        bool exif;
    };
    const DiskCase cases[] = {
        {"png encoded here", "png", false, false, false},
        {"jpg encoded here", "jpg", false, false, false},
        {"png with exif", "png", false, false, true},
        {"bytes of the preview", "png", false, true, false},
        {"pdf", "pdf", true, false, false},
    };
    for (const DiskCase& c : cases) {
        velmo::test::FullDisk disk;
        ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
        const QByteArray before("the picture saved yesterday");
        ASSERT_TRUE(disk.put(QStringLiteral("shot.out"), before));
        JuxSaveRequest r = request(disk.filePath(QStringLiteral("shot.out")), QString::fromLatin1(c.format));
        r.isPdf = c.pdf;
        r.outputExif = c.exif;
        if (c.encoded) {
            r.encodedData = encoded(r.image, "png");
        }
        ASSERT_TRUE(disk.fill());
        const JuxSaveResult result = JuxSaveWorker::performSave(r);
        disk.release();
        EXPECT_FALSE(result.success) << c.name;
        EXPECT_TRUE(result.errorMessage.contains(QStringLiteral("out of space")))
            << c.name << ": " << result.errorMessage.toStdString();
        EXPECT_EQ(fileBytes(disk.filePath(QStringLiteral("shot.out"))), before) << c.name;
        EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("shot.out")}) << c.name;
    }
}

TEST(SaveWorker, OnlyTheNewestWaitingRequestRunsNext)
{
    QTemporaryDir dir;
    qRegisterMetaType<JuxSaveResult>("JuxSaveResult");
    JuxSaveWorker worker;
    QSignalSpy spy(&worker, &JuxSaveWorker::saveFinished);
    JuxSaveRequest big = request(dir.filePath(QStringLiteral("big.avif")), QStringLiteral("avif"));
    big.image = pattern(1600, 1200);
    big.generation = 1;
    worker.start();
    worker.requestSave(big);
    // The big one is under way before the others come, so they wait behind it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !worker.hasWaitingRequest(); }, 120000));
    const auto post = [&](int generation) {
        JuxSaveRequest r =
            request(dir.filePath(QStringLiteral("g%1.png").arg(generation)), QStringLiteral("png"));
        r.generation = generation;
        worker.requestSave(r);
    };
    post(2);
    post(3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() >= 2; }, 120000));
    // One more afterwards: its result comes next only if nothing else was left to run.
    post(4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() >= 3; }, 120000));
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 3);
    EXPECT_EQ(spy.at(2).at(0).toInt(), 4);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("g2.png"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("g3.png"))));
}

} // namespace
