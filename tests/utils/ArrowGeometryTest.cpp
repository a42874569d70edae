#include "utils/ArrowGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void expectRectNear(const QRectF& actual, const QRectF& expected, double tolerance, const std::string& what)
{
    EXPECT_NEAR(actual.left(), expected.left(), tolerance) << what;
    EXPECT_NEAR(actual.top(), expected.top(), tolerance) << what;
    EXPECT_NEAR(actual.right(), expected.right(), tolerance) << what;
    EXPECT_NEAR(actual.bottom(), expected.bottom(), tolerance) << what;
}

QPainterPath head(int type, double angle = 0, QPointF tip = {0, 0}, double w = 2)
{
    return GenArrowHeadContour({type, tip, w, angle});
}

GenerateBrokenLinePathParams line(QVector<QPointF> points, double w, int start = 0, int end = 0)
{
    GenerateBrokenLinePathParams p;
    p.points = std::move(points);
    p.width = w;
    p.startArrowType = start;
    p.endArrowType = end;
    p.capStyle = Qt::FlatCap;
    p.joinStyle = Qt::MiterJoin;
    return p;
}

} // namespace

// Head outlines with pen width 2 pointing towards +x with the tip at the origin.
TEST(ArrowHead, OutlinesOfEveryKind)
{
    const struct
    {
        int type;
        QRectF bounds; // (left, top, width, height); a null rect: not checked
        QPointF inside;
        QPointF outside;
    } cases[] = {
        {1, QRectF(-6, -4, 7, 8), {-5, -3}, {-5, 1.4}},
        {2, QRectF(-6.5, -3.5, 7, 7), {-3, 0}, {-7, 0}},
        {3, QRectF(-7, -4, 8, 8), {-6, 0}, {-4, 0}},   // hollow: the middle stays open
        {4, QRectF(-3, -3, 6, 6), {2, 0}, {2.5, 2.5}}, // filled circle around the tip
        {5, QRectF(-4, -4, 8, 8), {3, 0}, {0, 0}},     // ring: the tip itself is open
        {6, QRectF(-10, -3.5, 10, 7), {-5, 0}, {-2.5, 3}},
        {7, QRectF(), {-8, 0}, {-4, 0}},
        {8, QRectF(-1, -std::sqrt(18.0) - 1, 2, 2 * std::sqrt(18.0) + 2), {0, 4}, {2, 0}},
        {9, QRectF(-9, -5, 10, 10), {-4, 4.5}, {-2, 2}},
        {10, QRectF(), {-5, 3.6}, {-3, 0}},
        {11, QRectF(-8, -3, 8, 6), {-7, 0}, {-1, 1.5}},
        {12, QRectF(-6.6, -3.3, 6.6, 6.6), {-5, 2}, {-5.5, 0}}, // the notch stays open
    };
    for (const auto& c : cases) {
        const QPainterPath path = head(c.type);
        const std::string what = "kind " + std::to_string(c.type);
        ASSERT_FALSE(path.isEmpty()) << what;
        if (!c.bounds.isNull()) {
            expectRectNear(path.boundingRect(), c.bounds, 0.05, what);
        }
        EXPECT_TRUE(path.contains(c.inside)) << what;
        EXPECT_FALSE(path.contains(c.outside)) << what;
    }
}

TEST(ArrowHead, UnknownKindsDrawNothing)
{
    for (int type : {0, 13, 99, -1}) {
        EXPECT_TRUE(head(type).isEmpty()) << type;
    }
}

TEST(ArrowHead, TurnsWithTheAngle)
{
    // Pointing down (+y): the kite lies above the tip.
    expectRectNear(head(11, 90, {10, 10}).boundingRect(), QRectF(7, 2, 6, 8), 1e-6, "kite at 90");
    expectRectNear(head(11, 180).boundingRect(), QRectF(0, -3, 8, 6), 1e-6, "kite at 180");
}

