// SaveQImage writes every format the program offers, with EXIF where the format takes it, and a
// failed write leaves no file and an existing target as it was.
#include "SavingTestSupport.h"

#include "saving/PixmapUtils.h"

#include "support/FullDisk.h"
#include "support/ImageTools.h"
#include "support/LogCapture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using savingtest::fileBytes;
using savingtest::pattern;
using savingtest::tool;

struct FormatCase
{
    const char* suffix;
    QByteArray readerFormat;
    bool takesExif;
};

const FormatCase kFormats[] = {
    {"png", "png", true},  {"PNG", "png", true},   {"jpg", "jpeg", true},  {"jpeg", "jpeg", true},
    {"bmp", "bmp", false}, {"webp", "webp", true}, {"avif", "avif", true},
};

TEST(SaveQImage, WritesEveryFormatWithExifWhereItFits)
{
    QTemporaryDir dir;
    const QImage image = pattern(320, 200);
    QStringList paths;
    for (const FormatCase& c : kFormats) {
        const QString path = dir.filePath(QStringLiteral("a.") + QLatin1String(c.suffix));
        QString error;
        ASSERT_TRUE(SaveQImage(image, path, 90, true, &error)) << c.suffix << ": " << error.toStdString();
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), c.readerFormat) << c.suffix;
        EXPECT_EQ(reader.read().size(), QSize(320, 200)) << c.suffix;
        paths << path;
    }
    const QHash<QString, QJsonObject> read = velmo::test::exiftoolTags(paths);
    for (const FormatCase& c : kFormats) {
        const QJsonObject tags = read.value(dir.filePath(QStringLiteral("a.") + QLatin1String(c.suffix)));
        EXPECT_FALSE(tags.isEmpty()) << c.suffix << ": exiftool read nothing";
        EXPECT_EQ(tags.contains(QStringLiteral("DateTimeOriginal")), c.takesExif) << c.suffix;
        if (c.takesExif) {
            EXPECT_EQ(tags.value(QStringLiteral("ExifImageWidth")).toInt(), 320) << c.suffix;
            EXPECT_EQ(tags.value(QStringLiteral("ExifImageHeight")).toInt(), 200) << c.suffix;
        }
    }
    QString report;
    EXPECT_TRUE(velmo::test::pngcheckPasses(dir.filePath(QStringLiteral("a.png")), &report));
    EXPECT_TRUE(report.contains(QStringLiteral("eXIf"))) << report.toStdString();
    EXPECT_TRUE(tool(QStringLiteral("webpinfo"), {dir.filePath(QStringLiteral("a.webp"))})
                    .contains(QStringLiteral("EXIF")));
    EXPECT_TRUE(
        tool(QStringLiteral("avifdec"), {QStringLiteral("--info"), dir.filePath(QStringLiteral("a.avif"))})
            .contains(QStringLiteral("320x200")));
}

TEST(SaveQImage, WithoutExifNoFileCarriesIt)
{
    QTemporaryDir dir;
    QStringList paths;
    for (const FormatCase& c : kFormats) {
        const QString path = dir.filePath(QStringLiteral("plain.") + QLatin1String(c.suffix));
        ASSERT_TRUE(SaveQImage(pattern(30, 20), path, 80, false, nullptr)) << c.suffix;
        paths << path;
    }
    const QHash<QString, QJsonObject> read = velmo::test::exiftoolTags(paths);
    for (const QString& path : paths) {
        ASSERT_TRUE(read.contains(path)) << "exiftool read nothing of " << path.toStdString();
        EXPECT_FALSE(read.value(path).contains(QStringLiteral("DateTimeOriginal"))) << path.toStdString();
    }
}

TEST(SaveQImage, QualityHundredKeepsEveryPixelInWebpAndAvif)
{
    QTemporaryDir dir;
    const QImage source = pattern(123, 77, true);
    struct LosslessCase
    {
        const char* suffix;
        QString decoder;
        QStringList args;
    };
    const QString decoded = dir.filePath(QStringLiteral("decoded.png"));
    const LosslessCase cases[] = {
        {"webp", QStringLiteral("dwebp"), {QStringLiteral("-o"), decoded}},
        {"avif", QStringLiteral("avifdec"), {decoded}},
    };
    for (const LosslessCase& c : cases) {
        const QString path = dir.filePath(QStringLiteral("q100.") + QLatin1String(c.suffix));
        ASSERT_TRUE(SaveQImage(source, path, 100, false, nullptr)) << c.suffix;
        QFile::remove(decoded);
        tool(c.decoder, QStringList{path} + c.args);
        EXPECT_EQ(QImage(decoded).convertToFormat(QImage::Format_ARGB32), source) << c.suffix;
    }
}

