#pragma once

#include "platform/kits/JuxOcrGlobal.h"

#include <QMutex>
#include <QWaitCondition>

#include <functional>
#include <vector>

class QThreadPool;

namespace JuxOcr {

// The recognitions waiting and running, for the whole program. Each run takes whole cores for
// seconds; many at once (thirty restored pins) only fight over the cores, so at most as many run
// as fit in the cores the program may use, each counted with the threads it brings, and the rest
// wait. The run asked for last, or looked at last (preferred), goes first: that is the one the
// user sees.
class VELMOPLATFORMKITS_EXPORT OcrRunQueue
{
public:
    using Run = std::function<void()>;
    using Ticket = quint64;

    static OcrRunQueue& instance();

    // The run is started on a thread of the queue's; the ticket names it for prefer().
    // `backlog`: more runs wait than threads are free to take them.
    Ticket submit(Run run, bool* backlog = nullptr);
    // A run still waiting moves to the front; one started or ended is left as it is.
    void prefer(Ticket ticket);

    // How many runs may go at once: the usable cores shared out by the threads of one run.
    int maxRunning() const;
    // The cores this process may run on (its affinity), or the limit set below.
    int usableCores() const;
    // A test names the cores; 0 restores the process's own.
    void setUsableCores(int cores);
    // The threads one run occupies; a test names them, 0 restores the engine's.
    void setThreadsPerRun(int threads);
    int threadsPerRun() const;

    int running() const;
    int waiting() const;

private:
    OcrRunQueue();
    int coresLocked() const;
    int threadsLocked() const;
    int boundLocked() const;
    void startDrainersLocked();
    void drain();

    struct Entry
    {
        Ticket ticket;
        quint64 rank;
        Run run;
    };

    mutable QMutex mLock;
    std::vector<Entry> mWaiting;
    QThreadPool* mThreads = nullptr;
    Ticket mNextTicket = 1;
    quint64 mNextRank = 1;
    int mRunning = 0; // drainers started, busy or about to take a run
    int mBusy = 0;
    int mCores = 0;
    int mThreadsPerRun = 0;
};

} // namespace JuxOcr
