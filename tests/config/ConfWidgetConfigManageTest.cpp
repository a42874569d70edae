// The "Export/Import" page driven offscreen: the export reminder, export and import with their
// toasts, the sync switch and the bold switch.
#include "ConfigTestSupport.h"

#include "base/GlobalSettings.h"
#include "config/ConfWidgetConfigManage.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "configuration/ConfigItemWidget.h"
#include "configuration/ZuvConfManage.h"
#include "notification/JuxToastsMessage.h"
#include "support/FullDisk.h"
#include "utils/JuxLocalStorage.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using ZuvConf::ConfWidgetConfigManage;

namespace {

const QString kNotBold = QStringLiteral("Export/Import.Export/Import.NonDefaultConfigItemsFontNotBold");

struct Toast
{
    int type;
    QString text;
};

class ConfigManagePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureSchemaRegistered();
        LocalStorage.remove(QStringLiteral("ExportConfigNoAsk"));
        LocalStorage.remove(QStringLiteral("SyncConfig"));
        interaction.exportReminder = [this](QWidget*) {
            ++reminders;
            return tickDontAskAgain;
        };
        interaction.askExportFile = [this](QWidget*) { return exportAnswer; };
        interaction.askImportFile = [this](QWidget*) { return importAnswer; };
        interaction.toast = [this](QWidget*, int type, const QString& text) {
            toasts.push_back({type, text});
        };
        ConfWidgetConfigManage::setInteractionForTest(&interaction);
        for (ZuvConf::ConfItem* item :
             ZuvConf::ZuvConfManage::instance()->getConfItemList(QStringLiteral("Export/Import"))) {
            if (item->getFullName() == QLatin1String("Export/Import.Export/Import")) {
                page.reset(static_cast<ConfWidgetConfigManage*>(item->widgetCreateFunc()(item, nullptr)));
            }
        }
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        page.reset();
        ConfWidgetConfigManage::setInteractionForTest(nullptr);
        ConfStorage::instance()->setToDefault(kNotBold, false);
        ConfStorage::instance()->setToDefault(QStringLiteral("Pin.MaxHistoryCount"), false);
        LocalStorage.remove(QStringLiteral("ExportConfigNoAsk"));
        LocalStorage.remove(QStringLiteral("SyncConfig"));
    }
    static QByteArray exportDump()
    {
        return QJsonDocument(ConfStorage::instance()->dumpConf(ConfStorage::DumpExport))
            .toJson(QJsonDocument::Compact);
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString write(const char* name, const QByteArray& content)
    {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    ConfWidgetConfigManage::Interaction interaction;
    std::unique_ptr<ConfWidgetConfigManage> page;
    QTemporaryDir dir;
    int reminders = 0;
    bool tickDontAskAgain = false;
    QString exportAnswer;
    QString importAnswer;
    std::vector<Toast> toasts;
};

TEST_F(ConfigManagePage, LaysOutTheFormWithoutALabelColumn)
{
    EXPECT_EQ(page->label(), nullptr);
    EXPECT_EQ(page->findChild<QCheckBox*>(QStringLiteral("chkSync")), page->syncBox());
    EXPECT_EQ(page->findChild<QPushButton*>(QStringLiteral("btnExport"))->text(),
              QStringLiteral("Export Configuration"));
    EXPECT_EQ(page->findChild<QPushButton*>(QStringLiteral("btnImport"))->text(),
              QStringLiteral("Import Configuration"));
    EXPECT_EQ(page->notBoldBox()->text(), QStringLiteral("Do not bold non-default configuration items"));
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("SplitLine"))->property("class").toString(),
              QStringLiteral("SplitLine"));
}

TEST_F(ConfigManagePage, ExportWritesTheDumpAndTheReminderStopsOnceTicked)
{
    exportAnswer = dir.filePath(QStringLiteral("Velmo.juxconf"));
    page->exportButton()->click();
    EXPECT_EQ(reminders, 1);
    EXPECT_EQ(read(exportAnswer), exportDump());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].type, JuxToastsMessage::ToastSuccess);
    EXPECT_EQ(toasts[0].text, QStringLiteral("Export configuration successful"));

    // Not ticked: asked again.
    page->exportButton()->click();
    EXPECT_EQ(reminders, 2);
    EXPECT_FALSE(LocalStorage.contains(QStringLiteral("ExportConfigNoAsk")));

    tickDontAskAgain = true;
    ConfStorage::instance()->set(QStringLiteral("Pin.MaxHistoryCount"), 12);
    page->exportButton()->click();
    EXPECT_EQ(reminders, 3);
    EXPECT_TRUE(LocalStorage.get(QStringLiteral("ExportConfigNoAsk"), false).toBool());
    EXPECT_EQ(read(exportAnswer), exportDump());
    EXPECT_TRUE(read(exportAnswer).contains(R"("Pin.MaxHistoryCount":{"v":12})"));
    page->exportButton()->click();
    EXPECT_EQ(reminders, 3);
}

