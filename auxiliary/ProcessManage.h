#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Process operations of the auxiliary program. Processes are identified by the program file
// they run (and their owner), never by name alone, and are held by a pidfd while ended.
class ProcessManage
{
public:
    static constexpr int kNoLimit = -1;

    // waitMs: kNoLimit waits for the end; otherwise a program still running then is ended.
    static bool RunProcessDetached(const std::string& exe, const std::vector<std::string>& args,
                                   const std::string& workingFolder, bool wait, int waitMs = kNoLimit);
    // No elevation on this platform: logs and fails, as a declined prompt does.
    static bool RunElevated(const std::string& exe);
    // Processes of the current user running exactly this program file.
    static std::vector<pid_t> ProcessesRunning(const std::string& exePath);
    static bool TerminateProcesses(const std::vector<pid_t>& pids, const std::string& exePath);
    static bool WaitProcessExit(const std::string& exePath);
    // Waits up to limitMs for every copy of the program to end by itself, ending none; false
    // when one still runs.
    static bool WaitProcessesEnded(const std::string& exePath, int limitMs);
    static bool WaitProcessExit(pid_t pid, const std::string& exePath, int timeoutMs);
    // The program file a process runs, "" when it cannot be read (ended, other user's).
    static std::string ExecutableOf(pid_t pid);
    static std::string CanonicalProgramPath(const std::string& exePath);
    // Strict decimal PID text: digits only (leading blanks and '+' allowed), 1..INT_MAX.
    static bool ParsePid(const std::string& text, pid_t& pid);
};
