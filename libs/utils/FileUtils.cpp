#include "utils/FileUtils.h"

#include "platform/files/PrivateFiles.h"
#include "platform/files/SafeFile.h"
#include "utils/LogSafe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include <fnmatch.h>

using velmo::platform::SafeFile;
namespace PrivateFiles = velmo::platform::PrivateFiles;

namespace {

const QString kUninstallerMarker = QStringLiteral("unins000.exe");
const QString kLogFileName = QStringLiteral("velmo.log");
constexpr qint64 kTempFileMaxAgeSecs = 10800;

QString joinClean(const QString& folder, const QString& name)
{
    return cleanPortablePath(folder + QLatin1Char('/') + name);
}

// On Linux a copy without the uninstaller can still be an installed one: a program folder the
// user cannot write to (a system package) cannot hold the user's data either.
bool isInstalledCopy(const QString& programDir)
{
    if (QFile::exists(joinClean(programDir, kUninstallerMarker))) {
        return true;
    }
    return !QFileInfo(programDir).isWritable();
}

QString computeRoot()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    if (!isInstalledCopy(programDir)) {
        return cleanPortablePath(programDir);
    }
    const QString candidates[] = {programDir,
                                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
    for (const QString& candidate : candidates) {
        if (!candidate.isEmpty() && QFile::exists(joinClean(candidate, kLogFileName))) {
            return cleanPortablePath(candidate);
        }
    }
    return cleanPortablePath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

QString& rootFolderStorage()
{
    static QString root;
    return root;
}

const QString& rootFolder()
{
    QString& root = rootFolderStorage();
    if (root.isEmpty()) {
        root = computeRoot();
    }
    return root;
}

// The root is the user's alone unless it is the program's own folder (a portable copy).
bool rootIsPrivate()
{
    return rootFolder() != cleanPortablePath(QCoreApplication::applicationDirPath());
}

// What the program keeps in its root besides the folders of AppDirType: the recognition models
// it downloads, the local key store (and its lock), the account's stores and the log with its
// older files.
const char* const kRootDataNames[] = {
    "History",    "Data",         "Config",      "Temp",
    "Crashpad",   "UpgradeFiles", "OcrModel",    "LocalStorage.data*",
    "LoginData*", "velmo.log",    "velmo.*.log",
};

// Without regular expressions: a portable copy's folder holds every library of the program, and
// one compiled for each name and pattern costs tens of milliseconds at every start.
bool isRootDataName(const QString& name)
{
    const QByteArray bytes = QFile::encodeName(name);
    for (const char* pattern : kRootDataNames) {
        if (::fnmatch(pattern, bytes.constData(), FNM_CASEFOLD) == 0) {
            return true;
        }
    }
    return false;
}

QString subFolderName(AppDirType type)
{
    switch (type) {
    case AppDirHistory:
        return QStringLiteral("History");
    case AppDirData:
        return QStringLiteral("Data");
    case AppDirConfig:
        return QStringLiteral("Config");
    case AppDirTemp:
        return QStringLiteral("Temp");
    case AppDirCrashpad:
        return QStringLiteral("Crashpad");
    case AppDirUpgradeFiles:
        return QStringLiteral("UpgradeFiles");
    default:
        return {};
    }
}

void removeFilesOf(const QString& folder, bool onlyOld)
{
    QDir dir(folder);
    if (!dir.exists()) {
        return;
    }
    const auto sort = onlyOld ? QDir::Time : QDir::NoSort;
    const QDateTime now = QDateTime::currentDateTime();
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files, sort)) {
        if (onlyOld && info.lastModified().secsTo(now) <= kTempFileMaxAgeSecs) {
            continue;
        }
        dir.remove(info.fileName());
    }
}

bool endsWithExe(const QString& name)
{
    return name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
}

} // namespace

QString cleanPortablePath(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(p);
}

QString getAppDataPath(AppDirType type)
{
    QString folder;
    switch (type) {
    case AppDirRoot:
        folder = rootFolder();
        break;
    case AppDirPictures:
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        break;
    case AppDirProgram:
        folder = QCoreApplication::applicationDirPath();
        break;
    case AppDirHistory:
    case AppDirData:
    case AppDirConfig:
    case AppDirTemp:
    case AppDirCrashpad:
    case AppDirUpgradeFiles:
        folder = joinClean(getAppDataPath(AppDirRoot), subFolderName(type));
        break;
    default:
        return QCoreApplication::applicationDirPath();
    }
    if (folder.isEmpty()) {
        return QCoreApplication::applicationDirPath();
    }
    if (!QDir(folder).exists()) {
        const bool own =
            type != AppDirPictures && type != AppDirProgram && (type != AppDirRoot || rootIsPrivate());
        if (own) {
            if (type != AppDirRoot && rootIsPrivate()) {
                PrivateFiles::ensureFolder(rootFolder());
            }
            PrivateFiles::ensureFolder(folder);
        } else {
            QDir().mkpath(folder);
        }
    }
    return folder;
}

