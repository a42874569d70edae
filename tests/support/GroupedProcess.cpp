#include "support/GroupedProcess.h"

#include "support/ChildProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace velmo::test {

namespace {

// Whether a process of the group still runs (a killed one is a zombie until it is reaped).
bool groupRuns(qint64 group)
{
    const QStringList ids = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
    for (const QString& id : ids) {
        const ProcStat stat = procStat(QStringLiteral("/proc/") + id + QStringLiteral("/stat"));
        if (stat.runs() && stat.fields.size() > 2 && stat.fields.at(2).toLongLong() == group) {
            return true;
        }
    }
    return false;
}

} // namespace

GroupedProcess::GroupedProcess(QObject* parent) : QProcess(parent)
{
    // The id is gone from processId() once the process ended; its group may outlive it.
    connect(this, &QProcess::started, this, [this] { mGroup = processId(); });
}

GroupedProcess::~GroupedProcess()
{
    killGroup();
}

void GroupedProcess::setupChildProcess()
{
    ::setpgid(0, 0);
}

void GroupedProcess::killGroup(int waitMs)
{
    if (mGroup <= 0) {
        return;
    }
    // Sent before the leader is reaped, while its id cannot be anyone else's; afterwards the group
    // keeps the id as long as a member lives.
    ::kill(-pid_t(mGroup), SIGKILL);
    QDeadlineTimer deadline(waitMs);
    if (state() != QProcess::NotRunning) {
        waitForFinished(waitMs);
    }
    // A member in the middle of a call ends it first: the folders it writes to go only after.
    while (groupRuns(mGroup) && !deadline.hasExpired()) {
        QThread::msleep(5);
    }
    mGroup = 0;
}

} // namespace velmo::test
