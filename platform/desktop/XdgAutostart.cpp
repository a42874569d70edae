#include "platform/desktop/XdgAutostart.h"
#include "platform/files/SafeFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace velmo::platform {

namespace {

bool hasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            return true;
        }
    }
    return false;
}

// Quoting rules of the Exec key: inside double quotes the characters " ` $ \ take a backslash.
QString quoteArgument(const QString& arg)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : arg) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
        }
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

bool needsQuotes(const QString& arg)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    if (arg.isEmpty()) {
        return true;
    }
    for (const QChar c : arg) {
        if (reserved.contains(c)) {
            return true;
        }
    }
    return false;
}

// Escapes of a string value; applied after the quoting, and '%' doubled so that no field code
// is expanded.
QString escapeValue(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\')) {
            out += QStringLiteral("\\\\");
        } else if (c == QLatin1Char('%')) {
            out += QStringLiteral("%%");
        } else {
            out += c;
        }
    }
    return out;
}

// A desktop file id from a name: letters, digits, '.', '_' and '-' only.
QString fileIdOf(const QString& name)
{
    QString id;
    for (const QChar c : name) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
                           c == QLatin1Char('_') || c == QLatin1Char('-');
        id += plain ? c : QLatin1Char('-');
    }
    if (id.isEmpty() || id.startsWith(QLatin1Char('.'))) {
        id.prepend(QStringLiteral("velmo"));
    }
    return id;
}

} // namespace

XdgAutostart::XdgAutostart(QString folder) : mFolder(std::move(folder)) {}

QString XdgAutostart::folder() const
{
    if (!mFolder.isEmpty()) {
        return mFolder;
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

QString XdgAutostart::entryPath(const QString& name) const
{
    return folder() + QLatin1Char('/') + fileIdOf(name) + QStringLiteral(".desktop");
}

QString XdgAutostart::execLine(const QString& program, const QStringList& arguments)
{
    if (program.isEmpty() || hasControlCharacter(program)) {
        return {};
    }
    QString line = quoteArgument(program);
    for (const QString& arg : arguments) {
        if (hasControlCharacter(arg)) {
            return {};
        }
        line += QLatin1Char(' ') + (needsQuotes(arg) ? quoteArgument(arg) : arg);
    }
    return escapeValue(line);
}

bool XdgAutostart::setEntry(const QString& name, const QString& program, const QStringList& arguments)
{
    const QString exec = execLine(program, arguments);
    if (exec.isEmpty()) {
        qWarning().noquote() << "[XdgAutostart::setEntry] the program or an argument cannot be written as a"
                             << "command line; no entry written";
        return false;
    }
    QString displayName = name;
    displayName.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    if (hasControlCharacter(displayName)) {
        displayName = fileIdOf(name);
    }
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=%1\n"
                                        "Exec=%2\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(displayName, exec);
    if (!QDir().mkpath(folder())) {
        qWarning().noquote() << "[XdgAutostart::setEntry] cannot create the autostart folder";
        return false;
    }
    SafeFile file(entryPath(name));
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "[XdgAutostart::setEntry] cannot write the autostart entry:"
                             << file.errorString();
        return false;
    }
    const QByteArray data = text.toUtf8();
    if (file.write(data) != data.size() || !file.commit()) {
        qWarning().noquote() << "[XdgAutostart::setEntry] cannot write the autostart entry:"
                             << file.errorString();
        return false;
    }
    return true;
}

bool XdgAutostart::removeEntry(const QString& name)
{
    QFile file(entryPath(name));
    if (!file.exists()) {
        return true;
    }
    if (!file.remove()) {
        qWarning().noquote() << "[XdgAutostart::removeEntry] cannot remove the autostart entry:"
                             << file.errorString();
        return false;
    }
    return true;
}

bool XdgAutostart::hasEntry(const QString& name) const
{
    return QFile::exists(entryPath(name));
}

} // namespace velmo::platform
