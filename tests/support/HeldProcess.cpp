#include "support/HeldProcess.h"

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
        QFile stat(tasks + QLatin1Char('/') + thread + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly)) {
            return false;
        }
        // "pid (name) S ...": the name may hold spaces and parentheses, the state follows the last.
        const QByteArray line = stat.readAll();
        const int state = line.lastIndexOf(')') + 2;
        if (state < 2 || state >= line.size() || line.at(state) != 'T') {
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
