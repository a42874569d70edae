// The screen track recording an area of the X server as the manager drives it (a 30 fps tick
// timer on the GUI thread, the track on its own thread): a repainting window gives an H.264
// video at the area's size and an index entry per tick showing the area as it is on the screen, a
// still screen gives few pictures, and the area may be moved from the GUI thread while pictures
// are taken.
#include "movie/record/JuxRecordScreenTrack.h"
#include "movie/record/JuxRecordTrackThreadWrap.h"

#include "platform/media/avcodec/h264Decoder.h"

#include "avcodec/AvTestSupport.h"
#include "screenmanager/JuxScreenManager.h"
#include "screentrack/FrameIndexFile.h"
#include "support/PatternWindow.h"
#include "support/ScreenShows.h"

#include <QTemporaryDir>
#include <QTest>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using screentrack::readFrameIndexFile;
using velmo::test::PatternWindow;

namespace {

const QRect kArea(100, 100, 640, 480);
// Two seconds' worth of 33 ms ticks.
constexpr int kStillTicks = 60;

class ScreenTrackX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        JuxScreenManager::release();
        JuxScreenManager::init({&engine, nullptr});
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { JuxScreenManager::release(); }

    // Records with a tick every 33 ms until `until` holds (work counted on a busy machine, not a
    // time); `onTick` runs on the GUI thread after each tick.
    void record(const std::function<bool()>& until, const std::function<void(int)>& onTick = {})
    {
        track = new JuxRecordScreenTrack(kArea, dir.path(), nullptr, 100, false);
        JuxRecordTrackThreadWrap wrap(track, nullptr);
        QTimer timer;
        timer.setInterval(33);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            wrap.triggerFrame(ticks);
            ++ticks;
            if (onTick) {
                onTick(ticks);
            }
        });
        timer.start();
        QElapsedTimer elapsed;
        elapsed.start();
        // The caller checks what it waited for.
        (void)QTest::qWaitFor(until, 60000);
        timer.stop();
        wrap.stopRecording(ticks, elapsed.elapsed());
        ASSERT_TRUE(wrap.waitForIdle(-1));
        videoPath = track->videoPath(); // the wrapper deletes the track
        video = avtest::probe(videoPath);
        index = readFrameIndexFile(track->frameIndexPath());
        track->releaseBuffers();
    }

    int engine = 2;
    QTemporaryDir dir;
    JuxRecordScreenTrack* track = nullptr;
    int ticks = 0;
    QString videoPath;
    avtest::VideoProbe video;
    screentrack::FrameIndexFile index;
};

} // namespace

TEST_F(ScreenTrackX11, ARepaintingWindowGivesAVideoAtTheAreaSizeAndAnEntryPerTick)
{
    PatternWindow window(kArea, PatternWindow::makePattern(kArea.size(), 0));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // On until 30 ticks have come: a loaded machine's GUI thread gave 27 in the two seconds.
    record([&] { return ticks > 30; },
           [&](int tick) { window.setPicture(PatternWindow::makePattern(kArea.size(), tick)); });

    EXPECT_EQ(video.codecs, QStringList{"h264"});
    EXPECT_EQ(QSize(video.width, video.height), kArea.size());
    EXPECT_TRUE(video.errors.isEmpty()) << video.errors.toStdString();
    ASSERT_TRUE(index.ok);
    EXPECT_EQ(index.entries.size(), ticks);
    EXPECT_GT(ticks, 30);
    EXPECT_EQ(video.videoFrames, index.entries.last() + 1);
    EXPECT_GE(video.videoFrames, ticks / 4) << "a changing screen lost most of its pictures";
}

TEST_F(ScreenTrackX11, AStillScreenStoresFarFewerPicturesThanTicks)
{
    PatternWindow window(kArea, PatternWindow::makePattern(kArea.size(), 7));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Still from the first tick on.
    ASSERT_TRUE(velmo::test::waitScreenShows(&window));
    record([&] { return ticks >= kStillTicks; });

    ASSERT_TRUE(index.ok);
    EXPECT_EQ(index.entries.size(), ticks);
    EXPECT_GE(video.videoFrames, 1);
    EXPECT_LE(video.videoFrames, ticks / 10) << ticks << " ticks";
    EXPECT_EQ(video.videoFrames, index.entries.last() + 1);
}

// The pictures go to the encoder straight from the capture's memory: the video shows the area
// where it lies on the screen, in its colours (the X server leaves the fourth byte undefined).
TEST_F(ScreenTrackX11, TheVideoShowsTheAreaAsItIsOnTheScreen)
{
    const QImage screen = avtest::patternFrame(3, QSize(1200, 900));
    PatternWindow window(QRect(0, 0, 1200, 900), screen);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    record([&] { return ticks >= 30; });

    ASSERT_GE(video.videoFrames, 1);
    h264Decoder decoder(videoPath, H264DecodeParams{});
    ASSERT_TRUE(decoder.isValid());
    const QImage last = decoder.decodeFrame(video.videoFrames - 1);
    const double there = avtest::meanDifference(last, screen.copy(kArea));
    EXPECT_LT(there, 6.1);
    for (const QPoint shift : {QPoint(4, 0), QPoint(0, 4)}) {
        EXPECT_GT(avtest::meanDifference(last, screen.copy(kArea.translated(shift))), 2 * there)
            << shift.x() << "," << shift.y();
    }
}

TEST_F(ScreenTrackX11, MovingTheAreaFromTheGuiThreadWhileRecordingIsSafe)
{
    PatternWindow window(QRect(0, 0, 1200, 900), PatternWindow::makePattern(QSize(1200, 900), 3));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Other positions and sizes, every tick and between ticks: the pictures of another size are
    // scaled to the size the recording began with.
    const QRect areas[] = {kArea, kArea.translated(40, 30), QRect(200, 150, 320, 240), QRect(0, 0, 800, 600)};
    QTimer mover;
    int moves = 0;
    QObject::connect(&mover, &QTimer::timeout, [&] { track->updateRecordArea(areas[++moves % 4]); });
    record([&] { return moves > 100; },
           [&](int tick) {
               if (tick == 1) {
                   mover.start(5);
               }
               window.setPicture(PatternWindow::makePattern(QSize(1200, 900), tick));
           });
    mover.stop();

    EXPECT_GT(moves, 100);
    EXPECT_EQ(QSize(video.width, video.height), kArea.size());
    EXPECT_TRUE(video.errors.isEmpty()) << video.errors.toStdString();
    ASSERT_TRUE(index.ok);
    EXPECT_EQ(index.entries.size(), ticks);
    EXPECT_EQ(video.videoFrames, index.entries.last() + 1);
}
