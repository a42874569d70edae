// The track manager without a screen: the area it stores, the fps it falls back to, what
// "TrackManager.meta" holds at construction, while ticking, after pauses and at the stop, the
// state changes that must change nothing, and the tracks it creates for its flags.
#include "movie/record/JuxRecordKeyboardTrack.h"
#include "movie/record/JuxRecordMouseTrack.h"
#include "movie/record/JuxRecordTrackManager.h"

#include "support/LogCapture.h"
#include "support/MemoryFolder.h"
#include "support/fakes/FakeGlobalInput.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include <gtest/gtest.h>

#include <memory>

using velmo::test::FakeGlobalInput;
using velmo::test::LogCapture;

namespace {

TrackManagerConfig noTracks(const QString& dir, int fps = 25)
{
    TrackManagerConfig config;
    config.dataDirectory = dir;
    config.fps = fps;
    config.screen = config.mouse = config.keyboard = config.systemAudio = config.microphone = false;
    return config;
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject readMeta(const QString& dir)
{
    return QJsonDocument::fromJson(readBytes(dir + "/TrackManager.meta")).object();
}

QRect metaArea(const QJsonObject& meta)
{
    const QJsonObject a = meta["recordArea"].toObject();
    return QRect(a["x"].toInt(), a["y"].toInt(), a["width"].toInt(), a["height"].toInt());
}

} // namespace

TEST(TrackManager, AnOddAreaGrowsToEvenSizesAndKeepsItsCorner)
{
    struct Case
    {
        QRect given;
        QRect stored;
    };
    const Case cases[] = {
        {QRect(10, 20, 801, 601), QRect(10, 20, 802, 602)},
        {QRect(-5, 7, 640, 480), QRect(-5, 7, 640, 480)},
        {QRect(3, 3, 1, 2), QRect(3, 3, 2, 2)},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        JuxRecordTrackManager manager(c.given, noTracks(dir.path()), nullptr);
        EXPECT_EQ(manager.recordArea(), c.stored) << c.given.width();
        EXPECT_EQ(metaArea(readMeta(dir.path())), c.stored) << c.given.width();
        manager.updateRecordArea(c.given.translated(4, 4));
        EXPECT_EQ(manager.recordArea(), c.stored.translated(4, 4)) << c.given.width();
    }
}

TEST(TrackManager, AnFpsBelowOneFallsBackToTwentyFiveAndIsLogged)
{
    struct Case
    {
        int given;
        int used;
        bool logged;
    };
    const Case cases[] = {{0, 25, true}, {-30, 25, true}, {1, 1, false}, {60, 60, false}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        LogCapture log;
        JuxRecordTrackManager manager(QRect(0, 0, 64, 48), noTracks(dir.path(), c.given), nullptr);
        EXPECT_EQ(manager.fps(), c.used) << c.given;
        EXPECT_EQ(readMeta(dir.path())["fps"].toInt(), c.used) << c.given;
        EXPECT_EQ(log.contains("[usableFps] fps"), c.logged) << c.given;
        // Ticks must run without a division by zero.
        manager.startRecording();
        QTest::qWait(60);
        manager.stopRecording();
        EXPECT_GE(readMeta(dir.path())["duration"].toInt(), 50) << c.given;
    }
}

TEST(TrackManager, TheFolderHoldsIndentedMetadataFromTheStart)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString dir = root.filePath("a/b/recording");
    TrackManagerConfig config = noTracks(dir, 30);
    JuxRecordTrackManager manager(QRect(5, 6, 320, 240), config, nullptr);

    const QByteArray bytes = readBytes(dir + "/TrackManager.meta");
    EXPECT_TRUE(bytes.contains("\n    \"actualRecordedFrames\": 0")) << bytes.toStdString();
    const QJsonObject meta = readMeta(dir);
    EXPECT_EQ(meta["version"].toString(), "1.0");
    EXPECT_EQ(meta["duration"].toInt(-1), 0);
    EXPECT_EQ(meta["totalFrames"].toInt(-1), 0);
    EXPECT_EQ(meta["actualRecordedFrames"].toInt(-1), 0);
    EXPECT_TRUE(meta["pixelRatio"].isDouble());
    EXPECT_TRUE(meta["devicePixelRatio"].isDouble());
    EXPECT_TRUE(QDateTime::fromString(meta["timestamp"].toString(), Qt::ISODate).isValid());
    const QJsonObject tracks = meta["tracks"].toObject();
    for (const char* key : {"screenTrack", "mouseTrack", "keyboardTrack", "systemAudio", "microphoneAudio"}) {
        EXPECT_TRUE(tracks[key].isBool()) << key;
        EXPECT_FALSE(tracks[key].toBool()) << key;
    }
    EXPECT_EQ(QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList()) << "no track, no track folder";
    EXPECT_EQ(manager.keyboardTrack(), nullptr);
    EXPECT_EQ(manager.mouseTrack(), nullptr);
}

