#include "smarttools/inpaint/ColourDifference.h"

#include <cmath>

namespace SmartInpaint {

namespace {

struct Lab
{
    double l;
    double a;
    double b;
};

double linear(uint8_t channel)
{
    const double v = channel / 255.0;
    return v > 0.04045 ? std::pow((v + 0.055) / 1.055, 2.4) : v / 12.92;
}

double labF(double t)
{
    return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0;
}

Lab toLab(BgrColour c)
{
    const double r = linear(c.r);
    const double g = linear(c.g);
    const double b = linear(c.b);
    const double x = (0.412453 * r + 0.357580 * g + 0.180423 * b) / 0.950456;
    const double y = 0.212671 * r + 0.715160 * g + 0.072169 * b;
    const double z = (0.019334 * r + 0.119193 * g + 0.950227 * b) / 1.088754;
    const double l = y > 0.008856 ? 116.0 * std::cbrt(y) - 16.0 : 903.3 * y;
    return {l, 500.0 * (labF(x) - labF(y)), 200.0 * (labF(y) - labF(z))};
}

double degrees(double radians)
{
    return radians * 180.0 / M_PI;
}

double radians(double degrees)
{
    return degrees * M_PI / 180.0;
}

double hueOf(double b, double a)
{
    if (a == 0.0 && b == 0.0) {
        return 0.0;
    }
    double h = degrees(std::atan2(b, a));
    return h < 0.0 ? h + 360.0 : h;
}

} // namespace

double colourDifference(BgrColour first, BgrColour second)
{
    const Lab c1 = toLab(first);
    const Lab c2 = toLab(second);
    const double pow25to7 = 6103515625.0; // 25^7

    const double cBar = (std::hypot(c1.a, c1.b) + std::hypot(c2.a, c2.b)) / 2.0;
    const double cBar7 = std::pow(cBar, 7.0);
    const double g = 0.5 * (1.0 - std::sqrt(cBar7 / (cBar7 + pow25to7)));
    const double a1 = (1.0 + g) * c1.a;
    const double a2 = (1.0 + g) * c2.a;
    const double cp1 = std::hypot(a1, c1.b);
    const double cp2 = std::hypot(a2, c2.b);
    const double h1 = hueOf(c1.b, a1);
    const double h2 = hueOf(c2.b, a2);

    const double dL = c2.l - c1.l;
    const double dC = cp2 - cp1;
    double dh = h2 - h1;
    if (cp1 * cp2 != 0.0) {
        if (dh > 180.0) {
            dh -= 360.0;
        } else if (dh < -180.0) {
            dh += 360.0;
        }
    } else {
        dh = 0.0;
    }
    const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2.0));

    const double lBar = (c1.l + c2.l) / 2.0;
    const double cpBar = (cp1 + cp2) / 2.0;
    double hBar = (h1 + h2) / 2.0;
    if (std::fabs(h1 - h2) > 180.0) {
        hBar += hBar < 180.0 ? 180.0 : -180.0;
    }
    const double t = 1.0 - 0.17 * std::cos(radians(hBar - 30.0)) + 0.24 * std::cos(radians(2.0 * hBar))
                     + 0.32 * std::cos(radians(3.0 * hBar + 6.0)) - 0.20 * std::cos(radians(4.0 * hBar - 63.0));
    const double dTheta = 30.0 * std::exp(-std::pow((hBar - 275.0) / 25.0, 2.0));
    const double cpBar7 = std::pow(cpBar, 7.0);
    const double rC = 2.0 * std::sqrt(cpBar7 / (cpBar7 + pow25to7));
    const double lBarSq = (lBar - 50.0) * (lBar - 50.0);
    const double sL = 1.0 + 0.015 * lBarSq / std::sqrt(20.0 + lBarSq);
    const double sC = 1.0 + 0.045 * cpBar;
    const double sH = 1.0 + 0.015 * cpBar * t;
    const double rT = -std::sin(radians(2.0 * dTheta)) * rC;

    const double termL = dL / sL;
    const double termC = dC / sC;
    const double termH = dH / sH;
    return std::sqrt(termL * termL + termC * termC + termH * termH + rT * termC * termH);
}

} // namespace SmartInpaint