// The file holds the configuration format: a name with another suffix gets the format's own.
TEST_F(ConfigManagePage, ExportNamesTheFileAsAConfigurationWhateverSuffixWasTyped)
{
    tickDontAskAgain = true;
    struct Case
    {
        const char* typed;
        const char* written;
    };
    const Case cases[] = {{"a.juxconf", "a.juxconf"},
                          {"b.JUXCONF", "b.JUXCONF"},
                          {"c.json", "c.json.juxconf"},
                          {"d", "d.juxconf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        exportAnswer = dir.filePath(QLatin1String(c.typed));
        page->exportButton()->click();
        EXPECT_EQ(read(dir.filePath(QLatin1String(c.written))), exportDump());
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("c.json"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("d"))));
}

// A settings export over a file on a full disk: the old file stays, and the toast says why and
// names the file.
TEST_F(ConfigManagePage, ExportOntoAFullDiskKeepsTheOldFileAndSaysWhyAndWhere)
{
    tickDontAskAgain = true;
    velmo::test::FullDisk disk;
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    const QByteArray old = "{\"an\": \"earlier export\"}";
    ASSERT_TRUE(disk.put(QStringLiteral("Velmo.juxconf"), old));
    exportAnswer = disk.filePath(QStringLiteral("Velmo.juxconf"));
    ASSERT_TRUE(disk.fill());
    page->exportButton()->click();
    disk.release();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].type, JuxToastsMessage::ToastError);
    EXPECT_TRUE(toasts[0].text.contains(QStringLiteral("out of space"))) << toasts[0].text.toStdString();
    EXPECT_TRUE(toasts[0].text.contains(exportAnswer)) << toasts[0].text.toStdString();
    EXPECT_EQ(read(exportAnswer), old);
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("Velmo.juxconf")});
}

TEST_F(ConfigManagePage, ExportCancelledOrUnwritable)
{
    tickDontAskAgain = true;
    page->exportButton()->click(); // no file chosen
    EXPECT_TRUE(toasts.empty());
    exportAnswer = dir.filePath(QStringLiteral("missing/folder/Velmo.juxconf"));
    page->exportButton()->click();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].type, JuxToastsMessage::ToastError);
    // What failed and where.
    EXPECT_TRUE(toasts[0].text.startsWith(QStringLiteral("Export configuration failed\n")))
        << toasts[0].text.toStdString();
    EXPECT_TRUE(toasts[0].text.contains(QDir::toNativeSeparators(exportAnswer)))
        << toasts[0].text.toStdString();
}

TEST_F(ConfigManagePage, ImportAppliesTheFileOrReportsFailure)
{
    page->importButton()->click(); // no file chosen
    EXPECT_TRUE(toasts.empty());

    importAnswer = write("bad.juxconf", "not json");
    page->importButton()->click();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].type, JuxToastsMessage::ToastError);
    EXPECT_EQ(toasts[0].text, QStringLiteral("Import configuration failed"));
    EXPECT_EQ(GlobalSettings::instance().pin.maxHistoryCount, 100);

    importAnswer = dir.filePath(QStringLiteral("absent.juxconf"));
    page->importButton()->click();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[1].text, QStringLiteral("Import configuration failed"));

    EXPECT_FALSE(page->notBoldBox()->isChecked());
    importAnswer = write("good.juxconf", R"({"Pin.MaxHistoryCount":{"v":12},
        "Export/Import.Export/Import.NonDefaultConfigItemsFontNotBold":{"v":true}})");
    page->importButton()->click();
    ASSERT_EQ(toasts.size(), 3u);
    EXPECT_EQ(toasts[2].type, JuxToastsMessage::ToastSuccess);
    EXPECT_EQ(toasts[2].text, QStringLiteral("Import configuration successful"));
    EXPECT_EQ(GlobalSettings::instance().pin.maxHistoryCount, 12);
    EXPECT_TRUE(page->notBoldBox()->isChecked()); // the page shows the imported switch
}

TEST_F(ConfigManagePage, SwitchesStoreTheirSettings)
{
    EXPECT_TRUE(page->syncBox()->isChecked()); // on unless switched off
    page->syncBox()->click();
    EXPECT_FALSE(LocalStorage.get(QStringLiteral("SyncConfig"), true).toBool());
    page->syncBox()->click();
    EXPECT_TRUE(LocalStorage.get(QStringLiteral("SyncConfig"), false).toBool());

    ASSERT_TRUE(ZuvConf::ConfigItemWidget::isChangedLabelBoldEnabled);
    EXPECT_TRUE(ZuvConf::ConfigItemWidget::isChangedLabelBoldEnabled());
    page->notBoldBox()->click();
    EXPECT_TRUE(ConfStorage::instance()->get<bool>(kNotBold));
    EXPECT_FALSE(ZuvConf::ConfigItemWidget::isChangedLabelBoldEnabled());
    ConfStorage::instance()->setToDefault(kNotBold, false);
    page->loadConf();
    EXPECT_FALSE(page->notBoldBox()->isChecked());
}

} // namespace