void setAppRootFolder(const QString& folder)
{
    rootFolderStorage() = cleanPortablePath(folder);
}

namespace {
QString& programCopiesStorage()
{
    static QString folder;
    return folder;
}
} // namespace

QString programCopiesFolder()
{
    const QString& replaced = programCopiesStorage();
    return replaced.isEmpty() ? QCoreApplication::applicationDirPath() : replaced;
}

void setProgramCopiesFolder(const QString& folder)
{
    programCopiesStorage() = folder.isEmpty() ? QString() : cleanPortablePath(folder);
}

QString getAppRootPath(QString name)
{
    return joinClean(getAppDataPath(AppDirRoot), name);
}

QString pathAppend(const QString& a, const QString& b)
{
    return joinClean(a, b);
}

QString getTempFileName(QString name)
{
    return joinClean(getAppDataPath(AppDirTemp), name);
}

QString genHistoryFileName(QString name)
{
    return joinClean(getAppDataPath(AppDirHistory), name);
}

QString genUpgradeFileName(QString name)
{
    return joinClean(getAppDataPath(AppDirUpgradeFiles), name);
}

QString getConfigFilePath()
{
    return joinClean(getAppDataPath(AppDirConfig), QStringLiteral("VelmoConfig.json"));
}

QString getOldConfigFilePath()
{
    return joinClean(getAppDataPath(AppDirConfig), QStringLiteral("config.json"));
}

QString getActionConfigFilePath()
{
    return joinClean(getAppDataPath(AppDirConfig), QStringLiteral("actionConfig.json"));
}

QString getBuiltInShortcutFilePath()
{
    return joinClean(getAppDataPath(AppDirConfig), QStringLiteral("BuiltInShortcutConfig.json"));
}

QString getMarkConfigFilePath()
{
    return joinClean(getAppDataPath(AppDirConfig), QStringLiteral("markConfig.ini"));
}

QString getPinWindowDatabaseFilePath()
{
    return joinClean(getAppDataPath(AppDirData), QStringLiteral("PinWindowd.sqlite"));
}

void fileUtilsInit()
{
    getAppDataPath(AppDirHistory);
}

namespace {

bool isTag(const QStringRef& text)
{
    if (text.size() != 6) {
        return false;
    }
    for (const QChar c : text) {
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))) {
            return false;
        }
    }
    return true;
}

} // namespace

QString unfinishedWriteTarget(const QString& fileName)
{
    // SafeFile: ".<base>.<six letters or digits>.<suffix>", the suffix "tmp" for a target without
    // one.
    const int suffixDot = fileName.lastIndexOf(QLatin1Char('.'));
    if (fileName.startsWith(QLatin1Char('.')) && suffixDot > 8) {
        const int tagDot = suffixDot - 7;
        const QString suffix = fileName.mid(suffixDot + 1);
        if (fileName.at(tagDot) == QLatin1Char('.') && isTag(fileName.midRef(tagDot + 1, 6)) &&
            !suffix.isEmpty()) {
            const QString base = fileName.mid(1, tagDot - 1);
            return suffix == QLatin1String("tmp") ? base : base + QLatin1Char('.') + suffix;
        }
    }
    // mkstemp beside the local secret.
    static const QString secret = QStringLiteral("LocalSecret.key.");
    if (fileName.size() == secret.size() + 6 && fileName.startsWith(secret) &&
        isTag(fileName.midRef(secret.size()))) {
        return fileName.left(secret.size() - 1);
    }
    // The crash handler's report while it is written.
    if (fileName.endsWith(QLatin1String(".envelope.part")) && fileName.size() > 14) {
        return fileName.chopped(5);
    }
    return {};
}

void settleAppData()
{
    const QString root = getAppDataPath(AppDirRoot);
    PrivateFiles::Tidy tidy;
    tidy.isLeftover = [](const QString& name) { return !unfinishedWriteTarget(name).isEmpty(); };
    if (rootIsPrivate()) {
        PrivateFiles::restrict(root, &tidy);
    } else {
        const QDir dir(root);
        for (const QString& name :
             dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            const QString target = unfinishedWriteTarget(name);
            if (!target.isEmpty() && isRootDataName(target)) {
                tidy.removed += QFile::remove(dir.filePath(name)) ? 1 : 0;
            } else if (isRootDataName(name)) {
                PrivateFiles::restrict(dir.filePath(name), &tidy);
            }
        }
    }
    qInfo().noquote()
        << QStringLiteral(
               "[settleAppData] Data settled: %1 unfinished writes removed, %2 entries made private")
               .arg(tidy.removed)
               .arg(tidy.restricted);
}

