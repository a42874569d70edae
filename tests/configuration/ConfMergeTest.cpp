// Merging entries from the local file, an import or a synchronisation object into the store,
// and the dumps that go the other way.
#include "configuration/ConfStorage.h"

#include "support/FullDisk.h"
#include "support/LogCapture.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velmo::test::LogCapture;

namespace {

QJsonObject entry(qint64 t, QJsonValue v = QJsonValue(QJsonValue::Undefined))
{
    QJsonObject e{{QStringLiteral("t"), t}};
    if (!v.isUndefined()) {
        e.insert(QStringLiteral("v"), v);
    }
    return e;
}

class Merge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store.registerConf(QStringLiteral("K.a"), &a);
        store.registerConf(QStringLiteral("K.s"), &s);
        store.setConfChangedCallback(QStringLiteral("K.a"),
                                     [this](const QString&, const ConfValue* v) { calls << v->get<int>(); });
    }

    qint64 changeSecs(const QString& key) const { return store.confMeta(key)->changeTime.toSecsSinceEpoch(); }

    ConfStorage store;
    int a = 1;
    QString s = QStringLiteral("default");
    QList<int> calls;
    LogCapture log;
};

} // namespace

TEST_F(Merge, NewerWinsAndEqualTimesKeepTheLocalValue)
{
    store.loadConf({{QStringLiteral("K.a"), entry(100, 3)}}, ConfStorage::LoadLocal);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(changeSecs(QStringLiteral("K.a")), 100);

    store.loadConf({{QStringLiteral("K.a"), entry(100, 5)}}, ConfStorage::LoadImport);
    EXPECT_EQ(a, 3);
    store.loadConf({{QStringLiteral("K.a"), entry(99, 5)}}, ConfStorage::LoadImport);
    EXPECT_EQ(a, 3);

    store.loadConf({{QStringLiteral("K.a"), entry(101, 5)}}, ConfStorage::LoadImport);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(changeSecs(QStringLiteral("K.a")), 101);
    EXPECT_FALSE(store.isDefault(QStringLiteral("K.a")));
    EXPECT_EQ(calls, (QList<int>{3, 5}));
}

TEST_F(Merge, AnEntryWithoutTimeAlwaysApplies)
{
    store.set(QStringLiteral("K.a"), 2);
    store.loadConf({{QStringLiteral("K.a"), QJsonObject{{QStringLiteral("v"), 8}}}}, ConfStorage::LoadImport);
    EXPECT_EQ(a, 8);
    EXPECT_NEAR(changeSecs(QStringLiteral("K.a")), QDateTime::currentSecsSinceEpoch(), 5);
}

TEST_F(Merge, ResetEntryRestoresTheDefaultAtItsTime)
{
    store.loadConf({{QStringLiteral("K.a"), entry(100, 3)}}, ConfStorage::LoadLocal);
    calls.clear();
    store.loadConf({{QStringLiteral("K.a"), entry(200)}}, ConfStorage::LoadImport);
    EXPECT_EQ(a, 1);
    EXPECT_TRUE(store.isDefault(QStringLiteral("K.a")));
    EXPECT_EQ(changeSecs(QStringLiteral("K.a")), 200);
    EXPECT_EQ(calls, QList<int>{1});
}

TEST_F(Merge, SystemSuffixes)
{
    int x = 0;
    store.registerConf(QStringLiteral("K#x"), &x);
    store.loadConf({{QStringLiteral("K.a#s.win"), entry(10, 4)},
                    {QStringLiteral("K.s#s.mac"), entry(10, QStringLiteral("mac"))},
                    {QStringLiteral("K#x#s.win"), entry(10, 6)},
                    {QStringLiteral("K#x"), entry(5, 9)}},
                   ConfStorage::LoadLocal);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(s, QStringLiteral("default"));
    // "K#x" alone ends in the foreign suffix "x" and is skipped; "K#x#s.win" is this system's.
    EXPECT_EQ(x, 6);
}

