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

#include <sys/stat.h>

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
    EXPECT_EQ(
        log.lines(QtCriticalMsg),
        QStringList{QStringLiteral("[readJsonFromFile] read config faild: %1").arg(int(expected.error))});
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

namespace {

unsigned modeOf(const QString& path)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

void setMode(const QString& path, unsigned mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

} // namespace

// Every folder of the program's data is the user's alone, whatever the umask, and so is whatever
// is made in it later; in a portable copy the program's own folder keeps its mode.
TEST_F(ProgramFolder, DataFoldersAreTheUsersAloneWhateverTheUmask)
{
    for (const char* mask : {"000", "022", "002", "077"}) {
        SCOPED_TRACE(mask);
        for (const char* folder : {"History", "Data", "Config", "Temp", "Crashpad", "UpgradeFiles"}) {
            QDir(m_prog + QLatin1Char('/') + QLatin1String(folder)).removeRecursively();
        }
        setMode(m_prog, 0755);
        probe({QStringLiteral("umask"), QLatin1String(mask), QStringLiteral("dir"), QStringLiteral("1"),
               QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7"),
               QStringLiteral("8")});
        EXPECT_EQ(modeOf(m_prog), 0755u);
        for (const char* folder : {"History", "Data", "Config", "Temp", "Crashpad", "UpgradeFiles"}) {
            const QString path = m_prog + QLatin1Char('/') + QLatin1String(folder);
            EXPECT_EQ(modeOf(path), 0700u) << folder;
            // What any writer makes there later under a loose umask.
            const mode_t before = ::umask(0);
            QDir().mkdir(path + QStringLiteral("/later"));
            touch(path + QStringLiteral("/later/file"));
            ::umask(before);
            EXPECT_EQ(modeOf(path + QStringLiteral("/later")), 0700u) << folder;
            EXPECT_EQ(modeOf(path + QStringLiteral("/later/file")), 0600u) << folder;
        }
    }
    // An installed copy's root is the user's own folder, private as well.
    touch(m_prog + QStringLiteral("/unins000.exe"));
    EXPECT_EQ(
        probe({QStringLiteral("umask"), QStringLiteral("000"), QStringLiteral("dir"), QStringLiteral("2")}),
        dataHome() + QStringLiteral("/Data"));
    EXPECT_EQ(modeOf(dataHome()), 0700u);
    EXPECT_EQ(modeOf(dataHome() + QStringLiteral("/Data")), 0700u);
}

// A start finds the data an older version left with the umask's modes and what atomic writes cut
// short by a kill left: the data is made private and the leftovers go; the program's own files,
// files that only look alike and what is not the program's data stay as they were.
TEST_F(ProgramFolder, AStartMakesTheDataPrivateAndRemovesWhatCutShortWritesLeft)
{
    enum class Kind
    {
        Data,      // made private
        Leftover,  // removed
        Untouched, // not the program's data
    };
    const struct
    {
        const char* path;
        unsigned mode;
        Kind kind;
    } entries[] = {
        {"Config/VelmoConfig.json", 0644, Kind::Data},
        {"Config/VelmoConfig.corrupt-20261230-225512.json", 0644, Kind::Data},
        {"Config/.VelmoConfig.x1Y2z3.json", 0644, Kind::Leftover},
        {"Config/LocalSecret.key.Q1w2E3", 0600, Kind::Leftover},
        {"Data/PinWindowd.sqlite", 0644, Kind::Data},
        {"Data/PinWindowd.sqlite-journal", 0644, Kind::Data},
        {"Data/2026-12-30_22-55-12-0.meta", 0644, Kind::Data},
        {"Data/2026-12-30_22-55-12-0.png", 0666, Kind::Data},
        {"Data/.2026-12-30_22-55-12-1.Ab12Cd.meta", 0644, Kind::Leftover},
        {"Data/.2026-12-30_22-55-12-1.zZ9yY8.png", 0644, Kind::Leftover},
        {"Data/.keep", 0644, Kind::Data},
        {"Data/marks/.a.b", 0644, Kind::Data},
        {"Data/marks/deep/one.json", 0664, Kind::Data},
        {"History/_ScreenshotRecord/1767135312000.jshot", 0644, Kind::Data},
        {"Temp/recording/screen-0.mp4", 0644, Kind::Data},
        {"Temp/recording/.manager.Ab12Cd.json", 0644, Kind::Leftover},
        {"Crashpad/reports/5c1e.envelope", 0644, Kind::Data},
        {"Crashpad/reports/5c1f.envelope.part", 0644, Kind::Leftover},
        {"OcrModel/en.onnx.juxdownload", 0644, Kind::Data},
        {"OcrModel/en.onnx.juxdownload.meta", 0644, Kind::Data},
        {"UpgradeFiles/Velmo.zip", 0644, Kind::Data},
        {"velmo.log", 0644, Kind::Data},
        {"velmo.1.log", 0644, Kind::Data},
        {"LocalStorage.data", 0644, Kind::Data},
        {".LocalStorage.k9J8h7.data", 0644, Kind::Leftover},
        {"LoginData.bin3", 0644, Kind::Data},
        // The copy's own files and what only looks like a leftover of them.
        {"libJuxUtils.so", 0755, Kind::Untouched},
        {"language/de-de.qm", 0644, Kind::Untouched},
        {".Velmo.Ab12Cd.tmp", 0644, Kind::Untouched},
        {"notes.txt", 0644, Kind::Untouched},
    };
    for (const auto& e : entries) {
        const QString path = m_prog + QLatin1Char('/') + QLatin1String(e.path);
        touch(path, QByteArray("content of ") + e.path);
        setMode(path, e.mode);
    }
    for (const char* folder : {"Config", "Data", "Data/marks", "Data/marks/deep", "History", "Temp",
                               "Crashpad", "OcrModel", "UpgradeFiles", "language"}) {
        setMode(m_prog + QLatin1Char('/') + QLatin1String(folder), 0755);
    }
    probe({QStringLiteral("umask"), QStringLiteral("000"), QStringLiteral("settle")});
    for (const auto& e : entries) {
        SCOPED_TRACE(e.path);
        const QString path = m_prog + QLatin1Char('/') + QLatin1String(e.path);
        if (e.kind == Kind::Leftover) {
            EXPECT_FALSE(QFileInfo::exists(path));
            continue;
        }
        ASSERT_TRUE(QFileInfo::exists(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("content of ") + e.path);
        EXPECT_EQ(modeOf(path), e.kind == Kind::Data ? 0600u : e.mode);
    }
    for (const char* folder :
         {"Config", "Data", "Data/marks", "Data/marks/deep", "History", "History/_ScreenshotRecord", "Temp",
          "Temp/recording", "Crashpad", "Crashpad/reports", "OcrModel", "UpgradeFiles"}) {
        EXPECT_EQ(modeOf(m_prog + QLatin1Char('/') + QLatin1String(folder)), 0700u) << folder;
    }
    EXPECT_EQ(modeOf(m_prog + QStringLiteral("/language")), 0755u);
    EXPECT_NE(modeOf(m_prog), 0700u);
}

TEST(UnfinishedWrites, TheirNamesAreKnownAndOthersAreNot)
{
    const struct
    {
        const char* name;
        const char* target; // empty: not a leftover
    } cases[] = {
        {".2026-12-30_22-55-12-1.Ab12Cd.meta", "2026-12-30_22-55-12-1.meta"},
        {".VelmoConfig.x1Y2z3.json", "VelmoConfig.json"},
        {".archive.tar.a1b2c3.gz", "archive.tar.gz"},
        {".README.AAAAAA.tmp", "README"},
        {"LocalSecret.key.Q1w2E3", "LocalSecret.key"},
        {"5c1f.envelope.part", "5c1f.envelope"},
        {"PinWindowd.sqlite", ""},
        {"PinWindowd.sqlite-journal", ""},
        {"PinWindowd.sqlite-wal", ""},
        {"x.juxdownload", ""},
        {"x.juxdownload.meta", ""},
        {".keep", ""},
        {".a.b", ""},
        {".short.Ab12C.meta", ""},
        {".toolong.Ab12Cd7.meta", ""},
        {".dash.Ab-2Cd.meta", ""},
        {".nosuffix.Ab12Cd.", ""},
        {"visible.Ab12Cd.meta", ""},
        {"LocalSecret.key.Q1w2E", ""},
        {"LocalSecret.key", ""},
        {".envelope.part", ""},
        {"VelmoConfig.corrupt-20261230-225512.json", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unfinishedWriteTarget(QLatin1String(c.name)), QLatin1String(c.target)) << c.name;
    }
}
