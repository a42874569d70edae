// The settings rows of the global mouse class, the built-in shortcut page and the save rows with
// the save-variable reference, driven offscreen on the schema's items; stored values are read
// back through the store and the configuration file.
#include "ConfigTestSupport.h"
#include "ModalAnswerer.h"

#include "actions/BuiltInShortcutItem.h"
#include "actions/BuiltInShortcutManage.h"
#include "config/ConfWidgetAutoSave.h"
#include "config/ConfWidgetBuiltInShortcut.h"
#include "config/ConfWidgetClearGlobalMouse.h"
#include "config/ConfWidgetGlobalMouseIgnoreProcessList.h"
#include "config/ConfWidgetManualSave.h"
#include "config/ConfWidgetQuickSave.h"
#include "config/ManualSaveVarHelpDialog.h"
#include "config/ManualSaveVarRow.h"
#include "config/SettingsGroups.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "configuration/KeySequenceEdit.h"
#include "configuration/ZuvConfManage.h"
#include "utils/FileUtils.h"
#include "widget/JuxComboBox.h"
#include "widget/JuxSuffixComboLineEdit.h"
#include "widget/MultiSelectComboBox.h"
#include "widget/PathPreviewEdit.h"
#include "widget/TabWrapRow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

using ZuvConf::ConfigItemWidget;
using ZuvConf::ConfItem;

namespace {

ConfItem* schemaItem(const QString& major, const QString& key)
{
    for (ConfItem* item : ZuvConf::ZuvConfManage::instance()->getConfItemList(major)) {
        if (item->getFullName() == key) {
            return item;
        }
    }
    return nullptr;
}

template <class Row> std::unique_ptr<Row> makeRow(const QString& major, const QString& key)
{
    ConfItem* item = schemaItem(major, key);
    if (!item || !item->widgetCreateFunc()) {
        return nullptr;
    }
    return std::unique_ptr<Row>(dynamic_cast<Row*>(item->widgetCreateFunc()(item, nullptr)));
}

// The value the configuration file holds for a key after a save ("v" of its member).
QJsonValue inConfigFile(const QString& key)
{
    ConfStorage::instance()->saveToLocalConfFile();
    QFile file(ConfStorage::instance()->localSaveFile());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QJsonObject conf = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = conf.begin(); it != conf.end(); ++it) {
        if (it.key() == key || it.key().startsWith(key + QLatin1Char('#'))) {
            return it.value().toObject().value(QStringLiteral("v"));
        }
    }
    return {};
}

class SettingsRowsFixture : public ::testing::Test
{
protected:
    void SetUp() override { ensureSchemaRegistered(); }
    void TearDown() override
    {
        for (const QString& major : {QStringLiteral("Save"), QStringLiteral("Global Mouse")}) {
            for (ConfItem* item : ZuvConf::ZuvConfManage::instance()->getConfItemList(major)) {
                item->restoreDefault();
            }
        }
        BuiltInShortcutManage::instance()->restoreAllDefault();
    }
    static ConfStorage* store() { return ConfStorage::instance(); }
    ModalAnswerer modal;
};

// --- global mouse ---------------------------------------------------------------------------

class SettingsGlobalMouseRows : public SettingsRowsFixture
{
};