TEST_F(Merge, PerSystemKeyIsWrittenWithTheSuffixAndReadBack)
{
    store.setFlag(QStringLiteral("K.a"), ConfStorage::FlagSystemIndependent, true);
    store.set(QStringLiteral("K.a"), 7);
    const QJsonObject dump = store.dumpConf(ConfStorage::DumpSync);
    EXPECT_EQ(dump.keys(), QStringList{"K.a#s.win"});

    ConfStorage other;
    int b = 0;
    other.registerConf(QStringLiteral("K.a"), &b);
    other.loadConf(dump, ConfStorage::LoadImport);
    EXPECT_EQ(b, 7);
}

TEST_F(Merge, NonObjectEntriesAndUnknownKeysAreIgnored)
{
    store.loadConf({{QStringLiteral("K.a"), 5}, {QStringLiteral("Unknown.key"), entry(10, 1)}},
                   ConfStorage::LoadLocal);
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(store.contains(QStringLiteral("Unknown.key")));
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(Merge, MachineLocalKeysStayOutOfImportSyncAndExport)
{
    store.setFlag(QStringLiteral("K.a"), ConfStorage::FlagSystemLocal, true);
    store.loadConf({{QStringLiteral("K.a"), entry(10, 4)}}, ConfStorage::LoadImport);
    EXPECT_EQ(a, 1);
    store.loadConf({{QStringLiteral("K.a"), entry(10, 4)}}, ConfStorage::LoadLocal);
    EXPECT_EQ(a, 4);

    EXPECT_TRUE(store.dumpConf(ConfStorage::DumpLocal).contains(QStringLiteral("K.a")));
    EXPECT_FALSE(store.dumpConf(ConfStorage::DumpSync).contains(QStringLiteral("K.a")));
    EXPECT_FALSE(store.dumpConf(ConfStorage::DumpExport).contains(QStringLiteral("K.a")));
    EXPECT_FALSE(store.calcLastConfTime().isValid());
}

TEST_F(Merge, ExportCarriesValuesOnly)
{
    EXPECT_EQ(store.dumpConf(ConfStorage::DumpExport), QJsonObject());
    store.set(QStringLiteral("K.s"), QStringLiteral("changed"));
    store.setToDefault(QStringLiteral("K.s"), true);
    // Changed and reset: the local file and sync record the reset, the export has nothing.
    EXPECT_EQ(store.dumpConf(ConfStorage::DumpExport), QJsonObject());
    EXPECT_EQ(store.dumpConf(ConfStorage::DumpLocal).value(QStringLiteral("K.s")).toObject().keys(),
              QStringList{"t"});

    store.set(QStringLiteral("K.a"), 9);
    EXPECT_EQ(store.dumpConf(ConfStorage::DumpExport),
              (QJsonObject{{QStringLiteral("K.a"), QJsonObject{{QStringLiteral("v"), 9}}}}));
}

TEST_F(Merge, EpochTimeLoadsButIsNotWrittenBack)
{
    store.loadConf({{QStringLiteral("K.a"), entry(0, 4)}}, ConfStorage::LoadLocal);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(changeSecs(QStringLiteral("K.a")), 0);
    EXPECT_FALSE(store.dumpConf(ConfStorage::DumpLocal).contains(QStringLiteral("K.a")));
    EXPECT_TRUE(store.dumpConf(ConfStorage::DumpExport).contains(QStringLiteral("K.a")));
}

TEST_F(Merge, MalformedTimeReadsAsZero)
{
    store.loadConf({{QStringLiteral("K.a"),
                     QJsonObject{{QStringLiteral("t"), QStringLiteral("soon")}, {QStringLiteral("v"), 4}}}},
                   ConfStorage::LoadLocal);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(changeSecs(QStringLiteral("K.a")), 0);
}

TEST_F(Merge, NullOrMistypedValueOfABoundKeyIsIgnoredAndLogged)
{
    store.loadConf({{QStringLiteral("K.a"), entry(100, 3)}}, ConfStorage::LoadLocal);
    calls.clear();
    store.loadConf({{QStringLiteral("K.a"), entry(200, QJsonValue(QJsonValue::Null))},
                    {QStringLiteral("K.s"), entry(200, 12)}},
                   ConfStorage::LoadImport);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(s, QStringLiteral("default"));
    EXPECT_EQ(changeSecs(QStringLiteral("K.a")), 100);
    EXPECT_TRUE(store.isDefault(QStringLiteral("K.s")));
    EXPECT_TRUE(calls.isEmpty());
    // Still bound: a later write reaches the variable.
    store.set(QStringLiteral("K.a"), 11);
    EXPECT_EQ(a, 11);
    const QString warnings = log.lines(QtWarningMsg).join('\n');
    EXPECT_TRUE(warnings.contains(QStringLiteral("K.a - expected TyInt32 got null")))
        << warnings.toStdString();
    EXPECT_TRUE(warnings.contains(QStringLiteral("K.s - expected TyQString got number")))
        << warnings.toStdString();
}

TEST_F(Merge, ImportText)
{
    EXPECT_FALSE(store.loadConf(QStringLiteral("[1, 2]"), ConfStorage::LoadImport));
    EXPECT_TRUE(log.lines(QtCriticalMsg)
                    .join('\n')
                    .contains(QStringLiteral("ConfStorage::importConf() parse json failed")));
    EXPECT_FALSE(store.isDirty());
    EXPECT_EQ(a, 1);

    bool preprocessed = false;
    store.setConfigPreprocessingFunc([&](QJsonObject*) { preprocessed = true; });
    EXPECT_TRUE(store.loadConf(QStringLiteral(R"({"K.a": {"v": 6}})"), ConfStorage::LoadImport));
    EXPECT_EQ(a, 6);
    EXPECT_TRUE(store.isDirty());
    EXPECT_FALSE(preprocessed); // the hook is for the local file only
}

TEST_F(Merge, BuiltInMigration)
{
    int afterSave = 0;
    bool selectable = false;
    store.registerConf(QStringLiteral("Save.AfterSaveActions"), &afterSave);
    store.registerConf(QStringLiteral("Pin.defalutTextSelectable"), &selectable);
    store.loadConf(QStringLiteral(R"({"Save.SaveAndCopy": {"t": 5, "v": false},
                                      "Pin.Image.PinAutoText": {"t": 7, "v": 1}})"),
                   ConfStorage::LoadImport);
    EXPECT_EQ(afterSave, 1);
    EXPECT_EQ(changeSecs(QStringLiteral("Save.AfterSaveActions")), 5);
    EXPECT_TRUE(selectable);
    EXPECT_EQ(changeSecs(QStringLiteral("Pin.defalutTextSelectable")), 7);
}