TEST(TrackManager, TotalFramesFollowTheDurationAndActualFramesTheTicks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    JuxRecordTrackManager manager(QRect(0, 0, 64, 48), noTracks(dir.path(), 30), nullptr);
    struct Case
    {
        qint64 duration;
        int totalFrames;
    };
    // 1001 ms at 30 fps: 30.03 frames; 100 s: 3000; no duration: the frame counter (0).
    const Case cases[] = {{1001, 30}, {100000, 3000}, {0, 0}, {-7, 0}};
    for (const Case& c : cases) {
        manager.saveManagerMetadata(c.duration);
        const QJsonObject meta = readMeta(dir.path());
        EXPECT_EQ(meta["totalFrames"].toInt(-1), c.totalFrames) << c.duration;
        EXPECT_EQ(meta["duration"].toInt(), c.duration);
        EXPECT_EQ(meta["actualRecordedFrames"].toInt(-1), 0);
    }
}

TEST(TrackManager, TheMetadataIsRewrittenEveryFpsTicksWhileRecording)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TrackManagerConfig config = noTracks(dir.path(), 50);
    config.metadataIntervalMs = 0;
    JuxRecordTrackManager manager(QRect(0, 0, 64, 48), config, nullptr);
    manager.startRecording();
    ASSERT_TRUE(QTest::qWaitFor([&] { return readMeta(dir.path())["actualRecordedFrames"].toInt() >= 100; }, 30000));
    const QJsonObject meta = readMeta(dir.path());
    EXPECT_EQ(meta["actualRecordedFrames"].toInt() % 50, 0) << "written only at multiples of the fps";
    EXPECT_GT(meta["duration"].toInt(), 0);
    manager.stopRecording();
}

// Ticks that come slower than the interval (a busy machine, or a low rate) still leave the
// metadata at most one interval old: it is written at every tick here, not every second one.
// On disk under load only the even ticks were written (the folder is in memory: MemoryFolder).
TEST(TrackManager, TheMetadataIsRewrittenByTimeWhenTicksComeSlowly)
{
    velmo::test::MemoryFolder dir;
    ASSERT_TRUE(dir.isValid());
    TrackManagerConfig config = noTracks(dir.path(), 2);
    config.metadataIntervalMs = 200;
    JuxRecordTrackManager manager(QRect(0, 0, 64, 48), config, nullptr);
    manager.startRecording();
    QList<int> seen;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const int frames = readMeta(dir.path())["actualRecordedFrames"].toInt();
            if (seen.isEmpty() || seen.last() != frames) {
                seen << frames;
            }
            return frames >= 5;
        },
        30000));
    manager.stopRecording();
    QStringList written;
    for (int frames : seen) {
        written << QString::number(frames);
    }
    // Written every second tick, only even counts would show; a starved poll may miss one odd one.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](int frames) { return frames % 2 == 1; }))
        << "written at ticks " << written.join(',').toStdString();
}

TEST(TrackManager, PausesAreLeftOutOfTheDurationAndTheFrameCount)
{
    // Each bound is taken around the calls, so the manager's own clock readings lie between
    // them however slow the machine is. Stopping while paused counts the open pause as paused.
    for (const bool stopWhilePaused : {false, true}) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        JuxRecordTrackManager manager(QRect(0, 0, 64, 48), noTracks(dir.path(), 50), nullptr);
        QElapsedTimer clock;
        clock.start();
        const qint64 a0 = clock.elapsed();
        manager.startRecording();
        const qint64 a1 = clock.elapsed();
        QTest::qWait(300);
        const qint64 p0 = clock.elapsed();
        manager.pauseRecording();
        const qint64 p1 = clock.elapsed();

        const QByteArray atPause = readBytes(dir.filePath("TrackManager.meta"));
        QTest::qWait(600);
        EXPECT_EQ(readBytes(dir.filePath("TrackManager.meta")), atPause) << "no tick while paused";

        qint64 minDuration = p0 - a1;
        qint64 maxDuration = p1 - a0;
        if (!stopWhilePaused) {
            const qint64 r0 = clock.elapsed();
            manager.startRecording();
            const qint64 r1 = clock.elapsed();
            QTest::qWait(300);
            const qint64 s0 = clock.elapsed();
            manager.stopRecording();
            const qint64 s1 = clock.elapsed();
            minDuration = s0 - a1 - (r1 - p0);
            maxDuration = s1 - a0 - (r0 - p1);
        } else {
            manager.stopRecording();
        }

        // Both clocks count whole milliseconds: each difference may be off by one either way.
        minDuration -= 2;
        maxDuration += 2;
        const QJsonObject meta = readMeta(dir.path());
        const qint64 duration = meta["duration"].toInt();
        EXPECT_GE(duration, minDuration) << "stop while paused: " << stopWhilePaused;
        EXPECT_LE(duration, maxDuration) << "stop while paused: " << stopWhilePaused;
        // A tick every 20 ms, and none while paused.
        const int frames = meta["actualRecordedFrames"].toInt();
        EXPECT_GE(frames, 1);
        EXPECT_LE(frames, duration / 20 + 2);
    }
}

