#pragma once

#include "platform/common/LateThreads.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

namespace velmo::platform {

// Runs calls into drivers and servers that may hang on a thread of their own (LateThreads, which
// the quit waits for before the backends end), so that the caller (often the GUI thread) waits a
// bounded time. A late call is left to finish by itself; while it is still running, further calls
// of the same guard are refused at once instead of piling up threads behind a stuck device.
class BoundedCall
{
public:
    // Nothing when `work` did not finish within `timeoutMs` or an earlier call still runs.
    template <class T> std::optional<T> run(int timeoutMs, std::function<T()> work)
    {
        bool expected = false;
        if (!m_state->busy.compare_exchange_strong(expected, true)) {
            return std::nullopt;
        }
        auto result = std::make_shared<Result<T>>();
        std::shared_ptr<State> state = m_state;
        try {
            LateThreads::start([state, result, work = std::move(work)] {
                T value = work();
                // Free before the answer is seen, so that a call right after this one is not refused.
                state->busy.store(false);
                {
                    std::lock_guard<std::mutex> lock(result->mutex);
                    result->value = std::move(value);
                }
                result->done.notify_all();
            });
        } catch (const std::system_error&) {
            state->busy.store(false);
            return std::nullopt;
        }
        std::unique_lock<std::mutex> lock(result->mutex);
        result->done.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return result->value.has_value(); });
        return result->value;
    }

    // Whether a call that outlived its wait is still running.
    bool isBusy() const { return m_state->busy.load(); }

private:
    struct State
    {
        std::atomic<bool> busy{false};
    };
    template <class T> struct Result
    {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<T> value;
    };

    // Shared with the worker, which may outlive the guard's owner.
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace velmo::platform
