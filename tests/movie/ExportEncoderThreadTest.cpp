// Encoding export frames on a thread of their own: every frame in order, failures and aborts.
#include "movie/export/JuxAsyncH264ExportEncoder.h"
#include "platform/media/avcodec/h264Decoder.h"
#include "support/ChildProcess.h"
#include "support/LogCapture.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

const QSize kSize(160, 120);

// 100 colours at least 60 apart in some channel.
QColor colourOf(int k)
{
    return QColor((k % 5) * 60, ((k / 5) % 5) * 60, (k / 25) * 60);
}

QImage frameOf(int k)
{
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(colourOf(k));
    return image;
}

ExportEncoderSettings settingsFor(const QString& path, int queueLimit = 3)
{
    ExportEncoderSettings s;
    s.frameSize = kSize;
    s.outputPath = path;
    s.fps = 25;
    s.quality = 90;
    s.queueLimit = queueLimit;
    return s;
}

// Queues `frame` as the export does: retrying while the queue is full.
bool enqueueRetrying(JuxAsyncH264ExportEncoder& encoder, quint64 index, const QImage& frame)
{
    QDeadlineTimer deadline(20000);
    while (!encoder.enqueueFrame(index, frame)) {
        if (encoder.hasFailed() || encoder.isFinished() || deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

int probedFrameCount(const QString& path)
{
    const auto r = velmo::test::runChild(
        QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"), QStringLiteral("-select_streams"),
         QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("stream=nb_read_frames"),
         QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    bool ok = false;
    const int n = r.out.trimmed().toInt(&ok);
    return ok ? n : -1;
}

int nearestColour(const QImage& image)
{
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    int best = -1;
    int bestDistance = INT_MAX;
    for (int k = 0; k < 100; ++k) {
        const QColor e = colourOf(k);
        const int d = std::abs(c.red() - e.red()) + std::abs(c.green() - e.green()) + std::abs(c.blue() - e.blue());
        if (d < bestDistance) {
            bestDistance = d;
            best = k;
        }
    }
    return best;
}

TEST(ExportEncoderThread, EveryQueuedFrameIsEncodedInOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.mp4"));
    for (const int queueLimit : {0, 3}) {
        {
            JuxAsyncH264ExportEncoder encoder(settingsFor(path, queueLimit));
            ASSERT_TRUE(encoder.isUsable());
            for (int k = 0; k < 100; ++k)
                ASSERT_TRUE(enqueueRetrying(encoder, quint64(k), frameOf(k))) << k;
            EXPECT_TRUE(encoder.finish());
            EXPECT_FALSE(encoder.enqueueFrame(100, frameOf(0)));
        }
        EXPECT_EQ(probedFrameCount(path), 100) << queueLimit;
        h264Decoder decoder(path, h264Decoder::PreferH264DecodeParams(false));
        ASSERT_TRUE(decoder.isValid());
        for (int k = 0; k < 100; ++k)
            EXPECT_EQ(nearestColour(decoder.decodeFrame(k)), k) << "queue limit " << queueLimit;
    }
}

TEST(ExportEncoderThread, RefusedFrameEndsTheEncodingButClosesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("failed.mp4"));
    velmo::test::LogCapture log;
    JuxAsyncH264ExportEncoder encoder(settingsFor(path));
    ASSERT_TRUE(encoder.isUsable());
    for (int k = 0; k < 5; ++k)
        ASSERT_TRUE(enqueueRetrying(encoder, quint64(k), frameOf(k)));
    // The codec refuses an index that does not rise.
    ASSERT_TRUE(enqueueRetrying(encoder, 3, frameOf(5)));
    QDeadlineTimer deadline(20000);
    while (!encoder.hasFailed() && !deadline.hasExpired())
        QThread::msleep(1);
    EXPECT_TRUE(encoder.hasFailed());
    EXPECT_FALSE(encoder.isUsable());
    EXPECT_FALSE(encoder.enqueueFrame(6, frameOf(6)));
    EXPECT_FALSE(encoder.finish());
    EXPECT_TRUE(log.contains(QStringLiteral("[JuxAsyncH264ExportEncoder::run] Failed to encode frame 3")));
    EXPECT_EQ(probedFrameCount(path), 5);
}

TEST(ExportEncoderThread, AbortKeepsTheFramesEncodedSoFar)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("aborted.mp4"));
    {
        JuxAsyncH264ExportEncoder encoder(settingsFor(path, 1));
        for (int k = 0; k < 10; ++k)
            ASSERT_TRUE(enqueueRetrying(encoder, quint64(k), frameOf(k)));
        encoder.abort();
        EXPECT_TRUE(encoder.isFinished());
        EXPECT_FALSE(encoder.enqueueFrame(10, frameOf(10)));
        EXPECT_FALSE(encoder.finish());
    }
    const int frames = probedFrameCount(path);
    EXPECT_GE(frames, 9); // the one frame still queued may be dropped
    EXPECT_LE(frames, 10);
}

TEST(ExportEncoderThread, EncoderThatCannotStartIsNotUsable)
{
    QTemporaryDir dir;
    velmo::test::LogCapture log;
    struct Case { const char* what; ExportEncoderSettings settings; };
    const Case cases[] = {
        {"missing folder", settingsFor(dir.filePath(QStringLiteral("no/such/folder/x.mp4")))},
        {"empty frame size", [&] { auto s = settingsFor(dir.filePath(QStringLiteral("e.mp4"))); s.frameSize = QSize(); return s; }()},
    };
    for (const Case& c : cases) {
        JuxAsyncH264ExportEncoder encoder(c.settings);
        EXPECT_FALSE(encoder.isUsable()) << c.what;
        EXPECT_FALSE(encoder.enqueueFrame(0, frameOf(0))) << c.what;
        EXPECT_FALSE(encoder.finish()) << c.what;
    }
    EXPECT_EQ(log.count(QStringLiteral("[JuxAsyncH264ExportEncoder::run] Failed to initialize H264 encoder")), 2);
}

} // namespace
