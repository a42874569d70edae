#pragma once

#include <QFont>

#include <cmath>

// Logical (design) lengths to widget pixels, and the pixel fonts of the tutorial's chrome.
namespace TutorialMetrics {

// value × ratio, rounded half up.
inline int scaled(double value, double ratio)
{
    return int(std::floor(value * ratio + 0.5));
}

// A copy of the base font at round(size × ratio) pixels (at least 1) with the given weight.
inline QFont pixelFont(const QFont& base, double size, int weight, double ratio)
{
    QFont font(base);
    font.setPixelSize(qMax(1, scaled(size, ratio)));
    font.setWeight(weight);
    return font;
}

} // namespace TutorialMetrics
