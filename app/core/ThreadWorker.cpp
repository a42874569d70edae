#include "core/ThreadWorker.h"

#include "core/CommonRunnable.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>

#include <atomic>

namespace {

QMutex gMutex;
ThreadWorker* gInstance = nullptr;
std::atomic_bool gShutDown{false};

} // namespace

ThreadWorker* ThreadWorker::instance()
{
    QMutexLocker lock(&gMutex);
    if (!gInstance) {
        gInstance = new ThreadWorker;
    }
    return gInstance;
}

ThreadWorker::ThreadWorker() : QObject(QCoreApplication::instance()), mPool(QThreadPool::globalInstance())
{
    mPool->setMaxThreadCount(kMaxThreads);
    mPool->setExpiryTimeout(kExpiryMs);
}

ThreadWorker::~ThreadWorker()
{
    {
        QMutexLocker lock(&gMutex);
        if (gInstance == this) {
            gInstance = nullptr;
        }
    }
    // The toolkit deletes its global pool with the application object, before the application's
    // children (this object among them): then there is nothing left to clear or wait for.
    if (!mPool) {
        return;
    }
    mPool->clear();
    if (!mPool->waitForDone(kExitWaitMs)) {
        qWarning().noquote() << "[ThreadWorker::~ThreadWorker] Background tasks still running after"
                             << kExitWaitMs << "ms";
    }
}

void ThreadWorker::run(std::function<void()> task)
{
    if (gShutDown.load() || !task || !mPool) {
        return;
    }
    mPool->start(new CommonRunnable(std::move(task)), 0);
}

void ThreadWorker::start(QRunnable* runnable)
{
    if (!runnable) {
        return;
    }
    if (gShutDown.load() || !mPool) {
        if (runnable->autoDelete()) {
            delete runnable;
        }
        return;
    }
    mPool->start(runnable, 0);
}

bool ThreadWorker::shutdown(int timeoutMs)
{
    gShutDown.store(true);
    ThreadWorker* worker = nullptr;
    {
        QMutexLocker lock(&gMutex);
        worker = gInstance;
    }
    if (!worker) {
        return true;
    }
    if (worker->mPool) {
        worker->mPool->clear();
    }
    if (worker->mPool && !worker->mPool->waitForDone(timeoutMs)) {
        qWarning().noquote() << "[ThreadWorker::shutdown] Timed out waiting for background tasks after"
                             << timeoutMs << "ms";
        return false;
    }
    {
        QMutexLocker lock(&gMutex);
        if (gInstance == worker) {
            gInstance = nullptr;
        } else {
            worker = nullptr;
        }
    }
    delete worker;
    return true;
}

void ThreadWorker::release()
{
    ThreadWorker* worker = nullptr;
    {
        QMutexLocker lock(&gMutex);
        worker = gInstance;
        gInstance = nullptr;
    }
    delete worker;
}

bool ThreadWorker::isShutDown()
{
    return gShutDown.load();
}
