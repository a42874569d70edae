// Where popups stand: a wanted place moved into the work area, never resized.
#include "widget/ScreenPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenPlacement, AWantedPlaceMovesIntoTheAreaAndKeepsItsSize)
{
    const QRect area(0, 30, 1024, 570);
    const struct
    {
        const char* name;
        QRect wanted;
        QPoint placed;
    } cases[] = {
        {"inside stays", {100, 100, 200, 150}, {100, 100}},
        // The formula window's Copy menu at the screen's left edge.
        {"past the left edge", {-23, 221, 206, 194}, {0, 221}},
        {"past the right edge", {900, 100, 206, 194}, {818, 100}},
        {"under the panel at the top", {10, 0, 100, 100}, {10, 30}},
        {"past the foot", {10, 500, 100, 200}, {10, 400}},
        {"larger than the area starts at its corner", {-50, -50, 2000, 900}, {0, 30}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScreenPlacement::keptInside(c.wanted, area), c.placed) << c.name;
    }
    EXPECT_EQ(ScreenPlacement::keptInside(QRect(-5, -5, 10, 10), QRect()), QPoint(-5, -5));
}

TEST(ScreenPlacement, ASpanStaysBetweenItsEnds)
{
    EXPECT_EQ(ScreenPlacement::clampSpan(-23, 206, 0, 1023), 0);
    EXPECT_EQ(ScreenPlacement::clampSpan(900, 206, 0, 1023), 818);
    EXPECT_EQ(ScreenPlacement::clampSpan(10, 2000, 0, 1023), 0);
    EXPECT_EQ(ScreenPlacement::clampSpan(10, 1024, 0, 1023), 0);
}

} // namespace
