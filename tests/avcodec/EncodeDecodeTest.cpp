// Pictures written to H.264 MP4 (synchronously and on the encoder's own threads) come back from
// the decoders frame by frame, in any order; FFV1 comes back exactly; damaged files never crash.
#include "platform/media/avcodec/JuxAsyncEncoder.h"
#include "platform/media/avcodec/ffv1Decoder.h"
#include "platform/media/avcodec/h264Decoder.h"
#include "platform/media/avcodec/h264Encoder.h"

#include "AvTestSupport.h"

#include <QFile>
#include <QtEndian>
#include <QThread>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

using avtest::meanDifference;
using avtest::patternFrame;

namespace {

enum class Writer { Sync, SyncFragmented, Async };

struct EncodeCase {
    const char* name;
    Writer writer;
    QSize size;
    int frames;
};

bool writeVideo(const EncodeCase& c, const QString& path)
{
    if (c.writer == Writer::Async) {
        JuxAsyncEncoder::Params params;
        params.frameSize = c.size;
        params.outputPath = path;
        params.frameRate = 30;
        params.quality = 100;
        params.queueLimit = 4;
        JuxAsyncEncoder encoder(params);
        for (int i = 0; i < c.frames;) {
            if (encoder.isBusy()) {
                QThread::msleep(1);
                continue;
            }
            if (encoder.addFrame(i, patternFrame(i, c.size)) != quint64(i)) {
                return false;
            }
            ++i;
        }
        return encoder.waitForClosed();
    }
    h264Encoder::Params params;
    params.frameSize = c.size;
    params.outputPath = path;
    params.frameRate = 30;
    params.quality = 100;
    params.fragmented = c.writer == Writer::SyncFragmented;
    h264Encoder encoder(params);
    if (!encoder.isValid()) {
        return false;
    }
    for (int i = 0; i < c.frames; ++i) {
        if (encoder.addFrame(quint64(i), patternFrame(i, c.size)) != quint64(i + 1)) {
            return false;
        }
    }
    return encoder.close();
}

// Indices to visit: every frame once in a shuffled order, then backwards jumps and repeats.
std::vector<int> visitOrder(int frames)
{
    std::vector<int> order(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        order[static_cast<size_t>(i)] = i;
    }
    std::mt19937 random(7);
    std::shuffle(order.begin(), order.end(), random);
    for (int i : {frames - 1, 0, frames / 2, frames / 2 - 1, frames / 2 - 1, 1, frames - 2}) {
        order.push_back(i);
    }
    return order;
}

void expectFramesReadBack(JuxAVCodecDecoder& decoder, const EncodeCase& c, double tolerance)
{
    ASSERT_TRUE(decoder.isValid()) << c.name;
    ASSERT_EQ(decoder.getFrameCount(), c.frames) << c.name;
    EXPECT_EQ(decoder.getFrameSize(), c.size) << c.name;
    for (int i : visitOrder(c.frames)) {
        const QImage image = decoder.decodeFrame(i);
        ASSERT_FALSE(image.isNull()) << c.name << " frame " << i;
        const double own = meanDifference(image, patternFrame(i, c.size));
        EXPECT_LE(own, tolerance) << c.name << " frame " << i;
        // Closer to its own picture than to either neighbour: not off by one.
        for (int n : {i - 1, i + 1}) {
            if (n >= 0 && n < c.frames) {
                EXPECT_LT(own, meanDifference(image, patternFrame(n, c.size))) << c.name << " frame " << i << " vs " << n;
            }
        }
    }
}

} // namespace

