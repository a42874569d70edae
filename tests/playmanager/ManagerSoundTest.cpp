// The sound of a recording played by the manager on a private pulseaudio: the sources the
// recording names reach the sink, pause silences them, and the audio follows the frame seeks.
#include "../movie_playsound/SoundCapture.h"
#include "RecordingFolder.h"

#include "movie/playback/JuxPlaybackTrackManager.h"
#include "movie/playback/JuxPlaybackVoiceTrack.h"

#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace playsound;

namespace {

class ManagerSound : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(soundServer().isRunning()) << qPrintable(soundServer().error());
        ASSERT_TRUE(folder.writeVideo(kFrames));
    }
    void writeMeta(bool systemAudio, bool microphone, int fps = 25)
    {
        ASSERT_TRUE(folder.writeMeta(RecordingFolder::meta(
            kFrames, fps, {{"systemAudio", systemAudio}, {"microphoneAudio", microphone}})));
    }

    // System audio of `low` Hz for the first two seconds, `high` Hz for the last two.
    void writeRisingTone(double low = 440, double high = 880)
    {
        ASSERT_TRUE(folder.writeTone(QStringLiteral("low"), low, 2));
        ASSERT_TRUE(folder.writeTone(QStringLiteral("high"), high, 2));
        ASSERT_TRUE(soxJoin({folder.file("Voice/low.wav"), folder.file("Voice/high.wav")},
                            folder.file("Voice/system_audio.wav")));
        QFile::remove(folder.file("Voice/low.wav"));
        QFile::remove(folder.file("Voice/high.wav"));
    }
    // The tone's level over 50 ms blocks, their median: a stream that ran dry for a moment on a
    // busy machine starts again at another phase, and one sum over both sides can cancel a tone
    // that plays in each.
    static double steadyLevel(const QVector<double>& heard, int from, int to, double frequency)
    {
        const int block = msToSamples(50);
        QVector<double> levels;
        for (int at = from; at + block <= to; at += block) {
            levels << toneLevel(heard, at, at + block, frequency);
        }
        if (levels.isEmpty()) {
            return 0;
        }
        std::sort(levels.begin(), levels.end());
        return levels.at(levels.size() / 2);
    }
    // The last 400 ms of sound before the pause.
    static double tailLevel(const QVector<double>& heard, double frequency)
    {
        const int last = lastSound(heard);
        return toneLevel(heard, last - msToSamples(450), last - msToSamples(50), frequency);
    }

    // Four seconds of video at 25 fps.
    static constexpr int kFrames = 100;
    RecordingFolder folder;
};

// System audio at 440 Hz, microphone at 880 Hz: what plays is what the recording says it holds.
TEST_F(ManagerSound, SourcesOfTheRecordingReachTheSinkUntilThePause)
{
    ASSERT_TRUE(folder.writeTone(QStringLiteral("system_audio"), 440, 4));
    ASSERT_TRUE(folder.writeTone(QStringLiteral("microphone"), 880, 4));
    struct Case
    {
        bool system;
        bool microphone;
    };
    for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
        writeMeta(c.system, c.microphone);
        JuxPlaybackTrackManager manager(folder.path(), true);
        ASSERT_NE(manager.voiceTrack(), nullptr);
        SinkRecording sink;
        ASSERT_TRUE(sink.started());
        manager.play();
        ASSERT_TRUE(sink.record(900));
        manager.pause();
        const QVector<double> heard = sink.finish(800);
        const int on = onset(heard);
        ASSERT_GE(on, 0) << c.system << c.microphone;
        const int from = on + msToSamples(100);
        const int to = on + msToSamples(600);
        EXPECT_EQ(steadyLevel(heard, from, to, 440) > 0.1, c.system) << c.system << c.microphone;
        EXPECT_EQ(steadyLevel(heard, from, to, 880) > 0.1, c.microphone) << c.system << c.microphone;
        EXPECT_LT(toneLevel(heard, from, to, 440), 0.1 + 0.3 * c.system); // never louder than recorded
        EXPECT_LT(rms(heard, heard.size() - msToSamples(400), heard.size()), 0.002)
            << "sound after the pause";
    }
}

TEST_F(ManagerSound, ASeekOfMoreThanTwoFramesMovesTheSound)
{
    writeRisingTone();
    writeMeta(true, false);
    JuxPlaybackTrackManager manager(folder.path(), true);
    SinkRecording sink;
    manager.play();
    ASSERT_TRUE(sink.record(500));
    manager.seekToFrame(75); // 3000 ms
    ASSERT_TRUE(sink.record(700));
    manager.pause();
    const QVector<double> heard = sink.finish();
    const int on = onset(heard);
    ASSERT_GE(on, 0);
    EXPECT_GT(toneLevel(heard, on + msToSamples(50), on + msToSamples(400), 440), 0.1);
    EXPECT_GT(tailLevel(heard, 880), 0.1);
    EXPECT_LT(tailLevel(heard, 440), 0.01);
}

// 1.7 s of playing reaches the second half at speed 2 (3.4 s of sound), not at speed 1. The
// tones' periods of 64 and 32 samples divide the re-timing's hops, so that they stay whole.
TEST_F(ManagerSound, PlaybackSpeedReachesTheSound)
{
    const double lowHz = kSinkRate / 64.0;
    const double highHz = kSinkRate / 32.0;
    writeRisingTone(lowHz, highHz);
    writeMeta(true, false);
    for (const double speed : {1.0, 2.0}) {
        JuxPlaybackTrackManager manager(folder.path(), true);
        manager.setPlaybackSpeed(speed);
        SinkRecording sink;
        manager.play();
        // Counted in the sound the sink delivered: a test held up by the machine's load must not
        // play longer and reach the second half at speed 1.
        ASSERT_TRUE(sink.record(1700));
        manager.pause();
        const QVector<double> heard = sink.finish();
        ASSERT_GE(onset(heard), 0) << speed;
        const double low = tailLevel(heard, lowHz);
        const double high = tailLevel(heard, highHz);
        EXPECT_EQ(high > 0.1, speed > 1.5) << speed;
        EXPECT_EQ(low > 0.1, speed < 1.5) << speed;
    }
}

// At 10 fps a frame is 100 ms of sound; the voice track's nextFrame() shows its position as
// trunc(ms × 30 / 1000) + 1 while it does not play.
TEST_F(ManagerSound, ShortMovesLeaveTheAudioAloneUnlessPaused)
{
    ASSERT_TRUE(folder.writeTone(QStringLiteral("system_audio"), 440, 10));
    writeMeta(true, false, 10);
    JuxPlaybackTrackManager manager(folder.path(), true);
    JuxPlaybackVoiceTrack* voice = manager.voiceTrack();
    ASSERT_NE(voice, nullptr);
    ASSERT_EQ(manager.durationMs(), 10000);
    manager.seekToFrame(2); // two frames while stopped: the audio stays at 0
    EXPECT_EQ(voice->nextFrame(), 1);
    manager.seekToFrame(5); // three: it moves to 500 ms
    EXPECT_EQ(voice->nextFrame(), 16);
    manager.play();
    manager.pause();
    manager.seekToFrame(7); // two frames, but paused: 700 ms
    EXPECT_EQ(voice->nextFrame(), 22);
}

} // namespace
