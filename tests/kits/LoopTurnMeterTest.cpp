// The event loop's turns are timed by the work they carry and the waits inside them.
#include "platform/kits/LoopTurnMeter.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <time.h>

namespace {

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void compute(double ms)
{
    const double until = threadCpuMs() + ms;
    volatile unsigned sink = 0;
    while (threadCpuMs() < until) {
        sink = sink + 1;
    }
}

} // namespace

TEST(LoopTurnMeter, ATurnCountsItsOwnProcessorTimeAndItsWaitsApart)
{
    ASSERT_TRUE(LoopTurnMeter::install());
    const LoopTurnMeter::Summary before = LoopTurnMeter::summary();
    QEventLoop loop;
    // Two turns: the timer between them lets the loop wait for events.
    QTimer::singleShot(0, [] { compute(30); });
    QTimer::singleShot(100, [&loop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        loop.quit();
    });
    loop.exec();
    // The turn that quit ends at the next wait.
    QEventLoop().processEvents();

    const LoopTurnMeter::Summary after = LoopTurnMeter::summary();
    EXPECT_GE(after.turns - before.turns, 2);
    EXPECT_GE(after.turnsOver5MsCpu - before.turnsOver5MsCpu, 1);
    ASSERT_FALSE(after.longestByCpu.empty());
    const LoopTurnMeter::Turn& busy = after.longestByCpu.front();
    EXPECT_GE(busy.cpuMs, 30);
    // The two clocks are read one after the other at each end of a turn, so a turn that only
    // computes may show a few microseconds more processor than wall time.
    EXPECT_GE(busy.wallMs, busy.cpuMs - 0.1);

    bool sleeperSeen = false;
    for (const LoopTurnMeter::Turn& turn : after.longestByWall) {
        if (turn.wallMs >= 40 && turn.cpuMs < 10) {
            sleeperSeen = true;
            EXPECT_GE(turn.waits, 1);
            EXPECT_GT(turn.atMs, busy.atMs);
        }
    }
    EXPECT_TRUE(sleeperSeen) << "the turn that slept was not timed apart";
}
