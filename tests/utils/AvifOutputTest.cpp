// AVIF output with EXIF: EncodeImageOutput hands the block to the program's AVIF image-format
// handler (imported by the test main as by the program) in the image text key.

#include "utils/AvifImageEncoder.h"
#include "utils/ImageOutputExif.h"

#include "support/ImageTools.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ctime>

namespace {

QImage picture()
{
    QImage image(48, 32, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 90, 180));
    return image;
}

const QDateTime kCaptureTime(QDate(2023, 6, 1), QTime(8, 0, 5), Qt::UTC);

} // namespace

TEST(AvifOutput, HandlerEmbedsTheBlock)
{
    const QString oldVersion = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("3.0.7"));
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", "CST-8");
    tzset();
    QString error;
    const QByteArray avif = EncodeImageOutput(picture(), "AVIF", 80, true, &error, kCaptureTime);
    qputenv("TZ", oldTz);
    tzset();
    ASSERT_FALSE(avif.isEmpty()) << error.toStdString();
    EXPECT_EQ(avif.mid(4, 8), QByteArray("ftypavif"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.avif"));
    ASSERT_TRUE(velmo::test::writeBytes(path, avif));
    const QJsonObject tags = velmo::test::exiftoolTags(path);
    QCoreApplication::setApplicationVersion(oldVersion);
    EXPECT_EQ(tags.value(QStringLiteral("Software")).toString(), QStringLiteral("Velmo 3.0.7"));
    EXPECT_EQ(tags.value(QStringLiteral("DateTimeOriginal")).toString(),
              QStringLiteral("2023:06:01 16:00:05"));
    EXPECT_EQ(tags.value(QStringLiteral("OffsetTime")).toString(), QStringLiteral("+08:00"));
    EXPECT_EQ(tags.value(QStringLiteral("ExifImageWidth")).toInt(), 48);

    // Without the flag the handler gets an empty text and writes no EXIF.
    const QByteArray plain = EncodeImageOutput(picture(), "avif", 80, false, &error, kCaptureTime);
    ASSERT_FALSE(plain.isEmpty());
    ASSERT_TRUE(velmo::test::writeBytes(path, plain));
    EXPECT_FALSE(velmo::test::exiftoolTags(path).contains(QStringLiteral("Software")));
}

TEST(AvifOutput, EncoderRejectsNullImage)
{
    QString error;
    EXPECT_TRUE(EncodeAvifImage(QImage(), 50, QByteArray(), &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}
