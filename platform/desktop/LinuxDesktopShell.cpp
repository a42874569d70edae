#include "platform/desktop/LinuxDesktopShell.h"

#include "platform/desktop/DesktopEntry.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

#include <grp.h>
#include <unistd.h>

#include <vector>

namespace velmo::platform {

namespace {

const QString kFileManagerService = QStringLiteral("org.freedesktop.FileManager1");
const QString kFileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");
constexpr int kDBusTimeoutMs = 5000;

// RFC 3986: a letter, then letters, digits, "+", "-" and ".". Anything else could steer the
// entry's file name out of the applications folder.
bool isValidScheme(const QString& scheme)
{
    return scheme.size() <= 64 && DesktopShell::isValidUrlScheme(scheme);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the user's mimeapps.list, where xdg-mime records it, names `entryName` first as the
// default handler of `mimeType`.
bool isDefaultHandler(const QString& mimeType, const QString& entryName)
{
    const QString list = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/mimeapps.list");
    return DesktopEntry::defaultApplication(QString::fromUtf8(fileBytes(list)), mimeType) == entryName;
}

} // namespace

LinuxDesktopShell::LinuxDesktopShell() : LinuxDesktopShell(Options{}) {}

LinuxDesktopShell::LinuxDesktopShell(Options options) : m_options(std::move(options)) {}

QString LinuxDesktopShell::applicationsFolder() const
{
    if (!m_options.applicationsFolder.isEmpty()) {
        return m_options.applicationsFolder;
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/applications");
}

QString LinuxDesktopShell::urlSchemeEntryName(const QString& scheme)
{
    return QStringLiteral("velmo-url-%1.desktop").arg(scheme.toLower());
}

QString LinuxDesktopShell::imagePinEntryName()
{
    return QStringLiteral("velmo-pin-image.desktop");
}

bool LinuxDesktopShell::runTool(const QString& tool, const QStringList& args, QByteArray* output) const
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        return false;
    }
    QProcess process;
    process.setProcessChannelMode(output ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);
    process.start(program, args);
    if (!process.waitForFinished(m_options.toolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        qWarning() << "[LinuxDesktopShell::runTool] timed out tool=" << tool;
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << "[LinuxDesktopShell::runTool] failed tool=" << tool
                   << "exitCode=" << process.exitCode();
        return false;
    }
    if (output) {
        *output = process.readAllStandardOutput();
    }
    return true;
}

QString LinuxDesktopShell::desktopEntryName(const QString& text, const QString& locale)
{
    // Name[ll_CC], then Name[ll], then Name, inside the [Desktop Entry] group only.
    const QString language = locale.section(QLatin1Char('_'), 0, 0);
    QString plain, byLanguage, byLocale;
    bool inGroup = false;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (!inGroup || equals <= 0) {
            continue;
        }
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("Name")) {
            plain = value;
        } else if (!locale.isEmpty() && key == QStringLiteral("Name[%1]").arg(locale)) {
            byLocale = value;
        } else if (!language.isEmpty() && key == QStringLiteral("Name[%1]").arg(language)) {
            byLanguage = value;
        }
    }
    return !byLocale.isEmpty() ? byLocale : !byLanguage.isEmpty() ? byLanguage : plain;
}

QString LinuxDesktopShell::defaultApplicationName(const QString& mimeType)
{
    QByteArray answer;
    if (!runTool(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType}, &answer)) {
        return {};
    }
    const QString id = QString::fromUtf8(answer).trimmed().section(QLatin1Char('\n'), 0, 0);
    // A desktop id names a file under an applications folder, never a path of its own.
    if (!id.endsWith(QLatin1String(".desktop")) || id.contains(QLatin1Char('/')) || id.startsWith(QLatin1Char('.'))) {
        return {};
    }
    QString file = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
    if (file.isEmpty()) {
        // "vendor-app.desktop" may live as "vendor/app.desktop".
        QString nested = id;
        nested.replace(QLatin1Char('-'), QLatin1Char('/'));
        file = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, nested);
    }
    QFile entry(file);
    if (file.isEmpty() || !entry.open(QIODevice::ReadOnly)) {
        return {};
    }
    return desktopEntryName(QString::fromUtf8(entry.read(1 << 20)), QLocale().name());
}