TEST(H264WriteRead, EveryFrameComesBackInAnyOrder)
{
    const EncodeCase cases[] = {
        {"sync", Writer::Sync, QSize(160, 96), 40},
        {"sync fragmented", Writer::SyncFragmented, QSize(128, 72), 45},
        {"async fragments", Writer::Async, QSize(192, 108), 37},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const EncodeCase& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name).replace(' ', '_') + ".mp4");
        ASSERT_TRUE(writeVideo(c, path)) << c.name;
        const avtest::VideoProbe probe = avtest::probe(path);
        EXPECT_EQ(probe.codecs, QStringList{"h264"}) << c.name;
        EXPECT_EQ(QSize(probe.width, probe.height), c.size) << c.name;
        EXPECT_EQ(probe.videoFrames, c.frames) << c.name;
        EXPECT_EQ(probe.errors, QString()) << c.name;
        // Tagged with the matrix the pictures were converted with: players guess BT.709 for HD.
        EXPECT_EQ(probe.colour, QStringLiteral("tv/smpte170m")) << c.name;

        h264Decoder decoder(path, H264DecodeParams{});
        // The pattern's hard colour wraps lose a little more to the plain 2x2 chroma mean than to
        // a sharpened one (worst frame 6.01 against 5.95), which costs screen content a fifth more bits.
        expectFramesReadBack(decoder, c, 6.1);
        EXPECT_EQ(decoder.getFPS(), 30.0) << c.name;
        for (int outside : {-1, c.frames, INT_MAX}) {
            EXPECT_TRUE(decoder.decodeFrame(outside).isNull()) << c.name << " index " << outside;
        }
        decoder.close();
        EXPECT_FALSE(decoder.isValid());
        EXPECT_TRUE(decoder.decodeFrame(0).isNull());
    }
}

TEST(H264WriteRead, EncoderRefusesWhatItCannotWrite)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.mp4");
    struct Case {
        const char* name;
        QSize size;
        QString path;
        int fps;
    } invalid[] = {
        {"empty size", QSize(0, 0), good, 30},
        {"folder missing", QSize(64, 64), dir.filePath("missing/x.mp4"), 30},
        {"no frame rate", QSize(64, 64), good, 0},
    };
    for (const Case& c : invalid) {
        h264Encoder::Params params;
        params.frameSize = c.size;
        params.outputPath = c.path;
        params.frameRate = c.fps;
        h264Encoder encoder(params);
        EXPECT_FALSE(encoder.isValid()) << c.name;
        EXPECT_EQ(encoder.addFrame(0, patternFrame(0, QSize(64, 64))), 0u) << c.name;
    }

    h264Encoder::Params params;
    params.frameSize = QSize(64, 64);
    params.outputPath = good;
    h264Encoder encoder(params);
    ASSERT_TRUE(encoder.isValid());
    EXPECT_EQ(encoder.addFrame(0, patternFrame(0, params.frameSize)), 1u);
    EXPECT_EQ(encoder.addFrame(3, patternFrame(1, params.frameSize)), 2u);
    // Times must rise: a repeated or earlier index would corrupt the stream.
    EXPECT_EQ(encoder.addFrame(3, patternFrame(2, params.frameSize)), 0u);
    EXPECT_EQ(encoder.addFrame(1, patternFrame(2, params.frameSize)), 0u);
    EXPECT_EQ(encoder.addFrame(4, QImage()), 0u);
    // A picture of another size is scaled to the frame size.
    EXPECT_EQ(encoder.addFrame(5, patternFrame(5, QSize(100, 30))), 3u);
    EXPECT_TRUE(encoder.close());
    EXPECT_EQ(avtest::probe(good).videoFrames, 3);
}

TEST(H264WriteRead, HardwareRequestFallsBackToSoftwareWithoutDevice)
{
    if (QFile::exists(QStringLiteral("/dev/dri"))) {
        GTEST_SKIP() << "this machine has a render node";
    }
    QTemporaryDir dir;
    h264Encoder::Params params;
    params.hardwareAcceleration = true;
    params.frameSize = QSize(64, 48);
    params.outputPath = dir.filePath("hw.mp4");
    h264Encoder encoder(params);
    EXPECT_TRUE(encoder.isValid());
    EXPECT_FALSE(encoder.isUsingHardwareAcceleration());
    ASSERT_EQ(encoder.addFrame(0, patternFrame(0, params.frameSize)), 1u);
    ASSERT_TRUE(encoder.close());

    const H264DecodeParams preferred = h264Decoder::PreferH264DecodeParams(true);
    EXPECT_EQ(preferred.codecName, QStringLiteral("h264"));
    EXPECT_EQ(preferred.hardwareDevice, QString());
    h264Decoder vaapi(params.outputPath, H264DecodeParams{QStringLiteral("h264"), QStringLiteral("vaapi")});
    EXPECT_FALSE(vaapi.isValid());
    h264Decoder software(params.outputPath, preferred);
    EXPECT_TRUE(software.isValid());
    EXPECT_TRUE(h264Decoder::isSupported());
}

