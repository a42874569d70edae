// Start at log-on through XDG autostart entries.
#include "platform/desktop/XdgAutostart.h"
#include "platform/desktop/LoginAutostart.h"

#include "support/ChildProcess.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velmo::platform::LoginAutostart;
using velmo::platform::XdgAutostart;

namespace {

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(XdgAutostartExec, QuotingAndEscapes)
{
    struct Case
    {
        QString program;
        QStringList args;
        QString exec;
    };
    const Case cases[] = {
        {"/opt/velmo/Velmo", {"-autorun"}, R"("/opt/velmo/Velmo" -autorun)"},
        {"/home/a b/Velmo", {"-autorun"}, R"("/home/a b/Velmo" -autorun)"},
        // Inside quotes " ` $ \ take a backslash; the string escape then doubles every backslash.
        {R"(/tmp/q"u`o$te\d/Velmo)", {}, R"("/tmp/q\\"u\\`o\\$te\\\\d/Velmo")"},
        // '%' would start a field code.
        {"/tmp/100%/Velmo", {"50%"}, R"("/tmp/100%%/Velmo" 50%%)"},
        {"/opt/Velmo", {"two words", ""}, R"("/opt/Velmo" "two words" "")"},
        {"/opt/Velmo", {"line\nbreak"}, ""},
        {"/opt/Vel\tmo", {}, ""},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XdgAutostart::execLine(c.program, c.args), c.exec) << c.program.toStdString();
    }
}

TEST(XdgAutostartEntry, WrittenInTheUsersAutostartFolderAndRemoved)
{
    LoginAutostart& autostart = LoginAutostart::instance();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/autostart");
    const QString path = folder + QStringLiteral("/My-App-1.desktop");
    ASSERT_TRUE(autostart.removeEntry(QStringLiteral("My App/1")));
    EXPECT_FALSE(autostart.hasEntry(QStringLiteral("My App/1")));

    ASSERT_TRUE(autostart.setEntry(QStringLiteral("My App/1"), QStringLiteral("/opt/my app/Velmo"),
                                   {QStringLiteral("-autorun")}));
    EXPECT_TRUE(autostart.hasEntry(QStringLiteral("My App/1")));
    const QString text = readText(path);
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nType=Application\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nName=My App/1\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=\"/opt/my app/Velmo\" -autorun\n")))
        << text.toStdString();

    // The entry follows the format the desktops read.
    const auto check = velmo::test::runChild(QStringLiteral("desktop-file-validate"), {path});
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.err.toStdString();

    // Written again: replaced, not duplicated.
    ASSERT_TRUE(autostart.setEntry(QStringLiteral("My App/1"), QStringLiteral("/opt/Velmo"), {}));
    EXPECT_TRUE(readText(path).contains(QStringLiteral("\nExec=\"/opt/Velmo\"\n")));

    EXPECT_TRUE(autostart.removeEntry(QStringLiteral("My App/1")));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(autostart.removeEntry(QStringLiteral("My App/1")));
}

TEST(XdgAutostartEntry, AwkwardProgramPathStillMakesAValidEntry)
{
    QTemporaryDir dir;
    XdgAutostart autostart(dir.path());
    ASSERT_TRUE(autostart.setEntry(QStringLiteral("Velmo"), QStringLiteral("/tmp/q\"u`o$te\\d 100%/Velmo"),
                                   {QStringLiteral("-autorun")}));
    const auto check = velmo::test::runChild(QStringLiteral("desktop-file-validate"),
                                             {autostart.entryPath(QStringLiteral("Velmo"))});
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.err.toStdString();
    EXPECT_TRUE(readText(autostart.entryPath(QStringLiteral("Velmo")))
                    .contains(QStringLiteral(R"(Exec="/tmp/q\\"u\\`o\\$te\\\\d 100%%/Velmo" -autorun)")));
}

TEST(XdgAutostartEntry, UnwritableFolderFails)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("autostart"));
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    XdgAutostart autostart(folder);
    EXPECT_FALSE(autostart.setEntry(QStringLiteral("Velmo"), QStringLiteral("/opt/Velmo"), {}));
    EXPECT_FALSE(autostart.hasEntry(QStringLiteral("Velmo")));
}

TEST(XdgAutostartEntry, UnquotableCommandIsRefused)
{
    QTemporaryDir dir;
    XdgAutostart autostart(dir.path());
    EXPECT_FALSE(
        autostart.setEntry(QStringLiteral("Velmo"), QStringLiteral("/opt/Velmo"), {QStringLiteral("a\nb")}));
    EXPECT_FALSE(autostart.hasEntry(QStringLiteral("Velmo")));
}