TEST_F(Merge, MigrationKeepsANewerKeyThatIsAlreadyThere)
{
    int afterSave = 0;
    store.registerConf(QStringLiteral("Save.AfterSaveActions"), &afterSave);
    store.loadConf(QStringLiteral(R"({"Save.SaveAndCopy": {"t": 5, "v": true},
                                      "Save.AfterSaveActions": {"t": 9, "v": 3}})"),
                   ConfStorage::LoadImport);
    EXPECT_EQ(afterSave, 3);
}

TEST_F(Merge, LastChangeTime)
{
    EXPECT_FALSE(store.calcLastConfTime().isValid());
    store.loadConf({{QStringLiteral("K.a"), entry(300, 2)}, {QStringLiteral("K.s"), entry(200, "x")}},
                   ConfStorage::LoadLocal);
    EXPECT_EQ(store.calcLastConfTime().toSecsSinceEpoch(), 300);
}

// The local file: the hook and the migration run on load, and what the save writes.
TEST_F(Merge, LocalFileLoadRunsMigrationThenTheHook)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VelmoConfig.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"Save.SaveAndCopy": {"t": 5, "v": false}, "K.a": {"t": 5, "v": 2}})");
    file.close();

    QStringList seen;
    store.setConfigPreprocessingFunc([&](QJsonObject* conf) {
        seen = conf->keys();
        conf->insert(QStringLiteral("K.s"), entry(6, QStringLiteral("from hook")));
    });
    store.setLocalSaveFile(path);
    store.loadLocalConfFile();
    EXPECT_EQ(seen, (QStringList{"K.a", "Save.AfterSaveActions"}));
    EXPECT_EQ(a, 2);
    EXPECT_EQ(s, QStringLiteral("from hook"));
    EXPECT_FALSE(store.isDirty());
    EXPECT_TRUE(store.isLoaded());
}

