// The background pool: bounded, and closed for good once shut down.
#include "core/ThreadWorker.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <gtest/gtest.h>

namespace {

// The pool object goes with the application object; a task still running past that point would
// run into the process's static teardown. Its end therefore waits for the running task.
TEST(ThreadWorker, ReleaseWaitsForARunningTask)
{
    QSemaphore started;
    std::atomic_bool finished{false};
    ThreadWorker::instance()->run([&]() {
        started.release();
        QThread::msleep(300);
        finished = true;
    });
    ASSERT_TRUE(started.tryAcquire(1, 5000));
    ThreadWorker::release();
    EXPECT_TRUE(finished.load());
    // A new pool object takes over.
    QSemaphore done;
    ThreadWorker::instance()->run([&done]() { done.release(); });
    EXPECT_TRUE(done.tryAcquire(1, 5000));
}

// Every case below ends with the pool shut down, which lasts for the rest of the process; the
// cases that need an open pool run first in one test.
TEST(ThreadWorker, RunsTasksUntilShutdownThenDropsQueuedAndNewOnes)
{
    EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount() > 0, true);
    ThreadWorker* worker = ThreadWorker::instance();
    EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), ThreadWorker::kMaxThreads);
    EXPECT_EQ(QThreadPool::globalInstance()->expiryTimeout(), ThreadWorker::kExpiryMs);

    QSemaphore done;
    worker->run([&done]() { done.release(); });
    ASSERT_TRUE(done.tryAcquire(1, 5000));

    // Four long tasks fill the pool; a fifth waits behind them.
    QSemaphore started;
    QSemaphore gate;
    std::atomic_int ran{0};
    for (int i = 0; i < ThreadWorker::kMaxThreads; ++i) {
        worker->run([&]() {
            started.release();
            gate.acquire();
            ++ran;
        });
    }
    ASSERT_TRUE(started.tryAcquire(ThreadWorker::kMaxThreads, 5000));
    std::atomic_bool queuedRan{false};
    worker->run([&]() { queuedRan = true; });

    EXPECT_FALSE(ThreadWorker::shutdown(50)); // the long tasks still run
    gate.release(ThreadWorker::kMaxThreads);
    EXPECT_TRUE(ThreadWorker::shutdown(5000));
    EXPECT_EQ(ran.load(), ThreadWorker::kMaxThreads);
    EXPECT_FALSE(queuedRan.load());

    std::atomic_bool lateRan{false};
    ThreadWorker::instance()->run([&]() { lateRan = true; });
    QThreadPool::globalInstance()->waitForDone(1000);
    EXPECT_FALSE(lateRan.load());
    EXPECT_TRUE(ThreadWorker::isShutDown());
    EXPECT_TRUE(ThreadWorker::shutdown(0));
}

} // namespace
