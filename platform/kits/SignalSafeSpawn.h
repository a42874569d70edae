#pragma once

#include <QtCore/qglobal.h>

#if defined(VELMOPLATFORMKITS_LIBRARY)
#define VELMO_SPAWN_EXPORT Q_DECL_EXPORT
#else
#define VELMO_SPAWN_EXPORT Q_DECL_IMPORT
#endif

namespace velmo::kits {

// Starts program detached from this process (own session, no inherited descriptors, standard
// streams on /dev/null, no blocked signals) with argv (null-terminated, argv[0] included) and
// the inherited environment, in directory when it is not empty. Uses async-signal-safe calls
// only, so a crash handler may call it with buffers prepared in advance; it allocates nothing.
// True when the program was handed to the system to run.
VELMO_SPAWN_EXPORT bool spawnDetachedSignalSafe(const char* program, char* const argv[],
                                                const char* directory);

} // namespace velmo::kits
