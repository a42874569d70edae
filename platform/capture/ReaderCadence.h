#pragma once

#include "platform/capture/VelmoPlatformCaptureGlobal.h"

#include <array>
#include <chrono>
#include <optional>

namespace velmo::platform {

// When the next frame may start for a reader that takes one every `interval` (a recording's
// ticks): one frame for each read, started a lead before the next read is due. Each read then
// finds a frame taken shortly before it, the frames lie a read interval apart as the reads do
// (gaps of one and two display refreshes cost the encoder bits), and nothing is grabbed that no
// read takes. The lead is `lead`, or twice the longest of the last eight frames' times and a
// millisecond where that is longer, up to the whole interval: a loaded X server answers late, and
// a read before its frame repeats the last one. Where no read follows a frame (a reader reads
// only frames that changed its part of the screen), the next may start an interval after it;
// before the first read, and once that time has passed, a change may start a frame at once.
class VELMOPLATFORMCAPTURE_EXPORT ReaderCadence
{
public:
    using Clock = std::chrono::steady_clock;

    ReaderCadence(Clock::duration interval, Clock::duration lead);

    // The reader took a frame at `at`.
    void frameRead(Clock::time_point at);
    // How long from `now` until the next frame may start; zero when it may start now.
    Clock::duration waitFrom(Clock::time_point now) const;
    // A frame starts at `now`.
    void frameStarted(Clock::time_point now);
    // The frame started last is there for the reader, `took` after its start.
    void frameTook(Clock::duration took);
    Clock::duration lead() const;

private:
    Clock::duration m_interval;
    Clock::duration m_lead;
    std::optional<Clock::time_point> m_lastRead;
    std::optional<Clock::time_point> m_lastStart;
    std::array<Clock::duration, 8> m_took{};
    size_t m_nextTook = 0;
};

} // namespace velmo::platform
