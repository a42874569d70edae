// `velmo.directScreenShotAndSaveTo` in the real program with "Save.WriteExif" on: each format
// gives a file that opens at the asked size, with EXIF where the format takes it.
#include "VelmoX11Session.h"

#include "support/ImageTools.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DirectSaveToFile : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { shotx11::useOwnXServer(); }
};

void writeExifOn(const QString& programDir)
{
    shotx11::writeSettings(programDir + QStringLiteral("/Config"), QJsonObject{{"Save.WriteExif", true}});
}

TEST_F(DirectSaveToFile, EveryFormatOpensWithItsExif)
{
    shotx11::VelmoUnderTest velmo;
    ASSERT_TRUE(velmo.ok());
    writeExifOn(QFileInfo(velmo.localStorageFile()).absolutePath());
    ASSERT_TRUE(velmo.start()) << qPrintable(velmo.log().right(3000));
    QTemporaryDir dir;
    struct FormatCase
    {
        const char* ext;
        bool exif;
    };
    const FormatCase cases[] = {{"png", true}, {"jpg", true}, {"bmp", false}, {"webp", true}, {"avif", true}};
    for (const FormatCase& c : cases) {
        const QString path = dir.filePath(QStringLiteral("a.") + QLatin1String(c.ext));
        velmo.script(
            QStringLiteral("velmo.directScreenShotAndSaveTo(velmo.genRect(0,0,320,200), '%1')").arg(path));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 15000))
            << c.ext << qPrintable(velmo.log().right(3000));
        EXPECT_EQ(QImage(path).size(), QSize(320, 200)) << c.ext;
        const QJsonObject tags = velmo::test::exiftoolTags(path);
        EXPECT_EQ(tags.contains(QStringLiteral("DateTimeOriginal")), c.exif) << c.ext;
        if (c.exif) {
            EXPECT_EQ(tags.value(QStringLiteral("ExifImageWidth")).toInt(), 320) << c.ext;
            EXPECT_EQ(tags.value(QStringLiteral("ExifImageHeight")).toInt(), 200) << c.ext;
        }
    }
    QString report;
    EXPECT_TRUE(velmo::test::pngcheckPasses(dir.filePath(QStringLiteral("a.png")), &report));
    EXPECT_TRUE(report.contains(QStringLiteral("eXIf")));
    EXPECT_TRUE(shotx11::run(QStringLiteral("webpinfo"), {dir.filePath(QStringLiteral("a.webp"))})
                    .contains(QStringLiteral("EXIF")));
    EXPECT_TRUE(shotx11::run(QStringLiteral("avifdec"),
                             {QStringLiteral("--info"), dir.filePath(QStringLiteral("a.avif"))})
                    .contains(QStringLiteral("320x200")));
}

} // namespace
