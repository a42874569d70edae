#include "support/PeakMemory.h"

#include <QFile>
#include <QString>

namespace velmo::test {

namespace {

QString procFile(qint64 pid, const char* name)
{
    return (pid > 0 ? QStringLiteral("/proc/%1/").arg(pid) : QStringLiteral("/proc/self/")) +
           QLatin1String(name);
}

qint64 statusKb(qint64 pid, const QByteArray& key)
{
    QFile status(procFile(pid, "status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':')) {
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return -1;
}

} // namespace

qint64 PeakMemory::residentKb(qint64 pid)
{
    return statusKb(pid, "VmRSS");
}

qint64 PeakMemory::peakKb(qint64 pid)
{
    return statusKb(pid, "VmHWM");
}

qint64 PeakMemory::residentAnonymousKb(qint64 pid)
{
    return statusKb(pid, "RssAnon");
}

bool PeakMemory::resetPeak(qint64 pid)
{
    QFile clear(procFile(pid, "clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace velmo::test
