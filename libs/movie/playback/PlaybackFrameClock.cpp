#include "movie/playback/PlaybackFrameClock.h"

#include <QtGlobal>

#include <climits>

void PlaybackFrameClock::setRate(int fps, double speed)
{
    m_fps = qMax(1, fps);
    m_speed = speed > 0 ? speed : 1.0;
}

int PlaybackFrameClock::periodMs() const
{
    return periodMs(m_fps, m_speed);
}

int PlaybackFrameClock::periodMs(int fps, double speed)
{
    return qMax(1, int(1000.0 / (fps * speed)));
}

void PlaybackFrameClock::ensureStarted()
{
    if (!m_clock.isValid())
        m_clock.start();
}

qint64 PlaybackFrameClock::now() const
{
    return m_clock.isValid() ? m_clock.elapsed() : 0;
}

void PlaybackFrameClock::rebase(int frame, qint64 nowMs)
{
    m_originMs = nowMs - qint64(spanMs(frame));
}

int PlaybackFrameClock::frameAt(qint64 elapsedMs) const
{
    const double frame = double(qint64(m_fps) * elapsedMs) * m_speed / 1000.0;
    if (frame <= 0)
        return 0;
    return frame >= double(INT_MAX) ? INT_MAX : int(frame);
}

double PlaybackFrameClock::spanMs(int frames) const
{
    return frames * 1000.0 / (m_fps * m_speed);
}
