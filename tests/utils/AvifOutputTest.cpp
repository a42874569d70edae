// The AVIF writer is an image-format handler that the saving code registers with Qt; until then
// "avif" output reports the writer's own error. A stand-in handler, registered here as a static
// plugin, writes through EncodeAvifImage as the real one does.

#include "utils/AvifImageEncoder.h"
#include "utils/ImageOutputExif.h"

#include "support/ImageTools.h"

#include <QCoreApplication>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QTemporaryDir>
#include <QtPlugin>
#include <gtest/gtest.h>

#include <ctime>

namespace {

bool g_avifHandlerEnabled = false;

class StandInAvifHandler : public QImageIOHandler
{
public:
    bool canRead() const override { return false; }
    bool read(QImage*) override { return false; }
    bool supportsOption(ImageOption option) const override { return option == Quality; }
    void setOption(ImageOption option, const QVariant& value) override
    {
        if (option == Quality) {
            m_quality = value.toInt();
        }
    }
    bool write(const QImage& image) override
    {
        const QByteArray exif =
            QByteArray::fromBase64(image.text(QString::fromLatin1(kImageOutputExifTextKey)).toLatin1());
        const QByteArray bytes = EncodeAvifImage(image, m_quality, exif, nullptr);
        return !bytes.isEmpty() && device()->write(bytes) == bytes.size();
    }

private:
    int m_quality = -1;
};

} // namespace

class StandInAvifPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QImageIOHandlerFactoryInterface" FILE "AvifOutputTest.json")
public:
    Capabilities capabilities(QIODevice*, const QByteArray& format) const override
    {
        return g_avifHandlerEnabled && format.toLower() == "avif" ? CanWrite : Capabilities();
    }
    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override
    {
        auto* handler = new StandInAvifHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

Q_IMPORT_PLUGIN(StandInAvifPlugin)

namespace {

QImage picture()
{
    QImage image(48, 32, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 90, 180));
    return image;
}

const QDateTime kCaptureTime(QDate(2023, 6, 1), QTime(8, 0, 5), Qt::UTC);

} // namespace

TEST(AvifOutput, WithoutHandlerReportsWriterError)
{
    g_avifHandlerEnabled = false;
    QString error;
    EXPECT_TRUE(EncodeImageOutput(picture(), "avif", 80, true, &error, kCaptureTime).isEmpty());
    EXPECT_EQ(error, QStringLiteral("Unsupported image format"));
}

TEST(AvifOutput, HandlerEmbedsTheBlock)
{
    const QString oldVersion = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("3.0.7"));
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", "CST-8");
    tzset();
    g_avifHandlerEnabled = true;
    QString error;
    const QByteArray avif = EncodeImageOutput(picture(), "AVIF", 80, true, &error, kCaptureTime);
    g_avifHandlerEnabled = false;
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
    g_avifHandlerEnabled = true;
    const QByteArray plain = EncodeImageOutput(picture(), "avif", 80, false, &error, kCaptureTime);
    g_avifHandlerEnabled = false;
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

#include "AvifOutputTest.moc"
