#include "ProcessRecord.h"

#include <cerrno>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef P_PIDFD
#define P_PIDFD 3
#endif

namespace juxui {

ProcessRecord::ProcessRecord(uint32_t pid_, uint32_t parentPid_, int pidfd, uint64_t startTicks_, WString path_)
    : pid(pid_), parentPid(parentPid_), startTicks(startTicks_), path(std::move(path_)), m_pidfd(pidfd)
{
}

ProcessRecord::~ProcessRecord()
{
    if (m_pidfd >= 0) {
        ::close(m_pidfd);
    }
}

ProcessRecord::ProcessRecord(ProcessRecord&& other) noexcept
{
    *this = std::move(other);
}

ProcessRecord& ProcessRecord::operator=(ProcessRecord&& other) noexcept
{
    if (this != &other) {
        if (m_pidfd >= 0) {
            ::close(m_pidfd);
        }
        pid = other.pid;
        parentPid = other.parentPid;
        startTicks = other.startTicks;
        path = std::move(other.path);
        gracefulRequested = other.gracefulRequested;
        forceAttempted = other.forceAttempted;
        lastError = other.lastError;
        exitLogged = other.exitLogged;
        exitSeenTicks = other.exitSeenTicks;
        m_pidfd = other.m_pidfd;
        other.m_pidfd = -1;
    }
    return *this;
}

bool ProcessRecord::running() const
{
    if (m_pidfd < 0) {
        return false;
    }
    pollfd entry {m_pidfd, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, 0);
    } while (ready < 0 && errno == EINTR);
    return ready == 0;
}

uint32_t ProcessRecord::exitCode() const
{
    siginfo_t info {};
    // WNOWAIT: the host keeps the right to reap its own child.
    if (m_pidfd < 0 || ::waitid(static_cast<idtype_t>(P_PIDFD), static_cast<id_t>(m_pidfd), &info, WEXITED | WNOHANG | WNOWAIT) != 0
        || info.si_pid == 0) {
        return 0;
    }
    return info.si_code == CLD_EXITED ? static_cast<uint32_t>(info.si_status)
                                      : 128u + static_cast<uint32_t>(info.si_status);
}

WString ProcessInfoLine(const ProcessRecord& record)
{
    return u"PID=" + WideText::number(record.pid) + u" parent=" + WideText::number(record.parentPid) + u" created="
        + WideText::number(record.startTicks) + u" path=\"" + record.path + u"\"";
}

int ProcessRecord::sendSignal(int signal) const
{
    if (m_pidfd < 0) {
        return ESRCH;
    }
    return ::syscall(SYS_pidfd_send_signal, m_pidfd, signal, nullptr, 0) == 0 ? 0 : errno;
}

} // namespace juxui
