#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <exception>

// Crash and error reporting for the whole process, and the restart after a crash: the crash
// hook starts the auxiliary program with "CrashRestart Normal <exe> <pid> <statepath> <logpath>".
// Reports are files in the Crashpad data folder; they leave the machine only with upload
// allowed and a report address built in (VELMO_CRASH_REPORT_DSN).

// Once at start-up, after the configuration is loaded.
JUXUTILS_EXPORT void InitBugReport(bool uploadAllowed);
// Before a normal shutdown, so that the exit is not taken for a crash. Not undone in this run.
JUXUTILS_EXPORT void DisableCrashRestart();
// Error and caught-exception events with the current stack; only with upload allowed.
JUXUTILS_EXPORT void sendErrorLogToBugReport(const char* message);
JUXUTILS_EXPORT void sendExceptionToBugReport(const std::exception& exception);
