#include "support/GroupedProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace velmo::test {

namespace {

// Whether a process of the group still runs (a killed one is a zombie until it is reaped).
bool groupRuns(qint64 group)
{
    const QStringList ids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& id : ids) {
        QFile stat(QStringLiteral("/proc/") + id + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        // "pid (name) state ppid pgrp ...": the name may hold spaces and brackets.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields[2].toLongLong() == group && fields[0] != "Z" && fields[0] != "X") {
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
