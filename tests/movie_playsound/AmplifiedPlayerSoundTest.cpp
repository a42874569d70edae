// The amplified audio player against a real sound server: what reaches the null sink's monitor,
// playback speed, the end of the data, and the refusal of bad WAV headers.
#include "../movie/PlaybackAudioSupport.h"
#include "SoundCapture.h"

#include "movie/playback/JuxAmplifiedAudioPlayer.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace playback_audio;

namespace {

constexpr quint32 kRate = 44100; // the null sink's own rate: nothing is resampled

using playsound::soundServer;

class AmplifiedPlayer : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(soundServer().isRunning()) << qPrintable(soundServer().error()); }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writeBytes(path, bytes));
        return path;
    }
    // Plays `path` to its end, recording the sink's monitor meanwhile; the raw 16-bit stereo
    // samples heard and the time from play() to the end.
    QByteArray playAndRecord(JuxAmplifiedAudioPlayer& player, qint64* elapsedMs)
    {
        playsound::SinkRecording sink;
        EXPECT_TRUE(sink.started());
        QSignalSpy state(&player, &JuxAmplifiedAudioPlayer::stateChanged);
        QElapsedTimer clock;
        clock.start();
        player.play();
        EXPECT_TRUE(player.isPlaying());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !player.isPlaying(); }, playsound::kSoundDeadlineMs));
        *elapsedMs = clock.elapsed();
        sink.finish(300);
        return sink.raw();
    }

    QTemporaryDir dir;
};

