// The voice track against a real sound server: a 440 Hz tone played to the default output and a
// 440 Hz sine as the default input, recorded across a pause into one file each.
#include "../movie/WavTestSupport.h"

#include "movie/record/JuxRecordVoiceTrack.h"
#include "movie/record/JuxRecordTrackManager.h"
#include "movie/record/JuxSystemAudioRecord.h"
#include "platform/media/SoundServer.h"
#include "support/LogCapture.h"
#include "support/PrivateSoundServer.h"
#include "support/SoundServerEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace RecorderSoundTest {

// 16-bit stereo PCM of a sine at `frequency`.
QByteArray toneWav(double frequency, int seconds, quint32 rate = 44100)
{
    QByteArray samples;
    const int frames = int(rate) * seconds;
    samples.resize(frames * 4);
    for (int i = 0; i < frames; ++i) {
        const qint16 v = qint16(12000 * std::sin(2 * M_PI * frequency * i / rate));
        qToLittleEndian(v, samples.data() + 4 * i);
        qToLittleEndian(v, samples.data() + 4 * i + 2);
    }
    return WavHeader::build(pcmFormat(2, rate), quint64(samples.size())) + samples;
}

void expectTone(const WavContents& wav)
{
    EXPECT_TRUE(wav.sizesMatchFile());
    ASSERT_EQ(wav.format.bitsPerSample, 16);
    EXPECT_GT(wav.samples().size(), int(wav.format.bytesPerSecond()));
    const double tone = toneStrength(wav, 440);
    EXPECT_GT(tone, 0.01);
    for (const double other : {300.0, 620.0, 1000.0})
        EXPECT_GT(tone, 10 * toneStrength(wav, other)) << other;
}

// Waits until each of `sources` has sound in its part `segment` (the count of pauses before it)
// under `folder`: a source's stream starts a while after the recording does, on a loaded machine
// late.
bool soundCame(const QString& folder, int segment, int sources)
{
    return QTest::qWaitFor(
        [&] {
            int heard = 0;
            for (const QFileInfo& part :
                 QDir(folder).entryInfoList({QStringLiteral("*_part%1.wav").arg(segment)}, QDir::Files)) {
                heard += part.size() > 4096 ? 1 : 0;
            }
            return heard == sources;
        },
        10000);
}

// Both sources into `folder`: 1.2 s of sound once it comes, a pause of 0.4 s, 1.2 s more; `stop`
// ends the recording. The sound comes in real time: the lengths are the recording's own.
template <class Recorder, class Stop> void recordAcrossAPause(Recorder& recorder, const QString& folder, Stop stop)
{
    recorder.startRecording();
    EXPECT_TRUE(soundCame(folder, 0, 2));
    QTest::qWait(1200);
    recorder.pauseRecording();
    QTest::qWait(400);
    recorder.startRecording();
    EXPECT_TRUE(soundCame(folder, 1, 2));
    QTest::qWait(1200);
    stop();
}

testing::Environment* const soundEnvironment =
    testing::AddGlobalTestEnvironment(new velmo::test::SoundServerEnvironment());

class RecorderSound : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(server && server->isRunning()) << (server ? qPrintable(server->error()) : "no server"); }

    QString sourceVolume() const
    {
        return QString::fromUtf8(
            server->pactl({QStringLiteral("get-source-volume"), QStringLiteral("velmo_sine")}).value_or(QByteArray()));
    }

    velmo::test::PrivateSoundServer* const server = velmo::test::SoundServerEnvironment::server();
    QTemporaryDir dir;
};

