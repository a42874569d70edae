#include "widget2/ButtonInteraction.h"

#include <cmath>

namespace JuxWidget2::Internal {

QColor ButtonInteraction::blendColor(const QColor& from, const QColor& to, double t)
{
    if (std::isnan(t) || t < 0) {
        t = 0;
    } else if (t > 1) {
        t = 1;
    }
    auto lerp = [t](double a, double b) { return a + (b - a) * t; };
    return QColor::fromRgbF(lerp(from.redF(), to.redF()), lerp(from.greenF(), to.greenF()),
                            lerp(from.blueF(), to.blueF()), lerp(from.alphaF(), to.alphaF()));
}

int ButtonInteraction::transitionDuration(double current, double target)
{
    if (target > 1) {
        return 80;
    }
    if (current > 1) {
        return 100;
    }
    return 120;
}

bool ButtonInteraction::isActivationKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace JuxWidget2::Internal
