#include "smarttools/inpaint/FillOrder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace SmartInpaint {

namespace {

// A linear congruential generator with the C library's classic constants and range, owned here so
// that fills repeat whatever else calls rand(). Only the synthesis (one at a time) touches it.
uint32_t gOrderState = kFillOrderSeed;

uint32_t nextOrderValue()
{
    gOrderState = gOrderState * 1103515245u + 12345u;
    return (gOrderState / 65536u) % 32768u;
}

constexpr int kSectors = 401;

int sectorOf(int32_t dx, int32_t dy)
{
    const double angle = std::atan2(static_cast<double>(static_cast<float>(dy)),
                                    static_cast<double>(static_cast<float>(dx)));
    return std::clamp(static_cast<int>(angle * 200.0 / M_PI + 200.0), 0, kSectors - 1);
}

uint32_t squared(int32_t v)
{
    return static_cast<uint32_t>(static_cast<int64_t>(v) * v);
}

// Ratio of each point's squared distance to the largest one in its angular sector. The centre
// alone in its sector (maximum 0) gets ratio 0, so it goes last from the outline inward.
std::vector<float> sectorRatios(const std::vector<SynthPoint>& offsets)
{
    std::array<uint32_t, kSectors> maxima{};
    std::vector<int> sector(offsets.size());
    for (size_t i = 0; i < offsets.size(); ++i) {
        sector[i] = sectorOf(offsets[i].x, offsets[i].y);
        const uint32_t d = squared(offsets[i].x) + squared(offsets[i].y);
        maxima[sector[i]] = std::max(maxima[sector[i]], d);
    }
    std::vector<float> ratios(offsets.size());
    for (size_t i = 0; i < offsets.size(); ++i) {
        const uint32_t max = maxima[sector[i]];
        const uint32_t d = squared(offsets[i].x) + squared(offsets[i].y);
        ratios[i] = max == 0 ? 0.0f : static_cast<float>(d) / static_cast<float>(max);
    }
    return ratios;
}

void shuffle(std::vector<SynthPoint>& points)
{
    const uint32_t n = static_cast<uint32_t>(points.size());
    for (uint32_t j = 0; j < n; ++j) {
        std::swap(points[j], points[randomBelow(n)]);
    }
}

void perturb(std::vector<SynthPoint>& points)
{
    const int64_t n = static_cast<int64_t>(points.size());
    const int64_t b = static_cast<int64_t>(0.1 * static_cast<double>(n));
    for (int64_t j = 0; j < n; ++j) {
        const int64_t lo = std::max<int64_t>(0, j - b);
        const int64_t hi = std::min<int64_t>(j + b, n - 1);
        const int64_t k = lo + randomBelow(static_cast<uint32_t>(hi - lo));
        std::swap(points[j], points[k]);
    }
}

} // namespace

void seedFillOrder(uint32_t seed)
{
    gOrderState = seed;
}

uint32_t randomBelow(uint32_t m)
{
    if (m == 0) {
        return 0;
    }
    return nextOrderValue() / (32767u / m + 1u);
}

void orderTargets(std::vector<SynthPoint>& points, int kind)
{
    if (points.empty()) {
        return;
    }
    if (kind == 0 || kind == 1) {
        shuffle(points);
        return;
    }
    const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                                                  [](const SynthPoint& a, const SynthPoint& b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                                  [](const SynthPoint& a, const SynthPoint& b) { return a.y < b.y; });
    const SynthPoint centre{minX->x + (maxX->x - minX->x) / 2, minY->y + (maxY->y - minY->y) / 2};

    // Keys are computed once per point; a stable sort keeps equal keys in scan order, so fills repeat.
    struct Keyed
    {
        SynthPoint offset;
        double key; // exact for both a float ratio and a 32-bit square
    };
    std::vector<Keyed> keyed(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        keyed[i].offset = {points[i].x - centre.x, points[i].y - centre.y};
    }
    if (kind == 2 || kind == 5 || kind == 8) {
        std::vector<SynthPoint> offsets(points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            offsets[i] = keyed[i].offset;
        }
        const std::vector<float> ratios = sectorRatios(offsets);
        for (size_t i = 0; i < points.size(); ++i) {
            keyed[i].key = kind == 5 ? ratios[i] : -ratios[i];
        }
    } else {
        const bool alongX = kind == 3 || kind == 6;
        const bool descending = kind == 3 || kind == 4;
        for (Keyed& k : keyed) {
            const double v = squared(alongX ? k.offset.x : k.offset.y);
            k.key = descending ? -v : v;
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    for (size_t i = 0; i < points.size(); ++i) {
        points[i] = {keyed[i].offset.x + centre.x, keyed[i].offset.y + centre.y};
    }
    perturb(points);
}

} // namespace SmartInpaint
