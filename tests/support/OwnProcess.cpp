#include "OwnProcess.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace velmo::test {

OwnProcess::OwnProcess(const std::string& program, const std::vector<std::string>& args)
{
    std::vector<char*> argv {const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    if (::posix_spawn(&m_pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        m_pid = -1;
    }
}

OwnProcess::~OwnProcess()
{
    stop();
}

bool OwnProcess::alive()
{
    if (m_pid <= 0) {
        return false;
    }
    int status = 0;
    const pid_t r = ::waitpid(m_pid, &status, WNOHANG);
    if (r == m_pid) {
        m_pid = -1;
        return false;
    }
    return r == 0;
}

void OwnProcess::kill()
{
    if (m_pid > 0 && !m_killed) {
        ::kill(m_pid, SIGKILL);
        m_killed = true;
    }
}

void OwnProcess::stop()
{
    if (m_pid > 0) {
        // Our own child, not yet reaped: its PID cannot have gone to another process.
        kill();
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
}

} // namespace velmo::test