TEST(ArrowHead, SetbacksOfTheKinds)
{
    const double expected[] = {0, 2.5, 3, 3, 0, 1.5, 2.5, 3.5, 0, 4, 2.5, 3.5, 2.2, 0};
    for (int type = 0; type <= 13; ++type) {
        EXPECT_DOUBLE_EQ(ArrowHeadSetback(type, 2), 2 * expected[type]) << type;
    }
}

TEST(BrokenLine, TooFewPointsGiveNothing)
{
    EXPECT_TRUE(GenerateBrokenLinePath(line({}, 2, 1, 1)).isEmpty());
    EXPECT_TRUE(GenerateBrokenLinePath(line({{1, 1}}, 2, 1, 1)).isEmpty());
    EXPECT_TRUE(GenArrowShaftContour({{}, Qt::SolidLine, 2, 0}).isEmpty());
    EXPECT_TRUE(GenArrowShaftContour({{{1, 1}}, Qt::SolidLine, 2, 0}).isEmpty());
}

// A ring head leaves the tip open, so where the line stops shows through it.
TEST(BrokenLine, LineStopsInFrontOfItsHeads)
{
    const QPainterPath plain = GenerateBrokenLinePath(line({{0, 0}, {100, 0}}, 2));
    EXPECT_TRUE(plain.contains(QPointF(99.5, 0)));

    const QPainterPath ring = GenerateBrokenLinePath(line({{0, 0}, {100, 0}}, 2, 5, 5));
    EXPECT_FALSE(ring.contains(QPointF(99.5, 0)));
    EXPECT_FALSE(ring.contains(QPointF(0.5, 0)));
    EXPECT_TRUE(ring.contains(QPointF(50, 0)));

    // Hollow triangle: line ends at its back edge, the inside stays open.
    const QPainterPath hollow = GenerateBrokenLinePath(line({{0, 0}, {100, 0}}, 2, 0, 3));
    EXPECT_FALSE(hollow.contains(QPointF(95.5, 0)));
    EXPECT_TRUE(hollow.contains(QPointF(92, 0)));
}

TEST(BrokenLine, ShortLinesKeepTwoWidthsBeforeHeadsShrink)
{
    // Length 10, w = 4, rings (setback 6) at both ends: k = (10 - 8) / 12, so each end moves by 1.
    const QPainterPath ten = GenerateBrokenLinePath(line({{0, 0}, {10, 0}}, 4, 5, 5));
    EXPECT_FALSE(ten.contains(QPointF(0.5, 0)));
    EXPECT_TRUE(ten.contains(QPointF(1.5, 0)));
    EXPECT_FALSE(ten.contains(QPointF(9.5, 0)));
    // Shorter than 2w: the ends stay where they are.
    const QPainterPath six = GenerateBrokenLinePath(line({{0, 0}, {6, 0}}, 4, 5, 5));
    EXPECT_TRUE(six.contains(QPointF(0.5, 0)));
    EXPECT_TRUE(six.contains(QPointF(5.5, 0)));
}

TEST(BrokenLine, HeadDirections)
{
    // Kites (w = 1): the start head points to -x, the end head to +x.
    const QPainterPath path = GenerateBrokenLinePath(line({{0, 0}, {10, 0}}, 1, 11, 11));
    EXPECT_TRUE(path.contains(QPointF(3, 1)));
    EXPECT_TRUE(path.contains(QPointF(7, 1)));
    EXPECT_FALSE(path.contains(QPointF(-3, 1)));
    EXPECT_FALSE(path.contains(QPointF(13, 1)));
    EXPECT_FALSE(path.contains(QPointF(5, 1)));
}

TEST(BrokenLine, FillStyleMakesAnAreaWithoutHeads)
{
    auto params = line({{0, 0}, {10, 0}, {0, 10}}, 2, 11, 11);
    params.penStyle = BrokenLineFillStyle;
    const QPainterPath area = GenerateBrokenLinePath(params);
    expectRectNear(area.boundingRect(), QRectF(0, 0, 10, 10), 1e-9, "triangle");
    EXPECT_TRUE(area.contains(QPointF(2, 2)));
    EXPECT_FALSE(area.contains(QPointF(8, 8)));
}