void cleanTempFiles()
{
    removeFilesOf(getAppDataPath(AppDirTemp), true);
}

void cleanUpgradeFiles()
{
    removeFilesOf(getAppDataPath(AppDirUpgradeFiles), false);
}

QString getHelpersProgram(QString name)
{
    if (!endsWithExe(name)) {
        name += QStringLiteral(".exe");
    }
    // Programs on Linux carry no ".exe": the bare name is looked for as well.
    const QStringList names = {name, name.left(name.size() - 4)};
    const QString programDir = QCoreApplication::applicationDirPath();
    const QStringList folders = {programDir, joinClean(programDir, QStringLiteral("Helpers"))};
    for (const QString& folder : folders) {
        for (const QString& candidateName : names) {
            const QString candidate = joinClean(folder, candidateName);
            if (QFile::exists(candidate)) {
                return candidate;
            }
        }
    }
    qWarning().noquote() << "[getHelpersProgram] Can't find HelpersProgram " + name;
    return {};
}

QJsonDocument readJsonFromFile(QString path)
{
    QFile file(path);
    if (!file.exists()) {
        return {};
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical().noquote() << "[readJsonFromFile] can't open config file" << describePathForLog(path);
        return {};
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const QString text = stream.readAll();
    file.close();
    QJsonParseError error{};
    QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCritical().noquote()
            << QStringLiteral("[readJsonFromFile] read config faild: %1").arg(int(error.error));
        return {};
    }
    return doc;
}

bool writeJsonToFile(QString path, QJsonDocument& doc)
{
    velmo::platform::WriteFailure failure;
    if (!SafeFile::writeAll(path, doc.toJson(QJsonDocument::Indented), &failure)) {
        qCritical().noquote() << "[writeJsonToFile] write failed" << describePathForLog(path)
                              << failure.detail;
        return false;
    }
    return true;
}

bool writeToFile(const QString& path, const QString& text)
{
    velmo::platform::WriteFailure failure;
    if (!SafeFile::writeAll(path, text.toLocal8Bit(), &failure)) {
        qWarning().noquote() << "[writeToFile] write failed" << describePathForLog(path) << failure.detail;
        return false;
    }
    return true;
}

QString GetSaveFileErrorMessage(QFileDevice::FileError error, const QString& detail)
{
    switch (error) {
    case QFileDevice::ResourceError:
        return QObject::tr("The file could not be saved because the target disk may be out of space or "
                           "temporarily unavailable. Please check the available disk space and try again.");
    case QFileDevice::OpenError:
        return QObject::tr(
            "A temporary file could not be created or opened in the selected folder for saving. "
            "This location may not be writable, or access to files in this folder may currently "
            "be blocked by the system or another application.");
    case QFileDevice::AbortError:
        return QObject::tr("The save operation was interrupted. Please try again.");
    case QFileDevice::TimeOutError:
        return QObject::tr("The save operation timed out. Please try again later.");
    case QFileDevice::RemoveError:
        return QObject::tr(
            "The existing file could not be replaced. It may be in use by another application, "
            "or this location may require higher privileges.");
    case QFileDevice::RenameError:
        return QObject::tr(
            "The image data was written to a temporary file, but replacing the final file failed. "
            "The target file may be in use by an image viewer, File Explorer preview, a sync "
            "service, or antivirus software. Please close related applications and try again, or "
            "save with a different file name.");
    case QFileDevice::PermissionsError:
        return QObject::tr(
            "You do not have permission to save to this location. This folder usually requires "
            "administrator privileges. Please save to a writable folder such as Desktop, Pictures, "
            "or Documents, or run the program as administrator and try again.");
    case QFileDevice::CopyError:
        return QObject::tr(
            "Copying the temporary file failed during saving. The disk may have an error, there "
            "may not be enough space, or the file may be in use by another application.");
    default:
        break;
    }
    const QString trimmed = detail.trimmed();
    if (!trimmed.isEmpty()) {
        return trimmed;
    }
    return QObject::tr(
        "The file could not be saved for an unknown reason. Please try a different save location "
        "and try again.");
}

QString SaveFailureText(const velmo::platform::WriteFailure& failure, const QString& path)
{
    return GetSaveFileErrorMessage(failure.error, failure.detail) + QStringLiteral("\n\n") +
           QObject::tr("File: %1").arg(QDir::toNativeSeparators(path));
}

QString SaveFailureText(const SafeFile& file)
{
    return SaveFailureText(file.failure(), file.fileName());
}
