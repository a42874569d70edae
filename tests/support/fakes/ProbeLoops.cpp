#include "support/fakes/ProbeLoops.h"

#include "zoneprobe/ZoneProbeThreadWarp.h"

#include <gtest/gtest.h>

namespace velmo::test {

void waitForProbeLoopsToEnd(const char* fake)
{
    // A loop ends once the call it is in returns: a stuck one is the fault to report.
    constexpr int kEndMs = 30000;
    if (!ZoneProbeThreadWarp::waitForRunningProbes(kEndMs)) {
        ADD_FAILURE() << fake << " went while a window probe still used it";
    }
}

} // namespace velmo::test
