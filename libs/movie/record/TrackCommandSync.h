#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QMutex>
#include <QWaitCondition>

// Counts the commands sent to a track's thread and not yet finished there, so that a track
// never has more than one frame queued behind the one it is working on. Every method takes a
// slot (or waits) atomically; the caller sends its command after the slot is taken.
class JUXMOVIE_EXPORT TrackCommandSync
{
public:
    // Takes a slot only when nothing is pending.
    bool tryBegin();
    // Waits without limit until nothing is pending, then takes a slot.
    void beginWhenIdle();
    // Waits one slice of at most msecs for the pending commands, then takes a slot anyway;
    // false when the slice ran out with commands still pending.
    bool beginAfter(int msecs);
    // Takes a slot at once.
    void beginNow();
    // The track finished one command.
    void finish();
    // True when nothing is pending at return; msecs < 0 waits without limit.
    bool waitForIdle(int msecs);
    int pending() const;

private:
    mutable QMutex m_mutex;
    QWaitCondition m_idle;
    int m_pending = 0;
};
