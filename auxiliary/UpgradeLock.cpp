#include "UpgradeLock.h"

#include "FileUtils.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool ownerStillRuns(const std::string& path)
{
    std::ifstream in(path);
    long long pid = 0;
    if (!(in >> pid) || pid <= 0) {
        return false;
    }
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

UpgradeLock::~UpgradeLock()
{
    release();
}

std::string UpgradeLock::RuntimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) {
        return runtime;
    }
    // Where Qt puts its runtime folder when the session has none.
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && *tmp ? tmp : "/tmp";
    const passwd* user = ::getpwuid(::getuid());
    return FileUtils::JoinPath(base, "runtime-" + std::string(user ? user->pw_name : std::to_string(::getuid())));
}

std::string UpgradeLock::DefaultPath()
{
    return FileUtils::JoinPath(RuntimeFolder(), "VelmoUpdater.lock");
}

UpgradeLock::Result UpgradeLock::acquire(const std::string& path, int& error)
{
    const std::string folder = FileUtils::ParentPath(path);
    if (!folder.empty() && FileUtils::CreateDirectories(folder)) {
        ::chmod(folder.c_str(), 0700);
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                error = errno;
                ::close(fd);
                ::unlink(path.c_str());
                return Result::Failed;
            }
            char host[256] = {};
            ::gethostname(host, sizeof host - 1);
            const std::string content = std::to_string(::getpid()) + "\nVelmoAuxiliary\n" + host + "\n";
            if (::write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size()) || ::fsync(fd) != 0) {
                error = errno;
                ::close(fd);
                ::unlink(path.c_str());
                return Result::Failed;
            }
            m_fd = fd;
            m_path = path;
            return Result::Acquired;
        }
        if (errno != EEXIST) {
            error = errno;
            return Result::Failed;
        }
        if (ownerStillRuns(path)) {
            return Result::HeldByOther;
        }
        // Stale: its holder is gone. Only a lock nobody holds by flock may be taken over.
        const int stale = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (stale >= 0) {
            const bool free = ::flock(stale, LOCK_EX | LOCK_NB) == 0;
            if (free) {
                ::unlink(path.c_str());
            }
            ::close(stale);
            if (!free) {
                return Result::HeldByOther;
            }
        }
    }
    return Result::HeldByOther;
}

void UpgradeLock::release()
{
    if (m_fd < 0) {
        return;
    }
    ::unlink(m_path.c_str());
    ::close(m_fd);
    m_fd = -1;
}
