#pragma once

#include "systemutils/JuxSystemUtilsGlobal.h"

#include <QPoint>
#include <QRect>

#include <optional>
#include <utility>

// The arithmetic behind the window queries, kept apart so it can be checked on its own.

// The two points where the full-screen test looks for a window: inset from the top-left corner
// and from the last pixel by min(width / 4, height / 4, 8). None for a null or empty rectangle.
JUXSYSTEMUTILS_EXPORT std::optional<std::pair<QPoint, QPoint>> fullScreenProbePoints(const QRect& screen);

// Signed wheel units for a synthetic scroll: positive scrolls up (vertical) or right
// (horizontal); `amount` is in raw wheel units, 120 per notch.
JUXSYSTEMUTILS_EXPORT int scrollWheelData(bool vertical, bool downOrRight, int amount);
