#include "ProcessManage.h"

#include "FileUtils.h"
#include "Logger.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

int pidfdOpen(pid_t pid)
{
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

bool pidfdKill(int pidfd)
{
    return ::syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0) == 0;
}

// True when the pidfd's process ended within the time.
bool pidfdWait(int pidfd, int timeoutMs)
{
    pollfd p {pidfd, POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const int r = ::poll(&p, 1, timeoutMs < 0 ? -1 : static_cast<int>(std::max<long long>(0, left.count())));
        if (r > 0) {
            return true;
        }
        if (r == 0) {
            return false;
        }
        if (errno != EINTR) {
            return false;
        }
    }
}

uid_t ownerOf(pid_t pid, bool& known)
{
    struct stat st {};
    known = ::stat(("/proc/" + std::to_string(pid)).c_str(), &st) == 0;
    return st.st_uid;
}

} // namespace

std::string ProcessManage::ExecutableOf(pid_t pid)
{
    char buffer[PATH_MAX + 16];
    const ssize_t n = ::readlink(("/proc/" + std::to_string(pid) + "/exe").c_str(), buffer, sizeof buffer - 1);
    if (n <= 0) {
        return {};
    }
    std::string path(buffer, static_cast<size_t>(n));
    static const std::string deleted = " (deleted)";
    if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0) {
        path.resize(path.size() - deleted.size());
    }
    return path;
}

std::string ProcessManage::CanonicalProgramPath(const std::string& exePath)
{
    // The file itself may be gone (replaced); the folder stands for it.
    const std::string parent = FileUtils::ParentPath(exePath);
    char* real = ::realpath(parent.empty() ? "." : parent.c_str(), nullptr);
    if (!real) {
        return exePath;
    }
    std::string result = FileUtils::JoinPath(real, FileUtils::FileName(exePath));
    std::free(real);
    return result;
}

bool ProcessManage::ParsePid(const std::string& text, pid_t& pid)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    if (i < text.size() && text[i] == '+') {
        ++i;
    }
    if (i == text.size()) {
        return false;
    }
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) {
            return false;
        }
    }
    if (value == 0) {
        return false;
    }
    pid = static_cast<pid_t>(value);
    return true;
}

bool ProcessManage::RunProcessDetached(const std::string& exe, const std::vector<std::string>& args,
                                       const std::string& workingFolder, bool wait, int waitMs)
{
    std::string commandLine = "\"" + exe + "\"";
    for (const std::string& arg : args) {
        commandLine += arg.find(' ') != std::string::npos ? " \"" + arg + "\"" : " " + arg;
    }
    Logger::Info("Running detached process: " + commandLine);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(exe.c_str()));
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t caught;
    sigfillset(&caught);
    posix_spawnattr_setsigdefault(&attributes, &caught);
    for (int fd = 0; fd < 3; ++fd) {
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    }
    if (!workingFolder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    }
    pid_t child = 0;
    const int rc = ::posix_spawn(&child, exe.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (rc != 0) {
        Logger::Error("Failed to create detached process: " + exe);
        return false;
    }
    if (!wait) {
        Logger::Info("Successfully created detached process: " + exe);
        return true;
    }
    Logger::Info("Waiting for detached process to exit: " + exe);
    if (waitMs != kNoLimit) {
        const int pidfd = pidfdOpen(child);
        if (pidfd >= 0 && !pidfdWait(pidfd, waitMs)) {
            Logger::Error("[ProcessManage::RunProcessDetached] Detached process did not exit within "
                          + std::to_string(waitMs / 1000) + " s, ending it: " + exe);
            pidfdKill(pidfd);
            ::close(pidfd);
            ::waitpid(child, nullptr, 0);
            return false;
        }
        if (pidfd >= 0) {
            ::close(pidfd);
        }
    }
    int status = 0;
    pid_t waited = 0;
    do {
        waited = ::waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited != child) {
        Logger::Error("[ProcessManage::RunProcessDetached] Failed while waiting for detached process, result: "
                      + std::to_string(errno));
        return false;
    }
    if (!WIFEXITED(status)) {
        Logger::Error("[ProcessManage::RunProcessDetached] Failed to get detached process exit code: " + exe);
        return false;
    }
    const int code = WEXITSTATUS(status);
    Logger::Info("Detached process exited with code " + std::to_string(code) + ": " + exe);
    return code == 0;
}

bool ProcessManage::RunElevated(const std::string& exe)
{
    Logger::Error("[ProcessManage::RunElevated] Starting with administrator rights is not available: " + exe);
    return false;
}

