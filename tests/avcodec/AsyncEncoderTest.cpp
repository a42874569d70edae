// The encoder on its own threads: it refuses pictures instead of queueing without bound, numbers
// the accepted ones consecutively, and a close encodes everything accepted before the file ends.
#include "platform/media/avcodec/JuxAsyncEncoder.h"
#include "platform/media/avcodec/h264Decoder.h"

#include "AvTestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using avtest::patternFrame;

namespace {

JuxAsyncEncoder::Params params(const QString& path, QSize size, int queueLimit)
{
    JuxAsyncEncoder::Params p;
    p.frameSize = size;
    p.outputPath = path;
    p.frameRate = 30;
    p.quality = 80;
    p.queueLimit = queueLimit;
    p.keyframeInterval = 10;
    p.framesPerFragment = 10;
    p.workerCount = 2;
    return p;
}

} // namespace

TEST(AsyncEncoderBackPressure, RefusesWhileFullAndNumbersAcceptedPicturesConsecutively)
{
    QTemporaryDir dir;
    const QSize size(1920, 1080);
    const QString path = dir.filePath("busy.mp4");
    const struct Case {
        int queueLimit;
    } cases[] = {{1}, {3}, {6}};
    for (const Case& c : cases) {
        JuxAsyncEncoder encoder(params(path, size, c.queueLimit));
        ASSERT_TRUE(encoder.isValid());
        EXPECT_FALSE(encoder.isBusy());
        const QImage frame = patternFrame(3, size);
        // Offered far faster than full-HD pictures can be encoded: most must be refused.
        int accepted = 0;
        int refused = 0;
        for (int attempt = 0; attempt < 40; ++attempt) {
            const quint64 index = encoder.addFrame(accepted, frame);
            if (index == JuxAsyncEncoder::Refused) {
                ++refused;
                continue;
            }
            EXPECT_EQ(index, quint64(accepted)) << "limit " << c.queueLimit;
            ++accepted;
        }
        EXPECT_GE(accepted, c.queueLimit);
        EXPECT_GT(refused, 0) << "never busy with limit " << c.queueLimit;
        ASSERT_TRUE(encoder.waitForClosed());
        EXPECT_TRUE(encoder.isClosed());
        EXPECT_EQ(avtest::probe(path).videoFrames, accepted) << "limit " << c.queueLimit;
    }
}

TEST(AsyncEncoderClose, EncodesEverythingAcceptedAndThenRefuses)
{
    QTemporaryDir dir;
    const QSize size(320, 240);
    enum class Ending { WaitForClosed, RequestThenPoll, Destructor };
    const struct Case {
        const char* name;
        Ending ending;
    } cases[] = {
        {"waitForClosed", Ending::WaitForClosed},
        {"requestClose then poll", Ending::RequestThenPoll},
        {"destructor", Ending::Destructor},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name).replace(' ', '_') + ".mp4");
        int accepted = 0;
        {
            JuxAsyncEncoder encoder(params(path, size, 8));
            ASSERT_TRUE(encoder.isValid()) << c.name;
            EXPECT_FALSE(encoder.isUsingHardwareAcceleration() && !QFile::exists("/dev/dri")) << c.name;
            QElapsedTimer clock;
            clock.start();
            while (accepted < 25 && clock.elapsed() < 20000) {
                if (encoder.addFrame(accepted, patternFrame(accepted, size)) != JuxAsyncEncoder::Refused) {
                    ++accepted;
                }
            }
            ASSERT_EQ(accepted, 25) << c.name;
            if (c.ending == Ending::Destructor) {
                continue;
            }
            if (c.ending == Ending::RequestThenPoll) {
                encoder.requestClose();
                EXPECT_TRUE(encoder.isBusy()) << c.name;
                EXPECT_EQ(encoder.addFrame(accepted, patternFrame(0, size)), JuxAsyncEncoder::Refused) << c.name;
                clock.restart();
                while (!encoder.isClosed() && clock.elapsed() < 20000) {
                    QThread::msleep(5);
                }
                EXPECT_TRUE(encoder.isClosed()) << c.name;
            }
            EXPECT_TRUE(encoder.waitForClosed()) << c.name;
            EXPECT_TRUE(encoder.isClosed()) << c.name;
            EXPECT_TRUE(encoder.isAllWorkersIdle()) << c.name;
            EXPECT_EQ(encoder.addFrame(accepted, patternFrame(0, size)), JuxAsyncEncoder::Refused) << c.name;
        }
        const avtest::VideoProbe probe = avtest::probe(path);
        EXPECT_EQ(probe.videoFrames, accepted) << c.name;
        EXPECT_EQ(probe.errors, QString()) << c.name;
        // In the order they were given.
        h264Decoder decoder(path, H264DecodeParams{});
        ASSERT_EQ(decoder.getFrameCount(), accepted) << c.name;
        for (int i : {0, 12, 24}) {
            EXPECT_LE(avtest::meanDifference(decoder.decodeFrame(i), patternFrame(i, size)), 8.0) << c.name << " " << i;
        }
    }
}

TEST(AsyncEncoderClose, AnEncoderThatCannotOpenRefusesEverythingAndDoesNotBlock)
{
    QTemporaryDir dir;
    JuxAsyncEncoder encoder(params(dir.filePath("no/such/folder.mp4"), QSize(64, 64), 4));
    EXPECT_FALSE(encoder.isValid());
    EXPECT_TRUE(encoder.isBusy());
    EXPECT_EQ(encoder.addFrame(0, patternFrame(0, QSize(64, 64))), JuxAsyncEncoder::Refused);
    EXPECT_TRUE(encoder.isClosed());
    EXPECT_FALSE(encoder.waitForClosed());
}