TEST_F(RecorderSound, ATonePlayedAcrossAPauseEndsInOneFilePerSource)
{
    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    ASSERT_TRUE(writeBytes(tone, toneWav(440, 6)));
    ASSERT_TRUE(server->startPlaying(tone));

    const QString voice = dir.filePath(QStringLiteral("Voice"));
    {
        JuxRecordVoiceTrack track(QRect(0, 0, 640, 480), voice, nullptr);
        track.setSystemAudioEnabled(true);
        track.setMicrophoneEnabled(true);
        recordAcrossAPause(track, voice, [&] { track.stopRecording(0, 0); });
    }
    const QStringList system = filesLike(voice, QStringLiteral("system_audio_*.wav"));
    const QStringList microphone = filesLike(voice, QStringLiteral("microphone_*.wav"));
    ASSERT_EQ(system.size(), 1);
    ASSERT_EQ(microphone.size(), 1);
    EXPECT_TRUE(filesLike(voice, QStringLiteral("*_part*")).isEmpty());
    {
        SCOPED_TRACE("system sound");
        const WavContents wav = readWav(voice + '/' + system.first());
        EXPECT_EQ(wav.format.formatTag, 1);
        expectTone(wav);
    }
    {
        SCOPED_TRACE("microphone");
        const WavContents wav = readWav(voice + '/' + microphone.first());
        EXPECT_EQ(wav.format, pcmFormat(2, 44100));
        expectTone(wav);
    }
}

