// Outlines of annotation lines and arrows.
#include "editor/EditLinePath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

QPen penOfWidth(double w, Qt::PenCapStyle cap = Qt::SquareCap)
{
    QPen pen(Qt::red, w);
    pen.setCapStyle(cap);
    return pen;
}

bool allFinite(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto e = path.elementAt(i);
        if (!std::isfinite(e.x) || !std::isfinite(e.y)) {
            return false;
        }
    }
    return true;
}

struct EmptyCase
{
    const char* name;
    QVector<QPointF> points;
    int style;
    bool curved;
};

class EditLinePathEmpty : public ::testing::TestWithParam<EmptyCase>
{
};

TEST_P(EditLinePathEmpty, GivesNoOutline)
{
    const EmptyCase& c = GetParam();
    EXPECT_TRUE(BuildEditLinePath(c.points, c.style, penOfWidth(4), c.curved).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditLinePathEmpty,
    ::testing::Values(EmptyCase{"OnePoint", {{1, 1}}, 1, false}, EmptyCase{"NoPoints", {}, 1, true},
                      EmptyCase{"ThreePointsNotCurved", {{0, 0}, {5, 5}, {10, 0}}, 1, false},
                      EmptyCase{"Style0", {{0, 0}, {10, 0}}, 0, false},
                      EmptyCase{"Style11", {{0, 0}, {10, 0}}, 11, false},
                      EmptyCase{"CurvedStyle0", {{0, 0}, {5, 5}, {10, 0}}, 0, true},
                      EmptyCase{"CurvedStyle11", {{0, 0}, {5, 5}, {10, 0}}, 11, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditLinePath, NotchedHeadSitsOnTheEndAndTheShaftStopsAtItsNotch)
{
    QPointF leftWing(-1.5, -3), notch(0, -2);
    QPainterPath disc;
    QPolygonF polygon;
    GenerateNotchedArrowHead({100, 0}, 11, -90, &leftWing, &notch, &disc, &polygon);
    EXPECT_NEAR(leftWing.x(), 67, 1e-9);
    EXPECT_NEAR(std::abs(leftWing.y()), 16.5, 1e-9);
    EXPECT_NEAR(notch.x(), 78, 1e-9);
    EXPECT_NEAR(notch.y(), 0, 1e-9);
    EXPECT_EQ(polygon.size(), 5);
    EXPECT_NEAR(disc.boundingRect().width(), 44, 1e-6);

    const QPainterPath path = GenerateLineShapePath({0, 0}, {100, 0}, 1, penOfWidth(10, Qt::FlatCap));
    const QRectF bounds = path.boundingRect();
    EXPECT_NEAR(bounds.left(), 0, 1e-6);
    EXPECT_NEAR(bounds.right(), 100, 1e-6);
    EXPECT_NEAR(bounds.top(), -16.5, 1e-6);
    EXPECT_NEAR(bounds.bottom(), 16.5, 1e-6);
    EXPECT_TRUE(path.contains(QPointF(40, 4)));  // shaft
    EXPECT_FALSE(path.contains(QPointF(40, 6))); // beside the shaft
    EXPECT_TRUE(path.contains(QPointF(95, 0)));  // head
    EXPECT_FALSE(path.contains(QPointF(72, 7))); // in the notch behind a wing
}

TEST(EditLinePath, BothEndedStylesHaveAHeadAtTheStart)
{
    for (int style : {2, 7, 8}) {
        const QPainterPath path = GenerateLineShapePath({0, 0}, {100, 0}, style, penOfWidth(10, Qt::FlatCap));
        EXPECT_TRUE(path.contains(QPointF(5, 0))) << style;
        EXPECT_TRUE(path.contains(QPointF(95, 0))) << style;
        EXPECT_GT(path.boundingRect().height(), 30) << style;
    }
    const QPainterPath oneEnded = GenerateLineShapePath({0, 0}, {100, 0}, 6, penOfWidth(10, Qt::FlatCap));
    EXPECT_NEAR(oneEnded.boundingRect().left(), 0, 1e-6);
    EXPECT_FALSE(oneEnded.contains(QPointF(3, 10)));
}

TEST(EditLinePath, WedgeStylesGiveTheSameOutline)
{
    const QPen pen = penOfWidth(6);
    EXPECT_EQ(GenerateLineShapePath({3, 4}, {90, 60}, 3, pen),
              GenerateLineShapePath({3, 4}, {90, 60}, 4, pen));
    const QVector<QPointF> curve{{0, 0}, {50, 40}, {120, 0}};
    EXPECT_EQ(GenerateCurveLineShapePath(curve, 3, pen), GenerateCurveLineShapePath(curve, 4, pen));
}

TEST(EditLinePath, BarsAreFiveWidthsLongAndCentredOnTheEnds)
{
    const QPainterPath path = GenerateLineShapePath({0, 0}, {100, 0}, 5, penOfWidth(10));
    const QRectF bounds = path.boundingRect();
    EXPECT_NEAR(bounds.left(), -6.25, 1e-6);
    EXPECT_NEAR(bounds.right(), 106.25, 1e-6);
    EXPECT_NEAR(bounds.top(), -25, 1e-6);
    EXPECT_NEAR(bounds.bottom(), 25, 1e-6);

    QPainterPath rect;
    AppendSegmentRect(rect, {0, 0}, {0, 10}, 2);
    EXPECT_EQ(rect.boundingRect(), QRectF(-1, 0, 2, 10));
}

TEST(EditLinePath, CurvedArrowsFollowTheCurveToTheirHeads)
{
    const QVector<QPointF> points{{0, 0}, {50, 50}, {100, 0}};
    for (int style : {1, 2, 5, 6, 7, 8, 9, 10}) {
        const QPainterPath path = GenerateCurveLineShapePath(points, style, penOfWidth(4));
        EXPECT_FALSE(path.isEmpty()) << style;
        EXPECT_TRUE(path.contains(QPointF(50, 50))) << style; // the curve passes the middle point
        EXPECT_TRUE(allFinite(path)) << style;
    }
    const QPainterPath tapered = GenerateCurveLineShapePath(points, 3, penOfWidth(4));
    EXPECT_TRUE(tapered.contains(QPointF(50, 50)));
    EXPECT_NEAR(tapered.boundingRect().right(), 100, 0.5); // the head's tip
}

TEST(EditLinePath, ShortCurvesStillEndInAHead)
{
    const QPen pen = penOfWidth(10);
    const QVector<QPointF> tiny{{0, 0}, {2, 2}, {4, 0}};
    const QPainterPath notched = GenerateCurveLineShapePath(tiny, 1, pen);
    EXPECT_TRUE(allFinite(notched));
    EXPECT_GT(notched.boundingRect().width(), 20); // a head 33 wide at the end

    // The band has nowhere to go: the outline is the head placed at the end point.
    const QPainterPath wedge = GenerateCurveLineShapePath(tiny, 3, pen);
    EXPECT_TRUE(allFinite(wedge));
    EXPECT_NEAR(wedge.boundingRect().width(), 33, 8);
}

TEST(EditLinePath, CoincidentPointsNeitherFailNorGiveNonFiniteCoordinates)
{
    for (int style = 1; style <= 10; ++style) {
        EXPECT_TRUE(allFinite(GenerateLineShapePath({5, 5}, {5, 5}, style, penOfWidth(3)))) << style;
        EXPECT_TRUE(allFinite(GenerateCurveLineShapePath({{5, 5}, {5, 5}, {5, 5}}, style, penOfWidth(3))))
            << style;
    }
}

TEST(EditLinePath, QuadraticArcLength)
{
    // A straight quadratic: the length of the segment.
    EXPECT_NEAR(QuadBezierArcLength({0, 0}, {50, 0}, {100, 0}, 0, 1), 100, 1e-9);
    EXPECT_NEAR(QuadBezierArcLength({0, 0}, {50, 0}, {100, 0}, 0.5, 1), 50, 1e-9);
    // The parabola y = x^2 from 0 to 1 is 1.478942857...
    EXPECT_NEAR(QuadBezierArcLength({0, 0}, {0.5, 0}, {1, 1}, 0, 1), 1.4789428575, 1e-3);
}

TEST(EditLinePath, StrokeShapeOfAPath)
{
    QPainterPath line({0, 0});
    line.lineTo(100, 0);
    const QPainterPath hairline = StrokeShapeFromPath(line, QPen(Qt::black, 0));
    EXPECT_FALSE(hairline.isEmpty());
    EXPECT_NE(hairline, line);
    EXPECT_LT(hairline.boundingRect().height(), 1e-6);

    const QPainterPath wide = StrokeShapeFromPath(line, penOfWidth(8, Qt::FlatCap));
    EXPECT_EQ(wide.boundingRect(), QRectF(0, -4, 100, 8));
    EXPECT_EQ(StrokeShapeFromPath(line, QPen(Qt::NoPen)), line);
    EXPECT_TRUE(StrokeShapeFromPath(QPainterPath(), penOfWidth(8)).isEmpty());
}

} // namespace
