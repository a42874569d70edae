#include "movie/record/PeriodicSave.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {
// A write may take at most this share of the time between two writes.
constexpr qint64 kCostFactor = 20;
} // namespace

PeriodicSave::PeriodicSave(int intervalMs) : m_intervalMs(intervalMs) {}

qint64 PeriodicSave::now()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

void PeriodicSave::restart(qint64 nowMs)
{
    m_last = nowMs;
}

bool PeriodicSave::due(qint64 nowMs) const
{
    if (m_intervalMs <= 0 || m_last < 0) {
        return false;
    }
    return nowMs - m_last >= std::max<qint64>(m_intervalMs, kCostFactor * m_cost);
}

void PeriodicSave::saved(qint64 nowMs, qint64 costMs)
{
    m_last = nowMs;
    m_cost = std::max<qint64>(0, costMs);
}
