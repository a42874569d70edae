#pragma once

#include "movie/JuxMovieGlobal.h"

// Which recorded frame each output frame shows: frames are picked evenly from the range, so
// their number depends on the range, the speed and the frame rate only.
class JUXMOVIE_EXPORT ExportFramePlan
{
public:
    // The rate written for a requested one: 1 below 2, at most 50 for GIF (format 1).
    static int effectiveFps(int format, int requestedFps);

    // `totalFrames` recorded frames lasting `durationMs`; a range of -1 ends means all of it.
    ExportFramePlan(int totalFrames, qint64 durationMs, int rangeStartMs, int rangeEndMs, double speed,
                    int fps);

    int firstFrame() const { return m_first; }
    int lastFrame() const { return m_last; }
    qint64 rangeMs() const { return m_rangeMs; }
    // At least 1.
    int outputFrames() const { return m_count; }
    int sourceFrame(int outputIndex) const;

private:
    int m_first = 0;
    int m_last = 0;
    qint64 m_rangeMs = 0;
    int m_count = 1;
    int m_computed = 0;
};