bool LinuxDesktopShell::registerUrlScheme(const QString& scheme, const QString& description,
                                          const QString& programPath)
{
    if (!isValidScheme(scheme)) {
        qWarning() << "[LinuxDesktopShell::registerUrlScheme] not a valid URL scheme";
        return false;
    }
    const QString folder = applicationsFolder();
    if (!QDir().mkpath(folder)) {
        qWarning() << "[LinuxDesktopShell::registerUrlScheme] cannot create the applications folder";
        return false;
    }
    DesktopEntry entry;
    entry.name = description;
    entry.exec = QStringList{programPath};
    entry.fieldCode = QStringLiteral("%u");
    const QString mimeType = QStringLiteral("x-scheme-handler/") + scheme.toLower();
    entry.mimeTypes = QStringList{mimeType};
    const QString name = urlSchemeEntryName(scheme);
    const QString path = folder + QLatin1Char('/') + name;
    // Desktops without xdg-utils find the handler through the entry's MimeType alone.
    const bool hasXdgMime = !QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty();
    // Every start registers again; one that finds it all in place changes nothing (xdg-mime and
    // the programs it runs take a tenth of a second).
    if (fileBytes(path) == entry.toText().toUtf8() && (!hasXdgMime || isDefaultHandler(mimeType, name))) {
        return true;
    }
    if (!entry.write(path)) {
        qWarning() << "[LinuxDesktopShell::registerUrlScheme] cannot write the desktop entry";
        return false;
    }
    if (hasXdgMime) {
        return runTool(QStringLiteral("xdg-mime"), {QStringLiteral("default"), name, mimeType});
    }
    return true;
}

bool LinuxDesktopShell::setImagePinEntry(const QString& caption, const QString& programPath, bool add)
{
    const QString folder = applicationsFolder();
    const QString file = folder + QLatin1Char('/') + imagePinEntryName();
    if (!add) {
        if (QFile::exists(file) && !QFile::remove(file)) {
            return false;
        }
    } else {
        DesktopEntry entry;
        entry.name = caption;
        entry.exec = QStringList{programPath, QStringLiteral("--pin")};
        entry.fieldCode = QStringLiteral("%f");
        for (const QByteArray& type : QImageReader::supportedMimeTypes()) {
            entry.mimeTypes << QString::fromLatin1(type);
        }
        if (!QDir().mkpath(folder) || !entry.write(file)) {
            qWarning() << "[LinuxDesktopShell::setImagePinEntry] cannot write the desktop entry";
            return false;
        }
    }
    // Desktops read "open with" lists from this cache where it exists.
    if (!QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty()) {
        runTool(QStringLiteral("update-desktop-database"), {folder});
    }
    return true;
}

bool LinuxDesktopShell::showItemOverDBus(const QUrl& file) const
{
    QDBusConnection bus =
        m_options.busAddress.isEmpty()
            ? QDBusConnection::sessionBus()
            : QDBusConnection::connectToBus(m_options.busAddress,
                                            QStringLiteral("velmo-shell-") + m_options.busAddress);
    if (!bus.isConnected() || !bus.interface()) {
        return false;
    }
    QDBusConnectionInterface* daemon = bus.interface();
    const bool running = daemon->isServiceRegistered(kFileManagerService).value();
    if (!running && !daemon->activatableServiceNames().value().contains(kFileManagerService)) {
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kFileManagerService, kFileManagerPath,
                                                       kFileManagerService, QStringLiteral("ShowItems"));
    call << QStringList{file.toString(QUrl::FullyEncoded)} << QString();
    const QDBusMessage answer = bus.call(call, QDBus::Block, kDBusTimeoutMs);
    if (answer.type() == QDBusMessage::ErrorMessage) {
        qWarning() << "[LinuxDesktopShell::showItemOverDBus] file manager refused error="
                   << answer.errorName();
        return false;
    }
    return true;
}

bool LinuxDesktopShell::revealFile(const QString& absolutePath)
{
    const QFileInfo info(absolutePath);
    if (!info.exists()) {
        return false;
    }
    if (showItemOverDBus(QUrl::fromLocalFile(info.absoluteFilePath()))) {
        return true;
    }
    const QUrl folder = QUrl::fromLocalFile(info.absolutePath());
    return m_options.openUrl ? m_options.openUrl(folder) : QDesktopServices::openUrl(folder);
}

bool LinuxDesktopShell::userIsAdministrator()
{
    if (geteuid() == 0) {
        return true;
    }
    // The groups whose members may become root with sudo or polkit on the common distributions.
    static const char* const adminGroups[] = {"sudo", "wheel", "admin"};
    const int count = getgroups(0, nullptr);
    if (count <= 0) {
        return false;
    }
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = getgroups(count, groups.data());
    for (int i = 0; i < got; ++i) {
        std::vector<char> buffer(16384);
        group entry{};
        group* found = nullptr;
        if (getgrgid_r(groups[static_cast<size_t>(i)], &entry, buffer.data(), buffer.size(), &found) != 0 ||
            !found) {
            continue;
        }
        for (const char* name : adminGroups) {
            if (qstrcmp(found->gr_name, name) == 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace velmo::platform
