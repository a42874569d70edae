// Frames paced by a reader (a recording's ticks): one for each read, started a lead before the
// next read is due (longer after slow frames), an interval apart where no read comes; at once
// before the first read and when the next frame is overdue (a still screen the reader did not
// read).
#include "platform/capture/ReaderCadence.h"

#include <gtest/gtest.h>

#include <vector>

using velmo::platform::ReaderCadence;
using namespace std::chrono_literals;

namespace {

constexpr auto kReadInterval = std::chrono::microseconds(33333);
constexpr auto kLead = std::chrono::microseconds(11111);

ReaderCadence::Clock::time_point readerTime(std::chrono::microseconds offset)
{
    return ReaderCadence::Clock::time_point(std::chrono::hours(1)) + offset;
}

std::chrono::microseconds waitAt(const ReaderCadence& cadence, std::chrono::microseconds now)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(cadence.waitFrom(readerTime(now)));
}

} // namespace

TEST(ReaderCadence, BeforeTheFirstReadAFrameMayStartAtOnce)
{
    ReaderCadence cadence(kReadInterval, kLead);
    EXPECT_EQ(waitAt(cadence, 0us), 0us);
    cadence.frameStarted(readerTime(0us));
    EXPECT_EQ(waitAt(cadence, 1ms), 0us);
}

TEST(ReaderCadence, OneFrameForEachReadALeadBeforeTheNextIsDue)
{
    ReaderCadence cadence(kReadInterval, kLead);
    std::chrono::microseconds read(0);
    for (int tick = 0; tick < 30; ++tick) {
        SCOPED_TRACE(tick);
        cadence.frameRead(readerTime(read));
        const auto due = read + kReadInterval - kLead;
        // A change right after the read waits for the frame's time.
        EXPECT_EQ(waitAt(cadence, read + 2ms), due - read - 2ms);
        EXPECT_EQ(waitAt(cadence, due), 0us);
        cadence.frameStarted(readerTime(due));
        // Changes after it wait for the next read, which comes before an interval has passed.
        EXPECT_EQ(waitAt(cadence, due + 5ms), kReadInterval - 5ms);
        read += kReadInterval;
    }
}

TEST(ReaderCadence, AChangeAfterTheFramesTimeStartsItAtOnce)
{
    struct Case
    {
        const char* name;
        std::chrono::microseconds change;
    };
    // The last read at 0 and its frame long taken; the reader read nothing since.
    const Case cases[] = {{"just after the frame's time", kReadInterval - kLead + 1ms},
                          {"after a skipped read", 3 * kReadInterval},
                          {"seconds later", 5s}};
    for (const Case& c : cases) {
        ReaderCadence cadence(kReadInterval, kLead);
        cadence.frameStarted(readerTime(-10ms));
        cadence.frameRead(readerTime(0us));
        EXPECT_EQ(waitAt(cadence, c.change), 0us) << c.name;
    }
}

TEST(ReaderCadence, WithoutReadsTheFramesFollowAnIntervalApart)
{
    // The reader read nothing of the frame taken for its read at 0 (nothing of its part of the
    // screen had changed): the next change is taken an interval after that frame, and so on.
    ReaderCadence cadence(kReadInterval, kLead);
    cadence.frameRead(readerTime(0us));
    std::chrono::microseconds start = kReadInterval - kLead;
    for (int frame = 0; frame < 5; ++frame) {
        SCOPED_TRACE(frame);
        ASSERT_EQ(waitAt(cadence, start), 0us);
        cadence.frameStarted(readerTime(start));
        EXPECT_EQ(waitAt(cadence, start + 10ms), kReadInterval - 10ms);
        start += kReadInterval;
    }
}

TEST(ReaderCadence, AReadBeforeItsFrameMovesTheFramesTime)
{
    ReaderCadence cadence(kReadInterval, kLead);
    cadence.frameRead(readerTime(0us));
    // The next read comes early, before the frame was taken: the frame follows the new read.
    cadence.frameRead(readerTime(15ms));
    EXPECT_EQ(waitAt(cadence, 16ms), 15ms + kReadInterval - kLead - 16ms);
}

TEST(ReaderCadence, SlowFramesStartEarlierUpToTheWholeInterval)
{
    struct Case
    {
        std::vector<std::chrono::microseconds> took; // the last frames' times, oldest first
        std::chrono::microseconds lead;
    };
    const Case cases[] = {
        {{}, kLead},
        {{3ms, 4ms, 2ms}, kLead},
        {{3ms, 7ms, 2ms}, 15ms},
        {{9ms, 3ms, 3ms, 3ms, 3ms, 3ms, 3ms, 3ms}, 19ms},
        {{9ms, 3ms, 3ms, 3ms, 3ms, 3ms, 3ms, 3ms, 3ms}, kLead}, // the slow one has left the last eight
        {{40ms}, kReadInterval},
    };
    for (const Case& c : cases) {
        ReaderCadence cadence(kReadInterval, kLead);
        for (const auto took : c.took) {
            cadence.frameTook(took);
        }
        EXPECT_EQ(cadence.lead(), c.lead) << c.took.size() << " frames";
        cadence.frameRead(readerTime(0us));
        EXPECT_EQ(waitAt(cadence, 0us), kReadInterval - c.lead);
    }
}
