// The keyframe sequence sampled at the edges of holds and moves, with short value lists, no
// phases or one phase, and the point writes it refuses.
#include "tutorial/lessons/MotionSequence.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Phase = MotionSequence::Phase;

// y of a one-segment cubic Bézier from (0,0) to (1,1) at x, found by bisection on x(s).
double bezierAt(double x1, double y1, double x2, double y2, double x)
{
    auto coord = [](double a, double b, double s) {
        return 3 * (1 - s) * (1 - s) * s * a + 3 * (1 - s) * s * s * b + s * s * s;
    };
    double lo = 0;
    double hi = 1;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (coord(x1, x2, mid) < x ? lo : hi) = mid;
    }
    return coord(y1, y2, (lo + hi) / 2);
}

double easeOut(double x)
{
    return bezierAt(0, 0, 0.58, 1, x);
}

double easeInOut(double x)
{
    return bezierAt(0.42, 0, 0.58, 1, x);
}

// Starts 0, 300, 350; 450 long. The middle phase has one value and no move.
MotionSequence threePhases()
{
    return MotionSequence({Phase{100, 200, 0, {0, 10}}, Phase{50, 0, 1, {5}}, Phase{0, 100, 2, {20, 30}}});
}

struct Sample
{
    double t;
    int phase;
    double progress;
    double c0;
    double c1;
};

} // namespace

TEST(MotionSequenceSampling, HoldsAndMovesMeetAtTheirEdges)
{
    const Sample cases[] = {
        {-5, 0, 0, 0, 10},     // before the loop
        {0, 0, 0, 0, 10},      // first hold
        {99.9, 0, 0, 0, 10},   // last moment of the hold
        {100, 0, 0, 0, 10},    // end of hold = start of the move
        {200, 0, 0.5, 2.5, 5}, // linear move half way; phase 1 lacks channel 1, read as 0
        {300, 1, 0, 5, 0},     // end of move = next hold
        {350, 2, 0, 20, 30},   // a zero-length move is passed over without a division
        {400, 2, 0.5, 10, 20}, // ease-in-out is symmetric at its middle
        {425, 2, easeInOut(0.75), 20 - 20 * easeInOut(0.75), 30 - 20 * easeInOut(0.75)},
        {450, 2, 1, 0, 10}, // the end joins the start
        {1e9, 2, 1, 0, 10},
    };
    MotionSequence motion = threePhases();
    for (const Sample& c : cases) {
        motion.sample(c.t);
        EXPECT_EQ(motion.phase(), c.phase) << c.t;
        EXPECT_NEAR(motion.progress(), c.progress, 1e-3) << c.t;
        EXPECT_NEAR(motion.value(0), c.c0, 2e-2) << c.t;
        EXPECT_NEAR(motion.value(1), c.c1, 2e-2) << c.t;
        EXPECT_DOUBLE_EQ(motion.value(-1), 0.0) << c.t;
        EXPECT_DOUBLE_EQ(motion.value(7), 0.0) << c.t;
    }
}

TEST(MotionSequenceSampling, EasingCurvesFollowTheirControlPoints)
{
    const struct
    {
        int easing;
        double raw;
        double eased;
    } cases[] = {
        {0, 0.25, 0.25},           {1, 0.25, easeOut(0.25)},   {1, 0.5, easeOut(0.5)},
        {1, 0.9, easeOut(0.9)},    {2, 0.25, easeInOut(0.25)}, {7, 0.25, easeInOut(0.25)},
        {-1, 0.8, easeInOut(0.8)},
    };
    for (const auto& c : cases) {
        MotionSequence motion({Phase{0, 1000, c.easing, {0}}, Phase{1000, 0, 0, {1}}});
        motion.sample(c.raw * 1000);
        EXPECT_NEAR(motion.progress(), c.eased, 1e-3) << c.easing << " at " << c.raw;
        EXPECT_NEAR(motion.value(0), c.eased, 1e-3) << c.easing << " at " << c.raw;
    }
    // Ease-out is ahead of linear, ease-in-out behind it early on.
    EXPECT_GT(easeOut(0.25), 0.25);
    EXPECT_LT(easeInOut(0.25), 0.25);
}

TEST(MotionSequenceSampling, StartsAndDurationAreRunningSums)
{
    const MotionSequence motion = threePhases();
    EXPECT_EQ(motion.duration(), 450);
    const struct
    {
        int phase;
        int start;
        int move;
    } cases[] = {{0, 0, 100}, {1, 300, 350}, {2, 350, 350}, {-1, 0, 0}, {3, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(motion.phaseStart(c.phase), c.start) << c.phase;
        EXPECT_EQ(motion.transitionStart(c.phase), c.move) << c.phase;
    }
}

TEST(MotionSequenceSampling, NoPhasesOrOnePhaseStayPut)
{
    MotionSequence empty(QVector<Phase>{});
    EXPECT_EQ(empty.duration(), 0);
    for (double t : {-1.0, 0.0, 10.0}) {
        empty.sample(t);
        EXPECT_EQ(empty.phase(), 0);
        EXPECT_DOUBLE_EQ(empty.progress(), 1.0);
        EXPECT_DOUBLE_EQ(empty.value(0), 0.0);
    }
    MotionSequence single({Phase{100, 100, 2, {7, -3}}});
    EXPECT_EQ(single.duration(), 200);
    for (double t : {0.0, 100.0, 150.0, 199.0, 200.0, 5000.0}) {
        single.sample(t);
        EXPECT_DOUBLE_EQ(single.value(0), 7.0) << t;
        EXPECT_DOUBLE_EQ(single.value(1), -3.0) << t;
    }
}

TEST(MotionSequenceSampling, LoopLongerThanAnIntStopsAtTheLargestInt)
{
    const int big = std::numeric_limits<int>::max();
    MotionSequence motion({Phase{big, big, 0, {1}}, Phase{big, 0, 0, {2}}});
    EXPECT_EQ(motion.duration(), big);
    EXPECT_EQ(motion.phaseStart(1), big);
}

TEST(MotionSequencePoints, WritesOnlyInsideThePhaseAndItsValues)
{
    const struct
    {
        const char* name;
        int phase;
        int x;
        int y;
        bool written;
    } cases[] = {
        {"both channels", 0, 0, 1, true},        {"channels swapped", 0, 1, 0, true},
        {"phase below 0", -1, 0, 1, false},      {"phase past the end", 3, 0, 1, false},
        {"negative x", 0, -1, 1, false},         {"negative y", 0, 0, -1, false},
        {"y beyond the values", 0, 0, 2, false}, {"x beyond a short phase", 1, 1, 0, false},
    };
    for (const auto& c : cases) {
        MotionSequence motion = threePhases();
        motion.setPoint(c.phase, c.x, c.y, QPointF(111, 222));
        const int phase = std::max(0, std::min(c.phase, 2));
        motion.sample(motion.phaseStart(phase));
        if (c.written) {
            EXPECT_DOUBLE_EQ(motion.value(c.x), 111) << c.name;
            EXPECT_DOUBLE_EQ(motion.value(c.y), 222) << c.name;
        } else {
            MotionSequence reference = threePhases();
            reference.sample(reference.phaseStart(phase));
            for (int ch = 0; ch < 2; ++ch) {
                EXPECT_DOUBLE_EQ(motion.value(ch), reference.value(ch)) << c.name << " channel " << ch;
            }
        }
    }
}
