#pragma once

#include "style/BackgroundSpec.h"

// Parses a declaration block with "background-image" (up to 64 linear, repeating linear, radial
// and conic gradient layers) and an optional "background-size". True on success: `out` replaced
// and `error` cleared. False on the first failure: `error` set to its message, `out` untouched.
// A pure function of the text; safe on any thread.
JUXSTYLE_EXPORT bool parseBackground(const QString& css, BackgroundSpec* out, QString* error);

namespace velmo::style {
constexpr int kBackgroundMaxChars = 262144;
constexpr int kBackgroundMaxLayers = 64;
constexpr int kGradientMaxStops = 256;
} // namespace velmo::style
