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
    // Still easing, or eased to the end but not yet painted there (see snapIfEnded).
    bool pending() const { return duration > 0.0; }
    // Once the easing has ended the value rests at its target; true when it was pending.
    bool snapIfEnded(double now);
    void snap();
    // The animation clock: monotonic milliseconds, unless a test drives time itself.
    static double nowMs();
    static void setClock(double (*clock)());
};

} // namespace juxui
