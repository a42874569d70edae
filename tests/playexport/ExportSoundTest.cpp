// The sound of an MP4 export, measured band-passed: which sources are in it and where they sit.
#include "ExportFixture.h"

#include "movie/playback/JuxPlaybackTrackManager.h"
#include "movie/playback/JuxPlaybackVoiceTrack.h"

#include <gtest/gtest.h>

namespace {
constexpr double kHeard = 0.02;
constexpr double kSilent = 0.005;
} // namespace

class ExportSound : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(fx.ready()); }
    ExportFixture fx;
};

TEST_F(ExportSound, MutedSourcesAreLeftOut)
{
    ASSERT_TRUE(fx.folder().writeTone(QStringLiteral("system_audio"), 440, 10));
    ASSERT_TRUE(fx.folder().writeTone(QStringLiteral("microphone"), 880, 10));
    ASSERT_TRUE(fx.writeMeta(true, true));
    struct Case
    {
        bool systemMuted;
        bool microphoneMuted;
        double microphoneGain;
        bool has440;
        bool has880;
    };
    const Case cases[] = {
        {false, false, 1.0, true, true},  {false, true, 1.0, true, false}, {true, false, 1.0, false, true},
        {false, false, 0.0, true, false}, {true, true, 1.0, false, false},
    };
    for (const Case& c : cases) {
        JuxPlaybackVoiceTrack* voice = fx.manager().voiceTrack();
        ASSERT_NE(voice, nullptr);
        voice->setSystemAudioMuted(c.systemMuted);
        voice->setMicrophoneMuted(c.microphoneMuted);
        voice->setMicrophoneGain(c.microphoneGain);
        PlaybackExportParams params = fx.params(PlaybackExportParams::Mp4, QStringLiteral("sound.mp4"));
        params.rangeStartMs = 1000;
        params.rangeEndMs = 4000;
        ASSERT_TRUE(runExport(params).done());
        const bool anySound = c.has440 || c.has880;
        EXPECT_EQ(probeStreams(params.outputPath),
                  anySound ? QStringLiteral("video=h264 audio=aac") : QStringLiteral("video=h264"));
        if (!anySound)
            continue;
        const QVector<double> low = bandPassed(params.outputPath, 440);
        const QVector<double> high = bandPassed(params.outputPath, 880);
        EXPECT_NEAR(low.size() / 8000.0, 3.0, 0.1);
        EXPECT_EQ(rms(low) > kHeard, c.has440) << rms(low);
        EXPECT_EQ(rms(high) > kHeard, c.has880) << rms(high);
        EXPECT_EQ(rms(low) < kSilent, !c.has440) << rms(low);
        EXPECT_EQ(rms(high) < kSilent, !c.has880) << rms(high);
    }
}

// A tone at 6 s of the recording, exported over 4-8 s at speed 2, sits at (6 - 4) / 2 = 1 s.
TEST_F(ExportSound, SoundOfARangeAtSpeedStaysWithThePicture)
{
    const QString tone = fx.folder().file(QStringLiteral("Voice/system_audio.wav"));
    ASSERT_TRUE(fx.folder().writeTone(QStringLiteral("beep"), 440, 0.3, 0.5));
    ASSERT_TRUE(
        runsOk(QStringLiteral("sox"), {fx.folder().file(QStringLiteral("Voice/beep.wav")), tone,
                                       QStringLiteral("pad"), QStringLiteral("6"), QStringLiteral("3.7")}));
    QFile::remove(fx.folder().file(QStringLiteral("Voice/beep.wav")));
    ASSERT_TRUE(fx.writeMeta(true, false));
    struct Case
    {
        double speed;
        int start;
        int end;
        int toneMs;
    };
    for (const Case& c :
         {Case{2.0, 4000, 8000, 1000}, Case{1.0, 4000, 8000, 2000}, Case{0.5, 5000, 7000, 2000}}) {
        PlaybackExportParams params = fx.params(PlaybackExportParams::Mp4, QStringLiteral("beep.mp4"));
        params.speed = c.speed;
        params.rangeStartMs = c.start;
        params.rangeEndMs = c.end;
        ASSERT_TRUE(runExport(params).done());
        const QVector<double> heard = bandPassed(params.outputPath, 440);
        EXPECT_NEAR(heard.size() / 8000.0, (c.end - c.start) / 1000.0 / c.speed, 0.1) << c.speed;
        EXPECT_NEAR(firstLoudMs(heard, kHeard), c.toneMs, 50) << c.speed;
    }
}