TEST(BrokenLine, DashPatternScalesWithWidth)
{
    auto params = line({{0, 0}, {100, 0}}, 3);
    params.penStyle = Qt::DashLine; // dashes of 12, gaps of 6
    const QPainterPath dashed = GenerateBrokenLinePath(params);
    EXPECT_TRUE(dashed.contains(QPointF(6, 0)));
    EXPECT_FALSE(dashed.contains(QPointF(15, 0)));
    EXPECT_TRUE(dashed.contains(QPointF(20, 0)));

    const QPainterPath shaft =
        GenArrowShaftContour({{{0, 0}, {100, 0}}, Qt::DotLine, 2, 0}); // dots 2, gaps 4
    EXPECT_TRUE(shaft.contains(QPointF(1, 0)));
    EXPECT_FALSE(shaft.contains(QPointF(4, 0)));
    EXPECT_TRUE(shaft.contains(QPointF(7, 0)));
}

TEST(BrokenLine, WindingCombineCoversTheSameArea)
{
    auto params = line({{0, 0}, {50, 20}, {100, 0}}, 3, 2, 6);
    const QPainterPath united = GenerateBrokenLinePath(params);
    params.windingCombine = true;
    const QPainterPath added = GenerateBrokenLinePath(params);
    EXPECT_EQ(added.fillRule(), Qt::WindingFill);
    for (const QPointF& p :
         {QPointF(25, 10), QPointF(99, 0), QPointF(1, 0), QPointF(50, 0), QPointF(-3, -1)}) {
        EXPECT_EQ(united.contains(p), added.contains(p)) << p.x() << "," << p.y();
    }
}

TEST(SmoothCurve, PassesThroughThePointsAndTrimsForHeads)
{
    auto params = line({{0, 0}, {50, 50}, {100, 0}}, 2);
    params.straightCurveMode = 1;
    const QPainterPath curve = GenerateBrokenLinePath(params);
    EXPECT_TRUE(curve.contains(QPointF(50, 50)));
    EXPECT_TRUE(curve.contains(QPointF(0.5, 0.5)));
    // Not the polyline: the straight corner path leaves the curve near the middle point.
    EXPECT_FALSE(curve.contains(QPointF(40, 40)));

    params.endArrowType = 5;
    const QPainterPath trimmed = GenerateBrokenLinePath(params);
    EXPECT_FALSE(trimmed.contains(QPointF(100, 0)));

    // The shaft follows the same curve.
    const QPainterPath shaft = GenArrowShaftContour({params.points, Qt::SolidLine, 2, 1});
    EXPECT_TRUE(shaft.contains(QPointF(50, 50)));
    EXPECT_FALSE(shaft.contains(QPointF(40, 40)));
}

TEST(SmoothCurve, CoincidentPointsStayFinite)
{
    auto params = line({{5, 5}, {5, 5}, {5, 5}, {20, 5}}, 2, 1, 1);
    params.straightCurveMode = 1;
    const QRectF bounds = GenerateBrokenLinePath(params).boundingRect();
    EXPECT_TRUE(std::isfinite(bounds.left()) && std::isfinite(bounds.right()));
}

TEST(PullOutTriangle, FromBaseToTip)
{
    EXPECT_TRUE(GeneratePullOutTrianglePath({0, 0}, {0.05, 0}, 5).isEmpty());
    const QPainterPath triangle = GeneratePullOutTrianglePath({0, 0}, {10, 0}, 3);
    expectRectNear(triangle.boundingRect(), QRectF(0, -3, 10, 6), 1e-9, "triangle");
    EXPECT_TRUE(triangle.contains(QPointF(3, 0)));
    EXPECT_FALSE(triangle.contains(QPointF(9, 2)));
}
