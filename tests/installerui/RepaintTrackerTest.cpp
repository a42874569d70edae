// What the window paints after a change: the whole frame, or only the rectangles that animate,
// clipped to the view, with rectangles inside others dropped and too many joined into one.
#include "window/RepaintTracker.h"

#include <gtest/gtest.h>

using namespace juxui;

TEST(InstallerRepaintTracker, LogicalBoxesCoverEveryPixelTheyTouch)
{
    struct Case
    {
        float left, top, right, bottom, scale;
        DeviceRect rect;
    };
    const Case cases[] = {
        {40, 303, 681, 393, 1.0f, {40, 303, 641, 90}},
        {40, 303, 681, 393, 1.5f, {60, 454, 962, 136}}, // 454.5 and 589.5 widen outward
        {147.5f, 309.5f, 572.5f, 313.5f, 1.0f, {147, 309, 426, 5}},
        {10, 10, 10, 20, 2.0f, {20, 20, 0, 20}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceRect::fromLogical(c.left, c.top, c.right, c.bottom, c.scale), c.rect) << c.left << " " << c.scale;
    }
}

TEST(InstallerRepaintTracker, FullFrameFirstThenOnlyWhatWasMarked)
{
    RepaintTracker tracker;
    tracker.setBounds(720, 480);
    std::vector<DeviceRect> due = tracker.take();
    ASSERT_EQ(due.size(), 1u) << "a new view is painted whole";
    EXPECT_EQ(due[0], (DeviceRect {0, 0, 720, 480}));
    EXPECT_FALSE(tracker.pending());
    EXPECT_TRUE(tracker.take().empty());

    tracker.invalidate({10, 10, 100, 50});
    tracker.invalidate({20, 20, 10, 10});   // inside the first
    tracker.invalidate({700, 470, 50, 50}); // clipped to the view
    tracker.invalidate({5, 5, 0, 9});       // empty
    due = tracker.take();
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0], (DeviceRect {10, 10, 100, 50}));
    EXPECT_EQ(due[1], (DeviceRect {700, 470, 20, 10}));

    // A rectangle that holds earlier ones replaces them.
    tracker.invalidate({30, 30, 5, 5});
    tracker.invalidate({0, 0, 100, 100});
    due = tracker.take();
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0], (DeviceRect {0, 0, 100, 100}));

    // More than eight become their bounding box.
    for (int i = 0; i < 9; ++i) {
        tracker.invalidate({i * 20, 100, 10, 10});
    }
    due = tracker.take();
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0], (DeviceRect {0, 100, 170, 10}));

    // A change of state, or of size, paints everything again.
    tracker.invalidate({1, 1, 1, 1});
    tracker.invalidateAll();
    due = tracker.take();
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0], (DeviceRect {0, 0, 720, 480}));
    tracker.setBounds(1080, 720);
    EXPECT_TRUE(tracker.fullPending());
}
