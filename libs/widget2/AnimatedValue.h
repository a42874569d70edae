#pragma once

#include "widget2/JuxWidget2Global.h"

namespace JuxWidget2::Internal {

// The setter rule of the animated properties: the value is clamped to [low, high] and stored
// only when it differs from the stored one (qFuzzyCompare); NaN is ignored. True when stored
// changed, so the caller repaints.
JUXWIDGET2_EXPORT bool storeAnimatedValue(double& stored, double value, double low, double high);

} // namespace JuxWidget2::Internal
