#include "platform/kits/LoopTurnMeter.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <algorithm>

#include <glib.h>
#include <sys/resource.h>
#include <time.h>

namespace LoopTurnMeter {
namespace {

struct Mark
{
    double wallMs = 0;
    double cpuMs = 0;
    long waits = 0;
    long faults = 0;
};

double clockMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

Mark now()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return {clockMs(CLOCK_MONOTONIC), clockMs(CLOCK_THREAD_CPUTIME_ID), usage.ru_nvcsw, usage.ru_minflt};
}

struct State
{
    GPollFunc poll = nullptr;
    double originMs = 0;
    Mark begin;
    bool inTurn = false;
    Summary summary;
};

State& state()
{
    static State s;
    return s;
}

void keep(std::vector<Turn>& list, const Turn& turn, double Turn::*by)
{
    if (int(list.size()) == kKept && list.back().*by >= turn.*by) {
        return;
    }
    const auto at = std::upper_bound(list.begin(), list.end(), turn,
                                     [by](const Turn& a, const Turn& b) { return a.*by > b.*by; });
    list.insert(at, turn);
    if (int(list.size()) > kKept) {
        list.pop_back();
    }
}

void endTurn()
{
    State& s = state();
    if (!s.inTurn) {
        return;
    }
    s.inTurn = false;
    const Mark end = now();
    const Turn turn{s.begin.wallMs - s.originMs, end.wallMs - s.begin.wallMs, end.cpuMs - s.begin.cpuMs,
                    end.waits - s.begin.waits, end.faults - s.begin.faults};
    ++s.summary.turns;
    s.summary.cpuMs += turn.cpuMs;
    if (turn.cpuMs > 5) {
        ++s.summary.turnsOver5MsCpu;
    }
    keep(s.summary.longestByCpu, turn, &Turn::cpuMs);
    keep(s.summary.longestByWall, turn, &Turn::wallMs);
}

gint meteredPoll(GPollFD* fds, guint count, gint timeout)
{
    endTurn();
    const gint result = state().poll(fds, count, timeout);
    state().begin = now();
    state().inTurn = true;
    return result;
}

} // namespace

bool install()
{
    State& s = state();
    if (s.poll) {
        return true;
    }
    const auto* dispatcher = QAbstractEventDispatcher::instance(QCoreApplication::instance()
                                                                    ? QCoreApplication::instance()->thread()
                                                                    : QThread::currentThread());
    if (!dispatcher || !dispatcher->inherits("QEventDispatcherGlib")) {
        return false;
    }
    // Qt runs the main thread's loop on GLib's default context.
    GMainContext* context = g_main_context_default();
    s.poll = g_main_context_get_poll_func(context);
    s.originMs = now().wallMs;
    g_main_context_set_poll_func(context, &meteredPoll);
    return true;
}

bool isInstalled()
{
    return state().poll != nullptr;
}

Summary summary()
{
    return state().summary;
}

void reset()
{
    state().summary = Summary();
}

} // namespace LoopTurnMeter
