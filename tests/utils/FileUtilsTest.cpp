#include "utils/FileUtils.h"

#include "support/ChildProcess.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iterator>

using velmo::test::copyHelperProgram;
using velmo::test::envForCopiedProgram;
using velmo::test::LogCapture;
using velmo::test::runChild;

namespace {

void touch(const QString& path, const QByteArray& content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

void setAge(const QString& path, qint64 seconds)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

// Runs the probe copied into <tmp>/prog, with HOME pointing at <tmp>/home.
class ProgramFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        m_prog = m_tmp.path() + QStringLiteral("/prog");
        m_home = m_tmp.path() + QStringLiteral("/home");
        m_probe = copyHelperProgram(QStringLiteral("utils_probe"), m_prog);
        ASSERT_FALSE(m_probe.isEmpty());
        m_env = envForCopiedProgram();
        m_env.insert(QStringLiteral("HOME"), m_home);
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_home + QStringLiteral("/.local/share"));
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QStringLiteral("/.config"));
    }

    QString probe(const QStringList& args)
    {
        const auto r = runChild(m_probe, args, m_env);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return r.out.trimmed();
    }

    QString dataHome() const { return m_home + QStringLiteral("/.local/share/utils_probe"); }

    QTemporaryDir m_tmp;
    QString m_prog, m_home, m_probe;
    QProcessEnvironment m_env;
};

} // namespace

TEST_F(ProgramFolder, PortableCopyUsesProgramFolder)
{
    // Even a log in the per-user folder does not move a portable copy.
    touch(dataHome() + QStringLiteral("/velmo.log"));
    EXPECT_EQ(probe({QStringLiteral("dir"), QStringLiteral("0")}), m_prog);
    EXPECT_EQ(probe({QStringLiteral("dir"), QStringLiteral("3")}), m_prog + QStringLiteral("/Config"));
    EXPECT_TRUE(QDir(m_prog + QStringLiteral("/Config")).exists());
}

TEST_F(ProgramFolder, InstalledCopyRootRules)
{
    touch(m_prog + QStringLiteral("/unins000.exe"));
    // Fresh installed copy: the per-user local application folder.
    EXPECT_EQ(probe({QStringLiteral("dir"), QStringLiteral("0")}), dataHome());
    // A log beside the executable moves a new process there.
    touch(m_prog + QStringLiteral("/velmo.log"));
    EXPECT_EQ(probe({QStringLiteral("dir"), QStringLiteral("0")}), m_prog);
    // Both candidates hold a log: the executable's folder wins.
    touch(dataHome() + QStringLiteral("/velmo.log"));
    EXPECT_EQ(probe({QStringLiteral("dir"), QStringLiteral("0")}), m_prog);
}

TEST_F(ProgramFolder, FolderKinds)
{
    const struct
    {
        const char* type;
        QString expected;
    } cases[] = {
        {"1", m_prog + QStringLiteral("/History")},
        {"2", m_prog + QStringLiteral("/Data")},
        {"5", m_prog + QStringLiteral("/Temp")},
        {"6", m_prog},
        {"7", m_prog + QStringLiteral("/Crashpad")},
        {"8", m_prog + QStringLiteral("/UpgradeFiles")},
        {"9", m_prog},
        {"-1", m_prog},
    };
    // One probe answers every kind: the program folder is found once per process either way.
    QStringList args{QStringLiteral("dir")};
    for (const auto& c : cases) {
        args << QLatin1String(c.type);
    }
    const QString printed = probe(args);
    const QStringList answers = printed.split(QLatin1Char('\n'));
    ASSERT_EQ(answers.size(), int(std::size(cases))) << printed.toStdString();
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(answers[int(i)], cases[i].expected) << cases[i].type;
    }
}

TEST_F(ProgramFolder, HelperProgramLookup)
{
    touch(m_prog + QStringLiteral("/Tool.EXE"));
    touch(m_prog + QStringLiteral("/Helpers/aux.exe"));
    touch(m_prog + QStringLiteral("/Helpers/both"));
    touch(m_prog + QStringLiteral("/both"));
    touch(m_prog + QStringLiteral("/Helpers/linuxtool"));
    EXPECT_EQ(probe({QStringLiteral("helper"), QStringLiteral("Tool.EXE")}),
              m_prog + QStringLiteral("/Tool.EXE"));
    EXPECT_EQ(probe({QStringLiteral("helper"), QStringLiteral("aux")}),
              m_prog + QStringLiteral("/Helpers/aux.exe"));
    EXPECT_EQ(probe({QStringLiteral("helper"), QStringLiteral("both.exe")}),
              m_prog + QStringLiteral("/both"));
    EXPECT_EQ(probe({QStringLiteral("helper"), QStringLiteral("linuxtool")}),
              m_prog + QStringLiteral("/Helpers/linuxtool"));
}

