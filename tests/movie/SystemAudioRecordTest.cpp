// The system sound recorder against a scripted sound server: segments per stretch of recording,
// pauses that drop the sound, silence that keeps time, the stream's format and the misuse warnings.
#include "WavTestSupport.h"

#include "movie/record/JuxSystemAudioRecord.h"
#include "support/LogCapture.h"
#include "support/fakes/FakeSoundServer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace SystemAudioRecordTest {

using velmo::test::FakeSoundServer;

class SystemAudioRecord : public testing::Test
{
protected:
    FakeSoundServer::Script playing(int packetBytes, int readDelayMs = 10)
    {
        FakeSoundServer::Script script;
        script.mixFormat = pcmFormat(2, 48000);
        script.packetBytes = packetBytes;
        script.readDelayMs = readDelayMs;
        return script;
    }
    // Waits until the current segment file holds sound.
    bool waitForSound(int index)
    {
        const QString path = JuxSystemAudioRecord::segmentPath(target, index);
        return QTest::qWaitFor([&] { return QFileInfo(path).size() > WavHeader::kSize + 19200; }, 5000);
    }

    FakeSoundServer server;
    QTemporaryDir dir;
    QString target = dir.filePath(QStringLiteral("Voice/system_audio_20260101_000000.wav"));
};

TEST_F(SystemAudioRecord, PauseAndResumeLeaveOneFileWithoutThePausedSound)
{
    server.setScript(playing(400));
    server.setFill(0x11);
    JuxSystemAudioRecord recorder(target, nullptr);
    ASSERT_TRUE(recorder.start());
    ASSERT_TRUE(waitForSound(0));
    recorder.pause();
    EXPECT_FALSE(recorder.isRecording());
    server.setFill(0x22);
    // The capture reads on while paused and drops what it reads: a whole read of the paused sound.
    const int readsAtPause = server.reads();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.reads() >= readsAtPause + 2; }, 5000));
    server.setFill(0x33);
    recorder.resume();
    ASSERT_TRUE(waitForSound(1));
    recorder.stop();

    const WavContents wav = readWav(target);
    EXPECT_TRUE(wav.sizesMatchFile());
    EXPECT_EQ(wav.format, pcmFormat(2, 48000));
    const QByteArray samples = wav.samples();
    // 100 ms of silence opens the stream; a segment opened by a resume has none.
    EXPECT_EQ(samples.left(19200), QByteArray(19200, '\0'));
    EXPECT_TRUE(samples.contains(QByteArray(400, 0x11)));
    EXPECT_TRUE(samples.contains(QByteArray(400, 0x33)));
    EXPECT_FALSE(samples.contains(char(0x22)));
    EXPECT_LT(samples.indexOf(char(0x11)), samples.indexOf(char(0x33)));
    EXPECT_TRUE(filesLike(dir.filePath(QStringLiteral("Voice")), QStringLiteral("*_part*")).isEmpty());
}

TEST_F(SystemAudioRecord, TheLastSegmentIsJoinedOnlyOnceItsThreadHasClosedIt)
{
    // A slow server: each read takes longer than the recorder's wait would.
    server.setScript(playing(4800, 500));
    JuxSystemAudioRecord recorder(target, nullptr);
    ASSERT_TRUE(recorder.start());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.openedFormats().isEmpty(); }, 5000))
        << "the stream opens";
    recorder.pause();
    recorder.resume();
    // The first packet lands in segment 1; the stop comes during the next, 500 ms read.
    const QString second = JuxSystemAudioRecord::segmentPath(target, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(second).size() >= WavHeader::kSize + 4800; }, 5000));
    recorder.stop();
    const WavContents wav = readWav(target);
    EXPECT_TRUE(wav.sizesMatchFile());
    EXPECT_TRUE(wav.samples().contains(QByteArray(4800, 0x11)));
    EXPECT_TRUE(filesLike(dir.filePath(QStringLiteral("Voice")), QStringLiteral("*_part*")).isEmpty());
}

