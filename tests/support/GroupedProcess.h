#pragma once

#include <QProcess>

namespace velmo::test {

// A process that leads a process group of its own, so that what it starts (a tool, a worker, a
// shell's children) can be ended with it: killed alone, its children live on and may write into
// a folder the test has already removed.
class GroupedProcess : public QProcess
{
public:
    explicit GroupedProcess(QObject* parent = nullptr);
    ~GroupedProcess() override;

    // Kills the process and everything left in its group, and reaps the process.
    void killGroup(int waitMs = 5000);

protected:
    void setupChildProcess() override;

private:
    qint64 mGroup = 0;
};

} // namespace velmo::test
