#pragma once

#include <QString>
#include <QStringList>

// What "Export Logs" puts into its archive: the program's log with its older files, the newest
// crash report, the local key store, the configuration file and the auxiliary program's log,
// each when it exists.
class LogExport
{
public:
    static QStringList collectFiles();
    // The newest regular file of the folder (links and folders do not count); the first listed
    // among equally new ones. Empty when there is none.
    static QString newestCrashReport(const QString& folder);
    // "Velmo_Logs_Linux_<version>_<yyyy-MM-dd>.zip" in the documents folder.
    static QString proposedPath();
};