TEST_F(SettingsGlobalMouseRows, ClearAllZeroesTheGesturesAtOnceAndLeavesTheRest)
{
    const QStringList gestures = {"shotAndPin",       "shotAndCopy",      "shotAndCopyOcr",
                                  "shotAndQuickSave", "shotAndTranslate", "shotAndEdit",
                                  "shotAndSave",      "shotAndLongShot",  "shotAndGifShot"};
    for (const QString& g : gestures) {
        store()->set(QStringLiteral("Global Mouse.") + g, 0x1234);
    }
    store()->set(QStringLiteral("Global Mouse.displayMaskOnShot"), true);
    store()->set(QStringLiteral("Global Mouse.ignoreProcessList"), QStringLiteral("a.exe,b.exe"));
    int applied = 0;
    setGlobalMouseConfApplier([&applied] { ++applied; });

    auto row = makeRow<ZuvConf::ConfWidgetClearGlobalMouse>(QStringLiteral("Global Mouse"),
                                                            QStringLiteral("Global Mouse.displayMaskOnShot"));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->checkBox()->isChecked());
    const int before = applied;
    row->clearButton()->click();
    EXPECT_GT(applied, before);
    setGlobalMouseConfApplier({});
    // Written at once: nothing waits for the delayed save.
    EXPECT_FALSE(store()->isDirty());
    QFile file(store()->localSaveFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject conf = QJsonDocument::fromJson(file.readAll()).object();
    for (const QString& g : gestures) {
        EXPECT_EQ(store()->get<int>(QStringLiteral("Global Mouse.") + g), 0) << g.toStdString();
    }
    EXPECT_TRUE(store()->get<bool>(QStringLiteral("Global Mouse.displayMaskOnShot")));
    EXPECT_EQ(store()->get<QString>(QStringLiteral("Global Mouse.ignoreProcessList")),
              QStringLiteral("a.exe,b.exe"));
    EXPECT_EQ(inConfigFile(QStringLiteral("Global Mouse.displayMaskOnShot")).toBool(), true);
}

TEST_F(SettingsGlobalMouseRows, TheCheckBoxWritesOnlyAChange)
{
    auto row = makeRow<ZuvConf::ConfWidgetClearGlobalMouse>(QStringLiteral("Global Mouse"),
                                                            QStringLiteral("Global Mouse.displayMaskOnShot"));
    ASSERT_NE(row, nullptr);
    const QString key = QStringLiteral("Global Mouse.displayMaskOnShot");
    const bool initial = store()->get<bool>(key);
    const QDateTime changedBefore = store()->confMeta(key)->changeTime;
    row->onCheck(initial);
    EXPECT_EQ(store()->confMeta(key)->changeTime, changedBefore);
    row->checkBox()->click();
    EXPECT_EQ(store()->get<bool>(key), !initial);
}

TEST_F(SettingsGlobalMouseRows, TheIgnoreButtonCountsNonEmptyEntries)
{
    auto row = makeRow<ZuvConf::ConfWidgetGlobalMouseIgnoreProcessList>(
        QStringLiteral("Global Mouse"), QStringLiteral("Global Mouse.ignoreProcessList"));
    ASSERT_NE(row, nullptr);
    const struct
    {
        const char* list;
        int count;
    } cases[] = {{"", 0}, {"game.exe", 1}, {"a.exe,,b.exe", 2}, {",,", 0}};
    for (const auto& c : cases) {
        store()->set(QStringLiteral("Global Mouse.ignoreProcessList"), QString::fromLatin1(c.list));
        row->loadConf();
        EXPECT_EQ(row->listButton()->text(), QStringLiteral("Ignore Process List(%1)").arg(c.count))
            << c.list;
        EXPECT_EQ(row->listButton()->toolTip(), QLatin1String(c.list));
    }
}

// --- built-in shortcuts -------------------------------------------------------------------

class SettingsBuiltInShortcutPage : public SettingsRowsFixture
{
protected:
    void SetUp() override
    {
        SettingsRowsFixture::SetUp();
        page = makeRow<ZuvConf::ConfWidgetBuiltInShortcut>(
            QStringLiteral("Built-in Shortcut"), QStringLiteral("Built-in Shortcut.Built-in Shortcut"));
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        page.reset();
        SettingsRowsFixture::TearDown();
    }
    KeySequenceEdit* editorOf(BuiltInShortcutItem* item, const QString& className = QString()) const
    {
        return page->rows().value(ZuvConf::ConfWidgetBuiltInShortcut::rowKey(className, item->id)).editor;
    }
    std::unique_ptr<ZuvConf::ConfWidgetBuiltInShortcut> page;
};

