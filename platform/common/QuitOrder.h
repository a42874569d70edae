#pragma once

#include <QCoreApplication>
#include <QThreadPool>

#include <mutex>
#include <vector>

namespace velmo::platform {

// What ends with the application, in an order that keeps it safe: first the waits for threads
// that may use a platform backend (and the global pool, which Qt waits for only after its post
// routines), then the backends. Qt runs its post routines newest first, so a backend first used
// on such a thread, after the thread's wait was registered, ended while the thread still used it.
// Each list runs newest first, as Qt's would. The state is one per process: the functions are
// inline and the libraries export them by default.
class QuitOrder
{
public:
    using Routine = void (*)();

    static void addThreadWait(Routine wait) { add(wait, true); }
    static void addBackendEnd(Routine end) { add(end, false); }

private:
    struct State
    {
        std::mutex mutex;
        std::vector<Routine> waits;
        std::vector<Routine> ends;
        bool registered = false;
    };

    static State& state()
    {
        // Never destroyed: a routine may be added while statics end.
        static State* s = new State;
        return *s;
    }

    static void add(Routine routine, bool wait)
    {
        State& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        (wait ? s.waits : s.ends).push_back(routine);
        if (!s.registered) {
            s.registered = true;
            qAddPostRoutine(&QuitOrder::run);
        }
    }

    static void run()
    {
        State& s = state();
        // A routine may add another (a backend first used in a wait): it runs in the next round.
        for (;;) {
            std::vector<Routine> waits;
            std::vector<Routine> ends;
            {
                std::lock_guard<std::mutex> lock(s.mutex);
                waits.swap(s.waits);
                ends.swap(s.ends);
                if (waits.empty() && ends.empty()) {
                    s.registered = false;
                    return;
                }
            }
            for (auto it = waits.rbegin(); it != waits.rend(); ++it) {
                (*it)();
            }
            QThreadPool::globalInstance()->waitForDone();
            for (auto it = ends.rbegin(); it != ends.rend(); ++it) {
                (*it)();
            }
        }
    }
};

} // namespace velmo::platform
