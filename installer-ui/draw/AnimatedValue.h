#pragma once

namespace juxui {

// A value easing (out cubic) from its start to its target over a duration in milliseconds.
struct AnimatedValue
{
    float start = 0.0f;
    float target = 0.0f;
    double startTime = 0.0;
    double duration = 0.0;

    float at(double now) const;
    // The current value becomes the start of the move to the new target.
    void moveTo(float newTarget, double now, double durationMs);
    bool running(double now) const { return duration > 0.0 && now < startTime + duration; }
    static double nowMs();
};

} // namespace juxui
