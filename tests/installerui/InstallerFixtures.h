#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace velmo::test::installer {

std::string utf8(const std::u16string& text);
std::u16string utf16(const std::string& text);
std::string readFile(const std::string& path);
bool writeFile(const std::string& path, const std::string& bytes, unsigned mode = 0644);
bool copyFile(const std::string& from, const std::string& to);

// A private temporary folder, removed with everything below it.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// A process this test started; killed and reaped at the latest when the object goes.
class OwnProcess
{
public:
    OwnProcess(const std::string& program, const std::vector<std::string>& args);
    ~OwnProcess();
    OwnProcess(const OwnProcess&) = delete;
    OwnProcess& operator=(const OwnProcess&) = delete;
    pid_t pid() const { return m_pid; }
    // Killed but left unreaped: the process stays a zombie of ours until reap().
    void kill();
    void reap();

private:
    pid_t m_pid = -1;
    bool m_killed = false;
};

// Waits (at most ~5 s) until `pid` runs the given executable; false when it never did.
bool waitForExecutable(pid_t pid, const std::string& executable);
// The first process whose parent is `parent`, waiting for it (at most ~5 s); -1 when none came.
pid_t waitForChildOf(pid_t parent);
// Waits until the process is gone from /proc or a zombie.
bool waitForExit(pid_t pid);
std::string binDir();

} // namespace velmo::test::installer
