#pragma once

#include <cstdint>
#include <string>

namespace juxui {

// The "save log as" step of the title menu: a copy of the setup program's log file.
class LogExport
{
public:
    // Copies the log file onto the destination; 0 or a Win32 error code. The same file (through
    // any name or link) gives 32 and stays as it is.
    static uint32_t copyLogFile(const std::string& logFile, const std::string& destination);
    // Asks for a destination with zenity's save dialog, copies the log there and tells a failure
    // in zenity's error box. Every step is logged.
    static void exportLog();
};

} // namespace juxui
