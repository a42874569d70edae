#include "systemutils/ShellIntegration.h"

#include "platform/desktop/DesktopShell.h"
#include "platform/desktop/RegistryStore.h"
#include "utils/FileUtils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

using velmo::platform::DesktopShell;
using velmo::platform::RegistryStore;

namespace {

const QString kClassesKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes\\");
const QString kImagePinKey =
    QStringLiteral("HKEY_CLASSES_ROOT\\SystemFileAssociations\\%1\\shell\\").arg(QStringLiteral("image")) +
    QStringLiteral("commandName");
const QString kMonitorDataStore = QStringLiteral(
    "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\GraphicsDrivers\\MonitorDataStore");

} // namespace

QString quoteCommandLineArgument(const QString& argument)
{
    QString out = QStringLiteral("\"");
    int backslashes = 0;
    for (const QChar c : argument) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        if (c == QLatin1Char('"')) {
            out += QString(backslashes * 2 + 1, QLatin1Char('\\'));
        } else {
            out += QString(backslashes, QLatin1Char('\\'));
        }
        backslashes = 0;
        out += c;
    }
    // Backslashes before the closing quote would escape it.
    out += QString(backslashes * 2, QLatin1Char('\\'));
    out += QLatin1Char('"');
    return out;
}

void RegisterUrlScheme(const QString& scheme, const QString& description)
{
    // A scheme is a key name and part of a file name: only the characters URLs allow in it.
    if (!DesktopShell::isValidUrlScheme(scheme)) {
        qWarning() << "[RegisterUrlScheme] not a valid URL scheme";
        return;
    }
    const QString program = QCoreApplication::applicationFilePath();
    RegistryStore& registry = RegistryStore::instance();
    const QString key = kClassesKey + scheme;
    registry.setValue(key, QStringLiteral("URL Protocol"), QString());
    registry.setValue(key, QString(), description);
    registry.setValue(key + QStringLiteral("\\shell\\open\\command"), QString(),
                      QString(quoteCommandLineArgument(program) + QStringLiteral(" \"%1\"")));
    DesktopShell::instance().registerUrlScheme(scheme, description, program);
}

void AddImageContextPinMenu(const QString& caption, bool add)
{
    const QString program = QCoreApplication::applicationFilePath();
    RegistryStore& registry = RegistryStore::instance();
    if (!add) {
        registry.removeKey(kImagePinKey);
        DesktopShell::instance().setImagePinEntry(caption, program, false);
        return;
    }
    registry.setValue(kImagePinKey, QString(), caption);
    registry.setValue(kImagePinKey, QStringLiteral("Icon"), program);
    registry.setValue(kImagePinKey + QStringLiteral("\\command"), QString(),
                      QString(quoteCommandLineArgument(program) + QStringLiteral(" --pin \"%1\"")));
    DesktopShell::instance().setImagePinEntry(caption, program, true);
}

void RevealInExplorerView(QString path)
{
    // Backslashes separate folders here as well, as everywhere the program takes a path.
    const QFileInfo info(cleanPortablePath(path));
    if (path.isEmpty() || !info.exists()) {
        return;
    }
    DesktopShell::instance().revealFile(info.absoluteFilePath());
}

bool IsCurrentAdminUser()
{
    static const bool answer = DesktopShell::instance().userIsAdministrator();
    return answer;
}

bool HasHDRMonitor()
{
    RegistryStore& registry = RegistryStore::instance();
    for (const QString& monitor : registry.subKeys(kMonitorDataStore)) {
        const QVariant enabled =
            registry.value(kMonitorDataStore + QLatin1Char('\\') + monitor, QStringLiteral("HDREnabled"));
        if (enabled.isValid() && enabled.toBool()) {
            return true;
        }
    }
    return false;
}
