#include "ProcessGroup.h"

#include "ErrorText.h"
#include "PathTools.h"
#include "ProcFs.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace juxui {

ProcessGroup::ProcessGroup(const WString& target, Sink sink)
    : m_sink(std::move(sink)), m_canonicalTarget(CanonicalizePath(target))
{
    log(u"Process group target=\"" + target + u"\" canonical=\"" + m_canonicalTarget + u"\"");
    const size_t slash = m_canonicalTarget.rfind(u'/');
    // A target directly in "/" has no install root: the whole system would count as inside.
    if (slash != WString::npos && slash > 0) {
        bool convertible = true;
        m_installRootBytes = WideText::toUtf8(m_canonicalTarget.substr(0, slash + 1), &convertible);
        // A folder that no file name can spell is no folder: no root, rather than a wrong one.
        if (convertible) {
            m_installRoot = m_canonicalTarget.substr(0, slash + 1);
        } else {
            m_installRootBytes.clear();
        }
    }
    log(u"Process group root=\"" + m_installRoot
        + u"\"; scope=verified-path-and-descendants; no executable-name matching");
}

void ProcessGroup::log(const WString& line) const
{
    if (m_sink) {
        m_sink(line);
    }
}

int ScanProcesses(ProcessGroup& group)
{
    return group.scan();
}

int ProcessGroup::scan()
{
    m_report.clear();
    m_lastError = 0;
    if (m_installRoot.empty()) {
        m_lastError = ErrorText::kInvalidParameter;
        log(u"Invalid process target root");
        return -1;
    }
    const uint64_t now = ProcFs::nowTicks();
    std::vector<ProcStat> snapshot;
    if (!takeSnapshot(&snapshot)) {
        return -1;
    }
    const std::set<uint32_t> excluded = exclusionChain(snapshot);
    std::vector<Candidate> pending = candidates(snapshot, excluded, now);

    // Passes repeat until one adds nothing, so a grandchild listed before its parent is found.
    for (bool added = true; added;) {
        added = false;
        for (Candidate& candidate : pending) {
            if (candidate.moved) {
                continue;
            }
            const char16_t* reason = nullptr;
            if (insideInstallRoot(candidate.path)) {
                reason = u" reason=inside-install-directory";
            } else if (isVerifiedDescendant(candidate)) {
                reason = u" reason=verified-descendant";
            }
            if (reason) {
                candidate.moved = true;
                added = track(candidate, reason) || added;
            }
        }
    }

    int running = 0;
    reportAndLogExits(&running);
    std::sort(m_report.begin(), m_report.end(),
              [](const ProcessReportEntry& a, const ProcessReportEntry& b) { return a.pid < b.pid; });

    WString summary = u"Snapshot result: running=" + WideText::signedNumber(running) + u" trackedIdentities="
        + WideText::number(m_tracked.size());
    for (const ProcessReportEntry& entry : m_report) {
        summary += u"\n  PID=" + WideText::number(entry.pid) + u" name=" + entry.name + u" path=\"" + entry.path
            + u"\" state=" + (entry.state == ProcessCloseFailed ? u"close-failed" : u"running") + u" error="
            + Win32ErrorText(entry.error);
    }
    if (summary != m_lastSummary || m_firstScan) {
        log(summary + u"; snapshotEntries=" + WideText::number(snapshot.size()));
        m_lastSummary = std::move(summary);
    }
    m_firstScan = false;
    return running;
}

bool ProcessGroup::takeSnapshot(std::vector<ProcStat>* snapshot)
{
    std::vector<uint32_t> pids;
    if (!ProcFs::listProcesses(&pids)) {
        const int error = errno;
        m_lastError = ErrorText::win32FromErrno(error);
        log(u"Process list of /proc failed: " + ErrorText::errnoText(error));
        return false;
    }
    snapshot->reserve(pids.size());
    for (const uint32_t pid : pids) {
        // A process that ended since the listing is simply not in the snapshot.
        if (auto stat = ProcFs::readStat(pid)) {
            snapshot->push_back(std::move(*stat));
        }
    }
    return true;
}

std::set<uint32_t> ProcessGroup::exclusionChain(const std::vector<ProcStat>& snapshot)
{
    std::set<uint32_t> excluded;
    uint32_t pid = static_cast<uint32_t>(::getpid());
    while (pid != 0 && excluded.insert(pid).second) {
        const auto found = std::find_if(snapshot.begin(), snapshot.end(),
                                        [pid](const ProcStat& entry) { return entry.pid == pid; });
        if (m_firstScan) {
            WString line = u"Excluded setup/ancestor PID=" + WideText::number(pid);
            if (found != snapshot.end()) {
                line += u" name=" + WideText::fromUtf8(found->name);
            }
            log(line);
        }
        if (found == snapshot.end()) {
            break;
        }
        pid = found->parentPid;
    }
    return excluded;
}

