// The frame clock of the playback manager: speed, seeking, playing every frame to the end and
// starting over, pause and resume, and switching the mouse track off and on.
#include "RecordingFolder.h"

#include "movie/playback/JuxPlaybackCountdownTrack.h"
#include "movie/playback/JuxPlaybackMouseTrack.h"
#include "movie/playback/JuxPlaybackTrackManager.h"
#include "movie/playback/PlaybackFrameClock.h"
#include "support/LogCapture.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(PlaybackClock, PeriodIsOneFrameAtTheSpeedNeverBelowAMillisecond)
{
    struct Case
    {
        int fps;
        double speed;
        int period;
    };
    const Case cases[] = {{25, 1.0, 40},  {25, 2.0, 20}, {25, 3.0, 13},
                          {25, 0.1, 400}, {240, 3.0, 1}, {1, 0.1, 10000}};
    for (const Case& c : cases)
        EXPECT_EQ(PlaybackFrameClock::periodMs(c.fps, c.speed), c.period) << c.fps << " " << c.speed;
}

TEST(PlaybackClock, FrameFollowsTheTimeSinceTheRebasedOrigin)
{
    PlaybackFrameClock clock;
    struct Case
    {
        int fps;
        double speed;
        qint64 elapsed;
        int frame;
    };
    const Case cases[] = {{25, 1.0, 39, 0},
                          {25, 1.0, 40, 1},
                          {25, 1.0, 1000, 25},
                          {25, 2.0, 1000, 50},
                          {30, 0.5, 1000, 15},
                          {25, 1.0, -500, 0},
                          {240, 3.0, qint64(1) << 40, INT_MAX}};
    for (const Case& c : cases) {
        clock.setRate(c.fps, c.speed);
        EXPECT_EQ(clock.frameAt(c.elapsed), c.frame) << c.fps << " " << c.speed << " " << c.elapsed;
    }
    // Re-based at 10 s to frame 51 at 25 fps, speed 2: 20 ms a frame, whole seconds or not.
    clock.setRate(25, 2.0);
    clock.rebase(51, 10000);
    EXPECT_EQ(clock.elapsed(10000), 1020);
    EXPECT_EQ(clock.frameAt(clock.elapsed(10000)), 51);
    EXPECT_EQ(clock.frameAt(clock.elapsed(10020)), 52);
}

class ManagerPlayback : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.writeVideo(kFrames));
        ASSERT_TRUE(folder.writeMeta(RecordingFolder::meta(kFrames, 25)));
    }
    // Signals of `manager` in the order they came: "f<frame>", "started", "paused", "stopped".
    QStringList& record(JuxPlaybackTrackManager& manager)
    {
        QObject::connect(&manager, &JuxPlaybackTrackManager::sigFrameChanged,
                         [this](int f) { events << QString("f%1").arg(f); });
        QObject::connect(&manager, &JuxPlaybackTrackManager::sigPlaybackStarted,
                         [this] { events << "started"; });
        QObject::connect(&manager, &JuxPlaybackTrackManager::sigPlaybackPaused,
                         [this] { events << "paused"; });
        QObject::connect(&manager, &JuxPlaybackTrackManager::sigPlaybackStopped,
                         [this] { events << "stopped"; });
        return events;
    }
    // What the progress overlay was last told about the playback.
    static bool progressRunning(const JuxPlaybackTrackManager& manager)
    {
        for (JuxPlaybackTrack* track : manager.tracks()) {
            if (auto* progress = qobject_cast<JuxPlaybackCountdownTrack*>(track)) {
                return progress->isRunning();
            }
        }
        ADD_FAILURE() << "no progress overlay";
        return false;
    }

    static constexpr int kFrames = 20;
    RecordingFolder folder;
    QStringList events;
};

TEST_F(ManagerPlayback, SpeedIsClampedAndNothingAtOrBelowZeroIsTaken)
{
    JuxPlaybackTrackManager manager(folder.path(), true);
    QSignalSpy speeds(&manager, &JuxPlaybackTrackManager::sigPlaybackSpeedChanged);
    struct Case
    {
        double asked;
        bool signalled;
        double speed;
        bool warned;
    };
    const Case cases[] = {
        {5.0, true, 3.0, false}, {3.0, false, 3.0, false}, {0.05, true, 0.1, false}, {0.1, false, 0.1, false},
        {0.0, false, 0.1, true}, {-2.0, false, 0.1, true}, {1.5, true, 1.5, false},
    };
    for (const Case& c : cases) {
        speeds.clear();
        velmo::test::LogCapture log;
        manager.setPlaybackSpeed(c.asked);
        EXPECT_EQ(speeds.size(), c.signalled ? 1 : 0) << c.asked;
        if (c.signalled) {
            EXPECT_EQ(speeds.first().first().toDouble(), c.speed);
        }
        EXPECT_EQ(manager.playbackSpeed(), c.speed) << c.asked;
        EXPECT_EQ(log.contains(QStringLiteral("Invalid playback speed:")), c.warned) << c.asked;
    }
}

