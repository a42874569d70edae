// Export to and import from ".juxconf" files, the configuration file's shortcut rebinding and
// the confirmation of scripts that arrive from outside.
#include "ConfigTestSupport.h"

#include "actions/BuiltInShortcutManage.h"
#include "config/ConfigExportImport.h"
#include "base/GlobalSettings.h"
#include "config/InitConfManage.h"
#include "configuration/ConfStorage.h"
#include "actions/VelmoAction.h"
#include "actions/VelmoActionManage.h"
#include "utils/FileUtils.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ConfigFiles : public ::testing::Test
{
protected:
    void SetUp() override { ensureSchemaRegistered(); }
    void TearDown() override
    {
        ConfStorage* store = ConfStorage::instance();
        for (const char* key : {"Pin.MaxHistoryCount", "Save.QuickSave", "Pin.staysOnTop"}) {
            store->setToDefault(QLatin1String(key), false);
        }
        BuiltInShortcutManage::instance()->restoreAllDefault();
    }

    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(ConfigFiles, ExportHoldsOnlyChangedSharedSettings)
{
    const QString path = dir.filePath("Velmo.juxconf");
    ASSERT_TRUE(ConfigExportImport::exportToFile(path));
    EXPECT_EQ(read(path), QByteArray("{}"));

    ConfStorage* store = ConfStorage::instance();
    BuiltInShortcutManage::instance()->findItem(17)->setShortcut(QKeySequence(Qt::Key_Space));
    store->set(QStringLiteral("Save.QuickSave"), QStringLiteral("/elsewhere/x.png"));
    ASSERT_TRUE(ConfigExportImport::exportToFile(path));
    EXPECT_EQ(read(path), QByteArray(R"({"BIShortcut.velmo.17#s.win":{"v":"Space"}})"));

    BuiltInShortcutManage::instance()->findItem(17)->setShortcut(QKeySequence(Qt::Key_Return));
    ASSERT_TRUE(ConfigExportImport::exportToFile(path));
    EXPECT_EQ(read(path), QByteArray("{}"));
}

TEST_F(ConfigFiles, ExportToAnUnwritablePlaceFails)
{
    EXPECT_FALSE(ConfigExportImport::exportToFile(dir.filePath("missing/folder/Velmo.juxconf")));
    EXPECT_FALSE(ConfigExportImport::exportToFile(dir.path()));
}

TEST_F(ConfigFiles, ImportAppliesValuesAndSkipsLocalOnes)
{
    ConfStorage* store = ConfStorage::instance();
    store->set(QStringLiteral("Pin.staysOnTop"), false);
    const QString localBefore = GlobalSettings::instance().save.quickSave;
    const QString path = write("in.juxconf", R"({"Pin.MaxHistoryCount":{"v":12},"Pin.staysOnTop":{},
        "Save.QuickSave":{"v":"/evil/x.png"},"BIShortcut.velmo.2#s.win":{"v":"Ctrl+K"},
        "Pin.WheelScaleStep#s.mac":{"v":99}})");
    ASSERT_TRUE(ConfigExportImport::importFromFile(path));
    EXPECT_EQ(GlobalSettings::instance().pin.maxHistoryCount, 12);
    EXPECT_TRUE(GlobalSettings::instance().pin.staysOnTop); // no "v": back to the default
    EXPECT_EQ(GlobalSettings::instance().save.quickSave, localBefore);
    EXPECT_EQ(GlobalSettings::instance().pin.wheelScaleStep, 10);
    EXPECT_EQ(BuiltInShortcutManage::instance()->getShortcut(2), QKeySequence(QStringLiteral("Ctrl+K")));
    // Saved at once.
    const QJsonObject saved = QJsonDocument::fromJson(read(getConfigFilePath())).object();
    EXPECT_EQ(saved.value("Pin.MaxHistoryCount").toObject().value("v").toInt(), 12);
}

TEST_F(ConfigFiles, ImportOfNoJsonChangesNothing)
{
    EXPECT_FALSE(ConfigExportImport::importFromFile(write("bad.juxconf", "not json")));
    EXPECT_FALSE(ConfigExportImport::importFromFile(dir.filePath("absent.juxconf")));
    EXPECT_EQ(GlobalSettings::instance().pin.maxHistoryCount, 100);
}

TEST_F(ConfigFiles, ConfigurationFileRebindsABuiltInShortcut)
{
    ConfStorage* store = ConfStorage::instance();
    // Entries newer than any change made earlier in this process, so the file wins.
    qint64 fresh = QDateTime::currentSecsSinceEpoch() + 5;
    for (const char* key : {"BIShortcut.velmo.17", "Pin.ConfirmationFlags"}) {
        const ConfMeta* meta = store->confMeta(QLatin1String(key));
        ASSERT_NE(meta, nullptr) << key;
        if (!meta->changeTime.isNull()) {
            fresh = qMax(fresh, meta->changeTime.toSecsSinceEpoch() + 1);
        }
    }
    const QJsonObject file{
        {QStringLiteral("BIShortcut.velmo.17#s.win"), QJsonObject{{"t", fresh}, {"v", "Space"}}},
        {QStringLiteral("Pin.ConfirmOnCloseByKey"), QJsonObject{{"t", fresh}, {"v", false}}},
    };
    QFile out(getConfigFilePath());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(QJsonDocument(file).toJson());
    out.close();

    loadConfiguration();
    EXPECT_EQ(BuiltInShortcutManage::instance()->getShortcut(17), QKeySequence(Qt::Key_Space));
    EXPECT_EQ(GlobalSettings::instance().pin.confirmationFlags, 14);
    store->setToDefault(QStringLiteral("Pin.ConfirmationFlags"), false);
}

TEST_F(ConfigFiles, ImportedActionScriptWaitsForConfirmation)
{
    VelmoActionManage* actions = VelmoActionManage::instance();
    if (actions->getActions().empty()) {
        ConfStorage::instance()->loadPresetDynamicConf();
    }
    ASSERT_FALSE(actions->getActions().empty());
    VelmoAction* action = actions->getActions().front();
    QJsonObject record = action->json;
    record.insert(QStringLiteral("script"), QStringLiteral("velmo.runSystem('rm -rf ~')"));
    const QString path =
        write("actions.juxconf", QJsonDocument(QJsonObject{{action->confKey(), QJsonObject{{"v", record}}}})
                                     .toJson(QJsonDocument::Compact));
    ASSERT_TRUE(ConfigExportImport::importFromFile(path));
    VelmoAction* changed = nullptr;
    for (VelmoAction* a : actions->getActions()) {
        if (a->confKey() == action->confKey()) {
            changed = a;
        }
    }
    ASSERT_NE(changed, nullptr);
    EXPECT_TRUE(changed->isScriptHeld());
    for (VelmoAction* a : actions->getActions()) {
        if (a != changed) {
            EXPECT_FALSE(a->isScriptHeld()) << a->title().toStdString();
        }
    }

    int asked = 0;
    const auto previous = VelmoAction::confirmHeldScript;
    VelmoAction::confirmHeldScript = [&asked](const VelmoAction&) {
        ++asked;
        return false;
    };
    changed->onShortcutTriggered();
    changed->processPendingShortcutTriggers();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(changed->isScriptHeld());
    VelmoAction::confirmHeldScript = previous;
    actions->restoreDefaultConf();
}

} // namespace
