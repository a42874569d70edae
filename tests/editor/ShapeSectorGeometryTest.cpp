// The sector handles and what dragging them makes of the sector, on a circle and an ellipse.
#include "editor/ShapeSectorGeometry.h"

#include <QtMath>

#include <gtest/gtest.h>

#include <cmath>

namespace SSG = ShapeSectorGeometry;

TEST(ShapeSectorGeometry, DirectionParametersOnAnEllipse)
{
    const QRectF wide(0, 0, 200, 100);
    struct Case
    {
        double direction;
        double parameter;
    };
    const Case cases[] = {{0, 0}, {90, 90}, {180, 180}, {270, 270}, {360, 0}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(SSG::parameterOfDirection(wide, c.direction), c.parameter) << c.direction;
    }
    // The point found lies on the ellipse in the asked direction.
    for (double direction : {10.0, 45.0, 135.0, 200.0, 300.0}) {
        const QPointF p = SSG::pointInDirection(wide, direction);
        EXPECT_NEAR(QLineF(wide.center(), p).angle(), direction, 1e-9);
        const QPointF d = p - wide.center();
        EXPECT_NEAR(d.x() * d.x() / 10000 + d.y() * d.y() / 2500, 1.0, 1e-9);
    }
}

TEST(ShapeSectorGeometry, HandlesOfAWholeEllipseAndOfASector)
{
    const QRectF circle(0, 0, 100, 100);
    const SSG::SectorHandles whole = SSG::sectorHandles(circle, 0, 1, 0, 15);
    EXPECT_TRUE(whole.fullEllipse);
    EXPECT_EQ(whole.sweepHandle, QPointF(85, 50)) << "inside the edge at the start";

    // A quarter from three to six o'clock: handles in the middle of the sector's edges.
    const SSG::SectorHandles quarter = SSG::sectorHandles(circle, 0, 0.25, 0, 15);
    EXPECT_FALSE(quarter.fullEllipse);
    EXPECT_NEAR(quarter.startHandle.x(), 75, 0.2);
    EXPECT_NEAR(quarter.startHandle.y(), 50, 1e-9);
    EXPECT_NEAR(quarter.sweepHandle.x(), 50, 1e-9);
    EXPECT_NEAR(quarter.sweepHandle.y(), 75, 0.2);
    EXPECT_NEAR(QLineF(circle.center(), quarter.innerHandle).angle(), 315, 1e-6) << "halfway between";
}

TEST(ShapeSectorGeometry, StartSnapsAndSweepFollowsTheWinding)
{
    const QRectF circle(0, 0, 100, 100);
    const QPointF c = circle.center();
    const auto at = [&](double degrees) {
        const double r = qDegreesToRadians(degrees);
        return c + QPointF(40 * std::cos(r), -40 * std::sin(r));
    };
    EXPECT_DOUBLE_EQ(SSG::startFor(circle, at(90), false), -90);
    EXPECT_DOUBLE_EQ(SSG::startFor(circle, at(2), false), 0) << "near three o'clock is three o'clock";
    EXPECT_DOUBLE_EQ(SSG::startFor(circle, at(-50), true), 45) << "Shift: whole 15 degrees";

    const SSG::SectorHandles whole = SSG::sectorHandles(circle, 0, 1, 0, 15);
    SSG::SweepDrag forward{0, true};
    EXPECT_DOUBLE_EQ(SSG::sweepFor(circle, whole, at(-90), false, forward), 0.25);
    SSG::SweepDrag round{0, true};
    EXPECT_DOUBLE_EQ(SSG::sweepFor(circle, whole, at(-1), false, round), 1) << "crossing the start";
    EXPECT_DOUBLE_EQ(SSG::sweepFor(circle, whole, at(-90), false, round), -0.75);
    SSG::SweepDrag snapped{0, true};
    EXPECT_DOUBLE_EQ(SSG::sweepFor(circle, whole, at(-95), true, snapped), 0.25);
}

TEST(ShapeSectorGeometry, InnerRadiusAndTheSideOfTheHandles)
{
    const QRectF circle(0, 0, 100, 100);
    const QPointF c = circle.center();
    const SSG::SectorHandles quarter = SSG::sectorHandles(circle, 0, 0.25, 0, 15);
    double sweep = 0;
    EXPECT_NEAR(SSG::innerRadiusFor(circle, quarter, 0.25, c + QPointF(20, 20), false, &sweep), 20 * std::sqrt(2.0) / 50,
                1e-9);
    EXPECT_DOUBLE_EQ(sweep, 0.25);
    EXPECT_DOUBLE_EQ(SSG::innerRadiusFor(circle, quarter, 0.25, c + QPointF(1, 1), false, &sweep), 0) << "too small";
    EXPECT_DOUBLE_EQ(SSG::innerRadiusFor(circle, quarter, 0.25, c + QPointF(-80, 0), true, &sweep), 1) << "at most the edge";
    EXPECT_DOUBLE_EQ(sweep, -0.75) << "the other side takes the complement";
}
