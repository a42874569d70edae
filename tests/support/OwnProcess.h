#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace velmo::test {

// A process this test started (no shell); killed and reaped at the latest when the object goes.
class OwnProcess
{
public:
    OwnProcess(const std::string& program, const std::vector<std::string>& args);
    ~OwnProcess();
    OwnProcess(const OwnProcess&) = delete;
    OwnProcess& operator=(const OwnProcess&) = delete;
    pid_t pid() const { return m_pid; }
    // Reaps the process when it has ended.
    bool alive();
    // Kills it but leaves it unreaped: it stays a zombie of ours until stop().
    void kill();
    // Kills and reaps it.
    void stop();

private:
    pid_t m_pid = -1;
    bool m_killed = false;
};

} // namespace velmo::test
