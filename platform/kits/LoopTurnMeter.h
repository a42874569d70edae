#pragma once

#include <QtCore/qglobal.h>

#include <vector>

#if defined(VELMOPLATFORMKITS_LIBRARY)
#define VELMO_LOOPTURNMETER_EXPORT Q_DECL_EXPORT
#else
#define VELMO_LOOPTURNMETER_EXPORT Q_DECL_IMPORT
#endif

// Times each turn of the main thread's event loop: the stretch from one wait for events to the
// next, in which timers, posted events and window-system events are handled without a break.
// Its processor time, unlike its wall time, does not grow with the machine's load, so it tells
// how much work one turn carries; its voluntary context switches count the times the thread
// blocked inside it (a round trip to the X server, a lock).
namespace LoopTurnMeter {

struct Turn
{
    double atMs = 0; // its start, from install()
    double wallMs = 0;
    double cpuMs = 0;
    long waits = 0;  // voluntary context switches
    long faults = 0; // minor page faults
};

struct Summary
{
    long turns = 0;
    long turnsOver5MsCpu = 0;
    double cpuMs = 0;                  // all turns together
    std::vector<Turn> longestByCpu;    // longest first
    std::vector<Turn> longestByWall;   // longest first
};

constexpr int kKept = 8;

// From the main thread, once; false where its loop is not GLib's (QT_NO_GLIB).
VELMO_LOOPTURNMETER_EXPORT bool install();
VELMO_LOOPTURNMETER_EXPORT bool isInstalled();
// From the main thread.
VELMO_LOOPTURNMETER_EXPORT Summary summary();
// Forgets the turns so far (a benchmark's iteration starts); from the main thread.
VELMO_LOOPTURNMETER_EXPORT void reset();

} // namespace LoopTurnMeter
