#pragma once

#include <cstdint>
#include <functional>

namespace juxui {

class ProcessGroup;

// Phases of a shutdown run.
enum ShutdownPhase : int32_t { PhaseGraceful = 1, PhaseForce = 2, PhaseVerifyQuiet = 3 };

// Closes the running copies a group tracks: asks them (WM_DELETE_WINDOW to their top-level
// windows, then SIGTERM), ends them after the gentle time (SIGKILL through the pidfd, after the
// start-time check), and succeeds once none ran for the quiet time; false when the budget of
// gentle + force + quiet milliseconds runs out.
bool RunShutdown(ProcessGroup& group, const std::function<void(int32_t)>& phaseChanged, uint32_t gentleMs,
                 uint32_t forceMs, uint32_t quietMs);
// One pass of close requests: each running record is asked at most once per run, the main
// program first.
void RequestGracefulClose(ProcessGroup& group);
// One pass of termination attempts, at most one per record and run.
void ForceTerminate(ProcessGroup& group);

} // namespace juxui
