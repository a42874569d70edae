#pragma once

#include "capturecore/JuxWin32CaptureCoreGlobal.h"

#include <functional>
#include <string>

// The capture cores' debug lines: a diagnostic stream apart from the application log. They go
// to standard error unless a sink is set (tests collect them).
namespace CaptureDebug {

using Sink = std::function<void(const std::string&)>;

JUXWIN32CAPTURECORE_EXPORT void write(const std::string& line);
// nullptr restores standard error.
JUXWIN32CAPTURECORE_EXPORT void setSink(Sink sink);

} // namespace CaptureDebug
