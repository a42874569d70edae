// Which recorded frames an export renders, and the audio range it hands to the mixer.
#include "movie/export/ExportAudioTracks.h"
#include "movie/export/ExportFramePlan.h"

#include <gtest/gtest.h>

TEST(ExportFramePlan, FrameRateIsAtLeastOneAndGifAtMostFifty)
{
    struct Case
    {
        int format;
        int asked;
        int written;
    };
    const Case cases[] = {{1, 60, 50}, {1, 50, 50}, {1, 0, 1},   {0, 0, 1},   {0, 1, 1},
                          {0, -5, 1},  {0, 2, 2},   {0, 60, 60}, {2, 60, 60}, {3, 120, 120}};
    for (const Case& c : cases)
        EXPECT_EQ(ExportFramePlan::effectiveFps(c.format, c.asked), c.written) << c.format << " " << c.asked;
}

TEST(ExportFramePlan, OutputFramesFollowRangeSpeedAndRateAndSpanTheRange)
{
    struct Case
    {
        int total;
        qint64 duration;
        int start;
        int end;
        double speed;
        int fps;
        int count;
        int first;
        int last;
    };
    const Case cases[] = {
        // 250 frames over 10 s: the whole recording, then 4-8 s at speed 2 and a 10 s range at speed 2.
        {250, 10000, -1, -1, 1.0, 25, 250, 0, 249},
        {250, 10000, 4000, 8000, 2.0, 25, 50, 99, 199},
        {500, 20000, 5000, 15000, 2.0, 25, 125, 124, 374},
        // Half speed doubles the frames; a range of 0 ms gives one frame at its start.
        {250, 10000, 0, 2000, 0.5, 25, 100, 0, 49},
        {250, 10000, 4000, 4000, 1.0, 25, 1, 99, 99},
        // Ends past the recording are held to its last frame.
        {250, 10000, 9000, 30000, 1.0, 25, 525, 224, 249},
    };
    for (const Case& c : cases) {
        const ExportFramePlan plan(c.total, c.duration, c.start, c.end, c.speed, c.fps);
        EXPECT_EQ(plan.outputFrames(), c.count) << c.start << "-" << c.end << " x" << c.speed;
        EXPECT_EQ(plan.sourceFrame(0), c.first);
        EXPECT_EQ(plan.sourceFrame(plan.outputFrames() - 1), c.last);
        for (int i = 1; i < plan.outputFrames(); ++i)
            ASSERT_GE(plan.sourceFrame(i), plan.sourceFrame(i - 1)) << i;
    }
}

TEST(ExportFramePlan, PicksRoundHalfUpAndRepeatsFramesWhenSlowed)
{
    // 3 recorded frames over 5 output frames: 0, 0.5, 1, 1.5, 2 rounded half up.
    const ExportFramePlan plan(3, 120, 0, 120, 1.0, 42);
    ASSERT_EQ(plan.outputFrames(), 5);
    const int expected[] = {0, 1, 1, 2, 2};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(plan.sourceFrame(i), expected[i]) << i;
}

// The mixer gets the range in the time of the re-timed file: recording milliseconds / speed.
TEST(ExportAudioRange, RangeIsScaledIntoTheRetimedFile)
{
    struct Case
    {
        int start;
        int end;
        double speed;
        double startSeconds;
        double endSeconds;
    };
    const Case cases[] = {
        {4000, 8000, 2.0, 2.0, 4.0}, {4000, 8000, 1.0, 4.0, 8.0}, {1000, 3000, 0.5, 2.0, 6.0},
        {-1, 5000, 2.0, -1.0, -1.0}, {-1, -1, 1.0, -1.0, -1.0},   {0, 0, 3.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        const AudioTrack track =
            ExportAudioTracks::trackFor(QStringLiteral("a.wav"), {c.start, c.end, c.speed});
        EXPECT_DOUBLE_EQ(track.startSeconds, c.startSeconds) << c.start << "-" << c.end << " x" << c.speed;
        EXPECT_DOUBLE_EQ(track.endSeconds, c.endSeconds) << c.start << "-" << c.end << " x" << c.speed;
        EXPECT_EQ(track.offsetSeconds, 0.0);
        EXPECT_EQ(track.path, QStringLiteral("a.wav"));
    }
}