// Seconds from the first to the last sample of 16-bit stereo that is not silence.
double heardSeconds(const QByteArray& heard)
{
    const int n = heard.size() / 2;
    int first = -1;
    int last = -1;
    for (int i = 0; i < n; ++i) {
        if (std::abs(qFromLittleEndian<qint16>(heard.constData() + 2 * i)) > 1000) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    return first < 0 ? 0.0 : (last - first) / 2.0 / kRate;
}

// A full-scale tone at gain 2 is limited: nothing at full scale, no sample wrapped around.
TEST_F(AmplifiedPlayer, LoudToneAtGainTwoReachesTheSinkLimited)
{
    const QString path = write(QStringLiteral("loud.wav"), wavBytes(sine(int(kRate), 2, 1.0, 440, kRate), 2, kRate, 16));
    JuxAmplifiedAudioPlayer player;
    ASSERT_TRUE(player.setSource(path)) << player.errorString().toStdString();
    player.setGain(2);
    qint64 elapsed = 0;
    const QByteArray heard = playAndRecord(player, &elapsed);
    const int n = heard.size() / 2;
    ASSERT_GT(n, int(kRate)); // at least half a second of stereo
    int peak = 0;
    int wraps = 0;
    for (int i = 0; i < n; ++i) {
        const int v = qFromLittleEndian<qint16>(heard.constData() + 2 * i);
        peak = std::max(peak, std::abs(v));
        // A wrapped sample jumps from near one end of the range to the other within a frame.
        const int before = i >= 2 ? qFromLittleEndian<qint16>(heard.constData() + 2 * (i - 2)) : 0;
        if (std::abs(v - before) > 40000)
            ++wraps;
    }
    EXPECT_GT(peak, 30000); // it was played, and amplified
    EXPECT_LT(peak, 32767);
    EXPECT_EQ(wraps, 0);
}

TEST_F(AmplifiedPlayer, SpeedTwoPlaysInHalfTheTime)
{
    // A period of 64 frames, which divides both hops: the stretched windows add up in phase.
    const QString path = write(QStringLiteral("two.wav"), wavBytes(sine(int(kRate) * 2, 2, 0.3, kRate / 64.0, kRate), 2, kRate, 16));
    JuxAmplifiedAudioPlayer player;
    ASSERT_TRUE(player.setSource(path));
    EXPECT_EQ(player.duration(), 2000);
    qint64 elapsed = 0;
    const double normal = heardSeconds(playAndRecord(player, &elapsed));
    player.setPlaybackRate(2);
    const double fast = heardSeconds(playAndRecord(player, &elapsed));
    EXPECT_NEAR(normal, 2.0, 0.1);
    EXPECT_NEAR(fast, 1.0, 0.1);
    EXPECT_EQ(player.position(), 0); // the end of the data stops and rewinds
}

TEST_F(AmplifiedPlayer, ReadAheadStaysBoundedOnALongFile)
{
    // Two minutes of stereo 16-bit: 21 MB on disk.
    const QByteArray samples(int(kRate) * 4 * 120, '\0');
    const QString path = write(QStringLiteral("long.wav"),
                               WavHeader::build(pcmFormat(2, kRate), quint64(samples.size())) + samples);
    JuxAmplifiedAudioPlayer player;
    ASSERT_TRUE(player.setSource(path));
    player.play();
    qint64 most = 0;
    for (int i = 0; i < 20; ++i) {
        most = std::max(most, player.bufferedBytes());
        QTest::qWait(25);
    }
    player.seek(60000);
    most = std::max(most, player.bufferedBytes());
    EXPECT_GT(most, 0);
    EXPECT_LE(most, 600 * 1024);
    player.stop();
}

// A declared data size far beyond the file: the duration is that of the samples there.
TEST_F(AmplifiedPlayer, DataSizeBeyondTheFileCountsWhatIsThere)
{
    QByteArray bytes = wavBytes(sine(int(kRate) / 2, 2, 0.3, 440, kRate), 2, kRate, 16);
    qToLittleEndian<quint32>(0xFFFFFFF0u, bytes.data() + 40);
    JuxAmplifiedAudioPlayer player;
    ASSERT_TRUE(player.setSource(write(QStringLiteral("huge.wav"), bytes)));
    EXPECT_EQ(player.duration(), 500);
    player.seek(100000);
    EXPECT_EQ(player.position(), 500);
    EXPECT_EQ(player.bufferedBytes(), 0);
}

TEST_F(AmplifiedPlayer, BadFormatsAreRefusedWithTheirText)
{
    struct Case { const char* what; quint16 tag; quint16 channels; quint32 rate; quint16 bits; QString error; };
    const Case cases[] = {
        {"24-bit", 1, 2, kRate, 24, QStringLiteral("Unsupported bits per sample: 24")},
        {"ADPCM", 2, 2, kRate, 4, QStringLiteral("Unsupported audio format: 2")},
        {"4-bit PCM", 1, 2, kRate, 4, QStringLiteral("Unsupported bits per sample: 4")},
        {"0-bit float", 3, 2, kRate, 0, QStringLiteral("Unsupported bits per sample: 0")},
        {"no channels", 1, 0, kRate, 16, QStringLiteral("Invalid WAV file: no channels or no sample rate")},
        {"rate 0", 3, 2, 0, 32, QStringLiteral("Invalid WAV file: no channels or no sample rate")},
    };
    for (const Case& c : cases) {
        const QByteArray samples(4000, '\x11');
        const QString path = write(QStringLiteral("bad.wav"),
                                   WavHeader::build(pcmFormat(c.channels, c.rate, c.bits, c.tag), quint64(samples.size())) + samples);
        JuxAmplifiedAudioPlayer player;
        QSignalSpy errors(&player, &JuxAmplifiedAudioPlayer::errorOccurred);
        EXPECT_FALSE(player.setSource(path)) << c.what;
        EXPECT_EQ(player.errorString(), c.error) << c.what;
        ASSERT_EQ(errors.size(), 1) << c.what;
        EXPECT_EQ(errors.first().first().toString(), c.error);
        player.play();
        EXPECT_FALSE(player.isPlaying());
        EXPECT_EQ(player.errorString(), QStringLiteral("No audio source set"));
    }
}

TEST_F(AmplifiedPlayer, HeaderCutAtEveryByteGivesAParserError)
{
    const QByteArray whole = wavBytes(sine(400, 2, 0.3, 440, kRate), 2, kRate, 16);
    const QStringList texts = {QStringLiteral("Invalid WAV file: RIFF header not found"),
                               QStringLiteral("Invalid WAV file: fmt chunk too small"),
                               QStringLiteral("Invalid WAV file: missing fmt or data chunk")};
    JuxAmplifiedAudioPlayer player;
    for (int cut = 0; cut < WavHeader::kSize; ++cut) {
        EXPECT_FALSE(player.setSource(write(QStringLiteral("cut.wav"), whole.left(cut)))) << cut;
        EXPECT_TRUE(texts.contains(player.errorString())) << cut << " " << player.errorString().toStdString();
    }
    // The header whole and no samples: an empty but valid file.
    EXPECT_TRUE(player.setSource(write(QStringLiteral("cut.wav"), whole.left(WavHeader::kSize))));
    EXPECT_EQ(player.duration(), 0);
}

TEST_F(AmplifiedPlayer, ChunksBeforeFmtAndMissingFiles)
{
    const QByteArray samples = encode(sine(int(kRate), 1, 0.3, 440, kRate), 16);
    QByteArray fmt = WavHeader::build(pcmFormat(1, kRate), 0).mid(12, 24);
    const QByteArray list = QByteArray("LIST") + QByteArray("\x04\0\0\0", 4) + "INFO";
    QByteArray body = "WAVE" + list + fmt + "data" + QByteArray(4, '\0') + samples;
    qToLittleEndian<quint32>(quint32(samples.size()), body.data() + body.size() - samples.size() - 4);
    QByteArray file = "RIFF" + QByteArray(4, '\0') + body;
    qToLittleEndian<quint32>(quint32(body.size()), file.data() + 4);
    JuxAmplifiedAudioPlayer player;
    QSignalSpy durations(&player, &JuxAmplifiedAudioPlayer::durationChanged);
    ASSERT_TRUE(player.setSource(write(QStringLiteral("list.wav"), file))) << player.errorString().toStdString();
    ASSERT_EQ(durations.size(), 1);
    EXPECT_EQ(durations.first().first().toLongLong(), 1000);

    const QString missing = dir.filePath(QStringLiteral("missing.wav"));
    struct Case { QString path; QString error; };
    const Case cases[] = {{QString(), QStringLiteral("File path is empty")},
                          {missing, QStringLiteral("File does not exist: ") + missing},
                          {write(QStringLiteral("nodata.wav"), file.left(12) + list + fmt),
                           QStringLiteral("Invalid WAV file: missing fmt or data chunk")}};
    for (const Case& c : cases) {
        EXPECT_FALSE(player.setSource(c.path));
        EXPECT_EQ(player.errorString(), c.error);
    }
}

TEST_F(AmplifiedPlayer, SettersClampAndSeekReportsThePosition)
{
    JuxAmplifiedAudioPlayer player;
    struct Case { double gain; double storedGain; double rate; double storedRate; };
    const Case cases[] = {{10, 5, 5, 3}, {-1, 0, 0, 0.1}, {2.5, 2.5, 1.5, 1.5}};
    for (const Case& c : cases) {
        player.setGain(c.gain);
        player.setPlaybackRate(c.rate);
        EXPECT_EQ(player.gain(), c.storedGain);
        EXPECT_EQ(player.playbackRate(), c.storedRate);
    }
    player.setPlaybackRate(1);
    ASSERT_TRUE(player.setSource(write(QStringLiteral("s.wav"), wavBytes(sine(int(kRate) * 2, 2, 0.3, 440, kRate), 2, kRate, 16))));
    QSignalSpy positions(&player, &JuxAmplifiedAudioPlayer::positionChanged);
    player.seek(1500);
    EXPECT_EQ(player.position(), 1500);
    ASSERT_FALSE(positions.isEmpty());
    EXPECT_EQ(positions.last().first().toLongLong(), 1500);
    // The rest of the data, from 1.5 s: half a second of stereo 16-bit.
    EXPECT_EQ(player.bufferedBytes(), qint64(kRate) * 4 / 2);
    // A listener may call back into the player while it stops.
    qint64 bufferedAtStop = -1;
    QObject::connect(&player, &JuxAmplifiedAudioPlayer::stateChanged, &player, [&](bool playing) {
        if (!playing)
            bufferedAtStop = player.bufferedBytes();
    });
    player.stop();
    EXPECT_EQ(bufferedAtStop, 0);
    EXPECT_EQ(player.position(), 0);
    player.unload();
    player.play();
    EXPECT_EQ(player.errorString(), QStringLiteral("No audio source set"));
}

} // namespace
