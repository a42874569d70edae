#pragma once

#include "JuxAVCodecGlobal.h"

#include <QtGlobal>

#include <deque>

// How far an encoder may fall behind what it was given, in pictures and in time, and when the
// pictures written since the last fragment are due on disk. A killed recorder loses what was
// accepted but not written, and what was written into the open fragment: both are bounded in
// time here, so a busy machine or a still screen costs at most about the two bounds together.
// Times are milliseconds of one steady clock; not thread-safe (the encoder holds its lock).
class JUXAVCODEC_EXPORT JuxEncodeBacklog
{
public:
    // `maxAgeMs` and `fragmentMs` of 0 or less: no bound in time.
    JuxEncodeBacklog(int maxPictures, int maxAgeMs, int fragmentMs);

    // Room for another picture: fewer than the most pictures in flight, and the oldest of them
    // younger than the age bound (an idle encoder always takes one).
    bool canAccept(qint64 nowMs) const;
    // A picture taken at `nowMs`; pictures are written in the order they are accepted.
    void accepted(qint64 nowMs);
    // The oldest picture in flight is done: written into the open fragment, or dropped.
    void finished(bool written);
    // The open fragment went to disk.
    void flushed();
    // When the open fragment must go to disk: `fragmentMs` after its oldest picture was accepted;
    // -1 when it holds nothing or fragments are not closed by time.
    qint64 flushDueAt() const;
    int inFlight() const { return int(m_acceptTimes.size()); }

private:
    const int m_maxPictures;
    const int m_maxAgeMs;
    const int m_fragmentMs;
    std::deque<qint64> m_acceptTimes;
    qint64 m_fragmentSince = -1;
};
