#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QElapsedTimer>

// The wall clock that playback frames follow: frame = fps × (now − origin) × speed / 1000. Every
// change of speed or position re-bases the origin so that the formula gives the frame shown then.
class JUXMOVIE_EXPORT PlaybackFrameClock
{
public:
    // `fps` is at least 1 and `speed` above 0 (the manager checks both).
    void setRate(int fps, double speed);
    // The timer period for one frame, never below 1 ms.
    int periodMs() const;
    static int periodMs(int fps, double speed);

    // Starts the clock when it does not run yet.
    void ensureStarted();
    qint64 now() const;
    // The origin at which `frame` is due at `nowMs`.
    void rebase(int frame, qint64 nowMs);
    void rebase(int frame) { rebase(frame, now()); }
    qint64 elapsed(qint64 nowMs) const { return nowMs - m_originMs; }
    // The frame due `elapsedMs` after the origin, truncated towards zero.
    int frameAt(qint64 elapsedMs) const;
    // Time from the origin until `frames` frames have been shown in full.
    double spanMs(int frames) const;

private:
    QElapsedTimer m_clock;
    qint64 m_originMs = 0;
    int m_fps = 25;
    double m_speed = 1.0;
};
