#include "platform/capture/ReaderCadence.h"

#include <algorithm>

namespace velmo::platform {

ReaderCadence::ReaderCadence(Clock::duration interval, Clock::duration lead)
    : m_interval(interval), m_lead(lead)
{
}

void ReaderCadence::frameRead(Clock::time_point at)
{
    m_lastRead = at;
}

ReaderCadence::Clock::duration ReaderCadence::waitFrom(Clock::time_point now) const
{
    if (!m_lastRead) {
        return Clock::duration::zero();
    }
    Clock::time_point due = *m_lastRead + m_interval - lead();
    if (m_lastStart && *m_lastStart >= due) {
        // This read's frame is taken. The next follows the next read, or an interval after this
        // one where no read comes: a reader reads only frames that changed its part of the screen.
        due = *m_lastStart + m_interval;
    }
    return now >= due ? Clock::duration::zero() : due - now;
}

void ReaderCadence::frameStarted(Clock::time_point now)
{
    m_lastStart = now;
}

void ReaderCadence::frameTook(Clock::duration took)
{
    m_took[m_nextTook] = took;
    m_nextTook = (m_nextTook + 1) % m_took.size();
}

ReaderCadence::Clock::duration ReaderCadence::lead() const
{
    const Clock::duration longest = *std::max_element(m_took.begin(), m_took.end());
    return std::clamp(2 * longest + std::chrono::milliseconds(1), m_lead, m_interval);
}

} // namespace velmo::platform
