// The freedesktop.org shell backend for real: desktop entries in the test's private data home,
// xdg-mime, and a stand-in file manager on a private D-Bus.
#include "platform/desktop/LinuxDesktopShell.h"
#include "platform/desktop/DesktopEntry.h"

#include "support/ChildProcess.h"
#include "support/PrivateBus.h"
#include "support/ScopedEnv.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using velmo::platform::DesktopEntry;
using velmo::platform::LinuxDesktopShell;
using velmo::test::PrivateBus;
using velmo::test::runChild;
using velmo::test::ScopedEnv;
using velmo::test::TestEnvironment;

namespace {

QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString keyOf(const QString& entryText, const QString& key)
{
    for (const QString& line : entryText.split(QLatin1Char('\n'))) {
        if (line.startsWith(key + QLatin1Char('='))) {
            return line.mid(key.size() + 1);
        }
    }
    return {};
}

} // namespace

TEST(DesktopEntryQuoting, ProgramPathStaysOneArgument)
{
    // What the Exec key of the file holds: quoting of the Exec grammar, then the escapes of a
    // string value on top (every backslash doubled).
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/velmo", "\"/usr/bin/velmo\" %u"},
        {"/opt/My Apps/velmo", "\"/opt/My Apps/velmo\" %u"},
        {"/opt/a\"b/velmo", "\"/opt/a\\\\\"b/velmo\" %u"},
        {"/opt/$HOME/velmo", "\"/opt/\\\\$HOME/velmo\" %u"},
        {"/opt/`id`/velmo", "\"/opt/\\\\`id\\\\`/velmo\" %u"},
        {"/opt/a\\b/velmo", "\"/opt/a\\\\\\\\b/velmo\" %u"},
        {"/opt/100%/velmo", "\"/opt/100%%/velmo\" %u"},
        {"/opt/x;y|z&/velmo", "\"/opt/x;y|z&/velmo\" %u"},
    };
    for (const auto& c : cases) {
        DesktopEntry entry;
        entry.name = QStringLiteral("Velmo");
        entry.exec = QStringList{QString::fromUtf8(c.first)};
        entry.fieldCode = QStringLiteral("%u");
        EXPECT_EQ(keyOf(entry.toText(), QStringLiteral("Exec")), QString::fromUtf8(c.second)) << c.first;
    }
}

TEST(DesktopEntryQuoting, ValuesKeepLineBreaksOutOfTheFile)
{
    EXPECT_EQ(DesktopEntry::escapeValue(QStringLiteral(" a\nb\tc\\d")), QStringLiteral("\\sa\\nb\\tc\\\\d"));
    DesktopEntry entry;
    entry.name = QStringLiteral("Velmo\nExec=evil");
    EXPECT_EQ(entry.toText().count(QStringLiteral("\nExec=")), 1);
}

// Whether Velmo is the default handler already, as every desktop records it in mimeapps.list.
TEST(MimeappsList, TheDefaultIsTheFirstEntryOfTheDefaultsGroup)
{
    const QString type = QStringLiteral("x-scheme-handler/velmo");
    const std::pair<const char*, const char*> cases[] = {
        {"[Default Applications]\nx-scheme-handler/velmo=velmo-url-velmo.desktop\n",
         "velmo-url-velmo.desktop"},
        {"[Default Applications]\nx-scheme-handler/velmo=a.desktop;b.desktop;\n", "a.desktop"},
        {"[Default Applications]\r\n x-scheme-handler/velmo = a.desktop \r\n", "a.desktop"},
        {"[Added Associations]\nx-scheme-handler/velmo=a.desktop;\n", ""},
        {"[Default Applications]\nx-scheme-handler/velmox=a.desktop\n", ""},
        {"x-scheme-handler/velmo=a.desktop\n[Default Applications]\n", ""},
        {"[Default Applications]\nimage/png=b.desktop\n[Added "
         "Associations]\nx-scheme-handler/velmo=a.desktop\n",
         ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopEntry::defaultApplication(QString::fromUtf8(c.first), type),
                  QString::fromUtf8(c.second))
            << c.first;
    }
}

class DesktopShellEntries : public ::testing::Test
{
protected:
    QString applications() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               QStringLiteral("/applications");
    }

    void TearDown() override { QDir(applications()).removeRecursively(); }
};

TEST_F(DesktopShellEntries, UrlSchemeHandlerIsRegisteredWithXdgMime)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
        << "xdg-mime is missing (scripts/deps/systemutils.txt)";
    LinuxDesktopShell shell;
    EXPECT_TRUE(shell.registerUrlScheme(QStringLiteral("velmo"), QStringLiteral("Velmo"),
                                        QStringLiteral("/opt/Velmo Apps/velmo")));
    const QString file = applications() + QStringLiteral("/velmo-url-velmo.desktop");
    const QString text = readAll(file);
    EXPECT_EQ(keyOf(text, QStringLiteral("MimeType")), QStringLiteral("x-scheme-handler/velmo;"));
    EXPECT_EQ(keyOf(text, QStringLiteral("Exec")), QStringLiteral("\"/opt/Velmo Apps/velmo\" %u"));
    EXPECT_EQ(keyOf(text, QStringLiteral("Name")), QStringLiteral("Velmo"));
    EXPECT_EQ(keyOf(text, QStringLiteral("NoDisplay")), QStringLiteral("true"));

    // xdg-mime records the default handler in the user's mimeapps.list.
    const QString defaults = readAll(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                     QStringLiteral("/mimeapps.list"));
    EXPECT_TRUE(defaults.contains(QStringLiteral("x-scheme-handler/velmo=velmo-url-velmo.desktop")))
        << defaults.toStdString();
}

