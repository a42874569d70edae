#include "widget2/AnimatedValue.h"

#include <QtGlobal>

#include <cmath>

namespace JuxWidget2::Internal {

bool storeAnimatedValue(double& stored, double value, double low, double high)
{
    if (std::isnan(value)) {
        return false;
    }
    value = qBound(low, value, high);
    if (qFuzzyCompare(value, stored)) {
        return false;
    }
    stored = value;
    return true;
}

} // namespace JuxWidget2::Internal
