#pragma once

#include "platform/common/QuitOrder.h"

#include <QDebug>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace velmo::platform {

// Threads whose starter may stop waiting for them: a call into another program, a server or a
// driver that can hang (a window probe's loop, a bounded call). None is detached: each is owned
// here and joined once it has ended (at the next start or wait), and the quit waits for every one
// before a platform backend ends (QuitOrder), so that no such thread uses what is already gone. A
// thread tells its end only after its work has returned: from then on it touches nothing of its
// starter's. A test's fake of a backend such a thread reads waits for them before it goes. The
// state is one per process: the functions are inline and the libraries export them by default.
class LateThreads
{
public:
    // What its starter holds: whether the work has returned, and a wait for that.
    class Handle
    {
    public:
        Handle() = default;
        bool ended() const;
        // False when the work still runs after `ms` (below 0: no limit).
        bool waitEnded(int ms) const;
        // Whether the caller runs on this thread (a session closed from its own work).
        bool isCurrentThread() const;

    private:
        friend class LateThreads;
        struct Entry;
        explicit Handle(std::shared_ptr<Entry> entry) : m_entry(std::move(entry)) {}
        std::shared_ptr<Entry> m_entry;
    };

    // Runs `work` on a thread of its own. Throws std::system_error when no thread can be made.
    // A loop that runs until told passes how to tell it (`stopAtQuit`): the quit tells every one
    // still running before it waits, also one whose owner never went (a window open at the quit).
    static Handle start(std::function<void()> work, std::function<void()> stopAtQuit = nullptr);
    // Waits until every thread started here has ended and is joined; false when one still runs
    // after `ms` (below 0: no limit).
    static bool waitAll(int ms);

private:
    struct State
    {
        std::mutex mutex;
        std::condition_variable ended;
        std::list<std::shared_ptr<Handle::Entry>> threads;
        bool quitWaitAdded = false;
    };

    static State& state()
    {
        // Never destroyed: a thread may tell its end while statics go.
        static State* s = new State;
        return *s;
    }

    // Joins those that have ended; called with the state's lock held.
    static void reap(State& s);
    static void waitAtQuit();
};

struct LateThreads::Handle::Entry
{
    std::thread thread;
    std::thread::id id;
    bool ended = false;
    std::function<void()> stopAtQuit;
};

inline bool LateThreads::Handle::ended() const
{
    if (!m_entry) {
        return true;
    }
    std::lock_guard<std::mutex> lock(state().mutex);
    return m_entry->ended;
}

inline bool LateThreads::Handle::waitEnded(int ms) const
{
    if (!m_entry) {
        return true;
    }
    State& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    const auto ended = [this] { return m_entry->ended; };
    if (ms < 0) {
        s.ended.wait(lock, ended);
        return true;
    }
    return s.ended.wait_for(lock, std::chrono::milliseconds(ms), ended);
}

inline bool LateThreads::Handle::isCurrentThread() const
{
    if (!m_entry) {
        return false;
    }
    std::lock_guard<std::mutex> lock(state().mutex);
    return m_entry->id == std::this_thread::get_id();
}

inline LateThreads::Handle LateThreads::start(std::function<void()> work, std::function<void()> stopAtQuit)
{
    State& s = state();
    auto entry = std::make_shared<Handle::Entry>();
    entry->stopAtQuit = std::move(stopAtQuit);
    std::lock_guard<std::mutex> lock(s.mutex);
    reap(s);
    if (!s.quitWaitAdded) {
        s.quitWaitAdded = true;
        QuitOrder::addThreadWait(&LateThreads::waitAtQuit);
    }
    // The thread waits for the lock until it is listed.
    entry->thread = std::thread([entry, work = std::move(work)]() mutable {
        State& own = state();
        {
            std::lock_guard<std::mutex> listed(own.mutex);
        }
        work();
        work = nullptr;
        std::lock_guard<std::mutex> told(own.mutex);
        entry->ended = true;
        own.ended.notify_all();
    });
    entry->id = entry->thread.get_id();
    s.threads.push_back(entry);
    return Handle(entry);
}

inline void LateThreads::reap(State& s)
{
    for (auto it = s.threads.begin(); it != s.threads.end();) {
        Handle::Entry& entry = **it;
        if (entry.ended && entry.id != std::this_thread::get_id()) {
            // Past its end there is only the return from its function to wait for.
            entry.thread.join();
            it = s.threads.erase(it);
        } else {
            ++it;
        }
    }
}

inline bool LateThreads::waitAll(int ms)
{
    State& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    const auto noneRunning = [&s] {
        for (const auto& entry : s.threads) {
            if (!entry->ended && entry->id != std::this_thread::get_id()) {
                return false;
            }
        }
        return true;
    };
    bool ended = true;
    if (ms < 0) {
        s.ended.wait(lock, noneRunning);
    } else {
        ended = s.ended.wait_for(lock, std::chrono::milliseconds(ms), noneRunning);
    }
    reap(s);
    return ended;
}

inline void LateThreads::waitAtQuit()
{
    std::vector<std::function<void()>> stops;
    {
        State& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        for (const auto& entry : s.threads) {
            if (!entry->ended && entry->stopAtQuit) {
                stops.push_back(entry->stopAtQuit);
            }
        }
    }
    // Told outside the lock: telling may take a lock the loop holds while it waits for this one.
    for (const auto& stop : stops) {
        stop();
    }
    // Without a limit: a backend may not end under a thread that still uses it. A quit that hangs
    // here is ended by the quit's watchdog.
    if (!waitAll(5000)) {
        qWarning() << "[LateThreads::waitAtQuit] A thread that may hang still runs at quit; waiting for it";
        waitAll(-1);
    }
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // One started after this (a later application of the process) is waited for at its quit.
    s.quitWaitAdded = false;
}

} // namespace velmo::platform
