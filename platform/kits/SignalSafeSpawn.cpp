#include "platform/kits/SignalSafeSpawn.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velmo::kits {

namespace {

constexpr int kFallbackMaxFd = 4096;

void closeInheritedDescriptors()
{
#ifdef SYS_close_range
    if (::syscall(SYS_close_range, 3U, ~0U, 0U) == 0) {
        return;
    }
#endif
    for (int fd = 3; fd < kFallbackMaxFd; ++fd) {
        ::close(fd);
    }
}

[[noreturn]] void execInChild(const char* program, char* const argv[], const char* directory)
{
    const int devNull = ::open("/dev/null", O_RDWR);
    if (devNull >= 0) {
        ::dup2(devNull, 0);
        ::dup2(devNull, 1);
        ::dup2(devNull, 2);
    }
    closeInheritedDescriptors();
    // A crash handler runs with its signal blocked; the new program must not inherit that.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (directory && directory[0] != '\0') {
        if (::chdir(directory) != 0) {
            ::_exit(126);
        }
    }
    ::execve(program, argv, environ);
    ::_exit(127);
}

} // namespace

bool spawnDetachedSignalSafe(const char* program, char* const argv[], const char* directory)
{
    if (!program || !argv) {
        return false;
    }
    // _Fork runs no fork handlers and is async-signal-safe, unlike fork.
    const pid_t child = ::_Fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        ::setsid();
        // The grandchild is adopted by init: nobody here has to reap it, and it outlives us.
        const pid_t grandchild = ::_Fork();
        if (grandchild != 0) {
            ::_exit(grandchild < 0 ? 1 : 0);
        }
        execInChild(program, argv, directory);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace velmo::kits
