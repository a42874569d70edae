#include "AnimatedValue.h"

#include <chrono>

namespace juxui {

float AnimatedValue::at(double now) const
{
    if (duration <= 0.0 || now >= startTime + duration) {
        return target;
    }
    double t = (now - startTime) / duration;
    t = t < 0.0 ? 0.0 : t;
    const double inverse = 1.0 - t;
    const double eased = 1.0 - inverse * inverse * inverse;
    return static_cast<float>(start + (target - start) * eased);
}

void AnimatedValue::moveTo(float newTarget, double now, double durationMs)
{
    start = at(now);
    target = newTarget;
    startTime = now;
    duration = durationMs;
}

namespace {
double (*g_clock)() = nullptr;
}

bool AnimatedValue::snapIfEnded(double now)
{
    if (duration <= 0.0) {
        return false;
    }
    if (!running(now)) {
        snap();
    }
    return true;
}

void AnimatedValue::snap()
{
    start = target;
    duration = 0.0;
}

void AnimatedValue::setClock(double (*clock)())
{
    g_clock = clock;
}

double AnimatedValue::nowMs()
{
    if (g_clock) {
        return g_clock();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace juxui
