#include "ProcFs.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace juxui {

namespace {

bool parseNumber(std::string_view text, uint64_t* value)
{
    if (text.empty() || text.size() > 20) {
        return false;
    }
    uint64_t result = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (result > (UINT64_MAX - digit) / 10) {
            return false;
        }
        result = result * 10 + digit;
    }
    *value = result;
    return true;
}

// The first `count` fields after the command name, split at blanks; false when there are fewer.
bool statFields(std::string_view rest, std::string_view* fields, size_t count)
{
    size_t found = 0;
    size_t pos = 0;
    while (found < count) {
        while (pos < rest.size() && (rest[pos] == ' ' || rest[pos] == '\n')) {
            ++pos;
        }
        if (pos == rest.size()) {
            return false;
        }
        const size_t end = rest.find_first_of(" \n", pos);
        const size_t stop = end == std::string_view::npos ? rest.size() : end;
        fields[found++] = rest.substr(pos, stop - pos);
        pos = stop;
    }
    return true;
}

// "<pid>/<leaf>" relative to /proc, formatted without printf (a scan does this thousands of times).
void procEntry(uint32_t pid, const char* leaf, char (&out)[32])
{
    char digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + pid % 10);
        pid /= 10;
    } while (pid != 0);
    size_t at = 0;
    while (count > 0) {
        out[at++] = digits[--count];
    }
    out[at++] = '/';
    for (; *leaf && at + 1 < sizeof out; ++leaf) {
        out[at++] = *leaf;
    }
    out[at] = '\0';
}

// /proc, held open while the library is loaded, so that every file below it is one lookup shorter.
class ProcFolder
{
public:
    ProcFolder() : m_fd(::open("/proc", O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
    ~ProcFolder()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    ProcFolder(const ProcFolder&) = delete;
    ProcFolder& operator=(const ProcFolder&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

int procFolder()
{
    static const ProcFolder folder;
    return folder.fd();
}

} // namespace

std::optional<ProcStat> ProcFs::parseStat(std::string_view line)
{
    const size_t open = line.find(" (");
    const size_t close = line.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open + 2) {
        return std::nullopt;
    }
    uint64_t pid = 0;
    if (!parseNumber(line.substr(0, open), &pid) || pid > UINT32_MAX) {
        return std::nullopt;
    }
    // After the name: state, ppid, ... with the start time as the 20th field.
    std::string_view fields[20];
    uint64_t parent = 0;
    uint64_t start = 0;
    if (!statFields(line.substr(close + 1), fields, 20) || !parseNumber(fields[1], &parent) || parent > UINT32_MAX
        || !parseNumber(fields[19], &start)) {
        return std::nullopt;
    }
    ProcStat stat;
    stat.pid = static_cast<uint32_t>(pid);
    stat.parentPid = static_cast<uint32_t>(parent);
    stat.startTicks = start;
    stat.name = std::string(line.substr(open + 2, close - open - 2));
    return stat;
}

std::optional<ProcStat> ProcFs::readStat(uint32_t pid)
{
    char path[32];
    procEntry(pid, "stat", path);
    const int fd = ::openat(procFolder(), path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    // The line is far shorter: the name is at most 16 bytes and the numbers are bounded.
    char buffer[1024];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    const int readError = errno;
    ::close(fd);
    if (got <= 0) {
        errno = got < 0 ? readError : ESRCH;
        return std::nullopt;
    }
    auto stat = parseStat(std::string_view(buffer, static_cast<size_t>(got)));
    if (!stat) {
        errno = EINVAL;
    }
    return stat;
}

int ProcFs::readExecutable(uint32_t pid, std::string* path)
{
    char link[32];
    procEntry(pid, "exe", link);
    // The kernel gives at most a page; longer paths come cut, and are no path of ours.
    char buffer[PATH_MAX + 16];
    const ssize_t got = ::readlinkat(procFolder(), link, buffer, sizeof buffer);
    if (got < 0) {
        return errno;
    }
    if (static_cast<size_t>(got) >= sizeof buffer) {
        return ENAMETOOLONG;
    }
    std::string target(buffer, static_cast<size_t>(got));
    static constexpr std::string_view kDeleted = " (deleted)";
    if (target.size() > kDeleted.size() && target.compare(target.size() - kDeleted.size(), kDeleted.size(), kDeleted) == 0) {
        target.resize(target.size() - kDeleted.size());
    }
    *path = std::move(target);
    return 0;
}

bool ProcFs::listProcesses(std::vector<uint32_t>* pids)
{
    DIR* dir = ::opendir("/proc");
    if (!dir) {
        return false;
    }
    pids->clear();
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        uint64_t pid = 0;
        if (parseNumber(entry->d_name, &pid) && pid > 0 && pid <= UINT32_MAX) {
            pids->push_back(static_cast<uint32_t>(pid));
        }
        errno = 0;
    }
    const int error = errno;
    ::closedir(dir);
    errno = error;
    return error == 0;
}

int ProcFs::openPidfd(uint32_t pid)
{
    if (pid == 0 || pid > 0x7FFFFFFF) {
        errno = EINVAL;
        return -1;
    }
    // glibc's pidfd_open() lacks C linkage in its header; the system call is the same.
    return static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0u));
}

uint64_t ProcFs::nowTicks()
{
    // The start times in /proc count clock ticks of the boot-time clock.
    timespec now {};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    static const uint64_t hz = static_cast<uint64_t>(::sysconf(_SC_CLK_TCK));
    return static_cast<uint64_t>(now.tv_sec) * hz + static_cast<uint64_t>(now.tv_nsec) / (1000000000ull / hz);
}

} // namespace juxui
