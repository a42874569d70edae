#include "support/LingeringTool.h"

#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace velmo::test {

LingeringTool::LingeringTool(const QString& folder, const QString& name)
    : mFolder(folder), mPidFile(folder + QLatin1Char('/') + name + QStringLiteral(".child"))
{
    QDir().mkpath(folder);
    QFile tool(folder + QLatin1Char('/') + name);
    if (tool.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // The id is written whole before the file takes its name; only the first run writes it.
        tool.write(QStringLiteral("#!/bin/sh\n"
                                  "sleep 600 &\n"
                                  "[ -e '%1' ] || { echo $! > '%1.part' && mv '%1.part' '%1'; }\n"
                                  "wait\n")
                       .arg(mPidFile)
                       .toUtf8());
        tool.close();
        tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

LingeringTool::~LingeringTool()
{
    if (childRuns()) {
        ::kill(pid_t(mChild), SIGKILL);
    }
}

QString LingeringTool::pathBefore(const QString& path) const
{
    return mFolder + QLatin1Char(':') + path;
}

bool LingeringTool::waitStarted(int timeoutMs)
{
    const bool started = QTest::qWaitFor([this] { return QFile::exists(mPidFile); }, timeoutMs);
    QFile file(mPidFile);
    if (started && file.open(QIODevice::ReadOnly)) {
        mChild = file.readAll().trimmed().toLongLong();
    }
    return mChild > 0;
}

bool LingeringTool::childRuns() const
{
    return mChild > 0 && procStat(QStringLiteral("/proc/%1/stat").arg(mChild)).runs();
}

} // namespace velmo::test
