#include "support/GlobalPoolHold.h"

#include <QThreadPool>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace velmo::test {

GlobalPoolHold::GlobalPoolHold()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    m_tasks = pool->maxThreadCount();
    for (int i = 0; i < m_tasks; ++i) {
        pool->start([this] {
            m_running.release();
            m_released.acquire();
        });
    }
    m_running.acquire(m_tasks);
}

GlobalPoolHold::~GlobalPoolHold()
{
    m_released.release(m_tasks);
    // The semaphores outlive every task that touches them.
    QThreadPool::globalInstance()->waitForDone();
}

bool finishesWithoutThePool(const std::function<void()>& work, int timeoutMs)
{
    struct Done
    {
        std::mutex mutex;
        std::condition_variable changed;
        bool done = false;
    };
    auto done = std::make_shared<Done>();
    bool inTime = false;
    std::thread worker;
    {
        GlobalPoolHold hold;
        worker = std::thread([work, done] {
            work();
            std::lock_guard<std::mutex> lock(done->mutex);
            done->done = true;
            done->changed.notify_all();
        });
        std::unique_lock<std::mutex> lock(done->mutex);
        inTime = done->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return done->done; });
    }
    worker.join();
    return inTime;
}

} // namespace velmo::test