QByteArray sha256(const QString& path)
{
    return QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha256);
}

TEST(SaveQImage, AFailedWriteLeavesNoFileAndTheOldTargetIntact)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("notafolder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    const QString existing = dir.filePath(QStringLiteral("existing.webp"));
    ASSERT_TRUE(SaveQImage(pattern(10, 10), existing, 80, false, nullptr));
    const QByteArray before = sha256(existing);

    struct FailCase
    {
        const char* name;
        QImage image;
        QString path;
    };
    const FailCase cases[] = {
        {"parent is a regular file", pattern(10, 10), dir.filePath(QStringLiteral("notafolder/a.png"))},
        {"target is a folder", pattern(10, 10), dir.filePath(QStringLiteral("folder.png"))},
        {"name over 255 bytes", pattern(10, 10),
         dir.filePath(QString(260, QLatin1Char('n')) + QStringLiteral(".png"))},
        {"null image", QImage(), dir.filePath(QStringLiteral("null.png"))},
        {"unknown format", pattern(10, 10), dir.filePath(QStringLiteral("a.xyz"))},
        {"WebP wider than 16383", QImage(16384, 1, QImage::Format_RGB32), existing},
        {"JPEG wider than 65500", QImage(65501, 1, QImage::Format_RGB32),
         dir.filePath(QStringLiteral("wide.jpg"))},
    };
    for (const FailCase& c : cases) {
        velmo::test::LogCapture log;
        QString error;
        EXPECT_FALSE(SaveQImage(c.image, c.path, 80, false, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
        EXPECT_TRUE(log.contains(QStringLiteral("[failSave] Failed to save image"))) << c.name;
        if (c.path != existing && !QFileInfo(c.path).isDir()) {
            EXPECT_FALSE(QFileInfo::exists(c.path)) << c.name;
        }
    }
    EXPECT_EQ(sha256(existing), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("existing.webp"), QStringLiteral("notafolder")}));
}

// Quick, automatic and dialog saves write through SaveQImage: on a full disk, in every format, with
// and without EXIF, the old file stays and the reason is the full disk.
TEST(SaveQImage, OnAFullDiskEveryFormatKeepsTheOldFile)
{
    for (const FormatCase& c : kFormats) {
        for (const bool exif : {false, true}) {
            velmo::test::FullDisk disk;
            ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
            const QString name = QStringLiteral("shot.") + QLatin1String(c.suffix);
            const QByteArray before("the picture saved yesterday");
            ASSERT_TRUE(disk.put(name, before));
            ASSERT_TRUE(disk.fill());
            QString error;
            const bool saved = SaveQImage(pattern(64, 48), disk.filePath(name), 90, exif, &error);
            disk.release();
            EXPECT_FALSE(saved) << c.suffix << exif;
            EXPECT_TRUE(error.contains(QStringLiteral("out of space")))
                << c.suffix << exif << ": " << error.toStdString();
            EXPECT_EQ(fileBytes(disk.filePath(name)), before) << c.suffix << exif;
            EXPECT_EQ(disk.entries(), QStringList{name}) << c.suffix << exif;
        }
    }
}

TEST(SaveQImage, EmptyImageSaysSo)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(SaveQImage(QImage(), dir.filePath(QStringLiteral("a.png")), 80, false, &error));
    EXPECT_EQ(error, QStringLiteral("The source image is empty and cannot be saved."));
}

TEST(SaveQImage, HighDpiImageStoresAHigherResolution)
{
    QTemporaryDir dir;
    QImage image = pattern(40, 40);
    image.setDevicePixelRatio(2);
    const QString path = dir.filePath(QStringLiteral("hidpi.jpg"));
    ASSERT_TRUE(SaveQImage(image, path, 90, false, nullptr));
    QImage plain = pattern(40, 40);
    const QString plainPath = dir.filePath(QStringLiteral("plain.jpg"));
    ASSERT_TRUE(SaveQImage(plain, plainPath, 90, false, nullptr));
    EXPECT_GT(QImage(path).dotsPerMeterX(), QImage(plainPath).dotsPerMeterX());
}

} // namespace
