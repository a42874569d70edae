#include "support/HeldProcess.h"

#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <signal.h>

namespace velmo::test {

bool everyThreadStopped(qint64 pid)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& thread : threads) {
        const ProcStat stat = procStat(tasks + QLatin1Char('/') + thread + QStringLiteral("/stat"));
        if (!stat.exists() || stat.fields.at(0) != "T") {
            return false;
        }
    }
    return !threads.isEmpty();
}

HeldProcess::HeldProcess(qint64 pid) : m_pid(pid)
{
    ::kill(pid_t(m_pid), SIGSTOP);
}

HeldProcess::~HeldProcess()
{
    ::kill(pid_t(m_pid), SIGCONT);
}

bool HeldProcess::waitStopped(int timeoutMs) const
{
    return QTest::qWaitFor([this] { return everyThreadStopped(m_pid); }, timeoutMs);
}

} // namespace velmo::test