// Every start registers the scheme; xdg-mime (with the programs it runs) costs about a tenth of
// a second, so it runs only when the entry or the default changed.
TEST_F(DesktopShellEntries, AnUnchangedRegistrationRunsNoTool)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty());
    LinuxDesktopShell shell;
    ASSERT_TRUE(shell.registerUrlScheme(QStringLiteral("velmo"), QStringLiteral("Velmo"),
                                        QStringLiteral("/usr/bin/velmo")));

    // From here xdg-mime is a stand-in that records each call.
    QTemporaryDir tools;
    ASSERT_TRUE(QFile::link(TestEnvironment::binDir() + QStringLiteral("/velmo_arg_recorder"),
                            tools.filePath(QStringLiteral("xdg-mime"))));
    const QString record = tools.filePath(QStringLiteral("record"));
    ScopedEnv path("PATH", tools.path().toUtf8().constData());
    ScopedEnv recordTo("VELMO_ARG_RECORD", record.toUtf8().constData());
    struct Case
    {
        const char* program;
        bool toolRuns;
    };
    const Case cases[] = {{"/usr/bin/velmo", false}, {"/opt/velmo/velmo", true}};
    for (const Case& c : cases) {
        QFile::remove(record);
        EXPECT_TRUE(shell.registerUrlScheme(QStringLiteral("velmo"), QStringLiteral("Velmo"),
                                            QString::fromLatin1(c.program)));
        EXPECT_EQ(QFile::exists(record), c.toolRuns) << c.program;
        EXPECT_EQ(keyOf(readAll(applications() + QStringLiteral("/velmo-url-velmo.desktop")),
                        QStringLiteral("Exec")),
                  QStringLiteral("\"%1\" %u").arg(QString::fromLatin1(c.program)));
    }
    EXPECT_EQ(readAll(record).split(QLatin1Char('\n')).mid(1, 3),
              (QStringList{QStringLiteral("default"), QStringLiteral("velmo-url-velmo.desktop"),
                           QStringLiteral("x-scheme-handler/velmo")}));
}

// The name shown for "Open in ..." of the table window: the Name of the default entry for XLSX as
// xdg-mime finds it, the Name of the user's language first.
TEST_F(DesktopShellEntries, TheDefaultApplicationIsNamedByItsDesktopEntry)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty());
    const QString xlsx = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    struct Case
    {
        const char* name;
        QString defaultId;     // in mimeapps.list; empty: none
        QString entryPath;     // under the applications folder; empty: no entry
        QString entry;
        QString expected;
    };
    // xdg-mime passes over an entry whose program is not installed.
    const QString calc = QStringLiteral("[Desktop Entry]\nType=Application\nName=Sheets\nName[xx]=Blatt\nExec=true %f\n"
                                        "[Desktop Action new]\nName=New Sheet\n");
    const Case cases[] = {
        {"plain entry", QStringLiteral("sheets.desktop"), QStringLiteral("sheets.desktop"), calc, QStringLiteral("Sheets")},
        {"vendor folder", QStringLiteral("acme-sheets.desktop"), QStringLiteral("acme/sheets.desktop"), calc,
         QStringLiteral("Sheets")},
        {"entry missing", QStringLiteral("gone.desktop"), QString(), QString(), QString()},
        {"no default", QString(), QStringLiteral("sheets.desktop"), calc, QString()},
    };
    const QString mimeapps =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/mimeapps.list");
    for (const Case& c : cases) {
        QDir(applications()).removeRecursively();
        QFile::remove(mimeapps);
        if (!c.entryPath.isEmpty()) {
            const QString path = applications() + QLatin1Char('/') + c.entryPath;
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.entry.toUtf8());
        }
        if (!c.defaultId.isEmpty()) {
            QDir().mkpath(QFileInfo(mimeapps).absolutePath());
            QFile file(mimeapps);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("[Default Applications]\n%1=%2\n").arg(xlsx, c.defaultId).toUtf8());
        }
        LinuxDesktopShell shell;
        EXPECT_EQ(shell.defaultApplicationName(xlsx), c.expected) << c.name;
    }
    QFile::remove(mimeapps);
}

