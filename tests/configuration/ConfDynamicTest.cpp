// Keys created and removed at run time: presets, tombstones and their merge.
#include "configuration/ConfStorage.h"

#include "support/LogCapture.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using velmo::test::LogCapture;

namespace {

const QString kPreset = QStringLiteral("Grp.default");
const QString kOtherPreset = QStringLiteral("Act.builtin");
const QJsonObject kPresetValue{{QStringLiteral("name"), QStringLiteral("Default")}};

// A store with two dynamic classes whose objects are plain JSON objects owned here.
class Dynamic : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        open(store);
    }

    void open(ConfStorage& s)
    {
        for (const QString& prefix : {QStringLiteral("Grp."), QStringLiteral("Act.")}) {
            ConfStorage::DynamicConfClass c;
            c.keyPrefix = prefix;
            c.createFunc = [this, &s](const QString& key, const QJsonValue& value) {
                objects[key] = value.toObject();
                s.registerConf(key, &objects[key]);
            };
            c.removeFunc = [this](const QString& key) { objects.erase(key); };
            c.flags = prefix == QStringLiteral("Act.") ? ConfStorage::FlagSystemIndependent : 0;
            s.registerDynamicConfClass(c);
        }
        s.addDynamicConfPreset(kPreset, kPresetValue);
        s.addDynamicConfPreset(kOtherPreset, QJsonObject{{QStringLiteral("script"), 1}});
        s.setLocalSaveFile(file());
    }

    QString file() const { return dir.filePath(QStringLiteral("VelmoConfig.json")); }
    qint64 secs(const QString& key) const { return store.confMeta(key)->changeTime.toSecsSinceEpoch(); }

    QTemporaryDir dir;
    std::map<QString, QJsonObject> objects;
    ConfStorage store;
    LogCapture log;
};

QJsonObject valueEntry(qint64 t, QJsonObject v)
{
    return {{QStringLiteral("t"), t}, {QStringLiteral("v"), v}};
}

QJsonObject tombstone(qint64 d)
{
    return {{QStringLiteral("d"), d}};
}

} // namespace

TEST_F(Dynamic, FreshPresetIsDefaultUntouchedAndNotWritten)
{
    store.loadLocalConfFile();
    ASSERT_TRUE(store.contains(kPreset));
    EXPECT_EQ(objects[kPreset], kPresetValue);
    EXPECT_TRUE(store.isDefault(kPreset));
    EXPECT_TRUE(store.confMeta(kPreset)->changeTime.isNull());
    EXPECT_EQ(store.dumpConf(ConfStorage::DumpLocal), QJsonObject());
}

TEST_F(Dynamic, RemovedPresetStaysRemovedAfterARestart)
{
    store.loadLocalConfFile();
    store.removeDynamicConf(kPreset);
    store.removeDynamicConf(kOtherPreset);
    EXPECT_FALSE(store.contains(kPreset));
    EXPECT_EQ(objects.count(kPreset), 0u);
    store.saveToLocalConfFile();

    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject conf = QJsonDocument::fromJson(f.readAll()).object();
    EXPECT_EQ(conf.keys(), (QStringList{"Act.builtin#s.win", "Grp.default"}));
    EXPECT_TRUE(conf.value(QStringLiteral("Grp.default")).toObject().contains(QStringLiteral("d")));

    ConfStorage restarted;
    objects.clear();
    open(restarted);
    restarted.loadLocalConfFile();
    EXPECT_FALSE(restarted.contains(kPreset));
    EXPECT_FALSE(restarted.contains(kOtherPreset));
    EXPECT_TRUE(restarted.removedDynamicConfTime(kPreset).isValid());
}

TEST_F(Dynamic, TombstoneMergeNewerRemovesOlderIsIgnored)
{
    store.loadConf({{kPreset, valueEntry(100, {{QStringLiteral("name"), QStringLiteral("Mine")}})}},
                   ConfStorage::LoadLocal);
    ASSERT_TRUE(store.contains(kPreset));
    EXPECT_EQ(secs(kPreset), 100);

    store.loadConf({{kPreset, tombstone(100)}}, ConfStorage::LoadImport);
    EXPECT_TRUE(store.contains(kPreset));
    store.loadConf({{kPreset, tombstone(150)}}, ConfStorage::LoadImport);
    EXPECT_FALSE(store.contains(kPreset));
    EXPECT_EQ(store.removedDynamicConfTime(kPreset).toSecsSinceEpoch(), 150);

    // An older value does not bring it back; a newer one does.
    store.loadConf({{kPreset, valueEntry(120, kPresetValue)}}, ConfStorage::LoadImport);
    EXPECT_FALSE(store.contains(kPreset));
    store.loadConf({{kPreset, valueEntry(160, kPresetValue)}}, ConfStorage::LoadImport);
    EXPECT_TRUE(store.contains(kPreset));
    EXPECT_FALSE(store.removedDynamicConfTime(kPreset).isValid());
}

