#include "platform/desktop/ProcProcessTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace velmo::platform {

namespace {

QString readFirstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readLine()).trimmed();
}

// Kernel threads have an empty command line and no program file.
bool isKernelThread(const QString& folder)
{
    QFile file(folder + QStringLiteral("/cmdline"));
    if (!file.open(QIODevice::ReadOnly)) {
        return true;
    }
    return file.read(1).isEmpty() && QFileInfo(folder + QStringLiteral("/exe")).symLinkTarget().isEmpty();
}

} // namespace

ProcProcessTable::ProcProcessTable(QString root) : m_root(std::move(root)) {}

std::optional<QList<ProcessEntry>> ProcProcessTable::snapshot()
{
    QDir root(m_root);
    if (!root.exists()) {
        return std::nullopt;
    }
    QList<ProcessEntry> list;
    const QStringList names = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        bool ok = false;
        const quint32 pid = name.toUInt(&ok);
        if (!ok || pid == 0) {
            continue;
        }
        const QString folder = root.filePath(name);
        if (isKernelThread(folder)) {
            continue;
        }
        ProcessEntry entry;
        entry.pid = pid;
        // A process we may not inspect hides its exe link; it is listed by its short name only.
        QString exe = QFileInfo(folder + QStringLiteral("/exe")).symLinkTarget();
        if (exe.endsWith(QLatin1String(" (deleted)"))) {
            exe.chop(10);
        }
        entry.imagePath = exe;
        entry.name =
            exe.isEmpty() ? readFirstLine(folder + QStringLiteral("/comm")) : QFileInfo(exe).fileName();
        struct stat st
        {
        };
        if (::stat(QFile::encodeName(folder).constData(), &st) == 0) {
            entry.ownerUid = qint64(st.st_uid);
        }
        list.append(entry);
    }
    return list;
}

} // namespace velmo::platform
