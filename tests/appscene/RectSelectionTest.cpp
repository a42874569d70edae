#include "base/RectSelection.h"

#include <gtest/gtest.h>

namespace {

struct HitCase
{
    QPointF point;
    int preferInterior;
    int disabled;
    int expected;
};

class RectSelectionHitTest : public ::testing::TestWithParam<HitCase>
{
};

TEST_P(RectSelectionHitTest, FindsThePartUnderThePoint)
{
    const HitCase& c = GetParam();
    RectSelection selection;
    selection.rect = QRectF(0, 0, 100, 50);
    selection.preferInterior = c.preferInterior;
    selection.disabledParts = c.disabled;
    EXPECT_EQ(selection.hitTest(c.point), c.expected) << "point " << c.point.x() << "," << c.point.y();
}

INSTANTIATE_TEST_SUITE_P(
    Parts, RectSelectionHitTest,
    ::testing::Values(
        HitCase{{50, 5}, 0, 0, RectSelection::Top}, HitCase{{3, 3}, 0, 0, RectSelection::TopLeft},
        HitCase{{50, 25}, 0, 0, RectSelection::Inside}, HitCase{{200, 200}, 0, 0, RectSelection::Outside},
        HitCase{{50, 5}, 1, 0, RectSelection::Inside}, HitCase{{97, 47}, 0, 0, RectSelection::BottomRight},
        HitCase{{50, 57}, 0, 0, RectSelection::Bottom}, HitCase{{-7, 25}, 0, 0, RectSelection::Left},
        HitCase{{108, 25}, 0, 0, RectSelection::Right}, HitCase{{109, 25}, 0, 0, RectSelection::Outside},
        HitCase{{104, -6}, 0, 0, RectSelection::TopRight},
        // Disabled edges drop out of the sum.
        HitCase{{50, 5}, 0, RectSelection::Top, RectSelection::Inside},
        HitCase{{3, 3}, 0, RectSelection::Top, RectSelection::Left},
        HitCase{{50, -5}, 0, RectSelection::Top, RectSelection::Outside},
        // Move-only mode: inside wins, everything else is outside.
        HitCase{{200, 200}, 1, 0, RectSelection::Outside}, HitCase{{-5, 25}, 1, 0, RectSelection::Left}));

struct Options
{
    bool axisLock = false;
    bool square = false;
    bool shiftWhole = false;
    bool fromCenter = false;
};

struct DragCase
{
    const char* name;
    QRectF start;
    QPointF press;
    QPointF to;
    QRectF bounds;
    Options options;
    double ratio;
    double minSide;
    QRectF expected;
};

class RectSelectionDragTest : public ::testing::TestWithParam<DragCase>
{
};

TEST_P(RectSelectionDragTest, EndsWithTheExpectedRectangle)
{
    const DragCase& c = GetParam();
    RectSelection selection;
    selection.rect = c.start;
    selection.keptRatio = c.ratio;
    selection.minSide = c.minSide;
    int changes = 0;
    selection.onChanged = [&] { ++changes; };
    ASSERT_NE(selection.beginDrag(c.press), 0);
    selection.dragTo(c.to, c.bounds, c.options.axisLock, c.options.square, c.options.shiftWhole,
                     c.options.fromCenter);
    EXPECT_EQ(selection.rect, c.expected);
    EXPECT_GE(changes, 1);
}

const QRectF kRect(0, 0, 100, 50);
const QRectF kNoBounds;

INSTANTIATE_TEST_SUITE_P(
    Drags, RectSelectionDragTest,
    ::testing::Values(
        DragCase{"RightEdgeKeepsRatio", kRect, {100, 25}, {150, 25}, kNoBounds, {}, 2, 0, {0, 0, 150, 75}},
        DragCase{"TopEdgeKeepsRatio", kRect, {50, 0}, {50, -50}, kNoBounds, {}, 2, 0, {0, -50, 200, 100}},
        DragCase{"LeftEdgeCrossesRight", kRect, {0, 25}, {130, 25}, kNoBounds, {}, -1, 0, {99, 0, 31, 50}},
        DragCase{"LeftEdgeOntoRightKeepsOnePixel",
                 kRect,
                 {0, 25},
                 {100, 25},
                 kNoBounds,
                 {},
                 -1,
                 0,
                 {100, 0, 1, 50}},
        DragCase{"RightEdgeCrossesLeft", kRect, {100, 25}, {-40, 25}, kNoBounds, {}, -1, 0, {-40, 0, 40, 50}},
        DragCase{"BottomRightCorner", kRect, {100, 50}, {120, 70}, kNoBounds, {}, -1, 0, {0, 0, 120, 70}},
        DragCase{
            "MoveClampedLeft", kRect, {50, 25}, {-100, 25}, {0, 0, 200, 200}, {}, -1, 0, {0, 0, 100, 50}},
        DragCase{
            "MoveClampedRight", kRect, {50, 25}, {300, 25}, {0, 0, 200, 200}, {}, -1, 0, {100, 0, 100, 50}},
        DragCase{
            "MoveClampedBottom", kRect, {50, 25}, {60, 400}, {0, 0, 200, 200}, {}, -1, 0, {10, 150, 100, 50}},
        DragCase{"MoveAxisLocked",
                 kRect,
                 {50, 25},
                 {80, 30},
                 kNoBounds,
                 {true, false, false, false},
                 -1,
                 0,
                 {30, 0, 100, 50}},
        DragCase{"MinimumSide", {0, 0, 100, 80}, {100, 40}, {10, 40}, kNoBounds, {}, -1, 32, {0, 0, 32, 80}},
        DragCase{"ResizeClampedToBounds",
                 kRect,
                 {100, 25},
                 {300, 25},
                 {0, 0, 200, 200},
                 {},
                 -1,
                 0,
                 {0, 0, 200, 50}},
        DragCase{"FromCenterGrowsBothSides",
                 kRect,
                 {100, 25},
                 {110, 25},
                 kNoBounds,
                 {false, false, false, true},
                 -1,
                 0,
                 {-10, 0, 120, 50}},
        DragCase{"SquareCorner",
                 kRect,
                 {0, 0},
                 {-20, -10},
                 kNoBounds,
                 {false, true, false, false},
                 -1,
                 0,
                 {-20, -70, 120, 120}},
        DragCase{
            "OutsideStretchesThenDrags", kRect, {150, 80}, {160, 90}, kNoBounds, {}, -1, 0, {0, 0, 160, 90}}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST(RectSelectionDrag, ZeroSizedRectangleStartsAtThePointWithTopLeftGrabbed)
{
    RectSelection selection;
    int changes = 0;
    selection.onChanged = [&] { ++changes; };
    EXPECT_EQ(selection.beginDrag(QPointF(5, 7)), RectSelection::TopLeft);
    EXPECT_EQ(selection.rect, QRectF(5, 7, 1, 1));
    EXPECT_EQ(changes, 1);
    selection.dragTo(QPointF(-5, -3), QRectF(), false, false, false, false);
    EXPECT_EQ(selection.rect, QRectF(-5, -3, 11, 11));
}

TEST(RectSelectionDrag, OutsidePressReportsOutsideButGrabsTheStretchedEdges)
{
    RectSelection selection;
    selection.rect = kRect;
    EXPECT_EQ(selection.beginDrag(QPointF(150, 80)), RectSelection::Outside);
    EXPECT_EQ(selection.rect, QRectF(0, 0, 150, 80));
    EXPECT_EQ(selection.grabbed, RectSelection::TopLeft); // right and bottom, normalised
}

TEST(RectSelectionDrag, ShiftModeMovesTheWholeResizeAlong)
{
    RectSelection selection;
    selection.rect = kRect;
    selection.beginDrag(QPointF(100, 25));
    selection.dragTo(QPointF(110, 25), QRectF(), false, false, false, false);
    EXPECT_EQ(selection.rect, QRectF(0, 0, 110, 50));
    selection.dragTo(QPointF(120, 35), QRectF(), false, false, true, false);
    EXPECT_EQ(selection.rect, QRectF(10, 10, 110, 50));
    // Back to resizing: the edge follows the pointer from the shifted start.
    selection.dragTo(QPointF(130, 35), QRectF(), false, false, false, false);
    EXPECT_EQ(selection.rect, QRectF(10, 10, 120, 50));
}

TEST(RectSelectionDrag, DisabledPartsCannotBeDragged)
{
    RectSelection selection;
    selection.rect = kRect;
    selection.disabledParts = RectSelection::Inside | RectSelection::Edges;
    int changes = 0;
    selection.onChanged = [&] { ++changes; };
    EXPECT_EQ(selection.beginDrag(QPointF(50, 25)), 0);
    selection.dragTo(QPointF(80, 25), QRectF(), false, false, false, false);
    EXPECT_EQ(selection.rect, kRect);
    EXPECT_EQ(changes, 0);
}

TEST(RectSelectionDrag, NothingHappensOutsideADrag)
{
    RectSelection selection;
    selection.rect = kRect;
    selection.dragTo(QPointF(80, 25), QRectF(), false, false, false, false);
    EXPECT_EQ(selection.rect, kRect);
    selection.beginDrag(QPointF(50, 25));
    selection.dragState = 0;
    selection.grabbed = 0;
    selection.dragTo(QPointF(80, 25), QRectF(), false, false, false, false);
    EXPECT_EQ(selection.rect, kRect);
}

TEST(RectSelectionDrag, ResizeNeverLeavesBoundsWithCornerRatio)
{
    RectSelection selection;
    selection.rect = QRectF(50, 50, 100, 50);
    selection.keptRatio = 2;
    const QRectF bounds(0, 0, 200, 200);
    selection.beginDrag(QPointF(50, 50));
    for (QPointF to : {QPointF(-300, -300), QPointF(400, 400), QPointF(-50, 120), QPointF(190, -80)}) {
        selection.dragTo(to, bounds, false, false, false, false);
        EXPECT_TRUE(bounds.contains(selection.rect)) << to.x() << "," << to.y();
        EXPECT_GE(selection.rect.width(), 1);
        EXPECT_GE(selection.rect.height(), 1);
    }
}

TEST(RectSelectionDrag, FromCenterCornerWithRatioStaysSymmetricInsideBounds)
{
    RectSelection selection;
    selection.rect = QRectF(50, 50, 100, 50);
    selection.keptRatio = 2;
    const QRectF bounds(0, 0, 200, 200);
    selection.beginDrag(QPointF(50, 50));
    selection.dragTo(QPointF(-100, 20), bounds, false, false, false, true);
    const QRectF r = selection.rect;
    EXPECT_TRUE(bounds.contains(r));
    EXPECT_DOUBLE_EQ(r.center().x(), 100);
    EXPECT_DOUBLE_EQ(r.center().y(), 75);
    EXPECT_DOUBLE_EQ(r.width() / r.height(), 2);
}

} // namespace
