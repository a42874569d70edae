// The configuration file survives a process killed while saving, and a damaged file is kept
// aside instead of being overwritten.
#include "configuration/ConfStorage.h"

#include "support/LogCapture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

using velmo::test::LogCapture;
using velmo::test::TestEnvironment;

namespace {

QString probe()
{
    return TestEnvironment::binDir() + QStringLiteral("/configuration_probe");
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

QStringList keptAside(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("VelmoConfig.corrupt-*.json")}, QDir::Files, QDir::Name);
}

} // namespace

TEST(ConfFileSafety, KillingASavingProcessNeverLeavesABrokenFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("VelmoConfig.json"));

    int lastRound = 0;
    for (int attempt = 0; attempt < 6; ++attempt) {
        QProcess child;
        child.start(probe(), {QStringLiteral("save-loop"), path});
        ASSERT_TRUE(child.waitForStarted(10000));
        ASSERT_TRUE(child.waitForReadyRead(10000)) << child.readAllStandardError().toStdString();
        ASSERT_EQ(child.readLine().trimmed(), QByteArray("ready"));
        // Different moments of the save loop on each attempt.
        QTest::qWait(7 + attempt * 13);
        ASSERT_EQ(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
        ASSERT_TRUE(child.waitForFinished(10000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(readAll(path), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError)
            << "attempt " << attempt << ": " << error.errorString().toStdString();
        const QJsonObject conf = doc.object();
        EXPECT_EQ(conf.size(), 1001);
        // Whole and from one save: the last key carries the same round as the counter.
        const int round =
            conf.value(QStringLiteral("Probe.count")).toObject().value(QStringLiteral("v")).toInt();
        EXPECT_GE(round, 1);
        EXPECT_TRUE(conf.value(QStringLiteral("Probe.k0999"))
                        .toObject()
                        .value(QStringLiteral("v"))
                        .toString()
                        .startsWith(QString::number(round) + QLatin1Char('-')));
        lastRound = round;
    }
    EXPECT_GE(lastRound, 1);
    EXPECT_TRUE(keptAside(dir.path()).isEmpty());
}

TEST(ConfFileSafety, CorruptFileAtStartIsKeptAsideAndTheProgramStartsWithDefaults)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("VelmoConfig.json"));
    const QByteArray damaged = R"({"Probe.count":{"t":1700000000,"v":7},"Probe.name":{"t":17)";
    writeAll(path, damaged);

    QProcess child;
    child.start(probe(), {QStringLiteral("start"), path});
    ASSERT_TRUE(child.waitForFinished(10000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QString err = QString::fromUtf8(child.readAllStandardError());
    EXPECT_EQ(child.exitCode(), 0) << err.toStdString();
    EXPECT_EQ(out.trimmed(), QStringLiteral("count=1 name=default"));
    EXPECT_TRUE(err.contains(QStringLiteral("[ConfLocalFile::read] the configuration file does not parse")))
        << err.toStdString();

    const QStringList kept = keptAside(dir.path());
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readAll(dir.filePath(kept.first())), damaged);
    // The next save writes a fresh file beside the kept one.
    const QJsonObject fresh = QJsonDocument::fromJson(readAll(path)).object();
    EXPECT_EQ(fresh.value(QStringLiteral("Probe.count")).toObject().value(QStringLiteral("v")).toInt(), 42);
}

namespace {

struct DamageCase
{
    const char* name;
    QByteArray content;
    const char* reason;
};

class DamagedFile : public ::testing::TestWithParam<DamageCase>
{
};

// A store of one setting loaded from the file, and what it told about the file.
struct LoadedStore
{
    explicit LoadedStore(const QString& path)
    {
        store.registerConf(QStringLiteral("Probe.count"), &value);
        store.setLocalSaveFile(path);
        store.loadLocalConfFile();
    }
    ConfStorage store;
    int value = 3;
    QSignalSpy told{&store, &ConfStorage::sigLocalFileUnusable};
};

} // namespace

TEST_P(DamagedFile, IsKeptAsideAndDefaultsStay)
{
    const DamageCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VelmoConfig.json"));
    writeAll(path, c.content);

    LogCapture log;
    LoadedStore loaded(path);
    ConfStorage& store = loaded.store;

    EXPECT_EQ(loaded.value, 3);
    EXPECT_TRUE(store.isLoaded());
    EXPECT_FALSE(store.isDirty());
    EXPECT_FALSE(QFile::exists(path));
    const QStringList kept = keptAside(dir.path());
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readAll(dir.filePath(kept.first())), c.content);
    // The program is told where, once, to tell the user.
    ASSERT_EQ(loaded.told.size(), 1);
    EXPECT_EQ(loaded.told.first().first().toString(), dir.filePath(kept.first()));
    const QString critical = log.lines(QtCriticalMsg).join('\n');
    EXPECT_TRUE(critical.contains(QLatin1String(c.reason))) << critical.toStdString();
    // No path in clear in the log.
    EXPECT_FALSE(critical.contains(dir.path()));
}

INSTANTIATE_TEST_SUITE_P(
    Contents, DamagedFile,
    ::testing::Values(DamageCase{"Empty", QByteArray(), "does not parse"},
                      DamageCase{"Truncated", R"({"Probe.count":{"t":5,"v)", "does not parse"},
                      DamageCase{"Binary", QByteArray("\x00\xff\x10", 3), "does not parse"},
                      DamageCase{"Array", "[1,2]", "is not a JSON object"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

// A readable file, or none at all, is nothing to tell.
TEST(ConfFileSafety, AReadableOrMissingFileTellsNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VelmoConfig.json"));
    for (const bool present : {false, true}) {
        if (present) {
            writeAll(path, R"({"Probe.count":{"t":1700000000,"v":7}})");
        }
        LoadedStore loaded(path);
        EXPECT_EQ(loaded.told.size(), 0) << present;
        EXPECT_EQ(loaded.value, present ? 7 : 3);
    }
}

TEST(DamagedFileNames, TwoDamagedStartsKeepBothFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VelmoConfig.json"));
    LogCapture log;
    for (const QByteArray& content : {QByteArray("first"), QByteArray("second")}) {
        writeAll(path, content);
        ConfStorage store;
        store.setLocalSaveFile(path);
        store.loadLocalConfFile();
    }
    const QStringList kept = keptAside(dir.path());
    ASSERT_EQ(kept.size(), 2);
    QList<QByteArray> contents;
    for (const QString& name : kept) {
        contents << readAll(dir.filePath(name));
    }
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (QList<QByteArray>{"first", "second"}));
}
