#pragma once

#include "ProcessRecord.h"
#include "WideText.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace juxui {

struct ProcStat;

enum ProcessState : int32_t { ProcessRunning = 0, ProcessInspectFailed = 1, ProcessCloseFailed = 2 };

struct ProcessReportEntry
{
    uint32_t pid = 0;
    WString name;
    WString path;
    int32_t state = ProcessRunning;
    uint32_t error = 0;
};

// The running copies of one installation: processes whose executable lies inside the install
// folder, and processes they started (children, grandchildren...), verified by start time.
// Executable names are never matched; this process and its ancestors are never included.
class ProcessGroup
{
public:
    using Sink = std::function<void(const WString&)>;

    // target: the main program's executable inside the install folder (its folder is the root).
    ProcessGroup(const WString& target, Sink sink);

    const WString& canonicalTarget() const { return m_canonicalTarget; }
    const WString& installRoot() const { return m_installRoot; }
    const std::vector<ProcessReportEntry>& report() const { return m_report; }
    const std::vector<ProcessRecord>& tracked() const { return m_tracked; }
    // The shutdown marks its requests and attempts on the records.
    std::vector<ProcessRecord>& trackedRecords() { return m_tracked; }
    uint32_t lastError() const { return m_lastError; }

private:
    friend int ScanProcesses(ProcessGroup& group);
    int scan();

    struct Candidate
    {
        uint32_t pid;
        uint32_t parentPid;
        uint64_t startTicks;
        std::string path; // as the kernel gives it, converted only when tracked
        bool moved = false;
    };

    void log(const WString& line) const;
    bool takeSnapshot(std::vector<ProcStat>* snapshot);
    std::set<uint32_t> exclusionChain(const std::vector<ProcStat>& snapshot);
    std::vector<Candidate> candidates(const std::vector<ProcStat>& snapshot, const std::set<uint32_t>& excluded,
                                      uint64_t now);
    bool isTrackedAndRunning(uint32_t pid) const;
    bool insideInstallRoot(const std::string& path) const;
    bool isVerifiedDescendant(const Candidate& candidate);
    bool track(const Candidate& candidate, const char16_t* reason);
    void reportAndLogExits(int* running);

    Sink m_sink;
    WString m_lastSummary;
    bool m_firstScan = true;
    WString m_canonicalTarget;
    WString m_installRoot;
    std::string m_installRootBytes;
    std::set<std::pair<uint32_t, int>> m_reportedUnverified;
    std::vector<ProcessRecord> m_tracked;
    std::vector<ProcessReportEntry> m_report;
    uint32_t m_lastError = 0;
};

// One scan: the number of tracked processes running, or -1 (the group's lastError() says why).
// Exits are logged once; the summary only when it changed.
int ScanProcesses(ProcessGroup& group);

} // namespace juxui