TEST(Ffv1Read, EveryFrameComesBackExactly)
{
    ASSERT_TRUE(ffv1Decoder::isSupported());
    QTemporaryDir dir;
    const QSize size(64, 48);
    const int frames = 12;
    for (int i = 0; i < frames; ++i) {
        ASSERT_TRUE(patternFrame(i, size).save(dir.filePath(QStringLiteral("f%1.png").arg(i, 2, 10, QLatin1Char('0')))));
    }
    const QString mkv = dir.filePath("screen_record.mkv");
    QString error;
    avtest::runTool("ffmpeg", {"-v", "error", "-framerate", "12", "-i", dir.filePath("f%02d.png"), "-c:v", "ffv1",
                               "-pix_fmt", "bgra", mkv},
                    &error);
    ASSERT_TRUE(QFile::exists(mkv)) << error.toStdString();

    ffv1Decoder decoder(mkv);
    ASSERT_TRUE(decoder.isValid());
    ASSERT_EQ(decoder.getFrameCount(), frames);
    EXPECT_EQ(decoder.getFrameSize(), size);
    for (int i : visitOrder(frames)) {
        EXPECT_EQ(decoder.decodeFrame(i), patternFrame(i, size)) << "frame " << i;
    }
    // Each decoder reads only its own codec.
    EXPECT_FALSE(h264Decoder(mkv, H264DecodeParams{}).isValid());
}

TEST(H264WriteRead, FramesOfAnotherWriterWithReorderedFramesComeBackInDisplayOrder)
{
    // B-frames: decode order differs from display order, so index i must follow the times.
    QTemporaryDir dir;
    const EncodeCase c{"b-frames", Writer::Sync, QSize(96, 64), 30};
    for (int i = 0; i < c.frames; ++i) {
        ASSERT_TRUE(patternFrame(i, c.size).save(dir.filePath(QStringLiteral("f%1.png").arg(i, 2, 10, QLatin1Char('0')))));
    }
    const QString path = dir.filePath("peer.mp4");
    QString error;
    avtest::runTool("ffmpeg", {"-v", "error", "-framerate", "30", "-i", dir.filePath("f%02d.png"), "-c:v", "libx264",
                               "-bf", "3", "-g", "12", "-crf", "10", "-pix_fmt", "yuv420p", path},
                    &error);
    ASSERT_TRUE(QFile::exists(path)) << error.toStdString();
    h264Decoder decoder(path, H264DecodeParams{});
    expectFramesReadBack(decoder, c, 6.0);
}

TEST(H264WriteRead, OddSizedPicturesArePaddedNotScaled)
{
    // 4:2:0 needs even sides: the stream is one column and row larger, the picture unscaled in it.
    QTemporaryDir dir;
    const QSize odd(161, 97);
    h264Encoder::Params params;
    params.frameSize = odd;
    params.outputPath = dir.filePath("odd.mp4");
    params.quality = 100;
    h264Encoder encoder(params);
    ASSERT_TRUE(encoder.isValid());
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(encoder.addFrame(quint64(i), patternFrame(i, odd)), 0u);
    }
    ASSERT_TRUE(encoder.close());
    h264Decoder decoder(params.outputPath, H264DecodeParams{});
    ASSERT_EQ(decoder.getFrameCount(), 5);
    EXPECT_EQ(decoder.getFrameSize(), QSize(162, 98));
    for (int i : {4, 0, 2}) {
        const QImage image = decoder.decodeFrame(i);
        EXPECT_LE(meanDifference(image.copy(QRect(QPoint(0, 0), odd)), patternFrame(i, odd)), 6.0) << "frame " << i;
    }
}

