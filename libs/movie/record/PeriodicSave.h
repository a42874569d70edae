#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QtGlobal>

// When a file that a running recording rewrites whole is due again by time: at the latest
// `intervalMs` after the last write, so that a kill finds it at most about that old whatever the
// tick rate does on a busy machine. A file that takes long to write (it grows with the recording)
// is written at most once per twenty times its cost. Times are milliseconds of `now()`.
class JUXMOVIE_EXPORT PeriodicSave
{
public:
    // 0 or less: never due by time.
    explicit PeriodicSave(int intervalMs);

    static qint64 now();

    void setIntervalMs(int intervalMs) { m_intervalMs = intervalMs; }
    int intervalMs() const { return m_intervalMs; }
    // Counts the interval from `nowMs` (the start of a recording).
    void restart(qint64 nowMs);
    bool due(qint64 nowMs) const;
    // A write that ended at `nowMs` and took `costMs`.
    void saved(qint64 nowMs, qint64 costMs);

private:
    int m_intervalMs;
    qint64 m_last = -1;
    qint64 m_cost = 0;
};