TEST_F(Merge, SaveWritesCompactJsonOnlyWhenDirty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VelmoConfig.json"));
    store.setLocalSaveFile(path);
    store.saveToLocalConfFile();
    EXPECT_FALSE(QFile::exists(path));

    store.set(QStringLiteral("K.a"), 2);
    store.saveToLocalConfFile();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    EXPECT_FALSE(data.contains('\n'));
    EXPECT_TRUE(data.startsWith(R"({"K.a":{"t":)")) << data.toStdString();
    EXPECT_FALSE(store.isDirty());
}

TEST_F(Merge, FailedSaveStaysDirtyAndIsRetried)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    const QString blocked = dir.filePath(QStringLiteral("blocker/VelmoConfig.json"));
    store.setLocalSaveFile(blocked);
    QSignalSpy told(&store, &ConfStorage::sigLocalFileWriteFailed);
    store.set(QStringLiteral("K.a"), 3);
    store.saveToLocalConfFile();
    store.saveToLocalConfFile();
    EXPECT_TRUE(store.isDirty());
    EXPECT_TRUE(log.lines(QtCriticalMsg)
                    .join('\n')
                    .contains(QStringLiteral(
                        "[ConfStorage::saveToLocalConfFile] write failed, the previous file stays")));
    EXPECT_FALSE(log.lines().join('\n').contains(dir.path()));
    // Told once, with the file, however often the retry fails.
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().first().toString().contains(blocked))
        << told.first().first().toString().toStdString();

    const QString path = dir.filePath(QStringLiteral("VelmoConfig.json"));
    store.setLocalSaveFile(path);
    store.saveToLocalConfFile();
    EXPECT_FALSE(store.isDirty());
    EXPECT_TRUE(QFile::exists(path));
    // A later failure after a write that worked is told again.
    store.setLocalSaveFile(blocked);
    store.set(QStringLiteral("K.a"), 4);
    store.saveToLocalConfFile();
    EXPECT_EQ(told.size(), 2);
}

// The settings file is small: a full disk refuses it only at the flush, and the file that was
// there stays whole.
TEST_F(Merge, OnAFullDiskTheSettingsFileStaysWholeAndTheFailureIsTold)
{
    velmo::test::FullDisk disk;
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    const QString path = disk.filePath(QStringLiteral("VelmoConfig.json"));
    store.setLocalSaveFile(path);
    store.set(QStringLiteral("K.a"), 1);
    store.saveToLocalConfFile();
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();
    ASSERT_FALSE(old.isEmpty());
    QSignalSpy told(&store, &ConfStorage::sigLocalFileWriteFailed);
    store.set(QStringLiteral("K.a"), 2);
    ASSERT_TRUE(disk.fill());
    store.saveToLocalConfFile();
    disk.release();
    EXPECT_TRUE(store.isDirty());
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().first().toString().contains(QStringLiteral("out of space")));
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), old);
}

TEST_F(Merge, NoPathNoFile)
{
    store.set(QStringLiteral("K.a"), 2);
    store.saveToLocalConfFile();
    store.loadLocalConfFile();
    const QString critical = log.lines(QtCriticalMsg).join('\n');
    EXPECT_TRUE(
        critical.contains(QStringLiteral("ConfStorage::saveToLocalConfFile() mLocalSaveFile.isEmpty()")));
    EXPECT_TRUE(
        critical.contains(QStringLiteral("ConfStorage::loadLocalConfFile() mLocalSaveFile.isEmpty()")));
    EXPECT_FALSE(store.isLoaded());
    EXPECT_TRUE(store.isDirty());
}
