// The save window's preview encoder and status bar: newest choices only, one follow-up pass for
// a burst of requests, formats with and without quality, and what the status bar shows.
#include "SavingTestSupport.h"

#include "saving/JuxSaveImageEncoder.h"
#include "saving/JuxSaveImageStatusBar.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using savingtest::pattern;

struct Pass
{
    QByteArray data;
    QImage image;
    QString error;
};

// Collects the encoder's signals (direct: they come from its thread).
class EncoderProbe : public QObject
{
public:
    explicit EncoderProbe(JuxSaveImageEncoder* encoder)
    {
        connect(
            encoder, &JuxSaveImageEncoder::encodeStarted, this, [this] { ++started; }, Qt::DirectConnection);
        connect(
            encoder, &JuxSaveImageEncoder::encodeFinished, this,
            [this](const QByteArray& data, const QImage& image) {
                QMutexLocker lock(&mutex);
                passes.append({data, image, QString()});
            },
            Qt::DirectConnection);
        connect(
            encoder, &JuxSaveImageEncoder::encodeError, this,
            [this](const QString& error) {
                QMutexLocker lock(&mutex);
                passes.append({QByteArray(), QImage(), error});
            },
            Qt::DirectConnection);
    }

    bool waitForPasses(int count)
    {
        return QTest::qWaitFor(
            [&] {
                QMutexLocker lock(&mutex);
                return passes.size() >= count;
            },
            20000);
    }

    QAtomicInt started = 0;
    QMutex mutex;
    QList<Pass> passes;
};

QByteArray formatOf(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).format();
}

TEST(SaveImageEncoder, EncodesEachFormatAndDecodesItBack)
{
    struct EncodeCase
    {
        QString format;
        int quality;
        QSize target;
        QByteArray detected;
        QSize expectedSize;
    };
    const EncodeCase cases[] = {
        {QStringLiteral("png"), 10, QSize(), "png", QSize(60, 40)},
        {QStringLiteral("PNG"), 10, QSize(30, 20), "png", QSize(30, 20)},
        {QStringLiteral("jpg"), 80, QSize(60, 40), "jpeg", QSize(60, 40)},
        {QStringLiteral("bmp"), 10, QSize(1, 1), "bmp", QSize(1, 1)},
        {QStringLiteral("webp"), 70, QSize(0, 5), "webp", QSize(60, 40)},
        {QStringLiteral("avif"), 60, QSize(90, 10), "avif", QSize(90, 10)},
    };
    for (const EncodeCase& c : cases) {
        JuxSaveImageEncoder encoder(pattern(60, 40));
        EncoderProbe probe(&encoder);
        encoder.requestEncode({c.format, c.quality, c.target});
        ASSERT_TRUE(probe.waitForPasses(1)) << c.format.toStdString();
        const Pass pass = probe.passes.first();
        EXPECT_TRUE(pass.error.isEmpty()) << pass.error.toStdString();
        EXPECT_EQ(formatOf(pass.data), c.detected) << c.format.toStdString();
        EXPECT_EQ(pass.image.size(), c.expectedSize) << c.format.toStdString();
        EXPECT_EQ(encoder.lastEncodedData(), pass.data);
    }
}

TEST(SaveImageEncoder, QualityReachesOnlyTheFormatsThatTakeIt)
{
    const QImage image = pattern(80, 60);
    const auto sizeAt = [&](const QString& format, int quality) {
        JuxSaveImageEncoder encoder(image);
        EncoderProbe probe(&encoder);
        encoder.requestEncode({format, quality, QSize()});
        EXPECT_TRUE(probe.waitForPasses(1));
        return probe.passes.first().data.size();
    };
    EXPECT_GT(sizeAt(QStringLiteral("JPG"), 95), sizeAt(QStringLiteral("JPG"), 20));
    EXPECT_GT(sizeAt(QStringLiteral("webp"), 95), sizeAt(QStringLiteral("webp"), 20));
    EXPECT_EQ(sizeAt(QStringLiteral("png"), 95), sizeAt(QStringLiteral("png"), 20));
    EXPECT_EQ(sizeAt(QStringLiteral("bmp"), 95), sizeAt(QStringLiteral("bmp"), 20));
}

TEST(SaveImageEncoder, AnUnknownFormatIsAnError)
{
    JuxSaveImageEncoder encoder(pattern(10, 10));
    EncoderProbe probe(&encoder);
    encoder.requestEncode({QStringLiteral("xyz"), 80, QSize()});
    ASSERT_TRUE(probe.waitForPasses(1));
    EXPECT_TRUE(probe.passes.first().error.startsWith(QStringLiteral("Failed to encode image: ")));
    EXPECT_TRUE(encoder.lastEncodedData().isEmpty());
}

