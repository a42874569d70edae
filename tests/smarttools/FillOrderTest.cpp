// The orders in which the synthesis visits its target pixels.
#include "smarttools/inpaint/FillOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

using namespace SmartInpaint;

namespace {

std::vector<SynthPoint> ordered(std::vector<SynthPoint> points, int kind)
{
    seedFillOrder(kFillOrderSeed);
    orderTargets(points, kind);
    return points;
}

std::vector<std::pair<int, int>> pairs(const std::vector<SynthPoint>& points)
{
    std::vector<std::pair<int, int>> out;
    for (const SynthPoint& p : points) {
        out.emplace_back(p.x, p.y);
    }
    return out;
}

std::vector<SynthPoint> filledDisc(int radius, SynthPoint centre)
{
    std::vector<SynthPoint> points;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            if (x * x + y * y <= radius * radius) {
                points.push_back({centre.x + x, centre.y + y});
            }
        }
    }
    return points;
}

TEST(RandomBelow, StaysInRangeAndAnswersZeroForZero)
{
    seedFillOrder(kFillOrderSeed);
    EXPECT_EQ(randomBelow(0), 0u);
    for (uint32_t m : {1u, 2u, 7u, 1000u, 32767u}) {
        std::set<uint32_t> seen;
        for (int i = 0; i < 2000; ++i) {
            const uint32_t v = randomBelow(m);
            ASSERT_LT(v, m);
            seen.insert(v);
        }
        EXPECT_EQ(seen.size() > 1, m > 1) << m;
    }
}

TEST(OrderTargets, EveryKindKeepsTheSamePointsAndASinglePointAlone)
{
    const std::vector<SynthPoint> disc = filledDisc(6, {20, 30});
    for (int kind = 0; kind <= 8; ++kind) {
        auto before = pairs(disc);
        auto after = pairs(ordered(disc, kind));
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before) << "kind " << kind;
        EXPECT_EQ(pairs(ordered({{5, 9}}, kind)), pairs({{5, 9}})) << "kind " << kind;
    }
}

TEST(OrderTargets, TheSameSetGivesTheSameOrderOnEveryCall)
{
    const std::vector<SynthPoint> disc = filledDisc(9, {40, 40});
    for (int kind = 0; kind <= 8; ++kind) {
        seedFillOrder(kFillOrderSeed);
        const auto first = pairs(ordered(disc, kind));
        randomBelow(100); // the generator moved on in between
        EXPECT_EQ(pairs(ordered(disc, kind)), first) << "kind " << kind;
    }
}

// Fewer than ten points: no perturbation, so the sorted order shows as it is.
TEST(OrderTargets, SmallSetsFollowTheirKindsKey)
{
    const std::vector<SynthPoint> row = {{10, 4}, {11, 4}, {12, 4}};
    const std::vector<SynthPoint> column = {{3, 0}, {3, 1}, {3, 2}};
    const std::vector<SynthPoint> plus = {{5, 4}, {4, 5}, {5, 5}, {6, 5}, {5, 6}};
    struct Case
    {
        int kind;
        std::vector<SynthPoint> points;
        SynthPoint first;
        SynthPoint last;
    };
    const Case cases[] = {
        {6, row, {11, 4}, {12, 4}},    // centre column outward: the middle first
        {3, row, {10, 4}, {11, 4}},    // sides inward: the middle last
        {7, column, {3, 1}, {3, 2}},   // centre row outward
        {4, column, {3, 0}, {3, 1}},   // top and bottom inward
        {2, plus, {5, 4}, {5, 5}},     // outline inward: the centre last
        {8, plus, {5, 4}, {5, 5}},     // like kind 2
        {5, plus, {5, 5}, {5, 6}},     // centre outward: the centre first
    };
    for (const Case& c : cases) {
        const std::vector<SynthPoint> out = ordered(c.points, c.kind);
        EXPECT_EQ(std::make_pair(out.front().x, out.front().y), std::make_pair(c.first.x, c.first.y)) << c.kind;
        EXPECT_EQ(std::make_pair(out.back().x, out.back().y), std::make_pair(c.last.x, c.last.y)) << c.kind;
    }
}

// On a disc the rim comes first and the centre near the end; the perturbation moves points by at
// most a tenth of the list.
TEST(OrderTargets, ConcentricOrdersFollowTheHolesShape)
{
    const SynthPoint centre{50, 50};
    const std::vector<SynthPoint> disc = filledDisc(10, centre);
    const size_t n = disc.size();
    const size_t reach = n / 10 + 1;
    const auto positionOfCentre = [&](const std::vector<SynthPoint>& points) {
        return size_t(std::find_if(points.begin(), points.end(),
                                   [&](const SynthPoint& p) { return p.x == centre.x && p.y == centre.y; })
                      - points.begin());
    };
    const auto inward = ordered(disc, 2);
    EXPECT_GE(positionOfCentre(inward), n - 1 - 2 * reach);
    const auto outward = ordered(disc, 5);
    EXPECT_LE(positionOfCentre(outward), 2 * reach);
    // The first tenth lies farther out than the last tenth, and the other way round outward.
    const auto meanDistance = [&](const std::vector<SynthPoint>& points, size_t from, size_t to) {
        double sum = 0;
        for (size_t i = from; i < to; ++i) {
            sum += std::hypot(points[i].x - centre.x, points[i].y - centre.y);
        }
        return sum / double(to - from);
    };
    EXPECT_GT(meanDistance(inward, 0, n / 10), meanDistance(inward, n - n / 10, n) + 4.0);
    EXPECT_LT(meanDistance(outward, 0, n / 10) + 4.0, meanDistance(outward, n - n / 10, n));
}

TEST(OrderTargets, RandomKindsShuffle)
{
    const std::vector<SynthPoint> disc = filledDisc(8, {20, 20});
    for (int kind : {0, 1}) {
        EXPECT_NE(pairs(ordered(disc, kind)), pairs(disc)) << kind;
    }
}

} // namespace
