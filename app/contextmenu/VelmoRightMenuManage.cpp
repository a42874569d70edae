#include "contextmenu/VelmoRightMenuManage.h"
#include "utils/AppBound.h"

#include "platform/desktop/DesktopEntry.h"
#include "platform/files/SafeFile.h"
#include "utils/LogSafe.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>
#include <QVersionNumber>

namespace {

const char kVersionKey[] = "X-Velmo-Version=";

QJsonObject readSettings(bool* ok)
{
    QFile file(VelmoRightMenuManage::settingsFilePath());
    *ok = false;
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    *ok = doc.isObject();
    return doc.object();
}

// Every start writes the entry again: a file that holds these bytes already is left alone rather
// than replaced, which waits for the disk.
bool writeIfChanged(const QString& path, const QByteArray& bytes)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.size() == bytes.size() &&
        existing.readAll() == bytes) {
        return true;
    }
    existing.close();
    QDir().mkpath(QFileInfo(path).path());
    return velmo::platform::SafeFile::writeAll(path, bytes);
}

bool writeJson(const QJsonObject& object)
{
    return writeIfChanged(VelmoRightMenuManage::settingsFilePath(),
                          QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

} // namespace

VelmoRightMenuManage* VelmoRightMenuManage::instance()
{
    return AppBound<VelmoRightMenuManage>::get([] { return new VelmoRightMenuManage; });
}

VelmoRightMenuManage::VelmoRightMenuManage()
{
    const QString sycoca = QStandardPaths::findExecutable(QStringLiteral("kbuildsycoca5"));
    if (!sycoca.isEmpty()) {
        m_toolProgram = sycoca;
    }
    bool ok = false;
    const QJsonObject settings = readSettings(&ok);
    if (ok) {
        m_title = settings.value("MenuTitle").toString();
        m_suffixes = settings.value("Suffixes").toString().split(';', Qt::SkipEmptyParts);
        m_iconPath = settings.value("IconPath").toString();
        m_enabled = settings.value("Enabled").toString() == QLatin1String("1");
    }
}

VelmoRightMenuManage::~VelmoRightMenuManage() = default;

QString VelmoRightMenuManage::settingsFilePath()
{
    const QString home = dataHome();
    const QString folder = home.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                                     QStringLiteral("/RightMenu")
                               : home + QStringLiteral("/Velmo/RightMenu");
    QDir().mkpath(folder);
    return folder + QStringLiteral("/settings.json");
}

QString VelmoRightMenuManage::actionFilePath()
{
    // Where file managers of the KDE family look for service menus of the user.
    return dataHome() + QStringLiteral("/kio/servicemenus/velmo-context-menu.desktop");
}

void VelmoRightMenuManage::setRegistrationTool(const QString& program, const QStringList& arguments,
                                               int timeoutMs)
{
    m_toolProgram = program;
    m_toolArguments = arguments;
    m_toolTimeoutMs = timeoutMs;
}

bool VelmoRightMenuManage::isPackageRegistered()
{
    QFile file(actionFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1String(kVersionKey))) {
            const QVersionNumber have = QVersionNumber::fromString(line.mid(int(qstrlen(kVersionKey))));
            return have >= QVersionNumber::fromString(requiredVersion());
        }
    }
    return false;
}

bool VelmoRightMenuManage::registerPackage()
{
    bool ok = false;
    QJsonObject settings = readSettings(&ok);
    if (!ok) {
        settings = QJsonObject{{"MenuTitle", m_title},
                               {"IconPath", m_iconPath},
                               {"Suffixes", m_suffixes.join(';')},
                               {"ExePath", QCoreApplication::applicationFilePath()},
                               {"Enabled", m_enabled ? "1" : "0"}};
    }
    if (!writeActionFile(settings)) {
        qWarning() << "[VelmoRightMenuManage::registerPackage] Context menu installation failed:"
                   << describePathForLog(actionFilePath());
        return false;
    }
    return runRegistrationTool();
}

