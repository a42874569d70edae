#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace juxui {

struct ProcStat
{
    uint32_t pid = 0;
    uint32_t parentPid = 0;
    uint64_t startTicks = 0; // clock ticks since boot
    std::string name;        // the command name between the brackets
};

// What the installer reads of /proc.
class ProcFs
{
public:
    // One /proc/<pid>/stat line. The command name may hold blanks and ")": it runs to the last ")".
    static std::optional<ProcStat> parseStat(std::string_view line);
    // nullopt with errno set when the process is gone or unreadable.
    static std::optional<ProcStat> readStat(uint32_t pid);
    // The executable's path without the " (deleted)" an upgrade leaves on a replaced file;
    // 0 or the errno of the failure.
    static int readExecutable(uint32_t pid, std::string* path);
    // The process ids listed in /proc; false with errno set when /proc cannot be read.
    static bool listProcesses(std::vector<uint32_t>* pids);
    // A pidfd of the process (-1 with errno set): it names that process and no later one.
    static int openPidfd(uint32_t pid);
    // Now, in the clock of startTicks.
    static uint64_t nowTicks();
};

} // namespace juxui