TEST_F(ProgramFolder, HelperProgramIsNeverTakenFromTheCurrentDirectory)
{
    const QString cwd = m_tmp.path() + QStringLiteral("/cwd");
    touch(cwd + QStringLiteral("/Helpers/evil.exe"));
    touch(cwd + QStringLiteral("/evil.exe"));
    QProcess p;
    p.setProcessEnvironment(m_env);
    p.setWorkingDirectory(cwd);
    p.start(m_probe, {QStringLiteral("helper"), QStringLiteral("evil")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), QString());
    EXPECT_TRUE(
        QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("Can't find HelpersProgram")));
}

TEST_F(ProgramFolder, CleanTempFilesKeepsYoungFilesFoldersAndHidden)
{
    const QString temp = m_prog + QStringLiteral("/Temp");
    touch(temp + QStringLiteral("/old.png"));
    touch(temp + QStringLiteral("/edge.png"));
    touch(temp + QStringLiteral("/.hidden"));
    touch(temp + QStringLiteral("/sub/old.png"));
    setAge(temp + QStringLiteral("/old.png"), 10801);
    setAge(temp + QStringLiteral("/edge.png"), 10790);
    setAge(temp + QStringLiteral("/.hidden"), 20000);
    setAge(temp + QStringLiteral("/sub/old.png"), 20000);
    probe({QStringLiteral("clean-temp")});
    EXPECT_FALSE(QFile::exists(temp + QStringLiteral("/old.png")));
    EXPECT_TRUE(QFile::exists(temp + QStringLiteral("/edge.png")));
    EXPECT_TRUE(QFile::exists(temp + QStringLiteral("/.hidden")));
    EXPECT_TRUE(QFile::exists(temp + QStringLiteral("/sub/old.png")));
}

TEST_F(ProgramFolder, CleanUpgradeFilesRemovesEveryFile)
{
    const QString up = m_prog + QStringLiteral("/UpgradeFiles");
    touch(up + QStringLiteral("/new.zip"));
    touch(up + QStringLiteral("/sub/keep.zip"));
    probe({QStringLiteral("clean-upgrade")});
    EXPECT_FALSE(QFile::exists(up + QStringLiteral("/new.zip")));
    EXPECT_TRUE(QFile::exists(up + QStringLiteral("/sub/keep.zip")));
}

TEST(FilePaths, FixedFilesAndJoining)
{
    EXPECT_TRUE(getConfigFilePath().endsWith(QStringLiteral("/Config/VelmoConfig.json")));
    EXPECT_TRUE(getOldConfigFilePath().endsWith(QStringLiteral("/Config/config.json")));
    EXPECT_TRUE(getActionConfigFilePath().endsWith(QStringLiteral("/Config/actionConfig.json")));
    EXPECT_TRUE(getBuiltInShortcutFilePath().endsWith(QStringLiteral("/Config/BuiltInShortcutConfig.json")));
    EXPECT_TRUE(getMarkConfigFilePath().endsWith(QStringLiteral("/Config/markConfig.ini")));
    EXPECT_TRUE(getPinWindowDatabaseFilePath().endsWith(QStringLiteral("/Data/PinWindowd.sqlite")));
    EXPECT_EQ(pathAppend(QStringLiteral("/a/b/"), QStringLiteral("../c//d.png")),
              QStringLiteral("/a/c/d.png"));
    EXPECT_EQ(pathAppend(QStringLiteral("C:\\shots"), QStringLiteral("x\\y.png")),
              QStringLiteral("C:/shots/x/y.png"));
    EXPECT_EQ(getAppRootPath(QStringLiteral("LocalStorage.data")),
              getAppDataPath(AppDirRoot) + QStringLiteral("/LocalStorage.data"));
}

