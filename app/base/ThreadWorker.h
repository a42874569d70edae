#pragma once

#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <functional>

class QRunnable;

// The process-wide background pool: the toolkit's global pool bounded to 4 threads. Its tasks are
// mostly writes the user asked for (saves, pin files), so its end lets the queued ones run. Once
// shut down (at quit) every new task is dropped unrun for the rest of the process.
class ThreadWorker : public QObject
{
    Q_OBJECT
public:
    static ThreadWorker* instance();

    void run(std::function<void()> task);
    // The pool owns the runnable from now on.
    void start(QRunnable* runnable);

    // Takes no new task, then waits up to timeoutMs for the queued and running ones; what has not
    // started by then is dropped with a warning. True when none is left.
    static bool shutdown(int timeoutMs);
    // Deletes the pool object; queued and running tasks get kExitWaitMs to finish.
    static void release();
    static bool isShutDown();
    // Takes tasks again after a shutdown: tests only, each starting from an open pool.
    static void reopenForTest();

    static constexpr int kMaxThreads = 4;
    static constexpr int kExpiryMs = 10000;
    // How long the pool object's end waits for its tasks.
    static constexpr int kExitWaitMs = 5000;

private:
    ThreadWorker();
    ~ThreadWorker() override;

    bool finishTasks(int timeoutMs, const char* caller);

    // Guarded: the toolkit deletes its global pool when the application object goes.
    QPointer<QThreadPool> mPool;
};
