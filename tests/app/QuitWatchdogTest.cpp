// The quit's watchdog: it ends a quit that overruns, and once the program's teardown is done it
// ends nothing, however long the process then takes to exit (a sanitizer's leak check among it).
#include "base/QuitWatchdog.h"

#include <QThread>

#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

namespace {

TEST(QuitWatchdog, EndsTheProcessOnlyWhileArmed)
{
    // The process runs Qt's threads: each case runs in a fresh start of this test program.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr int kAllowanceMs = 50;
    const struct
    {
        const char* name;
        std::function<void()> steps;
        int exitCode;
        int waitMs; // then the process ends itself with exit code 0
    } cases[] = {
        {"a quit that overruns", [] { QuitWatchdog::arm(kAllowanceMs); }, 1, 60000},
        {"a teardown done in time", [] {
             QuitWatchdog::arm(kAllowanceMs);
             QuitWatchdog::disarm();
         }, 0, 20 * kAllowanceMs},
        {"armed again after a teardown", [] {
             QuitWatchdog::arm(kAllowanceMs);
             QuitWatchdog::disarm();
             QuitWatchdog::arm(kAllowanceMs);
         }, 1, 60000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(
            {
                c.steps();
                QThread::msleep(c.waitMs);
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(c.exitCode), "");
    }
}

} // namespace
