#pragma once

#include "WideText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace juxui {

// Runs the setup program again with logging switched on: its arguments split by the Windows
// rules, the setup's own window and log switches removed, "/LOG=<file>" added.
class LoggedRerun
{
public:
    static constexpr int kWaitMilliseconds = 30000;

    // The argv after the program: kept arguments, then "/LOG=<file>".
    static std::vector<WString> arguments(const WString& arguments, const WString& logFile);
    // TMPDIR, else the system's; empty when it cannot be a path.
    static std::string temporaryFolder();
};

// The re-run program's exit code, or a Win32 error code when it did not run.
uint32_t RunLoggedSetup(const WString& program, const WString& arguments, const WString& logFile, uint32_t waitPid);

} // namespace juxui
