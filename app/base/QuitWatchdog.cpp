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
};

// Never destroyed: its thread may still wait on it while the process ends.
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
    std::lock_guard<std::mutex> lock(s.mutex);
    const unsigned long long generation = ++s.generation;
    s.armed = true;
    try {
        std::thread(watch, timeoutMs, generation).detach();
    } catch (const std::system_error&) {
        s.armed = false;
        return false;
    }
    s.wake.notify_all();
    return true;
}

void QuitWatchdog::disarm()
{
    WatchdogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.armed = false;
    s.wake.notify_all();
}
