// The background pool: bounded, and closed for good once shut down.
#include "base/ThreadWorker.h"
#include "support/LogCapture.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

// The pool object goes with the application object; a task still running past that point would
// run into the process's static teardown. Its end therefore waits for the running task.
TEST(ThreadWorker, ReleaseWaitsForARunningTask)
{
    ThreadWorker::reopenForTest();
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

// The pool's tasks are mostly writes a user asked for: both ends of the pool (the quit's shutdown
// and the object's deletion) let every queued task run while the running ones take their time.
TEST(ThreadWorker, BothEndsRunTheQueuedTasksFirst)
{
    struct EndCase
    {
        const char* name;
        std::function<bool()> end;
    };
    const EndCase ends[] = {
        {"shutdown", [] { return ThreadWorker::shutdown(10000); }},
        {"release",
         [] {
             ThreadWorker::release();
             return true;
         }},
    };
    for (const EndCase& c : ends) {
        ThreadWorker::reopenForTest();
        QSemaphore started;
        QSemaphore gate;
        std::atomic_int ran{0};
        for (int i = 0; i < ThreadWorker::kMaxThreads; ++i) {
            ThreadWorker::instance()->run([&]() {
                started.release();
                gate.acquire();
                ++ran;
            });
        }
        ASSERT_TRUE(started.tryAcquire(ThreadWorker::kMaxThreads, 5000)) << c.name;
        constexpr int kQueued = 8;
        for (int i = 0; i < kQueued; ++i) {
            ThreadWorker::instance()->run([&ran]() { ++ran; });
        }
        // The running tasks end a while after the end began.
        std::thread opener([&gate]() {
            QThread::msleep(200);
            gate.release(ThreadWorker::kMaxThreads);
        });
        velmo::test::LogCapture log;
        EXPECT_TRUE(c.end()) << c.name;
        opener.join();
        EXPECT_EQ(ran.load(), ThreadWorker::kMaxThreads + kQueued) << c.name;
        EXPECT_FALSE(log.contains(QStringLiteral("dropped"))) << c.name;
    }
}

// Every case below ends with the pool shut down; the cases that need an open pool run first in
// one test.
TEST(ThreadWorker, RunsTasksUntilShutdownThenDropsQueuedAndNewOnes)
{
    ThreadWorker::reopenForTest();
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

    {
        // The wait has a bound: what has not started by then is dropped, and the log says so.
        velmo::test::LogCapture log;
        EXPECT_FALSE(ThreadWorker::shutdown(50)); // the long tasks still run
        EXPECT_TRUE(log.contains(QStringLiteral(
            "[ThreadWorker::shutdown] Background tasks not finished after 50 ms; 1 not started are dropped")))
            << log.lines().join(QLatin1Char('\n')).toStdString();
    }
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

TEST(ThreadWorker, AWaitThatRunsOutWithNothingQueuedSaysNothingIsDropped)
{
    ThreadWorker::reopenForTest();
    QSemaphore started;
    QSemaphore gate;
    std::atomic_bool ran{false};
    ThreadWorker::instance()->run([&]() {
        started.release();
        gate.acquire();
        ran = true;
    });
    ASSERT_TRUE(started.tryAcquire(1, 5000));
    {
        velmo::test::LogCapture log;
        EXPECT_FALSE(ThreadWorker::shutdown(50));
        const QString lines = log.lines().join(QLatin1Char('\n'));
        EXPECT_TRUE(lines.contains(QStringLiteral("none was waiting, the running ones go on"))) << lines.toStdString();
        EXPECT_FALSE(lines.contains(QStringLiteral("dropped"))) << lines.toStdString();
    }
    gate.release();
    EXPECT_TRUE(ThreadWorker::shutdown(5000));
    EXPECT_TRUE(ran.load());
}

} // namespace
