// The file manager's context-menu entry: its settings file and its action file.
#include "contextmenu/VelmoRightMenuManage.h"
#include "core/InstanceMessage.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using velmo::test::LogCapture;

namespace {

QJsonObject readJson(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class RightMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile::remove(VelmoRightMenuManage::settingsFilePath());
        QFile::remove(VelmoRightMenuManage::actionFilePath());
        ASSERT_TRUE(m_dir.isValid());
    }
    void useRecorder(VelmoRightMenuManage& manage)
    {
        qputenv("VELMO_ARG_RECORD", m_dir.filePath("record").toUtf8());
        manage.setRegistrationTool(velmo::test::TestEnvironment::binDir() + "/velmo_arg_recorder",
                                   {"--menus", "a b"}, 5000);
    }
    QTemporaryDir m_dir;
};

TEST_F(RightMenu, SettingsAreWrittenWholeAndReadBack)
{
    VelmoRightMenuManage manage;
    EXPECT_FALSE(manage.isEnabled());
    ASSERT_TRUE(manage.writeSettings({".png", ".jpg"}, "Pin with Velmo", "/opt/velmo/Velmo", nullptr));
    const QJsonObject written = readJson(VelmoRightMenuManage::settingsFilePath());
    EXPECT_EQ(written, (QJsonObject{{"MenuTitle", "Pin with Velmo"},
                                    {"IconPath", "/opt/velmo/Velmo"},
                                    {"Suffixes", ".png;.jpg"},
                                    {"ExePath", QCoreApplication::applicationFilePath()},
                                    {"Enabled", "1"}}));

    ASSERT_TRUE(manage.setEnabled(false));
    QJsonObject expected = written;
    expected.insert("Enabled", "0");
    EXPECT_EQ(readJson(VelmoRightMenuManage::settingsFilePath()), expected);

    QFile file(VelmoRightMenuManage::settingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"MenuTitle":"T","Suffixes":".png;;.jpg","IconPath":"i","Enabled":"1"})");
    file.close();
    VelmoRightMenuManage reread;
    EXPECT_EQ(reread.suffixes(), QStringList({".png", ".jpg"}));
    EXPECT_EQ(reread.menuTitle(), "T");
    EXPECT_TRUE(reread.isEnabled());
}

// A start gives the same settings as the one before: neither file is written again; other
// settings reach both at once.
TEST_F(RightMenu, OnlyChangedSettingsRewriteTheSettingsAndTheEntry)
{
    VelmoRightMenuManage manage;
    ASSERT_TRUE(manage.writeSettings({".png"}, "Pin with Velmo", "velmo", nullptr));
    // Marks on both files that a rewrite would lose: the settings written on one line (the same
    // object), a comment after the entry.
    const QByteArray compact =
        QJsonDocument(readJson(VelmoRightMenuManage::settingsFilePath())).toJson(QJsonDocument::Compact);
    {
        QFile settings(VelmoRightMenuManage::settingsFilePath());
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(compact);
        QDir().mkpath(QFileInfo(VelmoRightMenuManage::actionFilePath()).path());
        QFile entry(VelmoRightMenuManage::actionFilePath());
        ASSERT_TRUE(entry.open(QIODevice::Append));
        entry.write("\n# marker\n");
    }
    ASSERT_TRUE(manage.writeSettings({".png"}, "Pin with Velmo", "velmo", nullptr));
    EXPECT_EQ(readText(VelmoRightMenuManage::settingsFilePath()), QString::fromUtf8(compact));
    EXPECT_TRUE(readText(VelmoRightMenuManage::actionFilePath()).contains("# marker"));

    ASSERT_TRUE(manage.writeSettings({".png"}, "Pin with Velmo too", "velmo", nullptr));
    EXPECT_NE(readText(VelmoRightMenuManage::settingsFilePath()), QString::fromUtf8(compact));
    const QString action = readText(VelmoRightMenuManage::actionFilePath());
    EXPECT_FALSE(action.contains("# marker"));
    EXPECT_TRUE(action.contains("Name=Pin with Velmo too")) << qPrintable(action);
}

