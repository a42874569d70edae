#pragma once

#include <algorithm>
#include <cmath>

namespace PieceValues {

// Clamps an opacity-like value into 0..high; NaN gives 0.
inline double clampTo(double value, double high = 1.0)
{
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, high);
}

// Whether two device pixel ratios are the same, as Qt's fuzzy comparison decides.
inline bool sameRatio(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

} // namespace PieceValues
