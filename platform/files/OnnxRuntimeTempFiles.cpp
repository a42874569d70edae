#include "platform/files/OnnxRuntimeTempFiles.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace velmo::platform {

OnnxRuntimeTempFiles::OnnxRuntimeTempFiles() : mFolder(QDir::tempPath()) {}

void OnnxRuntimeTempFiles::sweep() const
{
    const QFileInfo log(debugLog());
    if (log.isFile() && !log.isSymLink() && log.size() == 0) {
        QFile::remove(log.filePath());
    }
    const QFileInfo session(sessionFile());
    if (session.isFile() && !session.isSymLink()) {
        QFile::remove(session.filePath());
    }
}

QString OnnxRuntimeTempFiles::debugLog() const
{
    return mFolder + QStringLiteral("/mat-debug-") + QString::number(qint64(::getpid())) +
           QStringLiteral(".log");
}

QString OnnxRuntimeTempFiles::sessionFile() const
{
    return mFolder + QStringLiteral("/.ses");
}

} // namespace velmo::platform
