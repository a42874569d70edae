#include "platform/kits/OcrRunQueue.h"

#include "platform/kits/JuxOcrEngine.h"

#include <QMutexLocker>
#include <QThreadPool>

#include <algorithm>
#include <sched.h>

namespace JuxOcr {

namespace {

int affinityCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        return std::max(1, CPU_COUNT(&set));
    }
    return std::max(1, QThread::idealThreadCount());
}

} // namespace

OcrRunQueue& OcrRunQueue::instance()
{
    // Never destroyed: a run may still be ending on its thread while the program quits.
    static OcrRunQueue* queue = new OcrRunQueue;
    return *queue;
}

OcrRunQueue::OcrRunQueue() : mThreads(new QThreadPool)
{
    // The queue keeps the count itself; the pool only lends the threads (and keeps none idle
    // for long).
    mThreads->setMaxThreadCount(256);
    mThreads->setExpiryTimeout(10000);
}

OcrRunQueue::Ticket OcrRunQueue::submit(Run run, bool* backlog)
{
    QMutexLocker lock(&mLock);
    const Ticket ticket = mNextTicket++;
    mWaiting.push_back({ticket, mNextRank++, std::move(run)});
    startDrainersLocked();
    if (backlog) {
        *backlog = int(mWaiting.size()) > mRunning - mBusy;
    }
    return ticket;
}

void OcrRunQueue::prefer(Ticket ticket)
{
    QMutexLocker lock(&mLock);
    for (Entry& entry : mWaiting) {
        if (entry.ticket == ticket) {
            entry.rank = mNextRank++;
            return;
        }
    }
}

int OcrRunQueue::coresLocked() const
{
    return mCores > 0 ? mCores : affinityCores();
}

int OcrRunQueue::threadsLocked() const
{
    return mThreadsPerRun > 0 ? mThreadsPerRun : JuxOcrEngine::threadsPerRecognition();
}

int OcrRunQueue::boundLocked() const
{
    return std::max(1, coresLocked() / std::max(1, threadsLocked()));
}

int OcrRunQueue::usableCores() const
{
    QMutexLocker lock(&mLock);
    return coresLocked();
}

void OcrRunQueue::setUsableCores(int cores)
{
    QMutexLocker lock(&mLock);
    mCores = std::max(0, cores);
    startDrainersLocked();
}

void OcrRunQueue::setThreadsPerRun(int threads)
{
    QMutexLocker lock(&mLock);
    mThreadsPerRun = std::max(0, threads);
    startDrainersLocked();
}

int OcrRunQueue::threadsPerRun() const
{
    QMutexLocker lock(&mLock);
    return threadsLocked();
}

int OcrRunQueue::maxRunning() const
{
    QMutexLocker lock(&mLock);
    return boundLocked();
}

int OcrRunQueue::running() const
{
    QMutexLocker lock(&mLock);
    return mRunning;
}

int OcrRunQueue::waiting() const
{
    QMutexLocker lock(&mLock);
    return int(mWaiting.size());
}

void OcrRunQueue::startDrainersLocked()
{
    const int bound = boundLocked();
    // Drainers busy with a run take no waiting one: only the idle ones count against the queue.
    while (mRunning < bound && mRunning - mBusy < int(mWaiting.size())) {
        ++mRunning;
        mThreads->start([this] { drain(); });
    }
}

void OcrRunQueue::drain()
{
    QMutexLocker lock(&mLock);
    for (;;) {
        // A bound lowered meanwhile takes effect as runs end.
        if (mWaiting.empty() || mRunning > boundLocked()) {
            --mRunning;
            return;
        }
        const auto next = std::max_element(mWaiting.begin(), mWaiting.end(),
                                           [](const Entry& a, const Entry& b) { return a.rank < b.rank; });
        Run run = std::move(next->run);
        mWaiting.erase(next);
        ++mBusy;
        lock.unlock();
        run();
        run = nullptr;
        lock.relock();
        --mBusy;
    }
}

} // namespace JuxOcr
