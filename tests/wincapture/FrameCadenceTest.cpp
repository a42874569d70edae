// The cadence of continuous capture: frames that follow changes start a display refresh apart
// however long each grab takes, keep the beat when one starts a little late, and start anew after
// a pause or a frame asked for early; its waits are whole milliseconds, rounded up.
#include "platform/capture/FrameCadence.h"

#include <gtest/gtest.h>

using velmo::platform::FrameCadence;
using namespace std::chrono_literals;

namespace {

constexpr auto kInterval = std::chrono::microseconds(16667);

FrameCadence::Clock::time_point at(std::chrono::microseconds offset)
{
    return FrameCadence::Clock::time_point(std::chrono::hours(1)) + offset;
}

} // namespace

TEST(FrameCadence, TheFirstFrameStartsAtOnce)
{
    const FrameCadence cadence(kInterval);
    EXPECT_EQ(cadence.waitFrom(at(0us)), FrameCadence::Clock::duration::zero());
}

TEST(FrameCadence, AGrabsOwnTimeDoesNotPushTheNextFrameBack)
{
    // Each grab takes 10 ms and the picture changes all the time: after a grab the next frame is
    // due a refresh after the last one started, not a refresh after it ended.
    FrameCadence cadence(kInterval);
    std::chrono::microseconds start(0);
    for (int frame = 0; frame < 120; ++frame) {
        ASSERT_EQ(cadence.waitFrom(at(start)), FrameCadence::Clock::duration::zero()) << frame;
        cadence.frameStarted(at(start));
        const std::chrono::microseconds grabEnd = start + 10ms;
        const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(cadence.waitFrom(at(grabEnd)));
        ASSERT_EQ(wait, kInterval - 10ms) << frame;
        start = grabEnd + wait;
    }
    // 120 frames in two seconds: the display's 60 per second.
    EXPECT_EQ(start, 120 * kInterval);
}

TEST(FrameCadence, ALittleLateKeepsTheBeatAWholeIntervalLateStartsAnew)
{
    struct Case
    {
        const char* name;
        std::chrono::microseconds secondStart; // the first frame started at 0
        std::chrono::microseconds thirdDue;
    };
    const Case cases[] = {
        {"on time", kInterval, 2 * kInterval},
        {"5 ms late", kInterval + 5ms, 2 * kInterval},
        {"after a pause", kInterval + 40ms, kInterval + 40ms + kInterval},
        {"asked for early", 4ms, 4ms + kInterval},
    };
    for (const Case& c : cases) {
        FrameCadence cadence(kInterval);
        cadence.frameStarted(at(0us));
        cadence.frameStarted(at(c.secondStart));
        const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(cadence.waitFrom(at(c.secondStart)));
        EXPECT_EQ(c.secondStart + wait, c.thirdDue) << c.name;
    }
}

TEST(FrameCadence, AWaitIsRoundedUpToWholeMilliseconds)
{
    // A wait cut down to zero returns at once: the last part of every wait for the next frame
    // spun through poll() until its deadline.
    struct Case
    {
        FrameCadence::Clock::duration left;
        int ms;
    };
    const Case cases[] = {
        {-3ms, 0}, {0us, 0}, {1ns, 1}, {300us, 1}, {1ms, 1}, {1001us, 2}, {kInterval, 17}, {std::chrono::hours(1000), 2147483647},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrameCadence::waitMs(c.left), c.ms)
            << std::chrono::duration_cast<std::chrono::microseconds>(c.left).count() << " us";
    }
}
