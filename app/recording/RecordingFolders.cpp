#include "RecordingFolders.h"

#include "utils/FileUtils.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace RecordingFolders {

namespace {

// Written into a recording's folder once an export of it is in place.
const char* const kExportedMarker = "Exported.mark";

QString normalised(const QString& folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace

QString recoveryRoot()
{
    return normalised(getTempFileName(QStringLiteral("RecordingRecovery")));
}

void markExported(const QString& folder)
{
    QFile marker(QDir(folder).filePath(QLatin1String(kExportedMarker)));
    if (!marker.open(QIODevice::WriteOnly)) {
        qWarning() << "[RecordingFolders::markExported] The recording's folder takes no mark:"
                   << marker.errorString();
    }
}

bool isExported(const QString& folder)
{
    return QFileInfo::exists(QDir(folder).filePath(QLatin1String(kExportedMarker)));
}

void removeRecording(const QString& folder)
{
    const QString path = normalised(folder);
    QDir(path).removeRecursively();
    const QString session = QFileInfo(path).absolutePath();
    if (QFileInfo(session).absolutePath() == recoveryRoot()) {
        // Only when nothing else is left in it.
        QDir().rmdir(session);
    }
}

} // namespace RecordingFolders