TEST_F(ManagerPlayback, SeeksOutsideTheFramesAreIgnored)
{
    JuxPlaybackTrackManager manager(folder.path(), true);
    record(manager);
    manager.seekToFrame(5);
    for (const int frame : {kFrames, -1, INT_MAX, INT_MIN})
        manager.seekToFrame(frame);
    EXPECT_EQ(manager.currentFrame(), 5);
    EXPECT_EQ(events, QStringList{"f5"});
}

// At speed 1 every frame is signalled; at 2 and 3 every second or third, though the tracks get all.
TEST_F(ManagerPlayback, PlaysToTheEndThenRewindsToFrameZero)
{
    for (const double speed : {1.0, 2.0, 3.0}) {
        events.clear();
        JuxPlaybackTrackManager manager(folder.path(), true);
        record(manager);
        manager.setPlaybackSpeed(speed);
        manager.play();
        EXPECT_TRUE(progressRunning(manager)) << speed;
        ASSERT_TRUE(QTest::qWaitFor([&] { return events.contains("stopped"); }, 10000)) << speed;
        EXPECT_FALSE(progressRunning(manager)) << "the progress overlay knows the playback ended";
        ASSERT_GE(events.size(), 4);
        EXPECT_EQ(events.first(), "started");
        EXPECT_EQ(events.mid(events.size() - 2), (QStringList{"f0", "stopped"})) << speed;
        const QStringList played = events.mid(1, events.size() - 3);
        const int step = int(speed);
        for (int i = 1; i < played.size(); ++i)
            EXPECT_EQ(played[i].mid(1).toInt() - played[i - 1].mid(1).toInt(), step)
                << speed << " " << played.join(' ').toStdString();
        EXPECT_GE(played.last().mid(1).toInt(), kFrames - step) << speed;
        EXPECT_EQ(manager.state(), PlaybackState::Stopped);
        EXPECT_EQ(manager.currentFrame(), 0);

        // The next start begins at frame 0 again.
        events.clear();
        manager.setPlaybackSpeed(1.0);
        manager.play();
        ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() >= 2; }, 5000));
        EXPECT_EQ(events.mid(0, 2), (QStringList{"started", "f1"})) << speed;
        manager.pause();
    }
}

TEST_F(ManagerPlayback, PauseKeepsTheFrameAndRepeatedCallsEmitNothing)
{
    JuxPlaybackTrackManager manager(folder.path(), true);
    record(manager);
    manager.pause(); // stopped: nothing
    EXPECT_FALSE(progressRunning(manager));
    manager.play();
    manager.play();
    EXPECT_TRUE(progressRunning(manager));
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.currentFrame() >= 5; }, 5000));
    manager.pause();
    manager.pause();
    const int at = manager.currentFrame();
    EXPECT_EQ(events.count("started"), 1);
    EXPECT_EQ(events.count("paused"), 1);
    EXPECT_EQ(manager.state(), PlaybackState::Paused);
    EXPECT_FALSE(progressRunning(manager));
    QTest::qWait(200);
    EXPECT_EQ(manager.currentFrame(), at);

    events.clear();
    manager.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() >= 2; }, 5000));
    EXPECT_EQ(events.mid(0, 2), (QStringList{"started", QString("f%1").arg(at + 1)}));
    EXPECT_TRUE(progressRunning(manager));
    manager.release();
    EXPECT_EQ(manager.state(), PlaybackState::Stopped);
    EXPECT_FALSE(progressRunning(manager));
}

// A mouse track switched back on lies on the screen's frames at the recording's rate and is
// painted between the picture and the overlays, as at the start.
TEST_F(ManagerPlayback, MouseTrackSwitchedOffAndOnLooksAsBefore)
{
    ASSERT_TRUE(folder.writeFrameIndexes(RecordingFolder::eachFrameTwice(kFrames)));
    ASSERT_TRUE(folder.writeMeta(RecordingFolder::meta(40, 10)));
    folder.writeMouse();
    JuxPlaybackTrackManager manager(folder.path(), true);
    auto state = [&] {
        manager.showFrame(5);
        JuxPlaybackMouseTrack* mouse = manager.mouseTrack();
        return mouse ? std::make_pair(mouse->cursorPosition(), mouse->effectFrameRate())
                     : std::make_pair(QPointF(), -1);
    };
    const auto before = state();
    ASSERT_EQ(manager.tracks().at(1), manager.mouseTrack());
    manager.setMouseTrackEnabled(false);
    EXPECT_EQ(manager.mouseTrack(), nullptr);
    EXPECT_EQ(manager.tracks().size(), 2);
    manager.setMouseTrackEnabled(true);
    ASSERT_NE(manager.mouseTrack(), nullptr);
    EXPECT_EQ(manager.tracks().at(1), manager.mouseTrack());
    EXPECT_EQ(state(), before);

    // Cursor list gone: it cannot come back.
    manager.setMouseTrackEnabled(false);
    QFile::remove(folder.mouse().file(QStringLiteral("cursor.json")));
    velmo::test::LogCapture log;
    manager.setMouseTrackEnabled(true);
    EXPECT_EQ(manager.mouseTrack(), nullptr);
    EXPECT_TRUE(log.contains(QStringLiteral("Cannot enable incomplete mouse track")));
}

} // namespace