TEST_F(SettingsBuiltInShortcutPage, TabsFollowTheScopesAndPinClasses)
{
    BuiltInShortcutManage* manage = BuiltInShortcutManage::instance();
    QStringList titles;
    for (int i = 0; i < page->tabs()->count(); ++i) {
        titles << page->tabs()->tabText(i);
    }
    EXPECT_EQ(titles, QStringList({"Screenshot and Pin", "Screenshot", "Long Screenshot", "Pin Window",
                                   "Image Pin", "Dynamic Pin", "Text Pin", "Window Pin"}));
    const int expected = manage->getShotAndPinItems().size() + manage->getShotItems().size() +
                         manage->getLongShotItems().size() + manage->getPinItems().size() +
                         manage->getClassItems("Image").size() +
                         manage->getClassItems("DynamicImage").size() + manage->getClassItems("Text").size() +
                         manage->getClassItems("WinRoi").size();
    EXPECT_EQ(page->rows().size(), expected);
    // The tabs are chosen from the wrapping row above the pages: one button a tab, the bar hidden.
    ASSERT_NE(page->tabRow(), nullptr);
    ASSERT_EQ(page->tabRow()->buttons().size(), page->tabs()->count());
    EXPECT_FALSE(page->tabs()->tabBar()->isVisibleTo(page->tabs()));
    for (int i = 0; i < page->tabs()->count(); ++i) {
        page->tabRow()->buttons().at(i)->click();
        EXPECT_EQ(page->tabs()->currentIndex(), i);
        EXPECT_EQ(page->tabRow()->buttons().at(i)->text(), titles.at(i));
        EXPECT_EQ(page->tabs()->height(), page->tabs()->currentWidget()->sizeHint().height());
    }
}

