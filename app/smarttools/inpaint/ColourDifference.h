#pragma once

#include <cstdint>

namespace SmartInpaint {

// A colour as the matrices store it: blue, green, red.
struct BgrColour
{
    uint8_t b;
    uint8_t g;
    uint8_t r;
};

// CIEDE2000 difference (kL = kC = kH = 1) of two sRGB colours under D65. The mean hue is always
// the average of the two hues, also when a chroma is zero.
double colourDifference(BgrColour first, BgrColour second);

} // namespace SmartInpaint
