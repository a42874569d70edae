// The voice track of a recording: which of its two WAV files it can play, its settings, its
// position, and what reaches the private sound server's sink when it plays, pauses, seeks and
// mutes. Tones are made by sox; the sink is read back through parec.
#include "../movie/WavTestSupport.h"
#include "SoundCapture.h"

#include "movie/playback/JuxAmplifiedAudioPlayer.h"
#include "movie/playback/JuxPlaybackVoiceTrack.h"
#include "support/LogCapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace playsound;

namespace {

class VoiceTrack : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(soundServer().isRunning()) << qPrintable(soundServer().error());
        ASSERT_TRUE(dir.isValid());
    }

    QString tone(const QString& name, double frequency, double seconds = 3, double volume = 0.2)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(soxTone(path, frequency, seconds, volume)) << name.toStdString();
        return path;
    }
    void writeBytes(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(VoiceTrack, DamagedEmptyOrMissingFilesLeaveTheirSourceUnavailable)
{
    QTemporaryDir tones;
    ASSERT_TRUE(soxTone(tones.filePath(QStringLiteral("t.wav")), 440, 1, 0.2));
    const QByteArray good = bytesOf(tones.filePath(QStringLiteral("t.wav")));
    const QByteArray headerOnly = WavHeader::build(pcmFormat(2, kSinkRate), 0);
    const QByteArray none; // no file at all
    struct Case
    {
        const char* what;
        QByteArray system;
        QByteArray microphone;
        bool systemAvailable;
        bool microphoneAvailable;
        const char* warning;
    };
    const Case cases[] = {
        {"no files", none, none, false, false, nullptr},
        {"both good", good, good, true, true, nullptr},
        {"empty microphone file", good, QByteArray(""), true, false, nullptr},
        {"microphone cut inside its header", good, good.left(30), true, false,
         "Failed to load microphone audio:"},
        {"system audio without samples", headerOnly, good, false, true, "Failed to load system audio:"},
        {"both not WAV", QByteArray("not a wav file at all, just text"), QByteArray("RIFF"), false, false,
         "Failed to load system audio:"},
    };
    for (const Case& c : cases) {
        QTemporaryDir voice;
        auto put = [&](const char* name, const QByteArray& bytes, bool present) {
            if (!present)
                return;
            QFile file(voice.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        put("system_audio.wav", c.system, !c.system.isNull());
        put("microphone.wav", c.microphone, !c.microphone.isNull());
        velmo::test::LogCapture log;
        JuxPlaybackVoiceTrack track(voice.path());
        EXPECT_EQ(track.isSystemAudioAvailable(), c.systemAvailable) << c.what;
        EXPECT_EQ(track.isMicrophoneAvailable(), c.microphoneAvailable) << c.what;
        EXPECT_EQ(track.trackName(), QStringLiteral("VoiceTrack"));
        const bool noneUsable = !c.systemAvailable && !c.microphoneAvailable;
        EXPECT_EQ(track.errorText(),
                  noneUsable ? QStringLiteral("No audio WAV files found in: ") + voice.path() : QString())
            << c.what;
        if (c.warning) {
            EXPECT_TRUE(log.contains(QString::fromLatin1(c.warning))) << c.what;
        }
        EXPECT_FALSE(log.lines().join('\n').contains(voice.path())) << c.what << ": a path in the log";
        // Nothing to play is no failure: every operation stays quiet.
        track.play();
        track.seek(500);
        track.pause();
        track.stop();
    }
}

TEST_F(VoiceTrack, SettingsAreClamped)
{
    tone(QStringLiteral("system_audio.wav"), 440, 1);
    JuxPlaybackVoiceTrack track(dir.path());
    struct Case
    {
        double gain;
        double storedGain;
        double speed;
        double storedSpeed;
    };
    const Case cases[] = {{7.5, 5.0, 0.05, 0.1}, {-1, 0.0, 5, 3.0}, {2.5, 2.5, 1.5, 1.5}};
    for (const Case& c : cases) {
        track.setSystemAudioGain(c.gain);
        track.setMicrophoneGain(c.gain);
        track.setSpeed(c.speed);
        EXPECT_EQ(track.systemAudioGain(), c.storedGain);
        EXPECT_EQ(track.microphoneGain(), c.storedGain);
        EXPECT_EQ(track.speed(), c.storedSpeed);
    }
    track.setMicrophoneMuted(true);
    EXPECT_TRUE(track.isMicrophoneMuted());
    EXPECT_FALSE(track.isSystemAudioMuted());
}

// The position shows in nextFrame(): trunc(ms × 30 / 1000) + 1 while not playing.
TEST_F(VoiceTrack, SeeksCloserThanFiftyMillisecondsAreSkipped)
{
    tone(QStringLiteral("system_audio.wav"), 440, 5);
    struct Case
    {
        qint64 first;
        qint64 second;
        int nextFrame;
    };
    const Case cases[] = {
        {1000, 1040, 31}, // 40 ms on: stays at 1000
        {1000, 1060, 32}, // 60 ms on: moves
        {1000, 960, 31},  // 40 ms back: stays
        {1000, 940, 29},  // 60 ms back: moves
    };
    for (const Case& c : cases) {
        JuxPlaybackVoiceTrack track(dir.path());
        track.seek(c.first);
        track.seek(c.second);
        EXPECT_EQ(track.nextFrame(), c.nextFrame) << c.first << " → " << c.second;
    }
    JuxPlaybackVoiceTrack track(dir.path());
    track.seekToFrame(50); // a fixed 25 frames a second: 2000 ms
    EXPECT_EQ(track.nextFrame(), 61);
}

// Within the first 0.6 s after a start a microphone more than 250 ms away from the system audio
// is put back in step, once; later drift is left alone until the next start or seek.
TEST_F(VoiceTrack, MicrophoneDriftIsCorrectedOnceSoonAfterTheStart)
{
    tone(QStringLiteral("system_audio.wav"), 440, 5);
    tone(QStringLiteral("microphone.wav"), 880, 5);
    JuxPlaybackVoiceTrack track(dir.path());
    // The players are the track's children, the system audio's first.
    const QList<JuxAmplifiedAudioPlayer*> players = track.findChildren<JuxAmplifiedAudioPlayer*>();
    ASSERT_EQ(players.size(), 2);
    JuxAmplifiedAudioPlayer* system = players.at(0);
    JuxAmplifiedAudioPlayer* microphone = players.at(1);
    auto drift = [&] { return std::llabs(system->position() - microphone->position()); };

    // Without a reader of its monitor the null sink takes no more than the first buffer.
    SinkRecording sink;
    track.play();
    microphone->seek(microphone->position() + 400);
    ASSERT_GT(drift(), 300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return drift() < 150; }, kSoundDeadlineMs)) << drift();

    // Once is all: a drift after the correction stays while the test listens.
    microphone->seek(microphone->position() + 400);
    sink.record(300);
    EXPECT_GT(drift(), 300);

    // A seek starts a new window.
    track.seek(system->position() + 500);
    microphone->seek(microphone->position() + 400);
    EXPECT_TRUE(QTest::qWaitFor([&] { return drift() < 150; }, kSoundDeadlineMs)) << drift();
    track.pause();
}

// Plays `track` for `playMs`, lets `during` act at `actAtMs`, pauses, and returns the sink's
// left channel up to `silenceMs` after the pause. The times are the sound's: how much of it the
// sink has recorded since the start, whatever the machine's load does to the test's own waits.
template <typename Action>
QVector<double> playAndRecord(JuxPlaybackVoiceTrack& track, int playMs, int actAtMs, Action during,
                              int silenceMs = 300)
{
    SinkRecording sink;
    EXPECT_TRUE(sink.started());
    track.play();
    EXPECT_TRUE(sink.record(actAtMs));
    during();
    EXPECT_TRUE(sink.record(playMs - actAtMs));
    track.pause();
    return sink.finish(silenceMs);
}

TEST_F(VoiceTrack, ToneReachesTheSinkAndPauseSilencesIt)
{
    tone(QStringLiteral("system_audio.wav"), 440, 4);
    JuxPlaybackVoiceTrack track(dir.path());
    const QVector<double> heard = playAndRecord(
        track, 900, 0, [] {}, 900);
    const int on = onset(heard);
    ASSERT_GE(on, 0) << "nothing reached the sink";
    EXPECT_GT(toneLevel(heard, on + msToSamples(100), on + msToSamples(500), 440), 0.1);
    EXPECT_LT(toneLevel(heard, on + msToSamples(100), on + msToSamples(500), 880), 0.01);
    // The pause ends the sound well before the file's end, and the sink stays quiet after it.
    const double heardMs = (lastSound(heard) - on) * 1000.0 / kSinkRate;
    EXPECT_NEAR(heardMs, 900, 250);
    EXPECT_LT(rms(heard, heard.size() - msToSamples(500), heard.size()), 0.002);
}

TEST_F(VoiceTrack, GainTwoDoublesTheLevel)
{
    tone(QStringLiteral("system_audio.wav"), 440, 4, 0.1);
    JuxPlaybackVoiceTrack track(dir.path());
    const QVector<double> heard = playAndRecord(track, 3000, 800, [&] { track.setSystemAudioGain(2); });
    const int on = onset(heard, 0.01);
    ASSERT_GE(on, 0);
    // The player reads ahead by more than half a second: the new gain is heard that much later.
    const double before = toneLevel(heard, on + msToSamples(200), on + msToSamples(700), 440);
    const double after = toneLevel(heard, on + msToSamples(2300), on + msToSamples(2800), 440);
    EXPECT_NEAR(before, 0.1, 0.02);
    EXPECT_NEAR(after / before, 2.0, 0.2);
}

TEST_F(VoiceTrack, SeekMovesTheSound)
{
    // 440 Hz for two seconds, then 880 Hz for three.
    const QString low = tone(QStringLiteral("low.wav"), 440, 2);
    const QString high = tone(QStringLiteral("high.wav"), 880, 3);
    ASSERT_TRUE(soxJoin({low, high}, dir.filePath(QStringLiteral("system_audio.wav"))));
    QFile::remove(low);
    QFile::remove(high);
    JuxPlaybackVoiceTrack track(dir.path());
    // The player reads ahead: the seek is heard a while after it, well before the end of 2 s.
    const QVector<double> heard = playAndRecord(track, 2000, 500, [&] { track.seek(2500); });
    const int on = onset(heard);
    const int last = lastSound(heard);
    ASSERT_GE(on, 0);
    EXPECT_GT(toneLevel(heard, on + msToSamples(50), on + msToSamples(400), 440), 0.1);
    EXPECT_LT(toneLevel(heard, on + msToSamples(50), on + msToSamples(400), 880), 0.01);
    // Without the seek the last of 2 s would still be 440 Hz.
    EXPECT_GT(toneLevel(heard, last - msToSamples(450), last - msToSamples(50), 880), 0.1);
    EXPECT_LT(toneLevel(heard, last - msToSamples(450), last - msToSamples(50), 440), 0.01);
}

// The system audio at 440 Hz and the microphone at 880 Hz: a source muted before the start stays
// silent while the other plays and leads, and joins in once it is unmuted.
TEST_F(VoiceTrack, MutedSourceIsSilentUntilUnmuted)
{
    tone(QStringLiteral("system_audio.wav"), 440, 4);
    tone(QStringLiteral("microphone.wav"), 880, 4);
    struct Case
    {
        bool muteSystem;
        double playing;
        double muted;
    };
    const Case cases[] = {{false, 440, 880}, {true, 880, 440}};
    for (const Case& c : cases) {
        JuxPlaybackVoiceTrack track(dir.path());
        auto mute = [&](bool on) {
            if (c.muteSystem)
                track.setSystemAudioMuted(on);
            else
                track.setMicrophoneMuted(on);
        };
        mute(true);
        // The player reads ahead by more than half a second, longer on a loaded machine: the
        // unmuted source joins once that is played, and is heard with the other from then on.
        const QVector<double> heard = playAndRecord(track, 3400, 800, [&] { mute(false); });
        const int on = onset(heard);
        const int last = lastSound(heard);
        ASSERT_GE(on, 0) << c.muteSystem;
        EXPECT_GT(toneLevel(heard, on + msToSamples(100), on + msToSamples(600), c.playing), 0.1)
            << c.muteSystem;
        EXPECT_LT(toneLevel(heard, on + msToSamples(100), on + msToSamples(600), c.muted), 0.01)
            << c.muteSystem;
        int joined = -1;
        for (int at = on + msToSamples(600); at + msToSamples(500) <= last && joined < 0; at += msToSamples(50)) {
            if (toneLevel(heard, at, at + msToSamples(400), c.muted) > 0.1) {
                joined = at;
            }
        }
        ASSERT_GE(joined, 0) << "the unmuted source was never heard; " << c.muteSystem;
        for (const double f : {c.playing, c.muted})
            EXPECT_GT(toneLevel(heard, joined, last - msToSamples(100), f), 0.1)
                << c.muteSystem << f;
    }
}

} // namespace
