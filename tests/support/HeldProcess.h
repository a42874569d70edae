#pragma once

#include <QtGlobal>

namespace velmo::test {

// Whether every thread of process `pid` is stopped by a signal.
bool everyThreadStopped(qint64 pid);

// Holds a process of the test (SIGSTOP) while it lives and lets it go on (SIGCONT) when it goes.
class HeldProcess
{
public:
    explicit HeldProcess(qint64 pid);
    ~HeldProcess();
    HeldProcess(const HeldProcess&) = delete;
    HeldProcess& operator=(const HeldProcess&) = delete;

    // The stop reaches each thread only when that thread next runs: true once all have stopped.
    bool waitStopped(int timeoutMs) const;

private:
    qint64 m_pid;
};

} // namespace velmo::test
