#pragma once

#include "smarttools/inpaint/FillOrder.h"

#include <array>
#include <cstdint>
#include <vector>

// The precomputed tables of the texture synthesis engine.
namespace SmartInpaint {

constexpr int kSynthesisPasses = 6;

// Cost of a byte difference d (-256..255) at index d + 256: grows fast for small differences and
// flattens for large ones, so a few outliers do not outweigh a good match.
std::array<uint16_t, 512> colourCostTable(double outlierSoftness);

// How far into the ordered target list each pass goes: all of it twice, then three quarters of
// the previous pass each time.
std::array<uint32_t, kSynthesisPasses> passEnds(uint32_t targetCount);

// Every offset of a w x h neighbourhood search, nearest first; equal distances by dy, then dx.
std::vector<SynthPoint> sortedOffsets(int32_t w, int32_t h);

} // namespace SmartInpaint