TEST_F(Dynamic, ValueEntryCreatesOrUpdates)
{
    const QString key = QStringLiteral("Grp.user1");
    const QJsonObject v1{{QStringLiteral("name"), QStringLiteral("One")}};
    const QJsonObject v2{{QStringLiteral("name"), QStringLiteral("Two")}};
    store.loadConf({{key, valueEntry(100, v1)}}, ConfStorage::LoadImport);
    ASSERT_TRUE(store.contains(key));
    EXPECT_EQ(objects[key], v1);
    EXPECT_EQ(secs(key), 100);
    EXPECT_FALSE(store.isDefault(key)); // no preset: never default

    store.loadConf({{key, valueEntry(200, v2)}}, ConfStorage::LoadImport);
    EXPECT_EQ(objects[key], v2);
    EXPECT_EQ(secs(key), 200);
}

TEST_F(Dynamic, ClassThatDoesNotRegisterIsReported)
{
    ConfStorage::DynamicConfClass broken;
    broken.keyPrefix = QStringLiteral("Broken.");
    broken.createFunc = [](const QString&, const QJsonValue&) {};
    store.registerDynamicConfClass(broken);
    store.loadConf({{QStringLiteral("Broken.x"), valueEntry(10, {})}}, ConfStorage::LoadImport);
    EXPECT_FALSE(store.contains(QStringLiteral("Broken.x")));
    EXPECT_TRUE(log.contains(QStringLiteral("createDynamicConf Not create conf: Broken.")));
    EXPECT_FALSE(store.calcLastConfTime().isValid());
}

TEST_F(Dynamic, RestoreBringsBackPresetsAndDropsUserKeys)
{
    store.loadLocalConfFile();
    store.set(kPreset, QJsonObject{{QStringLiteral("name"), QStringLiteral("Renamed")}});
    store.createDynamicConf(QStringLiteral("Grp.user"), QJsonObject{}, nullptr);
    store.removeDynamicConf(kOtherPreset);
    ASSERT_TRUE(store.contains(QStringLiteral("Grp.user")));

    store.restoreDynamicConf(QStringLiteral("Grp."));
    EXPECT_EQ(objects[kPreset], kPresetValue);
    EXPECT_TRUE(store.isDefault(kPreset));
    EXPECT_FALSE(store.contains(QStringLiteral("Grp.user")));
    EXPECT_TRUE(store.removedDynamicConfTime(QStringLiteral("Grp.user")).isValid());
    // Presets of every class come back, not only those under the prefix.
    EXPECT_TRUE(store.contains(kOtherPreset));
    EXPECT_FALSE(store.removedDynamicConfTime(kOtherPreset).isValid());
}

TEST_F(Dynamic, PresetsAreRefusedAfterTheLoad)
{
    store.loadLocalConfFile(); // no file at all
    store.addDynamicConfPreset(QStringLiteral("Grp.late"), QJsonObject{});
    EXPECT_TRUE(log.contains(
        QStringLiteral("ConfStorage::addDynamicConfPreset() can't add preset after loadLocalConfFile()")));
    EXPECT_FALSE(store.getDynamicConfPreset()->contains(QStringLiteral("Grp.late")));
}

TEST_F(Dynamic, CreateAndRemoveErrors)
{
    store.loadLocalConfFile();
    store.createDynamicConf(QStringLiteral("Nope.x"), QJsonObject{}, nullptr);
    store.createDynamicConf(kPreset, QJsonObject{}, nullptr);
    store.removeDynamicConf(QStringLiteral("Grp.missing"));
    const QString critical = log.lines(QtCriticalMsg).join('\n');
    EXPECT_TRUE(critical.contains(
        QStringLiteral("ConfStorage::createDynamicConf() dynamicConfClass not found: Nope.x")));
    EXPECT_TRUE(
        critical.contains(QStringLiteral("ConfStorage::createDynamicConf() key already exists: Grp.<")));
    EXPECT_TRUE(critical.contains(QStringLiteral("ConfStorage::removeDynamicConf() key not found: Grp.<")));
    // The part after the class prefix may be a user's own text: it never reaches the log.
    EXPECT_FALSE(critical.contains(QStringLiteral("missing")));
    EXPECT_EQ(objects[kPreset], kPresetValue);
}