// With sound only the manager has no threaded track: the voice track alone writes into the
// folder, across a pause, while the ticks only count.
TEST_F(RecorderSound, ASoundOnlyRecordingGetsAVoiceFolderAndNoOtherTrack)
{
    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    ASSERT_TRUE(writeBytes(tone, toneWav(440, 6)));
    ASSERT_TRUE(server->startPlaying(tone));

    const QString folder = dir.filePath(QStringLiteral("recording"));
    TrackManagerConfig config;
    config.dataDirectory = folder;
    config.fps = 25;
    config.screen = config.mouse = config.keyboard = false;
    config.systemAudio = config.microphone = true;
    {
        JuxRecordTrackManager manager(QRect(0, 0, 640, 480), config, nullptr);
        EXPECT_EQ(manager.mouseTrack(), nullptr);
        EXPECT_EQ(manager.keyboardTrack(), nullptr);
        recordAcrossAPause(manager, folder + QStringLiteral("/Voice"), [&] { manager.stopRecording(); });
        manager.releaseTracks();
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Voice")});
    const QString voice = folder + QStringLiteral("/Voice");
    const QStringList system = filesLike(voice, QStringLiteral("system_audio_*.wav"));
    const QStringList microphone = filesLike(voice, QStringLiteral("microphone_*.wav"));
    ASSERT_EQ(system.size(), 1);
    ASSERT_EQ(microphone.size(), 1);
    EXPECT_TRUE(filesLike(voice, QStringLiteral("*_part*")).isEmpty());
    expectTone(readWav(voice + '/' + microphone.first()));

    QFile metaFile(folder + QStringLiteral("/TrackManager.meta"));
    ASSERT_TRUE(metaFile.open(QIODevice::ReadOnly));
    const QJsonObject meta = QJsonDocument::fromJson(metaFile.readAll()).object();
    EXPECT_GE(meta[QStringLiteral("actualRecordedFrames")].toInt(), 25) << "ticks count without a track";
    EXPECT_TRUE(meta[QStringLiteral("tracks")].toObject()[QStringLiteral("microphoneAudio")].toBool());
}

TEST_F(RecorderSound, TheInputVolumeIsSetBackAfterEveryPauseAndTheStop)
{
    ASSERT_TRUE(server->pactl({QStringLiteral("set-source-volume"), QStringLiteral("velmo_sine"), QStringLiteral("40%")}));
    JuxRecordVoiceTrack track(QRect(), dir.path(), nullptr);
    track.setMicrophoneEnabled(true);
    track.startRecording();
    ASSERT_TRUE(soundCame(dir.path(), 0, 1));
    for (const char* step : {"pause", "stop"}) {
        SCOPED_TRACE(step);
        // Something else turns the input up while recording.
        ASSERT_TRUE(server->pactl({QStringLiteral("set-source-volume"), QStringLiteral("velmo_sine"), QStringLiteral("90%")}));
        EXPECT_TRUE(sourceVolume().contains(QStringLiteral(" 90%")));
        if (QByteArray(step) == "pause")
            track.pauseRecording();
        else
            track.stopRecording(0, 0);
        EXPECT_TRUE(sourceVolume().contains(QStringLiteral(" 40%"))) << sourceVolume().toStdString();
        if (QByteArray(step) == "pause") {
            track.startRecording();
            ASSERT_TRUE(soundCame(dir.path(), 1, 1));
        }
    }
    EXPECT_EQ(filesLike(dir.path(), QStringLiteral("microphone_*.wav")).size(), 1);
}

TEST_F(RecorderSound, AMicrophoneThatCannotStartIsDroppedWhileSystemSoundGoesOn)
{
    JuxRecordVoiceTrack track(QRect(), dir.path(), nullptr);
    track.setSystemAudioEnabled(true);
    track.setMicrophoneEnabled(true);
    // A folder where the first microphone segment should go: the segment cannot be written.
    const QString blocked = JuxSystemAudioRecord::segmentPath(track.microphonePath(), 0);
    ASSERT_TRUE(QDir().mkpath(blocked));
    velmo::test::LogCapture log;
    track.startRecording();
    ASSERT_TRUE(soundCame(dir.path(), 0, 1)) << "no system sound";
    track.pauseRecording();
    track.startRecording();
    ASSERT_TRUE(soundCame(dir.path(), 1, 1)) << "no system sound after the resume";
    track.stopRecording(0, 0);
    EXPECT_EQ(
        log.lines(QtCriticalMsg)
            .count(QStringLiteral(
                "[JuxRecordVoiceTrack::startRecording] Exception while starting the microphone recording")),
        1);
    // Disabled for the rest of the recording: the resume does not try again.
    EXPECT_FALSE(log.contains(QStringLiteral(
        "[JuxRecordVoiceTrack::resumeRecording] Exception while resuming the microphone recording")));
    EXPECT_FALSE(QFile::exists(track.microphonePath()));
    EXPECT_TRUE(readWav(track.systemAudioPath()).sizesMatchFile());
}

struct TrackCase
{
    const char* name;
    bool systemAudio;
    bool microphone;
    int pauses;
    bool stopWhilePaused;
    bool stopByDestruction = false;
};

class VoiceTrackCases : public RecorderSound, public testing::WithParamInterface<TrackCase>
{
};

TEST_P(VoiceTrackCases, EachEnabledSourceEndsInOneCompleteFile)
{
    const TrackCase c = GetParam();
    {
        JuxRecordVoiceTrack track(QRect(), dir.path(), nullptr);
        track.setSystemAudioEnabled(c.systemAudio);
        track.setMicrophoneEnabled(c.microphone);
        const int sources = int(c.systemAudio) + int(c.microphone);
        track.startRecording();
        for (int i = 0; i < c.pauses; ++i) {
            ASSERT_TRUE(soundCame(dir.path(), i, sources)) << i;
            track.pauseRecording();
            // A pause of a moment, as a hand makes it.
            QTest::qWait(100);
            if (i + 1 < c.pauses || !c.stopWhilePaused)
                track.startRecording();
        }
        if (!c.stopWhilePaused) {
            ASSERT_TRUE(soundCame(dir.path(), c.pauses, sources));
        }
        if (!c.stopByDestruction)
            track.stopRecording(0, 0);
    }
    const QStringList system = filesLike(dir.path(), QStringLiteral("system_audio_*.wav"));
    const QStringList microphone = filesLike(dir.path(), QStringLiteral("microphone_*.wav"));
    EXPECT_EQ(system.size(), c.systemAudio ? 1 : 0);
    EXPECT_EQ(microphone.size(), c.microphone ? 1 : 0);
    EXPECT_TRUE(filesLike(dir.path(), QStringLiteral("*_part*")).isEmpty());
    for (const QString& file : system + microphone) {
        const WavContents wav = readWav(dir.filePath(file));
        EXPECT_TRUE(wav.sizesMatchFile()) << file.toStdString();
        EXPECT_GT(wav.dataSize, 0u) << file.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, VoiceTrackCases,
                         testing::Values(TrackCase{"SystemSoundOnly", true, false, 0, false},
                                         TrackCase{"MicrophoneAcrossTwoPauses", false, true, 2, false},
                                         TrackCase{"BothStoppedWhilePaused", true, true, 1, true},
                                         TrackCase{"BothEndedByDestruction", true, true, 1, false, true}),
                         [](const testing::TestParamInfo<TrackCase>& info) { return info.param.name; });

} // namespace RecorderSoundTest