TEST_F(SystemAudioRecord, SilenceKeepsTimeWhileNothingPlaysAndNotWhilePaused)
{
    struct Case
    {
        quint16 tag;
        quint16 bits;
        int readWaitMs;
    };
    // Integer streams wait 200 ms per read, float ones 100 ms; both write 100 ms of silence per
    // 100 ms of nothing... at least half of it, whatever the machine's load, and never more than
    // the time that passed.
    for (const Case c : {Case{1, 16, 200}, Case{3, 32, 100}}) {
        SCOPED_TRACE(c.tag);
        FakeSoundServer::Script script = playing(0);
        script.mixFormat = pcmFormat(2, 8000, c.bits, c.tag);
        const quint16 tag = c.tag;
        script.accepts = [tag](const velmo::platform::SoundFormat& f) { return f.formatTag == tag; };
        server.setScript(script);
        JuxSystemAudioRecord recorder(target, nullptr);
        const int readsBefore = server.reads();
        QElapsedTimer recording;
        recording.start();
        ASSERT_TRUE(recorder.start());
        // A second of reads that found nothing.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return server.reads() >= readsBefore + 1000 / c.readWaitMs; }, 10000));
        recorder.pause();
        const qint64 atPause = QFileInfo(JuxSystemAudioRecord::segmentPath(target, 0)).size();
        // The capture reads on while paused: three of its reads.
        const int readsAtPause = server.reads();
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.reads() >= readsAtPause + 3; }, 10000));
        const qint64 afterPause = QFileInfo(JuxSystemAudioRecord::segmentPath(target, 0)).size();
        recorder.stop();
        const qint64 recordedMs = recording.elapsed();
        const WavContents wav = readWav(target);
        const int perSecond = int(pcmFormat(2, 8000, c.bits, c.tag).bytesPerSecond());
        EXPECT_TRUE(wav.sizesMatchFile());
        EXPECT_EQ(wav.format.formatTag, c.tag);
        EXPECT_GE(wav.samples().size(), perSecond / 2);
        // The opening silence and a read's worth of the timers' rounding beyond the time that passed:
        // a loaded machine stretches the second of reads, the test's thread seeing it late.
        EXPECT_LE(wav.samples().size(), perSecond * (recordedMs + 200) / 1000) << recordedMs << " ms";
        EXPECT_EQ(wav.samples().count('\0'), wav.samples().size());
        // A paused recorder writes nothing: at most the opening silence and one silence per read
        // before the pause (the one under way when it paused included), none for the paused reads.
        // Counted in the file as written, not by its size on disk meanwhile: the file buffers what
        // was written before the pause and may flush it during the pause.
        const int silence = perSecond / 10;
        EXPECT_LE(wav.samples().size(), (readsAtPause - readsBefore + 2) * silence)
            << "reads before the pause " << readsAtPause - readsBefore << ", on disk at the pause " << atPause
            << " and after it " << afterPause;
        QFile::remove(target);
    }
}

TEST_F(SystemAudioRecord, AFloatOutputIsRecordedAsSixteenBitPcmWhenTheServerAllows)
{
    struct Case
    {
        bool integerAccepted;
        velmo::platform::SoundFormat expected;
    };
    for (const Case& c : {Case{true, pcmFormat(2, 48000, 16, 1)}, Case{false, pcmFormat(2, 48000, 32, 3)}}) {
        FakeSoundServer::Script script = playing(384);
        script.mixFormat = pcmFormat(2, 48000, 32, 3);
        const bool integerAccepted = c.integerAccepted;
        script.accepts = [integerAccepted](const velmo::platform::SoundFormat& f) {
            return f.formatTag == 3 || integerAccepted;
        };
        server.setScript(script);
        const int readsBefore = server.reads();
        JuxSystemAudioRecord recorder(target, nullptr);
        ASSERT_TRUE(recorder.start());
        // A few packets in the format the stream opened with.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.reads() >= readsBefore + 3; }, 5000));
        recorder.stop();
        const WavContents wav = readWav(target);
        EXPECT_EQ(wav.format, c.expected);
        EXPECT_TRUE(wav.sizesMatchFile());
        EXPECT_EQ(wav.dataSize % c.expected.blockAlign(), 0u);
        QFile::remove(target);
    }
}

