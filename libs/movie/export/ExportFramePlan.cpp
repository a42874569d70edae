#include "ExportFramePlan.h"

#include <QtGlobal>

#include <cmath>

int ExportFramePlan::effectiveFps(int format, int requestedFps)
{
    int fps = requestedFps < 2 ? 1 : requestedFps;
    if (format == 1)
        fps = qMin(fps, 50);
    return fps;
}

ExportFramePlan::ExportFramePlan(int totalFrames, qint64 durationMs, int rangeStartMs, int rangeEndMs,
                                 double speed, int fps)
{
    const qint64 n = qMax(totalFrames, 1);
    m_last = int(n - 1);
    m_rangeMs = durationMs;
    if (rangeStartMs >= 0 && rangeEndMs >= 0 && durationMs > 0) {
        const qint64 start = qMin(rangeStartMs, rangeEndMs);
        const qint64 end = qMax(rangeStartMs, rangeEndMs);
        m_first = int(qBound<qint64>(0, start * (n - 1) / durationMs, n - 1));
        m_last = int(qBound<qint64>(0, end * (n - 1) / durationMs, n - 1));
        m_rangeMs = end - start;
    }
    const double safeSpeed = speed > 0 ? speed : 1.0;
    const double frames = double(m_rangeMs) / safeSpeed * fps / 1000.0;
    m_computed = frames >= double(INT_MAX) ? INT_MAX : int(frames);
    m_count = qMax(m_computed, 1);
}

int ExportFramePlan::sourceFrame(int outputIndex) const
{
    const qint64 span = m_last - m_first;
    if (m_computed < 2)
        return m_first;
    const qint64 offset = (span * outputIndex * 2 + (m_computed - 1)) / (2 * qint64(m_computed - 1));
    return m_first + int(qMin(span, qMax<qint64>(0, offset)));
}
