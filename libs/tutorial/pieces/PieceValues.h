#pragma once

#include <algorithm>
#include <cmath>

namespace PieceValues {

// Clamps an opacity-like value into 0..high; NaN gives 0.
inline double clampTo(double value, double high = 1.0)
{
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, high);
}

} // namespace PieceValues
