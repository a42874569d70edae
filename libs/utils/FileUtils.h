#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QFileDevice>
#include <QJsonDocument>
#include <QString>

namespace velmo::platform {
class SafeFile;
struct WriteFailure;
} // namespace velmo::platform

// Where the whole system keeps what it writes: one root folder per installation and fixed
// folders and files below it.
enum AppDirType
{
    AppDirRoot = 0,
    AppDirHistory = 1,
    AppDirData = 2,
    AppDirConfig = 3,
    AppDirPictures = 4,
    AppDirTemp = 5,
    AppDirProgram = 6,
    AppDirCrashpad = 7,
    AppDirUpgradeFiles = 8,
};

// QDir::cleanPath after turning backslashes into slashes, so Windows-style paths resolve the
// same as POSIX ones.
JUXUTILS_EXPORT QString cleanPortablePath(const QString& path);

// The folder of the given kind, created (with its parents) when missing. The root is decided
// once per process: the program folder for a portable copy; for an installed copy the program
// folder or the roaming application folder, whichever already holds "velmo.log", else the local
// application folder.
JUXUTILS_EXPORT QString getAppDataPath(AppDirType type);
JUXUTILS_EXPORT QString getAppRootPath(QString name);
// Replaces the data root found from the program's folder. Test processes of one executable run
// side by side, so each keeps its settings, pins and history in a folder of its own.
JUXUTILS_EXPORT void setAppRootFolder(const QString& folder);
// The folder where a copy of one of the program's own files worked on beside it (a style sheet)
// is looked for: the program's folder unless replaced (an empty folder puts it back). Test
// processes run side by side from one build folder: a copy one put there would reach the others.
JUXUTILS_EXPORT QString programCopiesFolder();
JUXUTILS_EXPORT void setProgramCopiesFolder(const QString& folder);
JUXUTILS_EXPORT QString pathAppend(const QString& a, const QString& b);

JUXUTILS_EXPORT QString getTempFileName(QString name);
JUXUTILS_EXPORT QString genHistoryFileName(QString name);
JUXUTILS_EXPORT QString genUpgradeFileName(QString name);

JUXUTILS_EXPORT QString getConfigFilePath();
JUXUTILS_EXPORT QString getOldConfigFilePath();
JUXUTILS_EXPORT QString getActionConfigFilePath();
JUXUTILS_EXPORT QString getBuiltInShortcutFilePath();
JUXUTILS_EXPORT QString getMarkConfigFilePath();
JUXUTILS_EXPORT QString getPinWindowDatabaseFilePath();

JUXUTILS_EXPORT void fileUtilsInit();
// The program's own data at a start, before anything writes there: what an atomic write cut
// short left behind is removed, and only that, and every folder and file is brought to the
// private modes (velmo::platform::PrivateFiles). A portable copy's root is the program's own
// folder: of it only the program's data is walked, never the files it was shipped with.
JUXUTILS_EXPORT void settleAppData();
// The name an atomic write of the program gives its file until the write is done (a leftover
// when the write was cut short), or empty: the target's name then.
JUXUTILS_EXPORT QString unfinishedWriteTarget(const QString& fileName);
// Removes files of the Temp folder older than three hours; subfolders and hidden files stay.
JUXUTILS_EXPORT void cleanTempFiles();
JUXUTILS_EXPORT void cleanUpgradeFiles();

// A helper program shipped with Velmo: looked up only in the program's own folder and its
// "Helpers" subfolder. Empty when absent.
JUXUTILS_EXPORT QString getHelpersProgram(QString name);

// A null document for a missing, unreadable or malformed file.
JUXUTILS_EXPORT QJsonDocument readJsonFromFile(QString path);
// Atomic: the old file stays intact unless the whole new content was written.
JUXUTILS_EXPORT bool writeJsonToFile(QString path, QJsonDocument& doc);
// Atomic whole-file write of a text in the locale's encoding; false when it failed.
JUXUTILS_EXPORT bool writeToFile(const QString& path, const QString& text);

JUXUTILS_EXPORT QString GetSaveFileErrorMessage(QFileDevice::FileError error, const QString& detail);
// What failed and where, for the user: the reason above and the file it was written to.
JUXUTILS_EXPORT QString SaveFailureText(const velmo::platform::WriteFailure& failure, const QString& path);
JUXUTILS_EXPORT QString SaveFailureText(const velmo::platform::SafeFile& file);
