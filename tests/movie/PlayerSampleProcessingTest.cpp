// The player's sample path: gain and limiter, muting, speed change by overlap-add; and the
// lookup of a track's WAV file.
#include "PlaybackAudioSupport.h"

#include "movie/playback/AudioChunkProcessor.h"
#include "movie/playback/JuxAmplifiedAudioPlayer.h"

#include <QAudioFormat>
#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace playback_audio;

namespace {

QAudioFormat formatOf(int channels, QAudioFormat::SampleType type, int bits)
{
    QAudioFormat f;
    f.setSampleRate(48000);
    f.setChannelCount(channels);
    f.setSampleSize(bits);
    f.setSampleType(type);
    f.setByteOrder(QAudioFormat::LittleEndian);
    f.setCodec(QStringLiteral("audio/pcm"));
    return f;
}

QByteArray fullScale16(int frames)
{
    QByteArray out(frames * 2, '\0');
    for (int i = 0; i < frames; ++i)
        qToLittleEndian<qint16>(i % 2 ? qint16(-32768) : qint16(32767), out.data() + 2 * i);
    return out;
}

TEST(PlayerSamples, LoudGainIsLimitedBelowFullScaleWithoutWrapping)
{
    const QByteArray chunk = fullScale16(4096);
    for (const double gain : {1.5, 2.0, 5.0}) {
        double current = gain; // already ramped
        const QByteArray out = AudioChunkProcessor::process(chunk, formatOf(1, QAudioFormat::SignedInt, 16), &current,
                                                            gain, false, 1.0);
        ASSERT_EQ(out.size(), chunk.size());
        for (int i = 0; i < 4096; ++i) {
            const qint16 in = qFromLittleEndian<qint16>(chunk.constData() + 2 * i);
            const qint16 v = qFromLittleEndian<qint16>(out.constData() + 2 * i);
            EXPECT_LT(std::abs(int(v)), 32767) << gain;
            EXPECT_GT(std::abs(int(v)), 30000) << gain;
            EXPECT_EQ(v > 0, in > 0) << "wrapped at " << i;
        }
    }
    QVector<float> floats(512);
    for (int i = 0; i < floats.size(); ++i)
        floats[i] = i % 2 ? -1.0f : 1.0f;
    const QByteArray floatChunk(reinterpret_cast<const char*>(floats.constData()), floats.size() * 4);
    double current = 2.0;
    const QByteArray out = AudioChunkProcessor::process(floatChunk, formatOf(2, QAudioFormat::Float, 32), &current, 2.0,
                                                        false, 1.0);
    for (int i = 0; i < floats.size(); ++i)
        EXPECT_LT(std::abs(qFromLittleEndian<float>(out.constData() + 4 * i)), 1.0f);
}

TEST(PlayerSamples, GainRampsTowardsTheTarget)
{
    const QByteArray chunk = encode(sine(2048, 1, 0.1), 16);
    double current = 1.0;
    AudioChunkProcessor::process(chunk, formatOf(1, QAudioFormat::SignedInt, 16), &current, 3.0, false, 1.0);
    EXPECT_NEAR(current, 1.0 + 2.0 * 0.95, 1e-12);
    AudioChunkProcessor::process(chunk, formatOf(1, QAudioFormat::SignedInt, 16), &current, 3.0, false, 1.0);
    EXPECT_NEAR(current, 3.0 - 2.0 * 0.05 * 0.05, 1e-12);
}

TEST(PlayerSamples, UnityMutedAndUnknownFormats)
{
    const QByteArray chunk = encode(sine(2048, 2, 0.4), 16);
    const QByteArray eightBit = encode(sine(2048, 2, 0.4), 8);
    struct Case { const char* what; QByteArray in; QAudioFormat format; double gain; bool muted; double speed; QByteArray expected; };
    const Case cases[] = {
        {"unity", chunk, formatOf(2, QAudioFormat::SignedInt, 16), 1.0, false, 1.0, chunk},
        {"muted", chunk, formatOf(2, QAudioFormat::SignedInt, 16), 2.0, true, 2.0, QByteArray(chunk.size(), '\0')},
        {"zero gain", chunk, formatOf(2, QAudioFormat::SignedInt, 16), 0.0, false, 1.0, QByteArray(chunk.size(), '\0')},
        {"8-bit passes unchanged", eightBit, formatOf(2, QAudioFormat::UnSignedInt, 8), 2.0, false, 2.0, eightBit},
        {"invalid format", chunk, QAudioFormat(), 2.0, false, 2.0, chunk},
    };
    for (const Case& c : cases) {
        double current = c.gain;
        EXPECT_EQ(AudioChunkProcessor::process(c.in, c.format, &current, c.gain, c.muted, c.speed), c.expected) << c.what;
    }
}

TEST(PlayerSamples, SpeedChangesTheChunkLength)
{
    struct Case { int frames; int channels; double speed; int expectedFrames; bool silent; };
    const Case cases[] = {
        {12800, 1, 2.0, 6400, false}, {12800, 2, 0.5, 25600, false}, {4800, 2, 3.0, 1600, false},
        {1000, 1, 2.0, 500, true}, // shorter than one window
        {1, 1, 0.1, 10, true},
    };
    for (const Case& c : cases) {
        const QByteArray in = encode(sine(c.frames, c.channels, 0.5, 750), 16);
        const QByteArray out = AudioChunkProcessor::stretchInt16(in, c.channels, c.speed);
        EXPECT_EQ(out.size(), c.expectedFrames * c.channels * 2) << c.frames << " at " << c.speed;
        EXPECT_EQ(out == QByteArray(out.size(), '\0'), c.silent) << c.frames << " at " << c.speed;
        const QByteArray floatIn = encode(sine(c.frames, c.channels, 0.5, 750), 32, 3);
        EXPECT_EQ(AudioChunkProcessor::stretchFloat(floatIn, c.channels, c.speed).size(), c.expectedFrames * c.channels * 4);
    }
}

// The player's stretch divides by the window sum: inside the chunk the level stays.
TEST(PlayerSamples, StretchKeepsTheLevelOfASteadyTone)
{
    for (const double speed : {0.5, 1.5, 2.0}) {
        const QByteArray out = AudioChunkProcessor::stretchInt16(encode(sine(48000, 1, 0.6, 750), 16), 1, speed);
        const qsizetype n = out.size() / 2;
        EXPECT_NEAR(rms16(out, 1024, n - 2048), 0.6 / std::sqrt(2.0), 0.03) << speed;
    }
}

TEST(PlayerSamples, SoftClipBendsAboveTheThreshold)
{
    struct Case { float x; float low; float high; };
    const Case cases[] = {{0.5f, 0.5f, 0.5f}, {-0.95f, -0.95f, -0.95f}, {0.97f, 0.95f, 0.97f}, {3.0f, 0.98f, 0.99f},
                          {-3.0f, -0.99f, -0.98f}};
    for (const Case& c : cases) {
        const float y = AudioChunkProcessor::softClip(c.x, 0.95f);
        EXPECT_GE(y, c.low) << c.x;
        EXPECT_LE(y, c.high) << c.x;
    }
}

class TrackWavFile : public testing::Test
{
protected:
    void make(const QString& name, int ageSeconds)
    {
        const QString path = dir.filePath(name);
        ASSERT_TRUE(writeBytes(path, "x"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    }
    QTemporaryDir dir;
};

TEST_F(TrackWavFile, NewestRecoveredCopyThenNewestOriginal)
{
    struct Case { const char* what; QList<QPair<QString, int>> files; QString prefix; QString expected; };
    const Case cases[] = {
        {"none", {}, QStringLiteral("microphone"), QString()},
        {"other track only", {{QStringLiteral("system_audio_1.wav"), 5}}, QStringLiteral("microphone"), QString()},
        {"newest original",
         {{QStringLiteral("microphone_1.wav"), 50}, {QStringLiteral("microphone_2.wav"), 10}, {QStringLiteral("microphone_3.wav"), 30}},
         QStringLiteral("microphone"), QStringLiteral("microphone_2.wav")},
        {"recovered wins even when older",
         {{QStringLiteral("system_audio.wav"), 5}, {QStringLiteral("system_audio_recovered.wav"), 100}},
         QStringLiteral("system_audio"), QStringLiteral("system_audio_recovered.wav")},
        {"newest recovered",
         {{QStringLiteral("microphone_a_recovered.wav"), 40}, {QStringLiteral("microphone_b_recovered.wav"), 20}},
         QStringLiteral("microphone"), QStringLiteral("microphone_b_recovered.wav")},
        {"not a wav", {{QStringLiteral("microphone.wav.part"), 1}, {QStringLiteral("microphone.txt"), 1}},
         QStringLiteral("microphone"), QString()},
    };
    for (const Case& c : cases) {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        for (const auto& f : c.files)
            make(f.first, f.second);
        const QString expected = c.expected.isEmpty() ? QString() : QFileInfo(dir.filePath(c.expected)).absoluteFilePath();
        EXPECT_EQ(findTrackWavFile(dir.path(), c.prefix), expected) << c.what;
        EXPECT_EQ(findVoiceFile(dir.path(), c.prefix), expected) << c.what;
    }
}

} // namespace
