#pragma once

#include <cstdint>
#include <vector>

// The order in which the texture synthesis visits its target pixels.
namespace SmartInpaint {

struct SynthPoint
{
    int32_t x;
    int32_t y;
};

// The order generator (values 0..32767); the engine reseeds it at the start of every synthesis.
void seedFillOrder(uint32_t seed);
constexpr uint32_t kFillOrderSeed = 1198472;

// 0 when m is 0, else a value in 0..m-1 (for m up to 32767) from the order generator.
uint32_t randomBelow(uint32_t m);

// Reorders the points in place for a kind 0..8 (0, 1 random; 2, 8 outline inward; 3 sides inward;
// 4 top and bottom inward; 5 centre outward; 6 centre column outward; 7 centre row outward).
void orderTargets(std::vector<SynthPoint>& points, int kind);

} // namespace SmartInpaint
