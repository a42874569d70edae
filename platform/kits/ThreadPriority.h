#pragma once

#include <QtCore/qglobal.h>

#if defined(VELMOPLATFORMKITS_LIBRARY)
#define VELMO_THREADPRIORITY_EXPORT Q_DECL_EXPORT
#else
#define VELMO_THREADPRIORITY_EXPORT Q_DECL_IMPORT
#endif

// Priorities of the program's own threads.
namespace ThreadPriority {

// How many nice levels a background thread stands below the program's main thread.
constexpr int kBackgroundNiceLevels = 10;

// Lowers the calling thread alone to kBackgroundNiceLevels below the main thread (at most to the
// lowest level), so that the GUI thread wins any core it shares with it, while the thread still
// gets the cores nobody else wants. A thread cannot climb back without privileges, so only
// threads that stay background call this. True when the thread is at least that low afterwards.
VELMO_THREADPRIORITY_EXPORT bool makeCurrentThreadBackground();

} // namespace ThreadPriority
