#pragma once

#include "platform/capture/VelmoPlatformCaptureGlobal.h"

#include <chrono>

namespace velmo::platform {

// When the next frame that follows a change may start: frames start on a fixed cadence, so the
// time a grab itself takes does not push the next one back; a frame that starts a whole interval
// late (nothing changed for a while, or grabs slower than the cadence), or early (asked for),
// starts the cadence anew.
class VELMOPLATFORMCAPTURE_EXPORT FrameCadence
{
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameCadence(Clock::duration interval);

    // How long from `now` until the next frame may start; zero when it may start now.
    Clock::duration waitFrom(Clock::time_point now) const;
    // A frame starts at `now`.
    void frameStarted(Clock::time_point now);

    // A wait of `left` in the whole milliseconds poll() takes, rounded up: cut down to zero, the
    // last part of a wait until a deadline would spin through poll() until the deadline passed.
    static int waitMs(Clock::duration left);

private:
    Clock::duration m_interval;
    Clock::time_point m_due; // the earliest start of the next frame
    bool m_started = false;
};

} // namespace velmo::platform
