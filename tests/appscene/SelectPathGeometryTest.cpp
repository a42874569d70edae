// The outline geometry of free and polygon selections: smoothed paths, the kept stroke points,
// the region of a finished stroke (loops closed across the closing chord stay filled), polygon
// corner rounding and the union or difference of a region edit.
#include "screenshot/SelectPathGeometry.h"
#include "screenshot/FreeSelectPath.h"
#include "screenshot/PolygonSelectPath.h"

#include <QPainterPath>

#include <algorithm>

#include <gtest/gtest.h>

using namespace SelectPathGeometry;

namespace {

QVector<QPointF> pts(std::initializer_list<QPointF> list)
{
    return QVector<QPointF>(list);
}

struct SmoothCase
{
    const char* name;
    QVector<QPointF> points;
    bool closed;
    int elements; // element count of the path (a quad adds a curve start and its data)
    QPointF end;
};

class SmoothPathTest : public ::testing::TestWithParam<SmoothCase>
{
};

TEST_P(SmoothPathTest, CurvesThroughTheMidpoints)
{
    const SmoothCase& c = GetParam();
    const QPainterPath path = buildSmoothPath(c.points, c.closed);
    if (c.elements == 0) {
        EXPECT_TRUE(path.isEmpty()) << c.name;
        return;
    }
    EXPECT_EQ(path.elementCount(), c.elements) << c.name;
    EXPECT_EQ(path.fillRule(), Qt::WindingFill);
    EXPECT_EQ(path.currentPosition(), c.end) << c.name;
}

// A quad to the midpoint counts 3 elements (curve-to plus two data), lines and moves 1.
INSTANTIATE_TEST_SUITE_P(
    Paths, SmoothPathTest,
    ::testing::Values(SmoothCase{"empty", {}, false, 0, {}},
                      SmoothCase{"one", pts({{1, 1}}), true, 1, {1, 1}},
                      SmoothCase{"two open", pts({{0, 0}, {10, 0}}), false, 2, {10, 0}},
                      SmoothCase{"two closed", pts({{0, 0}, {10, 0}}), true, 3, {0, 0}},
                      // move, quad to mid(1,2), line to the last point
                      SmoothCase{"three open", pts({{0, 0}, {10, 0}, {10, 10}}), false, 5, {10, 10}},
                      // move, quad, quad back to the first point (closing adds no line)
                      SmoothCase{"three closed", pts({{0, 0}, {10, 0}, {10, 10}}), true, 7, {0, 0}}),
    [](const ::testing::TestParamInfo<SmoothCase>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(FreeSelectPath, KeptPointsLagBehindThePointerAndSkipTinySteps)
{
    struct Step
    {
        QPointF point;
        double minDist;
        bool added;
        QPointF last;
    };
    FreeSelectPath path;
    const std::vector<Step> steps{
        {{0, 0}, 3, true, {0, 0}},        // the first point is taken as it is
        {{2, 0}, 3, false, {0, 0}},       // closer than the minimum distance
        {{10, 0}, 3, true, {10, 0}},      // the second point is taken as it is
        {{20, 0}, 3, true, {16.5, 0}},    // later points move 65 % of the way
        {{18, 0}, 1.5, false, {16.5, 0}}, // 1.5 away: allowed, but the kept point moves under 1
        {{18.2, 0}, 1.5, true, {17.605, 0}},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(path.addPoint(step.point, step.minDist), step.added) << step.point.x();
        EXPECT_NEAR(path.points().last().x(), step.last.x(), 1e-9) << step.point.x();
    }
}

TEST(FreeSelectPath, MovesCloserThanThreeUnitsAreNotKeptButTheReleasePointIs)
{
    FreeSelectPath path;
    path.begin({0, 0});
    path.moveTo({2, 0});
    EXPECT_EQ(path.points().size(), 1);
    EXPECT_EQ(path.lastPoint(), QPointF(2, 0)); // the cursor point
    path.moveTo({30, 0});
    path.moveTo({30, 30});
    ASSERT_EQ(path.points().size(), 3);
    EXPECT_FALSE(path.strokePath().isEmpty());
    EXPECT_EQ(path.updateClosedPreview().isEmpty(), false);
    const QPointF last = path.points().last();
    const QPainterPath region = path.finish(last + QPointF(0, 2)); // 2 units: kept at the release
    EXPECT_EQ(path.points().size(), 4);
    EXPECT_FALSE(region.isEmpty());
}

TEST(FreeSelectPath, TheTailCountLimitsTheClosedPreview)
{
    FreeSelectPath path;
    path.begin({0, 0});
    for (const QPointF& p : {QPointF(100, 0), QPointF(100, 100), QPointF(0, 100), QPointF(-50, 50)}) {
        path.moveTo(p);
    }
    path.updateClosedPreview();
    const QRectF all = path.closedPreview().boundingRect();
    path.setTailCount(3);
    path.updateClosedPreview();
    EXPECT_LT(path.closedPreview().boundingRect().width(), all.width());
}

// A stroke that starts at the left, draws two loops through a crossing in the middle and ends at
// the right: its straight closing chord cuts across both loops.
QVector<QPointF> figureEightAcrossTheChord()
{
    return pts({{0, 52},
                {40, 52},
                {60, 10},
                {100, 10},
                {120, 50},
                {140, 90},
                {180, 90},
                {200, 50},
                {180, 10},
                {140, 10},
                {120, 50},
                {100, 90},
                {60, 90},
                {40, 48},
                {240, 48}});
}

TEST(FreeRegion, AFigureEightKeepsBothLoops)
{
    const QPainterPath region = buildFreeRegion(figureEightAcrossTheChord());
    for (const QPointF& p : {QPointF(80, 70), QPointF(160, 30), QPointF(80, 30), QPointF(160, 70)}) {
        EXPECT_TRUE(region.contains(p)) << p.x() << "," << p.y();
    }
    EXPECT_FALSE(region.contains(QPointF(120, 5)));
    EXPECT_FALSE(region.contains(QPointF(230, 90)));
}

// The stroke dips below its closing chord (from the end (300,0) to the start (0,0)) and comes
// back, then runs around the dip the other way: the plain closed outline winds to zero inside the
// dip, the region fills it.
TEST(FreeRegion, ALoopClosedAcrossTheChordIsNoHole)
{
    const QVector<QPointF> stroke = pts({{0, 0},
                                         {200, 20},
                                         {200, -50},
                                         {100, -50},
                                         {100, 20},
                                         {-50, 20},
                                         {-50, -100},
                                         {350, -100},
                                         {350, 10},
                                         {300, 0}});
    const QPointF dip(150, -30);
    EXPECT_FALSE(buildClosedSmoothPath(stroke).contains(dip));
    const QPainterPath region = buildFreeRegion(stroke);
    EXPECT_TRUE(region.contains(dip));
    EXPECT_TRUE(region.contains(QPointF(0, -80)));
    EXPECT_FALSE(region.contains(QPointF(150, 60)));
}

TEST(FreeRegion, FewerThanThreePointsGiveNothing)
{
    EXPECT_TRUE(buildFreeRegion(pts({{0, 0}, {10, 10}})).isEmpty());
    EXPECT_FALSE(buildFreeRegion(pts({{0, 0}, {10, 0}, {10, 10}})).isEmpty());
}

struct CornerCase
{
    const char* name;
    double radius;
    QPointF inside;
    QPointF outside;
};

class PolygonRoundingTest : public ::testing::TestWithParam<CornerCase>
{
};

// A 100 x 100 square: the corner curve's middle lies a quarter of the cut length from the corner.
TEST_P(PolygonRoundingTest, CornersAreRoundedUpToHalfTheShorterEdge)
{
    const CornerCase& c = GetParam();
    PolygonSelectPath polygon;
    polygon.setCornerRadius(c.radius);
    polygon.begin({0, 0});
    polygon.addVertex({100, 0});
    polygon.addVertex({100, 100});
    polygon.addVertex({0, 100});
    const QPainterPath path = polygon.finalPath();
    EXPECT_TRUE(path.contains(c.inside)) << c.name;
    if (!c.outside.isNull()) {
        EXPECT_FALSE(path.contains(c.outside)) << c.name;
    }
    EXPECT_EQ(path.boundingRect(), QRectF(0, 0, 100, 100)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Corners, PolygonRoundingTest,
                         ::testing::Values(CornerCase{"sharp", 0, {1, 1}, {}},
                                           CornerCase{"negative_is_sharp", -5, {1, 1}, {}},
                                           CornerCase{"radius_10", 10, {4, 4}, {2, 2}},
                                           CornerCase{"limited_to_half_edge", 1000, {15, 15}, {10, 10}}),
                         [](const ::testing::TestParamInfo<CornerCase>& info) { return info.param.name; });

TEST(PolygonSelectPath, VerticesCloserThanTwoUnitsAreIgnoredAndTheHoverClosesThePreview)
{
    PolygonSelectPath polygon;
    polygon.begin({0, 0});
    EXPECT_TRUE(polygon.addVertex({50, 0}));
    EXPECT_FALSE(polygon.addVertex({51, 1})); // a double click lands on the last vertex
    EXPECT_EQ(polygon.vertices().size(), 2);
    EXPECT_TRUE(polygon.finalPath().isEmpty());
    polygon.setHover({50, 50});
    const QPainterPath preview = polygon.previewPath();
    EXPECT_TRUE(preview.contains(QPointF(40, 20)));
    EXPECT_EQ(preview.boundingRect(), QRectF(0, 0, 50, 50));
}

struct CombineCase
{
    const char* name;
    int mode;
    bool emptyPath;
    std::vector<QPointF> inside;
    std::vector<QPointF> outside;
};

class CombineRegionTest : public ::testing::TestWithParam<CombineCase>
{
};

// Base 0..100 square; the edit path is the square 50..150.
TEST_P(CombineRegionTest, AddsOrCutsTheEditedArea)
{
    const CombineCase& c = GetParam();
    QPainterPath base;
    base.addRect(0, 0, 100, 100);
    QPainterPath edit;
    if (!c.emptyPath) {
        edit.addRect(50, 50, 100, 100);
    }
    const QPainterPath result = combineRegion(base, edit, c.mode);
    for (const QPointF& p : c.inside) {
        EXPECT_TRUE(result.contains(p)) << c.name << " " << p.x() << "," << p.y();
    }
    for (const QPointF& p : c.outside) {
        EXPECT_FALSE(result.contains(p)) << c.name << " " << p.x() << "," << p.y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Regions, CombineRegionTest,
    ::testing::Values(CombineCase{"union", CombineAdd, false, {{25, 25}, {75, 75}, {125, 125}}, {{125, 25}}},
                      CombineCase{
                          "difference", CombineRemove, false, {{25, 25}, {75, 25}}, {{75, 75}, {125, 125}}},
                      CombineCase{"no_mode_keeps_base", CombineNone, false, {{75, 75}}, {{125, 125}}},
                      CombineCase{"empty_edit_keeps_base", CombineRemove, true, {{75, 75}}, {{125, 125}}}),
    [](const ::testing::TestParamInfo<CombineCase>& info) { return info.param.name; });

TEST(CombineRegion, RemovingEverythingLeavesAnEmptyRegion)
{
    QPainterPath base;
    base.addRect(10, 10, 20, 20);
    QPainterPath all;
    all.addRect(0, 0, 100, 100);
    EXPECT_TRUE(combineRegion(base, all, CombineRemove).isEmpty());
}

} // namespace