std::vector<ProcessGroup::Candidate> ProcessGroup::candidates(const std::vector<ProcStat>& snapshot,
                                                              const std::set<uint32_t>& excluded, uint64_t now)
{
    std::vector<Candidate> result;
    for (const ProcStat& entry : snapshot) {
        if (entry.pid == 0 || excluded.count(entry.pid) || isTrackedAndRunning(entry.pid)) {
            continue;
        }
        std::string image;
        const int error = ProcFs::readExecutable(entry.pid, &image);
        if (error == ENOENT || error == ESRCH) {
            // Ended meanwhile, or a kernel thread: no executable that could be ours.
            continue;
        }
        if (error != 0) {
            const auto again = ProcFs::readStat(entry.pid);
            if (!again || again->startTicks != entry.startTicks) {
                continue; // ended meanwhile
            }
            if (m_reportedUnverified.insert({entry.pid, error}).second) {
                log(u"Skipping unverified process PID=" + WideText::number(entry.pid) + u" parent="
                    + WideText::number(entry.parentPid) + u" name=" + WideText::fromUtf8(entry.name)
                    + u" operation=readlink(exe) error=" + ErrorText::errnoText(error)
                    + u"; ownership unavailable; not a shutdown target or blocking process");
            }
            continue;
        }
        if (entry.startTicks > now) {
            continue; // the PID was reused after the scan began; a later scan looks again
        }
        // The kernel gives the executable's path with every link already resolved.
        result.push_back({entry.pid, entry.parentPid, entry.startTicks, std::move(image)});
    }
    return result;
}

bool ProcessGroup::isTrackedAndRunning(uint32_t pid) const
{
    return std::any_of(m_tracked.begin(), m_tracked.end(),
                       [pid](const ProcessRecord& record) { return record.pid == pid && record.running(); });
}

bool ProcessGroup::insideInstallRoot(const std::string& path) const
{
    return path.size() > m_installRootBytes.size() && path.compare(0, m_installRootBytes.size(), m_installRootBytes) == 0;
}

bool ProcessGroup::isVerifiedDescendant(const Candidate& candidate)
{
    for (ProcessRecord& parent : m_tracked) {
        if (parent.pid != candidate.parentPid || candidate.startTicks < parent.startTicks) {
            continue;
        }
        if (parent.running()) {
            return true;
        }
        // Linux hands the children of an ended process to another parent, so a process still
        // naming it as parent was started before its exit was seen, unless the PID was reused.
        if (parent.exitSeenTicks == 0) {
            parent.exitSeenTicks = ProcFs::nowTicks();
        }
        if (candidate.startTicks <= parent.exitSeenTicks) {
            return true;
        }
    }
    return false;
}

bool ProcessGroup::track(const Candidate& candidate, const char16_t* reason)
{
    const int pidfd = ProcFs::openPidfd(candidate.pid);
    if (pidfd < 0) {
        return false; // ended meanwhile
    }
    ProcessRecord record(candidate.pid, candidate.parentPid, pidfd, candidate.startTicks,
                         WideText::fromUtf8(candidate.path));
    // Read again through the held PID: the same start time proves it is the same process.
    const auto now = ProcFs::readStat(candidate.pid);
    if (!now || now->startTicks != candidate.startTicks || !record.running()) {
        return false;
    }
    log(u"Tracking " + ProcessInfoLine(record) + reason);
    m_tracked.push_back(std::move(record));
    return true;
}

void ProcessGroup::reportAndLogExits(int* running)
{
    for (ProcessRecord& record : m_tracked) {
        if (record.running()) {
            ++*running;
            ProcessReportEntry entry;
            entry.pid = record.pid;
            entry.name = FileNameOf(record.path);
            entry.path = record.path;
            entry.state = record.lastError != 0 ? ProcessCloseFailed : ProcessRunning;
            entry.error = record.lastError;
            m_report.push_back(std::move(entry));
        } else if (!record.exitLogged) {
            record.exitLogged = true;
            if (record.exitSeenTicks == 0) {
                record.exitSeenTicks = ProcFs::nowTicks();
            }
            log(u"Confirmed exited " + ProcessInfoLine(record) + u" exitCode=" + WideText::number(record.exitCode())
                + u" gracefulRequested=" + (record.gracefulRequested ? u"1" : u"0") + u" forceAttempted="
                + (record.forceAttempted ? u"1" : u"0"));
        }
    }
}

} // namespace juxui