TEST_F(SettingsBuiltInShortcutPage, AConflictListsBothOthersAndYesClearsThem)
{
    BuiltInShortcutManage* manage = BuiltInShortcutManage::instance();
    const QList<BuiltInShortcutItem*> shot = manage->getShotItems();
    ASSERT_GE(shot.size(), 3);
    BuiltInShortcutItem* a = shot.at(0);
    BuiltInShortcutItem* b = shot.at(1);
    BuiltInShortcutItem* c = shot.at(2);
    const QKeySequence key(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_K);
    a->setShortcut(key);
    b->setShortcut(key);
    const QKeySequence cBefore = c->shortcut;

    modal.answers = {0};
    QTest::keyClick(editorOf(c), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    ASSERT_EQ(modal.messages.size(), 1);
    EXPECT_TRUE(modal.messages.first().contains(QObject::tr(a->name.toLocal8Bit().constData()) + "\n"));
    EXPECT_TRUE(modal.messages.first().contains(QObject::tr(b->name.toLocal8Bit().constData()) + "\n"));
    EXPECT_EQ(a->shortcut, key);
    EXPECT_EQ(b->shortcut, key);
    EXPECT_EQ(c->shortcut, cBefore);

    modal.answers = {1};
    QTest::keyClick(editorOf(c), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    ASSERT_EQ(modal.messages.size(), 2);
    EXPECT_TRUE(a->shortcut.isEmpty());
    EXPECT_TRUE(b->shortcut.isEmpty());
    EXPECT_EQ(c->shortcut, key);
    EXPECT_TRUE(editorOf(a)->getKeySequence().isEmpty());
    EXPECT_EQ(store()->get<QKeySequence>(c->configKey()), key);
    EXPECT_EQ(page->rows()
                  .value(ZuvConf::ConfWidgetBuiltInShortcut::rowKey(QString(), c->id))
                  .title->property("changed"),
              QVariant("1"));

    // The item's own sequence is no conflict.
    EXPECT_TRUE(page->checkConflicts(editorOf(c), key));
    EXPECT_EQ(modal.messages.size(), 2);

    page->restoreDefault();
    EXPECT_EQ(c->shortcut, cBefore);
    EXPECT_EQ(page->rows()
                  .value(ZuvConf::ConfWidgetBuiltInShortcut::rowKey(QString(), c->id))
                  .title->property("changed"),
              QVariant("0"));
}

// --- save rows ----------------------------------------------------------------------------

class SettingsSaveRows : public SettingsRowsFixture
{
};

TEST_F(SettingsSaveRows, TheExtensionFollowsTheTextAndReplacesIt)
{
    const struct
    {
        const char* text;
        const char* suffix;
    } suffixes[] = {{"x.PNG", ".png"}, {"/a/shot.webp", ".webp"}, {"/a.b/shot", ""}, {"shot.", ""},
                    {".png", ""},      {"C:\\a\\b.Jpg", ".jpg"}};
    for (const auto& c : suffixes) {
        EXPECT_EQ(ZuvConf::ConfWidgetSaveCommon::suffixOf(QLatin1String(c.text)), QLatin1String(c.suffix))
            << c.text;
    }
    EXPECT_EQ(ZuvConf::ConfWidgetSaveCommon::withSuffix("/a/shot.png", ".webp"),
              QStringLiteral("/a/shot.webp"));
    EXPECT_EQ(ZuvConf::ConfWidgetSaveCommon::withSuffix("/a.b/shot", ".webp"),
              QStringLiteral("/a.b/shot.webp"));

    auto row =
        makeRow<ZuvConf::ConfWidgetQuickSave>(QStringLiteral("Save"), QStringLiteral("Save.QuickSave"));
    ASSERT_NE(row, nullptr);
    row->pathEdit()->setText(QStringLiteral("/tmp/x.PNG"));
    EXPECT_EQ(row->suffixEdit()->suffixComboBox()->currentText(), QStringLiteral(".png"));
    row->onSuffixSelected(QStringLiteral(".webp"));
    EXPECT_EQ(row->pathEdit()->text(), QStringLiteral("/tmp/x.webp"));
    EXPECT_EQ(store()->get<QString>("Save.QuickSave"), QStringLiteral("/tmp/x.webp"));
    EXPECT_EQ(inConfigFile("Save.QuickSave").toString(), QStringLiteral("/tmp/x.webp"));
}

TEST_F(SettingsSaveRows, RefusedPatternsShowTheirReasonAndStoreNothing)
{
    auto manual =
        makeRow<ZuvConf::ConfWidgetManualSave>(QStringLiteral("Save"), QStringLiteral("Save.ManualSave"));
    ASSERT_NE(manual, nullptr);
    const QString before = store()->get<QString>("Save.ManualSave");
    manual->pathEdit()->setText(QStringLiteral("Velmo_$HH:mm$.png"));
    EXPECT_EQ(manual->previewEdit()->text(), QStringLiteral("Invalid character ':'"));
    EXPECT_EQ(store()->get<QString>("Save.ManualSave"), before);

    auto quick =
        makeRow<ZuvConf::ConfWidgetQuickSave>(QStringLiteral("Save"), QStringLiteral("Save.QuickSave"));
    ASSERT_NE(quick, nullptr);
    const QString folder = QDir::home().filePath(QStringLiteral("quick"));
    QDir().mkpath(folder);
    quick->pathEdit()->setText(folder + QStringLiteral("/a.png"));
    ASSERT_TRUE(quick->openFolderButton()->isEnabled());
    const QString good = store()->get<QString>("Save.QuickSave");
    const QString goodPreview = quick->lastGoodPreview();
    const QStringList refused = {QStringLiteral("/tmp/$yyyy"),
                                 QStringLiteral("/tmp/%title"),
                                 QStringLiteral("/tmp/%nosuchvariable%.png"),
                                 QStringLiteral("relative/x.png"),
                                 QStringLiteral("/tmp/") + QString(9999, QLatin1Char('%')),
                                 QStringLiteral("/tmp/a\x01b/x.png"),
                                 QStringLiteral("/tmp/a/") + QString(9999, QLatin1Char('$'))};
    for (const QString& text : refused) {
        quick->pathEdit()->setText(text);
        EXPECT_TRUE(quick->isShowingError()) << text.left(30).toStdString();
        EXPECT_FALSE(quick->previewEdit()->text().isEmpty());
        EXPECT_FALSE(quick->openFolderButton()->isEnabled()) << text.left(30).toStdString();
        EXPECT_EQ(store()->get<QString>("Save.QuickSave"), good) << text.left(30).toStdString();
        EXPECT_EQ(quick->lastGoodPreview(), goodPreview);
    }
    // "Change Folder" starts from the last good expansion, never the error text.
    QString startFolder;
    modal.onDialog = [&startFolder](QDialog* dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
            startFolder = files->directory().absolutePath();
        }
        dialog->reject();
    };
    quick->changeFolder();
    EXPECT_EQ(startFolder, folder);
}

// A preview longer than its field shows its start, where the folder and the name begin, whether
// it is the expanded path or a refusal.
TEST_F(SettingsSaveRows, ALongPreviewShowsItsStart)
{
    auto quick =
        makeRow<ZuvConf::ConfWidgetQuickSave>(QStringLiteral("Save"), QStringLiteral("Save.QuickSave"));
    ASSERT_NE(quick, nullptr);
    const QString folder =
        QDir::home().filePath(QStringLiteral("a-folder-with-a-long-name/") + QString(80, QLatin1Char('n')));
    QDir().mkpath(folder);
    const QStringList texts = {folder + QStringLiteral("/Velmo_$yyyyMMdd_HHmmss$.png"),
                               QStringLiteral("relative/x.png")};
    for (const QString& text : texts) {
        quick->pathEdit()->setText(text);
        QLineEdit* preview = quick->previewEdit();
        ASSERT_FALSE(preview->text().isEmpty());
        EXPECT_EQ(preview->cursorPosition(), 0) << text.left(30).toStdString();
    }
}

// A path wider than its preview line shows shortened in its middle with "…", the start of its
// folder and its file name in view, and its whole text as the tooltip; a path that fits shows
// whole, without one.
TEST_F(SettingsSaveRows, ALongPreviewIsElidedWithItsWholePathInTheTooltip)
{
    auto quick =
        makeRow<ZuvConf::ConfWidgetQuickSave>(QStringLiteral("Save"), QStringLiteral("Save.QuickSave"));
    ASSERT_NE(quick, nullptr);
    quick->resize(480, quick->sizeHint().height());
    quick->show();
    auto* preview = qobject_cast<PathPreviewEdit*>(quick->previewEdit());
    ASSERT_NE(preview, nullptr) << "the preview is a plain line edit, which cuts a long path";
    const QString folder =
        QDir::home().filePath(QStringLiteral("a-folder-with-a-long-name/") + QString(80, QLatin1Char('n')));
    QDir().mkpath(folder);
    const QString whole = folder + QStringLiteral("/shot.png");
    quick->pathEdit()->setText(whole);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    ASSERT_EQ(preview->text(), whole);
    ASSERT_GT(preview->fontMetrics().horizontalAdvance(whole), preview->width());
    const QString shown = preview->shownText();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(preview->fontMetrics().horizontalAdvance(shown), preview->width());
    EXPECT_EQ(shown.left(4), whole.left(4));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("shot.png"))) << shown.toStdString();
    EXPECT_EQ(preview->toolTip(), whole);

    // At the root: the home lies in the temp folder, whose name may be of any length.
    const QString fits = QDir::rootPath() + QStringLiteral("a.png");
    quick->pathEdit()->setText(fits);
    ASSERT_EQ(preview->text(), fits);
    ASSERT_LE(preview->fontMetrics().horizontalAdvance(fits), preview->width());
    EXPECT_EQ(preview->shownText(), preview->text());
    EXPECT_TRUE(preview->toolTip().isEmpty());
}