TEST_F(DesktopShellEntries, WithoutXdgMimeTheEntryAloneServes)
{
    QTemporaryDir emptyPath;
    ScopedEnv path("PATH", emptyPath.path().toUtf8().constData());
    LinuxDesktopShell shell;
    EXPECT_TRUE(shell.registerUrlScheme(QStringLiteral("Velmo"), QStringLiteral("Velmo"),
                                        QStringLiteral("/usr/bin/velmo")));
    EXPECT_TRUE(QFile::exists(applications() + QStringLiteral("/velmo-url-velmo.desktop")));
}

TEST_F(DesktopShellEntries, SchemeCannotSteerTheFileName)
{
    LinuxDesktopShell shell;
    EXPECT_FALSE(shell.registerUrlScheme(QStringLiteral("../../evil"), QStringLiteral("x"),
                                         QStringLiteral("/usr/bin/velmo")));
    EXPECT_FALSE(shell.registerUrlScheme(QStringLiteral("a/b"), QStringLiteral("x"),
                                         QStringLiteral("/usr/bin/velmo")));
    EXPECT_TRUE(QDir(applications()).entryList(QDir::Files).isEmpty());
}

TEST_F(DesktopShellEntries, ImagePinEntryOpensImagesWithPin)
{
    LinuxDesktopShell shell;
    EXPECT_TRUE(
        shell.setImagePinEntry(QStringLiteral("Pin to screen"), QStringLiteral("/usr/bin/velmo"), true));
    const QString file = applications() + QStringLiteral("/velmo-pin-image.desktop");
    const QString text = readAll(file);
    EXPECT_EQ(keyOf(text, QStringLiteral("Name")), QStringLiteral("Pin to screen"));
    EXPECT_EQ(keyOf(text, QStringLiteral("Exec")), QStringLiteral("\"/usr/bin/velmo\" \"--pin\" %f"));
    const QStringList types =
        keyOf(text, QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    EXPECT_TRUE(types.contains(QStringLiteral("image/png")));
    EXPECT_TRUE(types.contains(QStringLiteral("image/jpeg")));

    EXPECT_TRUE(
        shell.setImagePinEntry(QStringLiteral("Pin to screen"), QStringLiteral("/usr/bin/velmo"), false));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(
        shell.setImagePinEntry(QStringLiteral("Pin to screen"), QStringLiteral("/usr/bin/velmo"), false));
}

namespace {

// The stand-in file manager on a private bus.
class FileManagerOnBus
{
public:
    explicit FileManagerOnBus(const PrivateBus& bus)
    {
        m_log = m_dir.path() + QStringLiteral("/calls.txt");
        m_process.start(TestEnvironment::binDir() + QStringLiteral("/systemutils_fake_filemanager"),
                        {bus.address(), m_log});
        m_ready = m_process.waitForStarted(5000) &&
                  QTest::qWaitFor(
                      [this] { return m_process.canReadLine() || m_process.waitForReadyRead(50); }, 10000) &&
                  m_process.readLine().trimmed() == "ready";
    }
    ~FileManagerOnBus()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }
    bool ready() const { return m_ready; }
    QString calls() const { return readAll(m_log); }

private:
    QTemporaryDir m_dir;
    QString m_log;
    QProcess m_process;
    bool m_ready = false;
};

} // namespace

TEST(DesktopShellReveal, FileManagerShowsTheFileOverDBus)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    FileManagerOnBus fileManager(bus);
    ASSERT_TRUE(fileManager.ready());
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/my shot #1.png");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    QList<QUrl> opened;
    LinuxDesktopShell::Options options;
    options.busAddress = bus.address();
    options.openUrl = [&opened](const QUrl& url) {
        opened << url;
        return true;
    };
    LinuxDesktopShell shell(options);
    EXPECT_TRUE(shell.revealFile(file));
    EXPECT_EQ(fileManager.calls().trimmed(),
              QStringLiteral("ShowItems ") + QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded));
    EXPECT_TRUE(opened.isEmpty());
}

TEST(DesktopShellReveal, WithoutAFileManagerServiceTheFolderOpens)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/a.png");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QList<QUrl> opened;
    LinuxDesktopShell::Options options;
    options.busAddress = bus.address();
    options.openUrl = [&opened](const QUrl& url) {
        opened << url;
        return true;
    };
    LinuxDesktopShell shell(options);
    EXPECT_TRUE(shell.revealFile(file));
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(dir.path())});

    opened.clear();
    EXPECT_FALSE(shell.revealFile(dir.path() + QStringLiteral("/missing.png")));
    EXPECT_TRUE(opened.isEmpty());
}

TEST(DesktopShellAdmin, AdministratorsAreRootOrInAnAdminGroup)
{
    const QString uid = runChild(QStringLiteral("id"), {QStringLiteral("-u")}).out.trimmed();
    const QStringList groups =
        runChild(QStringLiteral("id"), {QStringLiteral("-Gn")}).out.simplified().split(' ');
    const bool expected = uid == QLatin1String("0") || groups.contains(QStringLiteral("sudo")) ||
                          groups.contains(QStringLiteral("wheel")) ||
                          groups.contains(QStringLiteral("admin"));
    EXPECT_EQ(LinuxDesktopShell().userIsAdministrator(), expected);
}
