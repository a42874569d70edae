#include "base/ThreadWorker.h"

#include "base/CommonRunnable.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace {

QMutex gMutex;
ThreadWorker* gInstance = nullptr;
std::atomic_bool gShutDown{false};
// Tasks given to the pool that have not started yet.
std::atomic_int gWaiting{0};

// Counted as waiting until a pool thread takes it up or the pool drops it.
class PoolTask final : public CommonRunnable
{
public:
    explicit PoolTask(std::function<void()> task) : CommonRunnable(std::move(task)) { ++gWaiting; }
    ~PoolTask() override
    {
        if (!mStarted) {
            --gWaiting;
        }
    }
    void run() override
    {
        mStarted = true;
        --gWaiting;
        CommonRunnable::run();
    }

private:
    bool mStarted = false;
};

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
    // children (this object among them): then there is nothing left to wait for.
    finishTasks(kExitWaitMs, "[ThreadWorker::~ThreadWorker]");
}

bool ThreadWorker::finishTasks(int timeoutMs, const char* caller)
{
    if (!mPool || mPool->waitForDone(timeoutMs)) {
        return true;
    }
    const int waiting = gWaiting.load();
    mPool->clear();
    // Only a task that never started is lost; one still running goes on to its end.
    if (waiting > 0) {
        qWarning().noquote() << caller << "Background tasks not finished after" << timeoutMs << "ms;" << waiting
                             << "not started are dropped";
    } else {
        qWarning().noquote() << caller << "Background tasks not finished after" << timeoutMs
                             << "ms; none was waiting, the running ones go on";
    }
    return false;
}

void ThreadWorker::run(std::function<void()> task)
{
    if (gShutDown.load() || !task || !mPool) {
        return;
    }
    mPool->start(new PoolTask(std::move(task)), 0);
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
    // Deleted with the task whether it ran or was dropped, as the pool would have.
    std::shared_ptr<QRunnable> held(runnable, [](QRunnable* r) {
        if (r->autoDelete()) {
            delete r;
        }
    });
    mPool->start(new PoolTask([held]() { held->run(); }), 0);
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
    if (!worker->finishTasks(timeoutMs, "[ThreadWorker::shutdown]")) {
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

void ThreadWorker::reopenForTest()
{
    gShutDown.store(false);
}