// Typed key by key, a pattern passes through valid prefixes; a refused final text must leave the
// value that stood before the typing began, and Return settles a good one.
TEST_F(SettingsSaveRows, TypedPatternsAreStoredOnlyWhenTheirFinalTextIsGood)
{
    const QString folder = QDir::home().filePath(QStringLiteral("typed"));
    struct Case
    {
        const char* name;
        const char* key;
        bool quick;
        QString settled; // typed and ended with Return first; empty for none
        QString typed;   // then typed without Return
        bool refused;
    };
    const Case cases[] = {
        {"manual name with a colon", "Save.ManualSave", false, {}, QStringLiteral("Velmo_$HH:mm$.png"), true},
        {"quick path with an open variable",
         "Save.QuickSave",
         true,
         {},
         folder + QStringLiteral("/Velmo_$HH-mm"),
         true},
        {"quick path typed whole",
         "Save.QuickSave",
         true,
         {},
         folder + QStringLiteral("/Velmo_$HH-mm$.png"),
         false},
        {"refused after a settled edit", "Save.QuickSave", true, folder + QStringLiteral("/a.png"),
         folder + QStringLiteral("/a$"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = QLatin1String(c.key);
        ConfigItemWidget* made = nullptr;
        std::unique_ptr<ZuvConf::ConfWidgetManualSave> manual;
        std::unique_ptr<ZuvConf::ConfWidgetQuickSave> quick;
        if (c.quick) {
            quick = makeRow<ZuvConf::ConfWidgetQuickSave>(QStringLiteral("Save"), key);
            made = quick.get();
        } else {
            manual = makeRow<ZuvConf::ConfWidgetManualSave>(QStringLiteral("Save"), key);
            made = manual.get();
        }
        auto* row = dynamic_cast<ZuvConf::ConfWidgetSaveCommon*>(made);
        ASSERT_NE(row, nullptr);
        QLineEdit* edit = row->pathEdit();
        QString expected = store()->get<QString>(key);
        if (!c.settled.isEmpty()) {
            edit->selectAll();
            QTest::keyClicks(edit, c.settled);
            QTest::keyClick(edit, Qt::Key_Return);
            ASSERT_EQ(store()->get<QString>(key), c.settled);
            expected = c.settled;
        }
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(edit->text(), c.typed);
        EXPECT_EQ(row->isShowingError(), c.refused);
        EXPECT_EQ(store()->get<QString>(key), c.refused ? expected : c.typed);
        EXPECT_EQ(inConfigFile(key).toString(), c.refused ? expected : c.typed);
        schemaItem(QStringLiteral("Save"), key)->restoreDefault();
    }
}

// Stands in for the desktop's file manager.
class FolderUrlRecorder : public QObject
{
    Q_OBJECT
public:
    QStringList opened;
public slots:
    void open(const QUrl& url) { opened << url.toLocalFile(); }
};

TEST_F(SettingsSaveRows, OpenFolderOpensTheExpandedFolder)
{
    const QString folder = QDir::home().filePath(QStringLiteral("shots"));
    QDir().mkpath(folder);
    FolderUrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    auto row =
        makeRow<ZuvConf::ConfWidgetQuickSave>(QStringLiteral("Save"), QStringLiteral("Save.QuickSave"));
    ASSERT_NE(row, nullptr);
    row->pathEdit()->setText(folder + QStringLiteral("/$yyyy$_a.png"));
    ASSERT_FALSE(row->isShowingError());
    row->openFolderButton()->click();
    // After an error the button is off; the folder of the error text is never opened.
    row->pathEdit()->setText(QStringLiteral("/tmp/%unclosed"));
    row->openFolderButton()->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_EQ(recorder.opened, QStringList({folder}));

    // A folder that does not exist is reported, not opened.
    row->pathEdit()->setText(QStringLiteral("/nonexistent-velmo-folder/a.png"));
    row->openFolder();
    ASSERT_EQ(modal.messages.size(), 1);
    EXPECT_EQ(modal.messages.first(), QStringLiteral("The file path does not exist!"));
}

TEST_F(SettingsSaveRows, AutoSaveTypesAndCleanup)
{
    auto row = makeRow<ZuvConf::ConfWidgetAutoSave>(QStringLiteral("Save"), QStringLiteral("Save.AutoSave"));
    ASSERT_NE(row, nullptr);
    MultiSelectComboBox* types = row->saveTypesCombo();
    ASSERT_EQ(types->count(), 7);
    for (int i = 0; i < types->count(); ++i) {
        types->setItemChecked(i, false);
    }
    EXPECT_EQ(store()->get<int>("Save.AutoSave.saveTypes"), 0);
    for (int i = 0; i < types->count(); ++i) {
        types->setItemChecked(i, true);
    }
    EXPECT_EQ(store()->get<int>("Save.AutoSave.saveTypes"), 127);
    EXPECT_EQ(inConfigFile("Save.AutoSave.saveTypes").toInt(), 127);

    row->daysSpin()->setValue(30);
    modal.answers = {0};
    row->cleanupBox()->setChecked(true);
    ASSERT_EQ(modal.messages.size(), 1);
    EXPECT_TRUE(modal.messages.first().contains(QStringLiteral("older than 30 days")))
        << modal.messages.first().toStdString();
    EXPECT_FALSE(row->cleanupBox()->isChecked());
    EXPECT_FALSE(row->daysSpin()->isEnabledTo(row->groupWidget()));
    EXPECT_FALSE(store()->get<bool>("Save.AutoSave.autoCleanupEnabled"));

    modal.answers = {1};
    row->cleanupBox()->setChecked(true);
    EXPECT_TRUE(store()->get<bool>("Save.AutoSave.autoCleanupEnabled"));
    EXPECT_TRUE(row->daysSpin()->isEnabledTo(row->groupWidget()));

    // Off disables the whole group, "Open Folder" with it.
    row->enableBox()->setChecked(true);
    row->enableBox()->setChecked(false);
    EXPECT_FALSE(store()->get<bool>("Save.AutoSave.enable"));
    EXPECT_FALSE(row->openFolderButton()->isEnabledTo(row.get()) && row->groupWidget()->isEnabled());

    // Restoring the default refills the controls and the group loses its bold mark.
    EXPECT_FALSE(row->groupWidget()->styleSheet().isEmpty());
    schemaItem("Save", "Save.AutoSave")->restoreDefault();
    EXPECT_TRUE(row->groupWidget()->styleSheet().isEmpty());
    EXPECT_FALSE(row->cleanupBox()->isChecked());
}

// --- save variable reference --------------------------------------------------------------

class SettingsSaveVariableHelp : public SettingsRowsFixture
{
protected:
    void TearDown() override
    {
        while (ZuvConf::ManualSaveVarHelpDialog* dialog = ZuvConf::ManualSaveVarHelpDialog::findOpen()) {
            delete dialog;
        }
        SettingsRowsFixture::TearDown();
    }
};

TEST_F(SettingsSaveVariableHelp, OneDialogAndALeftClickCopiesTheName)
{
    auto row =
        makeRow<ZuvConf::ConfWidgetManualSave>(QStringLiteral("Save"), QStringLiteral("Save.ManualSave"));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->variableHelpLink(), nullptr);
    emit row->variableHelpLink()->linkActivated(QStringLiteral("varHelp"));
    ZuvConf::ManualSaveVarHelpDialog* first = ZuvConf::ManualSaveVarHelpDialog::findOpen();
    ASSERT_NE(first, nullptr);
    first->showMinimized();
    emit row->variableHelpLink()->linkActivated(QStringLiteral("varHelp"));
    EXPECT_EQ(ZuvConf::ManualSaveVarHelpDialog::findOpen(), first);
    EXPECT_FALSE(first->isMinimized());

    const QList<ZuvConf::ManualSaveVarRow*> rows = first->findChildren<ZuvConf::ManualSaveVarRow*>();
    ASSERT_EQ(rows.size(), 15);
    ZuvConf::ManualSaveVarRow* title = rows.at(1);
    EXPECT_EQ(title->name(), QStringLiteral("%title%"));
    QLabel* description = title->findChild<QLabel*>(QStringLiteral("manualSaveVarDesc"));
    ASSERT_NE(description, nullptr);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseClick(description, Qt::RightButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
    QTest::mouseClick(description, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("%title%"));
    EXPECT_EQ(rows.at(8)->name(), QStringLiteral("%ONEDRIVE%"));
}

} // namespace

#include "SettingsPagesTest.moc"
