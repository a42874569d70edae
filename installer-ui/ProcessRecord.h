#pragma once

#include "WideText.h"

#include <cstdint>

namespace juxui {

// One verified running copy (or a process it started). The pidfd keeps its identity: a PID can
// be reused, the pidfd cannot.
class ProcessRecord
{
public:
    ProcessRecord(uint32_t pid, uint32_t parentPid, int pidfd, uint64_t startTicks, WString path);
    ~ProcessRecord();
    ProcessRecord(ProcessRecord&& other) noexcept;
    ProcessRecord& operator=(ProcessRecord&& other) noexcept;
    ProcessRecord(const ProcessRecord&) = delete;
    ProcessRecord& operator=(const ProcessRecord&) = delete;

    bool running() const;
    // The exit code when the process was a child of ours, else 0.
    uint32_t exitCode() const;
    // Signals the process through its pidfd (never a reused PID); 0 or the errno.
    int sendSignal(int signal) const;

    uint32_t pid = 0;
    uint32_t parentPid = 0;
    uint64_t startTicks = 0;
    WString path;
    bool gracefulRequested = false;
    bool forceAttempted = false;
    uint32_t lastError = 0;
    bool exitLogged = false;
    // When the exit was first seen (an upper bound of the exit time); 0 while running.
    uint64_t exitSeenTicks = 0;

private:
    int m_pidfd = -1;
};

// "PID=.. parent=.. created=.. path=\"..\"".
WString ProcessInfoLine(const ProcessRecord& record);

} // namespace juxui
