#include "JuxEncodeBacklog.h"

#include <algorithm>

JuxEncodeBacklog::JuxEncodeBacklog(int maxPictures, int maxAgeMs, int fragmentMs)
    : m_maxPictures(std::max(1, maxPictures)), m_maxAgeMs(maxAgeMs), m_fragmentMs(fragmentMs)
{
}

bool JuxEncodeBacklog::canAccept(qint64 nowMs) const
{
    if (m_acceptTimes.empty()) {
        return true;
    }
    if (int(m_acceptTimes.size()) >= m_maxPictures) {
        return false;
    }
    return m_maxAgeMs <= 0 || nowMs - m_acceptTimes.front() < m_maxAgeMs;
}

void JuxEncodeBacklog::accepted(qint64 nowMs)
{
    m_acceptTimes.push_back(nowMs);
}

void JuxEncodeBacklog::finished(bool written)
{
    if (m_acceptTimes.empty()) {
        return;
    }
    if (written && m_fragmentSince < 0) {
        m_fragmentSince = m_acceptTimes.front();
    }
    m_acceptTimes.pop_front();
}

void JuxEncodeBacklog::flushed()
{
    m_fragmentSince = -1;
}

qint64 JuxEncodeBacklog::flushDueAt() const
{
    if (m_fragmentMs <= 0 || m_fragmentSince < 0) {
        return -1;
    }
    return m_fragmentSince + m_fragmentMs;
}
