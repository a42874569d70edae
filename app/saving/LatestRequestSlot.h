#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

// The background job pattern of the save window's threads: one pending request that a newer
// one overwrites, a pending flag and a stop flag under one mutex, and a wait condition the
// thread sleeps on. The thread takes the newest request and runs it outside the lock, so at most
// one job runs and at most one waits; stale requests are simply lost.
template <class Request> class LatestRequestSlot
{
public:
    // Any thread: replaces a request not yet taken and wakes the thread.
    void post(const Request& request)
    {
        QMutexLocker lock(&mMutex);
        mRequest = request;
        mPending = true;
        mCondition.wakeOne();
    }

    // The thread: waits for a request; false once stop() was called (a pending request is then
    // left unrun).
    bool take(Request* request)
    {
        QMutexLocker lock(&mMutex);
        while (!mPending && !mStop) {
            mCondition.wait(&mMutex);
        }
        if (mStop) {
            return false;
        }
        *request = mRequest;
        mRequest = Request();
        mPending = false;
        return true;
    }

    void stop()
    {
        QMutexLocker lock(&mMutex);
        mStop = true;
        mCondition.wakeAll();
    }

    bool isPending() const
    {
        QMutexLocker lock(&mMutex);
        return mPending;
    }

private:
    mutable QMutex mMutex;
    QWaitCondition mCondition;
    Request mRequest{};
    bool mPending = false;
    bool mStop = false;
};
