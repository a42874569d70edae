#include "movie/record/TrackCommandSync.h"

#include <QElapsedTimer>

bool TrackCommandSync::tryBegin()
{
    QMutexLocker lock(&m_mutex);
    if (m_pending > 0) {
        return false;
    }
    ++m_pending;
    return true;
}

void TrackCommandSync::beginWhenIdle()
{
    QMutexLocker lock(&m_mutex);
    while (m_pending > 0) {
        m_idle.wait(&m_mutex);
    }
    ++m_pending;
}

bool TrackCommandSync::beginAfter(int msecs)
{
    QMutexLocker lock(&m_mutex);
    bool settled = true;
    while (m_pending > 0) {
        if (!m_idle.wait(&m_mutex, static_cast<unsigned long>(qMax(0, msecs)))) {
            settled = m_pending == 0;
            break;
        }
    }
    ++m_pending;
    return settled;
}

void TrackCommandSync::beginNow()
{
    QMutexLocker lock(&m_mutex);
    ++m_pending;
}

void TrackCommandSync::finish()
{
    QMutexLocker lock(&m_mutex);
    if (m_pending > 0) {
        --m_pending;
    }
    if (m_pending == 0) {
        m_idle.wakeAll();
    }
}

bool TrackCommandSync::waitForIdle(int msecs)
{
    QMutexLocker lock(&m_mutex);
    QElapsedTimer clock;
    clock.start();
    while (m_pending > 0) {
        if (msecs < 0) {
            m_idle.wait(&m_mutex);
            continue;
        }
        const qint64 remaining = msecs - clock.elapsed();
        if (remaining <= 0 || !m_idle.wait(&m_mutex, static_cast<unsigned long>(remaining))) {
            return m_pending == 0;
        }
    }
    return true;
}

int TrackCommandSync::pending() const
{
    QMutexLocker lock(&m_mutex);
    return m_pending;
}
