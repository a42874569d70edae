#include "platform/capture/FrameCadence.h"

#include <algorithm>
#include <limits>

namespace velmo::platform {

FrameCadence::FrameCadence(Clock::duration interval) : m_interval(interval)
{
}

FrameCadence::Clock::duration FrameCadence::waitFrom(Clock::time_point now) const
{
    if (!m_started || now >= m_due) {
        return Clock::duration::zero();
    }
    return m_due - now;
}

void FrameCadence::frameStarted(Clock::time_point now)
{
    // Late by less than an interval: the cadence keeps its beat and the next frame comes sooner.
    // Early (a frame asked for) or later: the next one is a whole interval away.
    if (m_started && now >= m_due && now < m_due + m_interval) {
        m_due += m_interval;
    } else {
        m_due = now + m_interval;
    }
    m_started = true;
}

int FrameCadence::waitMs(Clock::duration left)
{
    if (left <= Clock::duration::zero()) {
        return 0;
    }
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return static_cast<int>(std::min<long long>(ms, std::numeric_limits<int>::max()));
}

} // namespace velmo::platform