TEST(TrackManager, CallsThatDoNotFitTheStateChangeNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    JuxRecordTrackManager manager(QRect(0, 0, 64, 48), noTracks(dir.path(), 50), nullptr);
    const QByteArray initial = readBytes(dir.filePath("TrackManager.meta"));
    // Idle: neither a pause nor a stop writes anything.
    manager.pauseRecording();
    manager.stopRecording();
    EXPECT_EQ(readBytes(dir.filePath("TrackManager.meta")), initial);

    // Running: a second start does not restart the count.
    manager.startRecording();
    ASSERT_TRUE(QTest::qWaitFor([&] { return readMeta(dir.path())["actualRecordedFrames"].toInt() >= 50; }, 30000));
    manager.startRecording();
    manager.pauseRecording();
    manager.pauseRecording();
    manager.stopRecording();
    EXPECT_GE(readMeta(dir.path())["actualRecordedFrames"].toInt(), 50);
    EXPECT_GE(readMeta(dir.path())["duration"].toInt(), 900) << "50 ticks of 20 ms";
}

TEST(TrackManager, MetadataThatCannotBeWrittenIsLoggedWithoutItsPath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString secret = dir.filePath("secret-user-folder");
    // A folder where the file should be: the save file cannot be opened.
    ASSERT_TRUE(QDir().mkpath(secret + "/TrackManager.meta"));
    LogCapture log;
    JuxRecordTrackManager manager(QRect(0, 0, 64, 48), noTracks(secret), nullptr);
    EXPECT_TRUE(log.contains("Failed to save manager metadata:")) << log.lines().join('\n').toStdString();
    EXPECT_FALSE(log.contains("secret-user-folder")) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(QFileInfo(secret + "/TrackManager.meta").isDir());
}

TEST(TrackManager, TheKeyboardFlagGivesAThreadedTrackThatWritesItsFileBeforeTheStopReturns)
{
    FakeGlobalInput input;
    input.install();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TrackManagerConfig config = noTracks(dir.path(), 50);
    config.keyboard = true;
    auto manager = std::make_unique<JuxRecordTrackManager>(QRect(0, 0, 101, 80), config, nullptr);
    ASSERT_NE(manager->keyboardTrack(), nullptr);
    EXPECT_EQ(manager->mouseTrack(), nullptr);
    EXPECT_EQ(manager->keyboardTrack()->recordArea(), QRect(0, 0, 102, 80));
    manager->updateRecordArea(QRect(8, 8, 51, 41));
    EXPECT_EQ(manager->keyboardTrack()->recordArea(), QRect(8, 8, 52, 42));

    manager->startRecording();
    ASSERT_TRUE(QTest::qWaitFor([&] { return input.keyboardHook; }, 10000));
    input.key(Qt::Key_A, true);
    input.key(Qt::Key_A, false);
    manager->stopRecording();
    const QByteArray keymeta = readBytes(dir.filePath("Keyboard/keyboard.keymeta"));
    EXPECT_EQ(keymeta.left(4), QByteArray("JUXK"));
    EXPECT_EQ(keymeta.size(), 32 + 12 * 2);
    EXPECT_TRUE(readMeta(dir.path())["tracks"].toObject()["keyboardTrack"].toBool());
    // Destroying a stopped manager ends its thread without another stop.
    manager.reset();
    EXPECT_EQ(readBytes(dir.filePath("Keyboard/keyboard.keymeta")), keymeta);
}