TEST_F(SystemAudioRecord, AStreamThatBreaksIsReopenedInTheFormatOfTheRecording)
{
    server.setScript(playing(400));
    JuxSystemAudioRecord recorder(target, nullptr);
    ASSERT_TRUE(recorder.start());
    ASSERT_TRUE(waitForSound(0));
    // The stream breaks and the output changes meanwhile: the next segment keeps the first format.
    velmo::test::LogCapture log;
    server.failNextReads(1);
    server.setMixFormat(pcmFormat(1, 16000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return log.contains(QStringLiteral("Failed while waiting for capture event")); }, 5000))
        << "the stream breaks";
    recorder.pause();
    recorder.resume();
    ASSERT_TRUE(waitForSound(1));
    recorder.stop();
    EXPECT_EQ(server.openedFormats(),
              (QList<velmo::platform::SoundFormat>{pcmFormat(2, 48000), pcmFormat(2, 48000)}));
    const WavContents wav = readWav(target);
    EXPECT_TRUE(wav.sizesMatchFile());
    EXPECT_EQ(wav.format, pcmFormat(2, 48000));
    EXPECT_FALSE(log.contains(QStringLiteral("segment formats do not match")));
}

TEST_F(SystemAudioRecord, MisuseIsLoggedAndChangesNothing)
{
    server.setScript(playing(400));
    JuxSystemAudioRecord recorder(target, nullptr);
    velmo::test::LogCapture log;
    recorder.pause();
    EXPECT_TRUE(
        log.contains(QStringLiteral("[JuxSystemAudioRecord::pause] System audio recording is not running")));
    recorder.resume();
    EXPECT_TRUE(
        log.contains(QStringLiteral("[JuxSystemAudioRecord::resume] System audio recording is not paused")));
    EXPECT_FALSE(recorder.isRecording());
    ASSERT_TRUE(recorder.start());
    EXPECT_FALSE(recorder.start());
    EXPECT_TRUE(log.contains(
        QStringLiteral("[JuxSystemAudioRecord::start] System audio recording is already running")));
    recorder.pause();
    // start() while paused resumes into the next segment.
    EXPECT_TRUE(recorder.start());
    EXPECT_TRUE(recorder.isRecording());
    ASSERT_TRUE(waitForSound(1));
    recorder.stop();
    EXPECT_TRUE(readWav(target).sizesMatchFile());
}

TEST_F(SystemAudioRecord, AnOutputThatCannotBeReachedLeavesNoFile)
{
    server.setScript(FakeSoundServer::Script{});
    velmo::test::LogCapture log;
    JuxSystemAudioRecord recorder(target, nullptr);
    ASSERT_TRUE(recorder.start());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return log.contains(QStringLiteral("stream could not be opened")); }, 5000));
    recorder.stop();
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(log.contains(
        QStringLiteral("[JuxSystemAudioRecord::mergeSegments] Failed to rename the segment file")));
}

TEST_F(SystemAudioRecord, DestructionJoinsARunningRecordingButNotAPausedOne)
{
    server.setScript(playing(400));
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        {
            JuxSystemAudioRecord recorder(target, nullptr);
            ASSERT_TRUE(recorder.start());
            ASSERT_TRUE(waitForSound(0));
            if (paused)
                recorder.pause();
        }
        const QStringList parts = filesLike(dir.filePath(QStringLiteral("Voice")), QStringLiteral("*_part*"));
        EXPECT_EQ(QFile::exists(target), !paused);
        EXPECT_EQ(parts.size(), paused ? 1 : 0);
        // The segment a paused recorder leaves is complete all the same.
        for (const QString& part : parts)
            EXPECT_TRUE(readWav(dir.filePath(QStringLiteral("Voice/") + part)).sizesMatchFile());
        QFile::remove(target);
    }
}

} // namespace SystemAudioRecordTest
