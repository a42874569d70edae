#include "base/QuitWatchdog.h"

#include <QDebug>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

struct WatchdogState
{
    std::mutex mutex;
    std::condition_variable wake;
    unsigned long long generation = 0;
    bool armed = false;
    // The watch of the last arm; an earlier one is joined by the arm or disarm that ended it.
    std::thread watcher;
};

// Never destroyed: its thread may still wait on it while the process ends (one left armed ends
// the process itself).
WatchdogState& state()
{
    static auto* shared = new WatchdogState;
    return *shared;
}

void watch(int timeoutMs, unsigned long long generation)
{
    WatchdogState& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    const bool stoodDown = s.wake.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                            [&s, generation] { return !s.armed || s.generation != generation; });
    if (stoodDown) {
        return;
    }
    // Still holding the lock: a disarm that returned can no longer be overtaken.
    qWarning() << "[watch] Shutdown timed out, forcing process termination";
    std::_Exit(1);
}

} // namespace

bool QuitWatchdog::arm(int timeoutMs)
{
    WatchdogState& s = state();
    std::thread previous;
    bool started = true;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        const unsigned long long generation = ++s.generation;
        s.armed = true;
        previous = std::move(s.watcher);
        try {
            s.watcher = std::thread(watch, timeoutMs, generation);
        } catch (const std::system_error&) {
            s.armed = false;
            started = false;
        }
        s.wake.notify_all();
    }
    // Told of the new generation, the earlier watch returns at once.
    if (previous.joinable()) {
        previous.join();
    }
    return started;
}

void QuitWatchdog::disarm()
{
    WatchdogState& s = state();
    std::thread watcher;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.armed = false;
        s.wake.notify_all();
        watcher = std::move(s.watcher);
    }
    if (watcher.joinable()) {
        watcher.join();
    }
}
