#include "platform/capture/CaptureExclusion.h"

#include "support/fakes/FakeWindowStateService.h"

#include <gtest/gtest.h>

// A window that asked the window-state service to stay out of captures is left out by the
// capture layer without any further wiring.
TEST(CaptureExclusionDefault, FollowsTheWindowStateService)
{
    velmo::test::FakeWindowStateService windows;
    auto& exclusion = velmo::platform::CaptureExclusion::instance();
    EXPECT_FALSE(exclusion.isExcludedFromCapture(42));
    windows.setExcludedFromCapture(42, true);
    EXPECT_TRUE(exclusion.isExcludedFromCapture(42));
    EXPECT_FALSE(exclusion.isExcludedFromCapture(43));
    windows.setExcludedFromCapture(42, false);
    EXPECT_FALSE(exclusion.isExcludedFromCapture(42));
}
