// The command object's delayed screenshot: the wait it starts for any number a script passes.
#include "screenshot/ScreenShotLauncher.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

struct DelayCase
{
    const char* what;
    double seconds;
    int intervalMs;
};

class DelayedShotInterval : public ::testing::TestWithParam<DelayCase>
{
};

TEST_P(DelayedShotInterval, IsAtLeastAFifthOfASecondAndNeverUndefined)
{
    const DelayCase& c = GetParam();
    EXPECT_EQ(ScreenShotLauncher::delayIntervalMs(c.seconds), c.intervalMs) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DelayedShotInterval,
    ::testing::Values(DelayCase{"none", 0.0, 200}, DelayCase{"half a second", 0.5, 500},
                      DelayCase{"three seconds", 3.0, 3000}, DelayCase{"negative", -5.0, 200},
                      DelayCase{"not a number", std::numeric_limits<double>::quiet_NaN(), 200},
                      DelayCase{"infinite", std::numeric_limits<double>::infinity(), 200},
                      DelayCase{"beyond a day", 1e300, 24 * 3600 * 1000}));

} // namespace