TEST_F(RightMenu, RegistrationWritesTheActionAndRunsTheToolWithSeparateArguments)
{
    VelmoRightMenuManage manage;
    useRecorder(manage);
    manage.writeSettings({".png"}, "Pin with Velmo", "velmo", nullptr);
    EXPECT_FALSE(manage.isPackageRegistered());
    ASSERT_TRUE(manage.ensureRegistered());
    EXPECT_TRUE(manage.isPackageRegistered());

    const QString action = readText(VelmoRightMenuManage::actionFilePath());
    EXPECT_TRUE(action.contains("MimeType=image/png;")) << action.toStdString();
    EXPECT_TRUE(action.contains("Name=Pin with Velmo"));
    EXPECT_TRUE(action.contains(" --pin %F"));
    EXPECT_FALSE(action.contains("Hidden=true"));
    QStringList record = readText(m_dir.filePath("record")).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(record.size(), 3);
    EXPECT_EQ(record.mid(1), QStringList({"--menus", "a b"}));

    // Registered in the required version: nothing runs again.
    QFile::remove(m_dir.filePath("record"));
    EXPECT_TRUE(manage.ensureRegistered());
    EXPECT_FALSE(QFile::exists(m_dir.filePath("record")));

    manage.setEnabled(false);
    EXPECT_TRUE(readText(VelmoRightMenuManage::actionFilePath()).contains("Hidden=true"));
}

// Every start writes the entry again: files that hold it already are left as they were (a write
// replaces the file and waits for the disk), a change is written.
TEST_F(RightMenu, OnlyChangedSettingsRewriteTheirFiles)
{
    const auto inode = [](const QString& path) {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    VelmoRightMenuManage manage;
    useRecorder(manage);
    ASSERT_TRUE(manage.writeSettings({".png"}, "Pin with Velmo", "velmo", nullptr));
    ASSERT_TRUE(manage.ensureRegistered());
    const ino_t settings = inode(VelmoRightMenuManage::settingsFilePath());
    const ino_t action = inode(VelmoRightMenuManage::actionFilePath());
    ASSERT_NE(settings, ino_t(0));
    ASSERT_NE(action, ino_t(0));

    VelmoRightMenuManage nextStart;
    ASSERT_TRUE(nextStart.writeSettings({".png"}, "Pin with Velmo", "velmo", nullptr));
    EXPECT_EQ(inode(VelmoRightMenuManage::settingsFilePath()), settings);
    EXPECT_EQ(inode(VelmoRightMenuManage::actionFilePath()), action);

    ASSERT_TRUE(nextStart.writeSettings({".png"}, "Mit Velmo anheften", "velmo", nullptr));
    EXPECT_NE(inode(VelmoRightMenuManage::settingsFilePath()), settings);
    EXPECT_NE(inode(VelmoRightMenuManage::actionFilePath()), action);
    EXPECT_TRUE(readText(VelmoRightMenuManage::actionFilePath()).contains("Name=Mit Velmo anheften"));
}

TEST_F(RightMenu, AnOlderActionIsReplaced)
{
    QDir().mkpath(QFileInfo(VelmoRightMenuManage::actionFilePath()).path());
    QFile old(VelmoRightMenuManage::actionFilePath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[Desktop Entry]\nType=Service\nX-Velmo-Version=1.0.0.1\n");
    old.close();
    VelmoRightMenuManage manage;
    useRecorder(manage);
    EXPECT_FALSE(manage.isPackageRegistered());
    EXPECT_TRUE(manage.ensureRegistered());
    EXPECT_TRUE(QFile::exists(m_dir.filePath("record")));
    EXPECT_TRUE(manage.isPackageRegistered());
}

TEST_F(RightMenu, AToolThatFailsOrOutlastsItsTimeIsAFailure)
{
    VelmoRightMenuManage manage;
    manage.setRegistrationTool("/bin/sleep", {"5"}, 200);
    LogCapture log;
    EXPECT_FALSE(manage.registerPackage());
    EXPECT_TRUE(log.contains("timed out"));

    manage.setRegistrationTool("/bin/false", {}, 5000);
    EXPECT_FALSE(manage.registerPackage());
    manage.setRegistrationTool(m_dir.filePath("missing-tool"), {}, 5000);
    EXPECT_FALSE(manage.registerPackage());
}

TEST_F(RightMenu, TheFileManagersPinEntryReachesTheProgramWithEachFile)
{
    QStringList pinned;
    VelmoRightMenuManage::instance()->writeSettings({".png"}, "Pin with Velmo", "velmo",
                                                    [&](const QStringList& files) { pinned = files; });
    QByteArray args[] = {"Velmo", "--pin", "/tmp/a b.png", "/tmp/c;rm.png"};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data()};
    HandleArgumentsMessage(EncodeArgumentsMessage(4, argv));
    VelmoRightMenuManage::instance()->writeSettings({".png"}, "Pin with Velmo", "velmo", nullptr);
    EXPECT_EQ(pinned, QStringList({"/tmp/a b.png", "/tmp/c;rm.png"}));
}

} // namespace