bool VelmoRightMenuManage::runRegistrationTool()
{
    if (m_toolProgram.isEmpty()) {
        return true; // this desktop reads the action file directly
    }
    QProcess process;
    process.start(m_toolProgram, m_toolArguments);
    if (!process.waitForStarted(m_toolTimeoutMs)) {
        qWarning() << "[VelmoRightMenuManage::runRegistrationTool] Context menu installation failed: tool "
                      "did not start";
        return false;
    }
    if (!process.waitForFinished(m_toolTimeoutMs)) {
        // A tool still running has not registered anything yet.
        process.kill();
        process.waitForFinished();
        qWarning()
            << "[VelmoRightMenuManage::runRegistrationTool] Context menu installation failed: timed out";
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << "[VelmoRightMenuManage::runRegistrationTool] Context menu installation failed:"
                   << describeTextForLog(QString::fromUtf8(process.readAllStandardError()));
        return false;
    }
    return true;
}

bool VelmoRightMenuManage::ensureRegistered()
{
    return isPackageRegistered() || registerPackage();
}

bool VelmoRightMenuManage::writeActionFile(const QJsonObject& settings)
{
    QStringList mimeTypes;
    QMimeDatabase mimes;
    for (const QString& suffix : settings.value("Suffixes").toString().split(';', Qt::SkipEmptyParts)) {
        const QString name =
            mimes.mimeTypeForFile(QStringLiteral("x") + suffix, QMimeDatabase::MatchExtension).name();
        if (name != QLatin1String("application/octet-stream") && !mimeTypes.contains(name)) {
            mimeTypes << name;
        }
    }
    const QString exec =
        velmo::platform::DesktopEntry::quoteExecArgument(settings.value("ExePath").toString()) +
        QStringLiteral(" --pin %F");
    QString text;
    QTextStream out(&text);
    out << "[Desktop Entry]\n"
        << "Type=Service\n"
        << "X-KDE-ServiceTypes=KonqPopupMenu/Plugin\n"
        << "MimeType=" << mimeTypes.join(';') << (mimeTypes.isEmpty() ? "" : ";") << "\n"
        << "Actions=velmoPin;\n"
        << kVersionKey << requiredVersion() << "\n";
    if (settings.value("Enabled").toString() != QLatin1String("1")) {
        out << "Hidden=true\n";
    }
    out << "\n[Desktop Action velmoPin]\n"
        << "Name=" << velmo::platform::DesktopEntry::escapeValue(settings.value("MenuTitle").toString())
        << "\n"
        << "Icon=" << velmo::platform::DesktopEntry::escapeValue(settings.value("IconPath").toString())
        << "\n"
        << "Exec=" << exec << "\n";
    out.flush();

    return writeIfChanged(actionFilePath(), text.toUtf8());
}

bool VelmoRightMenuManage::writeSettings(const QStringList& suffixes, const QString& menuTitle,
                                         const QString& iconPath, TriggerFunction trigger)
{
    m_trigger = std::move(trigger);
    const QJsonObject settings{{"MenuTitle", menuTitle},
                               {"IconPath", iconPath},
                               {"Suffixes", suffixes.join(';')},
                               {"ExePath", QCoreApplication::applicationFilePath()},
                               {"Enabled", "1"}};
    // Every start gives the same settings: both files stay as they are then (the entry's file
    // was written again each time, with the MIME database loaded for it).
    bool stored = false;
    const bool unchanged = readSettings(&stored) == settings && stored;
    if (!unchanged && !writeJson(settings)) {
        qWarning() << "[VelmoRightMenuManage::writeSettings] Failed to open settings file for writing:"
                   << describePathForLog(settingsFilePath());
        return false;
    }
    m_title = menuTitle;
    m_suffixes = suffixes;
    m_iconPath = iconPath;
    m_enabled = true;
    // An installed entry follows its settings at once.
    if (!unchanged && QFileInfo::exists(actionFilePath())) {
        writeActionFile(settings);
    }
    return true;
}

void VelmoRightMenuManage::trigger(const QStringList& filePathList)
{
    emit sigTrigger(filePathList);
    if (m_trigger) {
        m_trigger(filePathList);
    }
}

bool VelmoRightMenuManage::setEnabled(bool enabled)
{
    bool ok = false;
    QJsonObject settings = readSettings(&ok);
    settings.insert("Enabled", enabled ? "1" : "0");
    if (!writeJson(settings)) {
        return false;
    }
    m_enabled = enabled;
    if (QFileInfo::exists(actionFilePath())) {
        writeActionFile(settings);
    }
    return true;
}