TEST(SaveImageEncoder, ABurstDuringAPassLeavesOneFollowUpWithTheLatest)
{
    // The first pass is held on the encoder's thread until the whole burst has arrived.
    JuxSaveImageEncoder encoder(pattern(64, 48));
    auto gate = std::make_shared<QSemaphore>();
    auto heldOnce = std::make_shared<QAtomicInt>(0);
    QObject::connect(
        &encoder, &JuxSaveImageEncoder::encodeStarted, &encoder,
        [gate, heldOnce] {
            if (heldOnce->testAndSetOrdered(0, 1)) {
                gate->tryAcquire(1, 20000);
            }
        },
        Qt::DirectConnection);
    EncoderProbe probe(&encoder);
    encoder.requestEncode({QStringLiteral("avif"), 90, QSize()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return heldOnce->loadAcquire() == 1; }, 5000));
    for (int quality : {80, 60, 40}) {
        encoder.requestEncode({QStringLiteral("jpg"), quality, QSize(100, 75)});
    }
    gate->release();
    ASSERT_TRUE(probe.waitForPasses(2));
    QTest::qWait(300);
    EXPECT_EQ(probe.started.loadAcquire(), 2);
    ASSERT_EQ(probe.passes.size(), 2);
    const QByteArray expected = [] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpg");
        writer.setQuality(40);
        QImage scaled = pattern(64, 48).scaled(100, 75, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        writer.write(scaled);
        return bytes;
    }();
    EXPECT_EQ(probe.passes.last().data.size(), expected.size());
}

TEST(SaveImageEncoder, BytesAreHandedOutOnlyForTheirOwnChoices)
{
    JuxSaveImageEncoder encoder(pattern(40, 30));
    EncoderProbe probe(&encoder);
    const EncodeRequest png{QStringLiteral("png"), 80, QSize()};
    encoder.requestEncode(png);
    ASSERT_TRUE(probe.waitForPasses(1));
    EXPECT_TRUE(encoder.encodedDataFor(png).startsWith("\x89PNG"));
    EXPECT_TRUE(encoder.encodedDataFor({QStringLiteral("jpg"), 80, QSize()}).isEmpty());
    EXPECT_TRUE(encoder.encodedDataFor({QStringLiteral("png"), 80, QSize(20, 15)}).isEmpty());
    // A failed pass drops the older bytes, and the same failing choice may be asked for again.
    const EncodeRequest bad{QStringLiteral("xyz"), 80, QSize()};
    encoder.requestEncode(bad);
    ASSERT_TRUE(probe.waitForPasses(2));
    EXPECT_TRUE(encoder.encodedDataFor(png).isEmpty());
    encoder.requestEncode(bad);
    ASSERT_TRUE(probe.waitForPasses(3));
}

TEST(SaveImageEncoder, TheSameRequestTwiceStartsNothing)
{
    JuxSaveImageEncoder encoder(pattern(20, 20));
    EncoderProbe probe(&encoder);
    encoder.requestEncode({QStringLiteral("png"), 100, QSize()});
    ASSERT_TRUE(probe.waitForPasses(1));
    encoder.requestEncode({QStringLiteral("png"), 100, QSize()});
    QTest::qWait(200);
    EXPECT_EQ(probe.started.loadAcquire(), 1);
}

TEST(SaveImageEncoder, DecodedImageKeepsTheSourcePixelRatio)
{
    QImage source = pattern(40, 40);
    source.setDevicePixelRatio(2);
    for (const QString& format : {QStringLiteral("png"), QStringLiteral("jpg")}) {
        JuxSaveImageEncoder encoder(source);
        EncoderProbe probe(&encoder);
        encoder.requestEncode({format, 90, QSize()});
        ASSERT_TRUE(probe.waitForPasses(1));
        EXPECT_EQ(probe.passes.first().image.devicePixelRatio(), 2.0) << format.toStdString();
    }
}

TEST(SaveImageEncoder, DestroyingDuringAPassWaitsAndStartsNoOther)
{
    QAtomicInt started = 0;
    {
        JuxSaveImageEncoder encoder(pattern(1600, 1200));
        QObject::connect(&encoder, &JuxSaveImageEncoder::encodeStarted, [&] { started.ref(); });
        encoder.requestEncode({QStringLiteral("avif"), 90, QSize()});
        ASSERT_TRUE(QTest::qWaitFor([&] { return started.loadAcquire() == 1; }, 5000));
        encoder.requestEncode({QStringLiteral("png"), 90, QSize()});
    }
    EXPECT_EQ(started.loadAcquire(), 1);
}

TEST(SaveImageStatusBar, ShowsZoomAndTheSizeOfWhatIsPreviewed)
{
    JuxSaveImageStatusBar bar;
    EXPECT_EQ(bar.objectName(), QStringLiteral("statusBarBlock"));
    EXPECT_EQ(bar.zoomText(), QStringLiteral("Zoom: 100%"));
    EXPECT_TRUE(bar.resolutionText().isEmpty());
    struct BarCase
    {
        int mode;
        QSize original;
        QSize output;
        QString expected;
    };
    const BarCase cases[] = {
        {0, QSize(800, 600), QSize(400, 300), QStringLiteral("Original: 800 x 600")},
        {1, QSize(800, 600), QSize(400, 300), QStringLiteral("Output: 400 x 300")},
        {1, QSize(800, 600), QSize(), QStringLiteral("Original: 800 x 600")},
        {1, QSize(), QSize(), QString()},
    };
    for (const BarCase& c : cases) {
        bar.setPreviewMode(c.mode);
        bar.setOriginalSize(c.original);
        bar.setOutputSize(c.output);
        EXPECT_EQ(bar.resolutionText(), c.expected) << c.mode;
    }
    bar.setZoomPercent(250);
    EXPECT_EQ(bar.zoomText(), QStringLiteral("Zoom: 250%"));
}

} // namespace
