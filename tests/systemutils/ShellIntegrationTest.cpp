#include "systemutils/ShellIntegration.h"

#include "platform/desktop/RegistryStore.h"
#include "support/LogCapture.h"
#include "support/fakes/FakeDesktopShell.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velmo::platform::RegistryStore;
using velmo::test::FakeDesktopShell;
using velmo::test::LogCapture;

namespace {

const QString kClasses = QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes\\");
const QString kImageShell = QStringLiteral("HKEY_CLASSES_ROOT\\SystemFileAssociations\\image\\shell");
const QString kMonitors = QStringLiteral(
    "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\GraphicsDrivers\\MonitorDataStore");

class ShellIntegration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegistryStore::setBackendForTest(&registry);
        shell.install();
    }
    void TearDown() override { RegistryStore::setBackendForTest(nullptr); }

    QTemporaryDir dir;
    RegistryStore registry{dir.path()};
    FakeDesktopShell shell;
    const QString program = QCoreApplication::applicationFilePath();
};

} // namespace

TEST(CommandLineQuoting, EachArgumentSplitsBackWhole)
{
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Apps\\Velmo\\Velmo.exe", "\"C:\\Apps\\Velmo\\Velmo.exe\""},
        {"/opt/My Apps/velmo", "\"/opt/My Apps/velmo\""},
        {"/opt/a\"b/velmo", "\"/opt/a\\\"b/velmo\""},
        {"C:\\dir\\", "\"C:\\dir\\\\\""},
        {"a\\\"b", "\"a\\\\\\\"b\""},
        {"", "\"\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quoteCommandLineArgument(QString::fromUtf8(c.first)), QString::fromUtf8(c.second))
            << c.first;
    }
}

TEST_F(ShellIntegration, UrlSchemeIsRegisteredInBothPlaces)
{
    RegisterUrlScheme(QStringLiteral("velmo"), QStringLiteral("Velmo screenshots"));
    const QString key = kClasses + QStringLiteral("velmo");
    EXPECT_EQ(registry.value(key, QString()), QVariant(QStringLiteral("Velmo screenshots")));
    EXPECT_EQ(registry.value(key, QStringLiteral("URL Protocol")), QVariant(QString()));
    EXPECT_EQ(registry.value(key + QStringLiteral("\\shell\\open\\command"), QString()).toString(),
              QStringLiteral("\"%1\" \"%2\"").arg(program, QStringLiteral("%1")));
    ASSERT_EQ(shell.schemes.size(), 1);
    EXPECT_EQ(shell.schemes[0].scheme, QStringLiteral("velmo"));
    EXPECT_EQ(shell.schemes[0].description, QStringLiteral("Velmo screenshots"));
    EXPECT_EQ(shell.schemes[0].program, program);

    RegisterUrlScheme(QStringLiteral("velmo"), QStringLiteral("Second"));
    EXPECT_EQ(registry.value(key, QString()), QVariant(QStringLiteral("Second")));
}

TEST_F(ShellIntegration, SchemeThatIsNoSchemeWritesNothing)
{
    LogCapture log;
    // Letters beyond ASCII are letters to Unicode, not to URLs.
    for (const char* bad : {"../evil", "velmo\\shell", "", "1abc", "a b", "v\xc3\xa9lo"}) {
        RegisterUrlScheme(QString::fromUtf8(bad), QStringLiteral("x"));
    }
    EXPECT_TRUE(shell.schemes.isEmpty());
    EXPECT_TRUE(registry.subKeys(kClasses).isEmpty());
    EXPECT_EQ(log.count(QStringLiteral("[RegisterUrlScheme] not a valid URL scheme")), 6);
}

TEST_F(ShellIntegration, ImagePinEntryComesAndGoesAlone)
{
    registry.setValue(kImageShell + QStringLiteral("\\otherApp"), QString(), QStringLiteral("Other"));
    AddImageContextPinMenu(QStringLiteral("Pin to screen"), true);
    const QString entry = kImageShell + QStringLiteral("\\commandName");
    EXPECT_EQ(registry.value(entry, QString()), QVariant(QStringLiteral("Pin to screen")));
    EXPECT_EQ(registry.value(entry, QStringLiteral("Icon")), QVariant(program));
    EXPECT_EQ(registry.value(entry + QStringLiteral("\\command"), QString()).toString(),
              QStringLiteral("\"%1\" --pin \"%2\"").arg(program, QStringLiteral("%1")));
    ASSERT_EQ(shell.pinEntries.size(), 1);
    EXPECT_TRUE(shell.pinEntries[0].add);

    AddImageContextPinMenu(QStringLiteral("Pin to screen"), false);
    EXPECT_FALSE(registry.keyExists(entry));
    EXPECT_EQ(registry.subKeys(kImageShell), QStringList{QStringLiteral("otherApp")});
    ASSERT_EQ(shell.pinEntries.size(), 2);
    EXPECT_FALSE(shell.pinEntries[1].add);
}

TEST_F(ShellIntegration, RevealTakesEitherSeparator)
{
    QDir(dir.path()).mkpath(QStringLiteral("shots"));
    const QString file = dir.path() + QStringLiteral("/shots/a.png");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    RevealInExplorerView(file);
    QString backslashed = file;
    backslashed.replace(QLatin1Char('/'), QLatin1Char('\\'));
    RevealInExplorerView(backslashed);
    EXPECT_EQ(shell.revealed, (QStringList{file, file}));

    RevealInExplorerView(dir.path() + QStringLiteral("/shots/missing.png"));
    RevealInExplorerView(QString());
    EXPECT_EQ(shell.revealed.size(), 2);
}

TEST_F(ShellIntegration, AdministratorAnswerIsKeptForTheProcess)
{
    shell.administrator = true;
    EXPECT_TRUE(IsCurrentAdminUser());
    shell.administrator = false;
    EXPECT_TRUE(IsCurrentAdminUser());
    EXPECT_EQ(shell.administratorQueries, 1);
}

TEST_F(ShellIntegration, HdrMonitorFromTheRegistryStore)
{
    EXPECT_FALSE(HasHDRMonitor()) << "nothing recorded";
    registry.setValue(kMonitors + QStringLiteral("\\MON-A"), QStringLiteral("HDREnabled"), 0);
    registry.setValue(kMonitors + QStringLiteral("\\MON-B"), QStringLiteral("HDREnabled"), 0);
    registry.setValue(kMonitors + QStringLiteral("\\MON-C"), QStringLiteral("Other"), 1);
    EXPECT_FALSE(HasHDRMonitor());
    registry.setValue(kMonitors + QStringLiteral("\\MON-B"), QStringLiteral("HDREnabled"), 1);
    EXPECT_TRUE(HasHDRMonitor());
}