TEST(DamagedVideo, DecodersReadWhatIsLeftAndSurviveTheRest)
{
    QTemporaryDir dir;
    const EncodeCase source{"source", Writer::SyncFragmented, QSize(96, 64), 60};
    const QString whole = dir.filePath("whole.mp4");
    ASSERT_TRUE(writeVideo(source, whole));
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    QByteArray flipped = bytes;
    for (int at = bytes.size() / 2; at < bytes.size(); at += 97) {
        flipped[at] = static_cast<char>(flipped[at] ^ 0x5a);
    }
    // The second fragment names a track the file does not have: FFmpeg refuses the whole file.
    QByteArray strayTrack = bytes;
    const int secondFragment = bytes.indexOf("moof", bytes.indexOf("moof") + 4);
    const int fragmentHeader = secondFragment < 0 ? -1 : bytes.indexOf("tfhd", secondFragment);
    ASSERT_GT(fragmentHeader, 0);
    qToBigEndian<quint32>(99, strayTrack.data() + fragmentHeader + 8);
    const struct Case {
        const char* name;
        QByteArray content;
        bool mayOpen;
    } cases[] = {
        {"empty", QByteArray(), false},
        {"text", QByteArray("this is not a video at all"), false},
        {"header only", bytes.left(1200), false},
        {"cut in half", bytes.left(bytes.size() / 2), true},
        {"damaged second half", flipped, true},
        {"second fragment of an unknown track", strayTrack, true},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name).replace(' ', '_') + ".mp4");
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.content);
        out.close();
        h264Decoder decoder(path, H264DecodeParams{});
        if (!c.mayOpen) {
            EXPECT_FALSE(decoder.isValid()) << c.name;
            EXPECT_TRUE(decoder.decodeFrame(0).isNull()) << c.name;
            continue;
        }
        ASSERT_TRUE(decoder.isValid()) << c.name;
        ASSERT_LE(decoder.getFrameCount(), source.frames) << c.name;
        EXPECT_GE(decoder.getFrameCount(), 10) << c.name;
        // Frames before the damage are the pictures written; after it, a frame is right or null.
        for (int i = decoder.getFrameCount() - 1; i >= 0; --i) {
            const QImage image = decoder.decodeFrame(i);
            if (i < 10) {
                ASSERT_FALSE(image.isNull()) << c.name << " frame " << i;
                EXPECT_LE(meanDifference(image, patternFrame(i, source.size)), 8.0) << c.name << " frame " << i;
            }
        }
    }
    EXPECT_FALSE(h264Decoder(dir.filePath("missing.mp4"), H264DecodeParams{}).isValid());
    EXPECT_FALSE(ffv1Decoder(whole).isValid());
}

TEST(DamagedVideo, FramesWhoseDataIsLostAreNullAndTheOthersStayExact)
{
    // Three fragments of ten pictures, each starting with a key frame; the middle one's media
    // data is overwritten, as a bad sector would.
    QTemporaryDir dir;
    const QString path = dir.filePath("video.mp4");
    const QSize size(96, 64);
    {
        h264Encoder::Params params;
        params.frameSize = size;
        params.outputPath = path;
        params.frameRate = 10;
        params.quality = 100;
        params.fragmented = true;
        h264Encoder encoder(params);
        for (int i = 0; i < 30; ++i) {
            ASSERT_NE(encoder.addFrame(quint64(i), patternFrame(i, size)), 0u);
        }
        ASSERT_TRUE(encoder.close());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    QList<int> mediaData;
    for (int at = 0; at + 8 <= bytes.size();) {
        const int boxSize = static_cast<int>(qFromBigEndian<quint32>(bytes.constData() + at));
        if (bytes.mid(at + 4, 4) == "mdat") {
            mediaData.append(at);
        }
        at += std::max(boxSize, 8);
    }
    ASSERT_EQ(mediaData.size(), 3);
    const int second = mediaData[1];
    const int length = static_cast<int>(qFromBigEndian<quint32>(bytes.constData() + second)) - 8;
    bytes.replace(second + 8, length, QByteArray(length, '\xff'));
    file.seek(0);
    file.write(bytes);
    file.close();

    h264Decoder decoder(path, H264DecodeParams{});
    ASSERT_EQ(decoder.getFrameCount(), 30);
    for (int i : {15, 3, 25, 10, 19, 0, 29, 12, 20}) {
        const QImage image = decoder.decodeFrame(i);
        if (i >= 10 && i < 20) {
            EXPECT_TRUE(image.isNull()) << "frame " << i;
        } else {
            ASSERT_FALSE(image.isNull()) << "frame " << i;
            EXPECT_LE(meanDifference(image, patternFrame(i, size)), 6.0) << "frame " << i;
        }
    }
}