std::vector<pid_t> ProcessManage::ProcessesRunning(const std::string& exePath)
{
    std::vector<pid_t> pids;
    const std::string wanted = CanonicalProgramPath(exePath);
    DIR* proc = ::opendir("/proc");
    if (!proc) {
        Logger::Error("Failed to create process snapshot");
        return pids;
    }
    const uid_t me = ::getuid();
    while (dirent* entry = ::readdir(proc)) {
        pid_t pid = 0;
        if (!ParsePid(entry->d_name, pid) || pid == ::getpid()) {
            continue;
        }
        bool known = false;
        if (ownerOf(pid, known) != me || !known) {
            continue;
        }
        if (ExecutableOf(pid) == wanted) {
            pids.push_back(pid);
        }
    }
    ::closedir(proc);
    return pids;
}

bool ProcessManage::TerminateProcesses(const std::vector<pid_t>& pids, const std::string& exePath)
{
    const std::string wanted = CanonicalProgramPath(exePath);
    bool result = true;
    for (const pid_t pid : pids) {
        const int pidfd = pidfdOpen(pid);
        if (pidfd < 0) {
            if (errno == ESRCH) {
                continue;
            }
            Logger::Error("Failed to open process with PID: " + std::to_string(pid));
            result = false;
            continue;
        }
        // Checked after the pidfd holds the process: a PID taken over since is left alone.
        if (ExecutableOf(pid) != wanted) {
            ::close(pidfd);
            continue;
        }
        if (!pidfdKill(pidfd) && errno != ESRCH) {
            Logger::Error("Failed to terminate process with PID: " + std::to_string(pid));
            result = false;
        }
        ::close(pidfd);
    }
    return result;
}

bool ProcessManage::WaitProcessExit(const std::string& exePath)
{
    Logger::Info("WaitProcessExit called for: " + exePath);
    for (int poll = 0; poll < 150; ++poll) {
        const std::vector<pid_t> pids = ProcessesRunning(exePath);
        if (pids.empty()) {
            Logger::Info("Process exited successfully: " + exePath);
            return true;
        }
        Logger::Info("Waiting for process to exit: " + exePath + " with count " + std::to_string(pids.size()));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (poll == 100) {
            Logger::Info("Process not exited after 10s, killing process: " + exePath);
            TerminateProcesses(pids, exePath);
        }
    }
    Logger::Error("Failed to wait for process exit: " + exePath);
    return false;
}

bool ProcessManage::WaitProcessesEnded(const std::string& exePath, int limitMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
        if (ProcessesRunning(exePath).empty()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

bool ProcessManage::WaitProcessExit(pid_t pid, const std::string& exePath, int timeoutMs)
{
    const std::string id = std::to_string(pid);
    Logger::Info("[ProcessManage::WaitProcessExit] Waiting for PID: " + id);
    const int pidfd = pidfdOpen(pid);
    if (pidfd < 0 && errno == ESRCH) {
        Logger::Info("[ProcessManage::WaitProcessExit] Process already exited: " + id);
        return true;
    }
    if (pidfd < 0) {
        Logger::Error("[ProcessManage::WaitProcessExit] Failed to open process. PID: " + id + ", error: "
                      + std::to_string(errno));
        return false;
    }
    // Held now; a PID that runs something else belongs to another process since.
    if (ExecutableOf(pid) != CanonicalProgramPath(exePath)) {
        ::close(pidfd);
        Logger::Info("[ProcessManage::WaitProcessExit] Process already exited: " + id);
        return true;
    }
    if (pidfdWait(pidfd, timeoutMs)) {
        ::close(pidfd);
        Logger::Info("[ProcessManage::WaitProcessExit] Process exited: " + id);
        return true;
    }
    Logger::Error("[ProcessManage::WaitProcessExit] Timed out waiting for PID: " + id);
    if (!pidfdKill(pidfd)) {
        const int error = errno;
        ::close(pidfd);
        Logger::Error("[ProcessManage::WaitProcessExit] Failed to terminate PID: " + id + ", error: " + std::to_string(error));
        return false;
    }
    const bool gone = pidfdWait(pidfd, 5000);
    ::close(pidfd);
    if (gone) {
        Logger::Info("[ProcessManage::WaitProcessExit] Process terminated after timeout: " + id);
        return true;
    }
    Logger::Error("[ProcessManage::WaitProcessExit] Process did not exit after terminate: " + id);
    return false;
}
