#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The "CrashRestart" command: restarts the crashed program, at most twice in ten minutes.
class CrashRestart
{
public:
    static constexpr int64_t kWindowSeconds = 600;
    static constexpr size_t kMaxRecent = 2;

    static int CrashRestartProcessWmain(int count, char** list);
    static bool TryRecordCrashRestart(const std::string& statePath);
    // The times kept: not in the future, younger than the window, in file order.
    static std::vector<int64_t> RecentTimes(const std::vector<int64_t>& times, int64_t now);
    static std::vector<int64_t> ReadRestartTimes(const std::string& statePath);
    static bool WriteRestartTimes(const std::string& statePath, const std::vector<int64_t>& times);
};
