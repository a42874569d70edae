#pragma once

#include <cstdint>
#include <string>

namespace juxui {

// Copies the setup program's log file (as JuxUI_ConfigureLog gave it) onto the destination;
// 0 or a Win32 error code. The same file, through any name or link, gives 32 and stays whole.
uint32_t CopyLogFile(const std::string& destination);
// The "save log as" step of the title menu: asks for a destination with zenity's save dialog,
// copies the log there and tells a failure in zenity's error box. Every step is logged.
void ExportLog();

} // namespace juxui
