#pragma once

#include <QSemaphore>

#include <functional>

namespace velmo::test {

// Keeps every thread of Qt's global thread pool busy while it lives, so work handed to the pool
// waits until it goes.
class GlobalPoolHold
{
public:
    GlobalPoolHold();
    ~GlobalPoolHold();
    GlobalPoolHold(const GlobalPoolHold&) = delete;
    GlobalPoolHold& operator=(const GlobalPoolHold&) = delete;

private:
    int m_tasks = 0;
    QSemaphore m_running;
    QSemaphore m_released;
};

// Runs `work` on a thread of its own while the global pool is held: true when it finished
// without the pool (within `timeoutMs`); the work is always finished before this returns.
bool finishesWithoutThePool(const std::function<void()>& work, int timeoutMs = 60000);

} // namespace velmo::test
