#pragma once

#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <functional>

class QRunnable;

// The process-wide background pool: the toolkit's global pool bounded to 4 threads. Once shut
// down (at quit) every new task is dropped unrun for the rest of the process.
class ThreadWorker : public QObject
{
    Q_OBJECT
public:
    static ThreadWorker* instance();

    void run(std::function<void()> task);
    // The pool owns the runnable from now on.
    void start(QRunnable* runnable);

    // Drops queued tasks and waits up to timeoutMs for running ones; true when none is left.
    static bool shutdown(int timeoutMs);
    // Deletes the pool object; running tasks get a short while to finish.
    static void release();
    static bool isShutDown();

    static constexpr int kMaxThreads = 4;
    static constexpr int kExpiryMs = 10000;
    // How long the pool object's end waits for running tasks.
    static constexpr int kExitWaitMs = 5000;

private:
    ThreadWorker();
    ~ThreadWorker() override;

    // Guarded: the toolkit deletes its global pool when the application object goes.
    QPointer<QThreadPool> mPool;
};