TEST_F(Dynamic, LocalClassIsNotImported)
{
    ConfStorage::DynamicConfClass local;
    local.keyPrefix = QStringLiteral("Loc.");
    local.flags = ConfStorage::FlagSystemLocal;
    local.createFunc = [this](const QString& key, const QJsonValue& value) {
        objects[key] = value.toObject();
        store.registerConf(key, &objects[key]);
    };
    store.registerDynamicConfClass(local);
    store.loadConf({{QStringLiteral("Loc.a"), valueEntry(10, {})}}, ConfStorage::LoadImport);
    EXPECT_FALSE(store.contains(QStringLiteral("Loc.a")));
    store.loadConf({{QStringLiteral("Loc.a"), valueEntry(10, {})}}, ConfStorage::LoadLocal);
    EXPECT_TRUE(store.contains(QStringLiteral("Loc.a")));
    EXPECT_FALSE(store.dumpConf(ConfStorage::DumpSync).contains(QStringLiteral("Loc.a")));
}

// A manager released before the store (a restart of the pin route, a test's own store) must not
// be called again, and a manager registered after it gets the class's keys.
TEST_F(Dynamic, AnUnregisteredOwnerIsNeverCalledAndItsValuesStay)
{
    store.loadLocalConfFile();
    const QString key = QStringLiteral("Grp.mine");
    const QJsonObject value{{QStringLiteral("name"), QStringLiteral("Mine")}};
    store.createDynamicConf(key, value, nullptr);
    ASSERT_EQ(objects[key], value);

    store.unregisterDynamicConfClass(QStringLiteral("Grp."));
    objects.clear(); // the owner's variables are gone
    EXPECT_EQ(store.get<QJsonObject>(key), value);
    store.set(key, QJsonObject{{QStringLiteral("name"), QStringLiteral("Renamed")}});
    EXPECT_TRUE(objects.empty());

    std::map<QString, QJsonObject> later;
    ConfStorage::DynamicConfClass c;
    c.keyPrefix = QStringLiteral("Grp.");
    c.createFunc = [&](const QString& k, const QJsonValue& v) {
        later[k] = v.toObject();
        store.registerConf(k, &later[k]);
    };
    c.removeFunc = [&](const QString& k) { later.erase(k); };
    store.registerDynamicConfClass(c);
    store.createDynamicConf(QStringLiteral("Grp.next"), value, nullptr);
    EXPECT_EQ(later.count(QStringLiteral("Grp.next")), 1u);
    EXPECT_TRUE(objects.empty());
}

// A key found under its plain name and under this system's name ("#s.win") is read from the
// name it is written under, whatever the times say, so a save and a reload give the same
// settings; a key holding '#' is written under this system's name, the one it reads back from.
TEST_F(Dynamic, AKeyUnderBothNamesIsReadFromTheNameItIsWrittenUnder)
{
    const QJsonObject plainValue{{QStringLiteral("name"), QStringLiteral("plain")}};
    const QJsonObject systemValue{{QStringLiteral("name"), QStringLiteral("system")}};
    const struct
    {
        const char* name;
        QJsonObject file;
        QString key;
        QJsonObject loaded; // empty: the key is not there
    } cases[] = {
        {"per-system key, plain name newer",
         {{"Act.x", valueEntry(300, plainValue)}, {"Act.x#s.win", valueEntry(200, systemValue)}}, "Act.x", systemValue},
        {"per-system key, removed under its plain name",
         {{"Act.x", tombstone(300)}, {"Act.x#s.win", valueEntry(200, systemValue)}}, "Act.x", systemValue},
        {"shared key, system name newer",
         {{"Grp.x", valueEntry(200, plainValue)}, {"Grp.x#s.win", valueEntry(300, systemValue)}}, "Grp.x", plainValue},
        {"shared key, system name only", {{"Grp.x#s.win", valueEntry(300, systemValue)}}, "Grp.x", systemValue},
        {"a key holding '#'", {{"Grp.##s.win", valueEntry(300, systemValue)}}, "Grp.#", systemValue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        objects.clear();
        ConfStorage first;
        open(first);
        first.loadConf(c.file, ConfStorage::LoadLocal);
        EXPECT_EQ(first.contains(c.key), !c.loaded.isEmpty());
        if (!c.loaded.isEmpty()) {
            EXPECT_EQ(objects[c.key], c.loaded);
        }
        const QJsonObject dump = first.dumpConf(ConfStorage::DumpLocal);
        ConfStorage second;
        open(second);
        second.loadConf(dump, ConfStorage::LoadLocal);
        EXPECT_EQ(second.dumpConf(ConfStorage::DumpLocal), dump);
    }
}
