#include "config/pages/LogExport.h"

#include "base/JuxLog.h"
#include "utils/FileUtils.h"
#include "utils/JuxVersion.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString LogExport::newestCrashReport(const QString& folder)
{
    QDir dir(folder);
    if (!dir.exists()) {
        return QString();
    }
    QFileInfo newest;
    for (const QFileInfo& info : dir.entryInfoList(
             QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted)) {
        if (!newest.exists() || info.lastModified() > newest.lastModified()) {
            newest = info;
        }
    }
    return newest.exists() ? newest.absoluteFilePath() : QString();
}

QStringList LogExport::collectFiles()
{
    QStringList files;
    const auto addIfFile = [&files](const QString& path) {
        if (!path.isEmpty() && QFileInfo(path).isFile()) {
            files.append(path);
        }
    };
    for (const QString& log :
         JuxLog::logFiles(getAppRootPath(QStringLiteral("velmo.log")), JuxLog::kProgramLogBackups)) {
        addIfFile(log);
    }
    addIfFile(newestCrashReport(getAppRootPath(QStringLiteral("Crashpad/reports"))));
    addIfFile(getAppRootPath(QStringLiteral("LocalStorage.data")));
    addIfFile(getAppRootPath(QStringLiteral("Config/VelmoConfig.json")));
    addIfFile(getTempFileName(QStringLiteral("VelmoAuxiliary.log")));
    return files;
}

QString LogExport::proposedPath()
{
    const QString name = QStringLiteral("Velmo_Logs_%1_%2_%3.zip")
                             .arg(QStringLiteral("Linux"), JuxVersion(),
                                  QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/') + name;
}