TEST(SaveErrorMessage, Table)
{
    EXPECT_TRUE(GetSaveFileErrorMessage(QFileDevice::ResourceError, QStringLiteral("x"))
                    .startsWith(QStringLiteral("The file could not be saved because the target disk")));
    EXPECT_EQ(GetSaveFileErrorMessage(QFileDevice::AbortError, {}),
              QStringLiteral("The save operation was interrupted. Please try again."));
    EXPECT_EQ(GetSaveFileErrorMessage(QFileDevice::TimeOutError, {}),
              QStringLiteral("The save operation timed out. Please try again later."));
    EXPECT_TRUE(
        GetSaveFileErrorMessage(QFileDevice::RenameError, {}).contains(QStringLiteral("temporary file")));
    EXPECT_TRUE(
        GetSaveFileErrorMessage(QFileDevice::PermissionsError, {}).startsWith(QStringLiteral("You do not")));
    EXPECT_EQ(GetSaveFileErrorMessage(QFileDevice::WriteError, QStringLiteral("  Disk full  ")),
              QStringLiteral("Disk full"));
    const QString unknown = QStringLiteral("The file could not be saved for an unknown reason. Please try a "
                                           "different save location and try again.");
    EXPECT_EQ(GetSaveFileErrorMessage(QFileDevice::WriteError, QStringLiteral("   ")), unknown);
    EXPECT_EQ(GetSaveFileErrorMessage(static_cast<QFileDevice::FileError>(99), {}), unknown);
}

class JsonFiles : public ::testing::Test
{
protected:
    QString path(const char* name) const { return m_dir.path() + QLatin1Char('/') + QLatin1String(name); }
    QTemporaryDir m_dir;
};

TEST_F(JsonFiles, RoundTripAndBadInput)
{
    QJsonDocument doc(
        QJsonObject{{QStringLiteral("k"), QStringLiteral("\u4e2d\u6587")}, {QStringLiteral("n"), 3}});
    ASSERT_TRUE(writeJsonToFile(path("a.json"), doc));
    EXPECT_EQ(readJsonFromFile(path("a.json")), doc);

    LogCapture log;
    EXPECT_TRUE(readJsonFromFile(path("missing.json")).isNull());
    EXPECT_TRUE(log.lines().isEmpty());

    touch(path("bad.json"), "[1,2");
    QJsonParseError expected{};
    QJsonDocument::fromJson("[1,2", &expected);
    ASSERT_NE(expected.error, QJsonParseError::NoError);
    EXPECT_TRUE(readJsonFromFile(path("bad.json")).isNull());
    EXPECT_EQ(log.lines(QtCriticalMsg),
              QStringList{QStringLiteral("read config faild: %1").arg(int(expected.error))});
}

TEST_F(JsonFiles, FailedOpenReportsFalseAndLogsNoPath)
{
    touch(path("plainfile"));
    QJsonDocument doc(QJsonArray{1});
    LogCapture log;
    EXPECT_FALSE(writeJsonToFile(path("plainfile/inside.json"), doc));
    ASSERT_EQ(log.lines(QtCriticalMsg).size(), 1);
    EXPECT_TRUE(log.lines(QtCriticalMsg)
                    .first()
                    .startsWith(QStringLiteral("[writeJsonToFile] write failed nameHash=")));
    EXPECT_FALSE(log.lines().join(QLatin1Char(' ')).contains(m_dir.path()));
}

// Settings and text files are small: a full disk refuses them only when they are flushed. The old
// files stay whole and nothing is left beside them.
TEST(JsonFilesOnAFullDisk, FailedWritesKeepTheOldFiles)
{
    velmo::test::FullDisk disk;
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    QJsonDocument old(QJsonObject{{QStringLiteral("old"), true}});
    ASSERT_TRUE(writeJsonToFile(disk.filePath(QStringLiteral("c.json")), old));
    ASSERT_TRUE(writeToFile(disk.filePath(QStringLiteral("t.txt")), QStringLiteral("old text")));

    ASSERT_TRUE(disk.fill());
    QJsonDocument changed(QJsonObject{{QStringLiteral("new"), 1}});
    const bool jsonOk = writeJsonToFile(disk.filePath(QStringLiteral("c.json")), changed);
    const bool textOk = writeToFile(disk.filePath(QStringLiteral("t.txt")), QStringLiteral("new text"));
    disk.release();

    EXPECT_FALSE(jsonOk);
    EXPECT_FALSE(textOk);
    EXPECT_EQ(readJsonFromFile(disk.filePath(QStringLiteral("c.json"))), old);
    QFile t(disk.filePath(QStringLiteral("t.txt")));
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(t.readAll(), QByteArray("old text"));
    EXPECT_EQ(disk.entries(), (QStringList{QStringLiteral("c.json"), QStringLiteral("t.txt")}));
}
