// The user-action settings: the record readers, the action editor (presets, checks, test run,
// script-file actions) and the actions page (rows, add, edit, delete, clear, restore, hotkey
// state), with the stored values read back through the store and its file.
#include "ConfigTestSupport.h"
#include "ModalAnswerer.h"

#include "actions/VelmoAction.h"
#include "actions/VelmoActionManage.h"
#include "config/ActionRecord.h"
#include "config/ConfWidgetActions.h"
#include "config/EditActionDialog.h"
#include "config/JuxActionsWidget.h"
#include "configuration/ConfMeta.h"
#include "configuration/ConfStorage.h"
#include "configuration/KeySequenceEdit.h"
#include "core/VelmoScript.h"
#include "platform/desktop/QxtGlobalShortcut.h"
#include "support/ActionsApplied.h"
#include "support/fakes/FakeDesktopModel.h"
#include "support/fakes/FakeHotkeyService.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using velmo::test::FakeDesktopModel;
using velmo::test::FakeHotkeyService;
using ZuvConf::ConfWidgetActions;

namespace {

struct RecordCase
{
    const char* name;
    const char* json;
    bool system;
    bool tray;
    const char* ignore;
    const char* script;
    const char* shortCut; // portable text of the read sequence
};

class UserActionRecord : public ::testing::TestWithParam<RecordCase>
{
};

TEST_P(UserActionRecord, MissingOrWrongTypedMembersReadAsDefaults)
{
    const RecordCase& c = GetParam();
    const QJsonObject record = QJsonDocument::fromJson(c.json).object();
    EXPECT_EQ(ActionRecord::isSystemAction(record), c.system);
    EXPECT_EQ(ActionRecord::showOnTray(record), c.tray);
    EXPECT_EQ(ActionRecord::ignoreProgramList(record), QLatin1String(c.ignore));
    EXPECT_EQ(ActionRecord::script(record), QLatin1String(c.script));
    EXPECT_EQ(ActionRecord::shortCut(record).toString(QKeySequence::PortableText), QLatin1String(c.shortCut));
}

const RecordCase kRecordCases[] = {
    {"Empty", "{}", false, false, "", "", ""},
    {"WrongTypes",
     "{\"isSystemAction\":\"yes\",\"showOnTray\":1,\"ignoreProgramList\":[1],\"script\":5,\"shortCut\":7}",
     false, false, "", "", ""},
    {"Complete",
     "{\"isSystemAction\":true,\"showOnTray\":true,\"ignoreProgramList\":\"a.exe\",\"script\":\"velmo.x()\","
     "\"shortCut\":\"Ctrl+Alt+Q\"}",
     true, true, "a.exe", "velmo.x()", "Ctrl+Alt+Q"},
    {"UnreadableHotkey", "{\"shortCut\":\"Ctrl+Nonsense+Zz\"}", false, false, "", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Records, UserActionRecord, ::testing::ValuesIn(kRecordCases),
                         [](const ::testing::TestParamInfo<RecordCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(UserActionRecordKey, TitlesWithSpacesAndDotsStayInTheKey)
{
    EXPECT_EQ(ActionRecord::actionConfKey(QJsonObject{{"title", "   "}}), QStringLiteral("Action.   "));
    EXPECT_EQ(ActionRecord::actionConfKey(QJsonObject{{"title", "a.b"}}), QStringLiteral("Action.a.b"));
}

TEST(UserActionRecordKey, IgnoreListsCountTheirNonEmptyEntries)
{
    QStringList many;
    for (int i = 0; i < 3000; ++i) {
        many << QStringLiteral("p%1.exe").arg(i);
    }
    const struct
    {
        QString list;
        int count;
    } cases[] = {{"", 0}, {"a.exe", 1}, {"a.exe,,b.exe", 2}, {",,,", 0}, {" ,a", 2}, {many.join(','), 3000}};
    for (const auto& c : cases) {
        EXPECT_EQ(ActionRecord::countListedPrograms(c.list), c.count) << c.list.left(40).toStdString();
    }
}

// The manager over a store of its own with its file in a temporary folder, and fake hotkeys.
class UserActionFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureSchemaRegistered();
        hotkeys.install();
        desktop.install();
        store.setLocalSaveFile(dir.filePath(QStringLiteral("VelmoConfig.json")));
        VelmoActionManage::release();
        VelmoActionManage::useStore(&store);
        manage = VelmoActionManage::instance();
        store.loadPresetDynamicConf();
        settle();
    }

    void TearDown() override
    {
        page.reset();
        host.reset();
        VelmoActionManage::release();
        VelmoActionManage::useStore(nullptr);
        VelmoActionManage::instance(); // the schema's manager again, on the process-wide store
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void settle() { ASSERT_TRUE(velmo::test::waitForActionsApplied()); }

    ConfWidgetActions* openPage()
    {
        host = std::make_unique<QWidget>();
        page.reset(new ConfWidgetActions(nullptr, host.get()));
        QCoreApplication::processEvents();
        return page.get();
    }

    JuxActionsWidget* row(const QString& key) const
    {
        for (JuxActionsWidget* r : page->rows()) {
            if (r->confKey() == key) {
                return r;
            }
        }
        return nullptr;
    }

    QJsonObject stored(const QString& key) const { return store.get<QJsonObject>(key); }

    // The record as the configuration file holds it after a save.
    QJsonObject inFile(const QString& key)
    {
        store.saveToLocalConfFile();
        QFile file(store.localSaveFile());
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        const QJsonObject conf = QJsonDocument::fromJson(file.readAll()).object();
        for (auto it = conf.begin(); it != conf.end(); ++it) {
            // Per-system keys carry the system's suffix after "#".
            if (it.key() == key || it.key().startsWith(key + QLatin1Char('#'))) {
                return it.value().toObject().value(QStringLiteral("v")).toObject();
            }
        }
        return {};
    }

    // Fills the editor the page opens and applies it.
    void answerEditor(const QString& name, const QString& script)
    {
        modal.onDialog = [name, script](QDialog* dialog) {
            auto* editor = qobject_cast<EditActionDialog*>(dialog);
            if (!editor) {
                return;
            }
            if (editor->nameEdit()->isEnabled()) {
                editor->nameEdit()->setText(name);
            }
            editor->scriptEdit()->setPlainText(script);
            editor->applyButton()->click();
            if (editor->isVisible()) {
                editor->reject(); // refused: leave it
            }
        };
    }

    QTemporaryDir dir;
    FakeHotkeyService hotkeys;
    FakeDesktopModel desktop;
    ConfStorage store;
    VelmoActionManage* manage = nullptr;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<ConfWidgetActions> page;
    ModalAnswerer modal;
};

class UserActionEditor : public UserActionFixture
{
};

TEST_F(UserActionEditor, ApplyChecksInOrder)
{
    const struct
    {
        const char* name;
        const char* script;
        const char* message; // null: accepted
    } cases[] = {
        {"", "", "Action name can not be empty"}, {"", "velmo.x()", "Action name can not be empty"},
        {"Mine", "", "Script can not be empty"},  {"Screenshot", "velmo.x()", "Action name already exists"},
        {"Mine", "velmo.x()", nullptr},
    };
    for (const auto& c : cases) {
        EditActionDialog dialog{QJsonObject(), nullptr};
        dialog.nameEdit()->setText(QLatin1String(c.name));
        dialog.scriptEdit()->setPlainText(QLatin1String(c.script));
        dialog.show();
        modal.messages.clear();
        dialog.applyButton()->click();
        if (c.message) {
            ASSERT_EQ(modal.messages.size(), 1) << c.name;
            EXPECT_EQ(modal.messages.first(), QLatin1String(c.message));
            EXPECT_EQ(dialog.result(), 0);
        } else {
            EXPECT_TRUE(modal.messages.isEmpty());
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            const QJsonObject record = dialog.record();
            EXPECT_EQ(record.value("title").toString(), QStringLiteral("Mine"));
            EXPECT_EQ(record.value("type").toInt(), VelmoAction::kTypeScript);
            EXPECT_EQ(record.value("script").toString(), QStringLiteral("velmo.x()"));
        }
    }
}

TEST_F(UserActionEditor, ATitleOfSpacesIsAccepted)
{
    EditActionDialog dialog{QJsonObject(), nullptr};
    dialog.nameEdit()->setText(QStringLiteral("   "));
    dialog.scriptEdit()->setPlainText(QStringLiteral("velmo.x()"));
    dialog.applyButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ActionRecord::actionConfKey(dialog.record()), QStringLiteral("Action.   "));
}

TEST_F(UserActionEditor, PresetMenuHoldsAllPresetsWithTheScreenshotSubMenu)
{
    EditActionDialog dialog{QJsonObject(), nullptr};
    QMenu* menu = dialog.presetButton()->menu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> top = menu->actions();
    ASSERT_GE(top.size(), 3);
    QMenu* sub = top.at(2)->menu();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(top.at(2)->text(), QStringLiteral("Screenshot and..."));
    EXPECT_EQ(top.at(0)->text(), QStringLiteral("Screenshot"));
    EXPECT_EQ(top.at(1)->text(), QStringLiteral("Custom screenshot"));
    EXPECT_EQ(top.size() - 1 + sub->actions().size(), 34);
    QStringList subTexts;
    for (QAction* a : sub->actions()) {
        subTexts << a->text();
    }
    EXPECT_EQ(subTexts.size(), 10);
    EXPECT_EQ(subTexts.first(), QStringLiteral("Screenshot and copy"));
    EXPECT_EQ(subTexts.last(), QStringLiteral("Screenshot and OCR table"));
    // Names that do not start with "Screenshot and" stay in the main menu.
    QStringList topTexts;
    for (QAction* a : top) {
        topTexts << a->text();
    }
    EXPECT_TRUE(topTexts.contains(QStringLiteral("Screenshot active window and copy")));
    EXPECT_TRUE(topTexts.contains(QStringLiteral("Screenshot last area and copy")));

    top.at(3)->trigger(); // "Pin"
    EXPECT_EQ(dialog.nameEdit()->text(), QStringLiteral("Pin"));
    EXPECT_EQ(dialog.scriptEdit()->toPlainText(), QStringLiteral("velmo.pinFromClipBoard()"));
}

TEST_F(UserActionEditor, AScriptFileActionKeepsItsFileUnlessTheTextChanged)
{
    const QJsonObject fileAction{{"title", "FromFile"}, {"script", "/home/u/act.js"}, {"type", 257}};
    {
        EditActionDialog dialog{fileAction, nullptr};
        EXPECT_FALSE(dialog.nameEdit()->isEnabled());
        dialog.trayBox()->setChecked(true);
        dialog.applyButton()->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.record().value("type").toInt(), 257);
        EXPECT_EQ(dialog.record().value("script").toString(), QStringLiteral("/home/u/act.js"));
        EXPECT_TRUE(dialog.record().value("showOnTray").toBool());
    }
    {
        EditActionDialog dialog{fileAction, nullptr};
        dialog.scriptEdit()->setPlainText(QStringLiteral("velmo.y()"));
        dialog.applyButton()->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.record().value("type").toInt(), VelmoAction::kTypeScript);
        EXPECT_EQ(dialog.record().value("script").toString(), QStringLiteral("velmo.y()"));
    }
}

TEST_F(UserActionEditor, ASystemActionKeepsNameAndScript)
{
    const QJsonObject system = stored(QStringLiteral("Action.Screenshot"));
    EditActionDialog dialog{system, nullptr};
    EXPECT_FALSE(dialog.scriptEdit()->isEnabled());
    EXPECT_TRUE(dialog.presetButton()->isHidden());
    EXPECT_FALSE(dialog.systemActionLabel()->isHidden());
    dialog.scriptEdit()->setPlainText(QStringLiteral("velmo.other()"));
    dialog.applyButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.record().value("script"), system.value("script"));
    EXPECT_EQ(dialog.record().value("type"), system.value("type"));
}

TEST_F(UserActionEditor, TestScriptShowsScriptErrors)
{
    EditActionDialog dialog{QJsonObject(), nullptr};
    dialog.scriptEdit()->setPlainText(QStringLiteral("throw new Error('broken here')"));
    dialog.testButton()->click();
    ASSERT_EQ(modal.messages.size(), 1);
    EXPECT_TRUE(modal.messages.first().startsWith(QStringLiteral("Script execution error:\n")));
    EXPECT_TRUE(modal.messages.first().contains(QStringLiteral("broken here")));

    modal.messages.clear();
    dialog.scriptEdit()->setPlainText(QStringLiteral("1 + 1"));
    dialog.testButton()->click();
    EXPECT_TRUE(modal.messages.isEmpty());
    VelmoScript::release();
}

class UserActionsPage : public UserActionFixture
{
};

TEST_F(UserActionsPage, RowsFollowTheActionsAndAreLaidOutOncePerTurn)
{
    openPage();
    ASSERT_EQ(page->rows().size(), int(manage->getActions().size()));
    // Two lines a row (name, key and switches; the separator), three where the switches go below
    // the key on a narrow page.
    const int lines = page->isNarrow() ? 3 : 2;
    for (int i = 0; i < page->rows().size(); ++i) {
        EXPECT_EQ(page->rows().at(i)->gridRow(), lines * i);
        EXPECT_EQ(page->rows().at(i)->confKey(), manage->getActions().at(i)->confKey());
    }
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    page->grid()->getItemPosition(page->grid()->indexOf(page->bottomBar()), &row, &column, &rowSpan,
                                  &columnSpan);
    EXPECT_EQ(row, lines * page->rows().size());
    EXPECT_EQ(columnSpan, page->isNarrow() ? 2 : 3);
}

// The German page scrolled sideways at 1024x600 with its delete buttons cut: where the name, the
// key and the switches do not fit side by side, the switches go on a line of their own.
TEST_F(UserActionsPage, TheSwitchesGoBelowTheKeyWhereARowDoesNotFit)
{
    openPage();
    host->show();
    ASSERT_FALSE(page->rows().isEmpty());
    JuxActionsWidget* first = page->rows().first();
    const auto placeOf = [this](QWidget* widget) {
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        page->grid()->getItemPosition(page->grid()->indexOf(widget), &row, &column, &rowSpan, &columnSpan);
        return QPoint(column, row);
    };
    for (const int width : {2000, 260}) {
        SCOPED_TRACE(width);
        page->resize(width, page->height());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !page->isRelayoutPending() && page->isNarrow() == (width < 1000); }, 5000));
        const QPoint key = placeOf(first->keyEdit());
        const QPoint switches = placeOf(first->container());
        if (page->isNarrow()) {
            EXPECT_EQ(switches.y(), key.y() + 1);
        } else {
            EXPECT_EQ(switches, QPoint(2, key.y()));
        }
    }
    EXPECT_EQ(page->ignoreListButton()->text(), QStringLiteral("Ignore Process List(0)"));
}

TEST_F(UserActionsPage, AddingGivesTheCounterAndTheNextActionGetsOneMore)
{
    openPage();
    const int counter = manage->nextIndex();
    const int rowsBefore = page->rows().size();
    answerEditor(QStringLiteral("My action"), QStringLiteral("velmo.screenShot()"));
    page->addButton()->click();
    QCoreApplication::processEvents();
    const QJsonObject record = stored(QStringLiteral("Action.My action"));
    EXPECT_EQ(record.value("type").toInt(), VelmoAction::kTypeScript);
    EXPECT_EQ(record.value("index").toInt(), counter);
    EXPECT_EQ(manage->nextIndex(), counter + 1);
    EXPECT_EQ(page->rows().size(), rowsBefore + 1);
    EXPECT_EQ(inFile(QStringLiteral("Action.My action")).value("script").toString(),
              QStringLiteral("velmo.screenShot()"));

    // A second action with that title is refused by the editor: no second row.
    answerEditor(QStringLiteral("My action"), QStringLiteral("velmo.other()"));
    modal.messages.clear();
    page->addButton()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(modal.messages.contains(QStringLiteral("Action name already exists")));
    EXPECT_EQ(page->rows().size(), rowsBefore + 1);
    EXPECT_EQ(stored(QStringLiteral("Action.My action")).value("script").toString(),
              QStringLiteral("velmo.screenShot()"));
}

TEST_F(UserActionsPage, EditWritesTheEditorsRecordUnderTheRowsKey)
{
    store.createDynamicConf(QStringLiteral("Action.Mine"),
                            QJsonObject{{"title", "Mine"}, {"script", "velmo.a()"}, {"type", 256}}, nullptr);
    openPage();
    JuxActionsWidget* mine = row(QStringLiteral("Action.Mine"));
    ASSERT_NE(mine, nullptr);
    answerEditor(QString(), QStringLiteral("velmo.b()"));
    mine->editButton()->click();
    EXPECT_EQ(stored(QStringLiteral("Action.Mine")).value("script").toString(), QStringLiteral("velmo.b()"));

    mine->trayBox()->click();
    EXPECT_TRUE(stored(QStringLiteral("Action.Mine")).value("showOnTray").toBool());
    EXPECT_TRUE(inFile(QStringLiteral("Action.Mine")).value("showOnTray").toBool());
}

TEST_F(UserActionsPage, AHandEditedRecordWritesUnderItsOwnKey)
{
    // The title inside differs from the key the file stored it under.
    store.createDynamicConf(QStringLiteral("Action.Outer"),
                            QJsonObject{{"title", "Inner"}, {"script", "velmo.a()"}}, nullptr);
    openPage();
    JuxActionsWidget* outer = row(QStringLiteral("Action.Outer"));
    ASSERT_NE(outer, nullptr);
    outer->trayBox()->click();
    EXPECT_TRUE(stored(QStringLiteral("Action.Outer")).value("showOnTray").toBool());
    EXPECT_FALSE(store.contains(QStringLiteral("Action.Inner")));
}

TEST_F(UserActionsPage, DeleteAndClearAllRemoveActionsAndRestoreDefaultBringsTheSystemOnesBack)
{
    store.createDynamicConf(QStringLiteral("Action.Mine"),
                            QJsonObject{{"title", "Mine"}, {"script", "velmo.a()"}}, nullptr);
    openPage();
    row(QStringLiteral("Action.Mine"))->deleteButton()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(store.contains(QStringLiteral("Action.Mine")));
    EXPECT_EQ(row(QStringLiteral("Action.Mine")), nullptr);

    const int before = page->rows().size();
    modal.answers = {0};
    page->clearActionsButton()->click();
    EXPECT_EQ(page->rows().size(), before);
    EXPECT_TRUE(store.contains(QStringLiteral("Action.Screenshot")));

    modal.answers = {1};
    page->clearActionsButton()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(page->rows().isEmpty());
    EXPECT_FALSE(store.contains(QStringLiteral("Action.Screenshot")));
    EXPECT_TRUE(manage->getActions().empty());

    page->restoreDefault();
    settle();
    EXPECT_TRUE(store.contains(QStringLiteral("Action.Screenshot")));
    EXPECT_EQ(stored(QStringLiteral("Action.Screenshot")).value("shortCut").toString(),
              QStringLiteral("Ctrl+1"));
    EXPECT_EQ(manage->getActions().size(), 12u);
}

TEST_F(UserActionsPage, ClearAllShortcutsWritesOnlyTheRowsThatHadOne)
{
    openPage();
    modal.answers = {1};
    page->clearShortcutsButton()->click();
    for (JuxActionsWidget* r : page->rows()) {
        const QJsonObject record = stored(r->confKey());
        EXPECT_TRUE(record.value("shortCut").toString().isEmpty()) << r->confKey().toStdString();
    }
    // "Hide/Show pins except selected" had no hotkey: never written.
    EXPECT_FALSE(
        store.confMeta(QStringLiteral("Action.Hide/Show pins except selected"))->changeTime.isValid());
    EXPECT_TRUE(store.confMeta(QStringLiteral("Action.Screenshot"))->changeTime.isValid());
    EXPECT_EQ(inFile(QStringLiteral("Action.Screenshot")).value("shortCut").toString(), QString());
}

TEST_F(UserActionsPage, TheStateIconFollowsTheHotkeyAndAClickRetries)
{
    const QKeySequence key(Qt::CTRL | Qt::ALT | Qt::Key_F7);
    hotkeys.takenByOthers.insert(FakeHotkeyService::id(Qt::Key_F7, Qt::ControlModifier | Qt::AltModifier));
    store.createDynamicConf(QStringLiteral("Action.Mine"),
                            QJsonObject{{"title", "Mine"},
                                        {"script", "velmo.a()"},
                                        {"shortCut", key.toString(QKeySequence::PortableText)}},
                            nullptr);
    settle();
    openPage();
    JuxActionsWidget* mine = row(QStringLiteral("Action.Mine"));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->stateAction()->property("HotkeyState").toInt(), int(QxtGlobalShortcut::StateFailed));
    EXPECT_TRUE(mine->stateAction()->isEnabled());
    EXPECT_EQ(mine->stateAction()->toolTip(),
              QStringLiteral("Setup failed, the hotkey may be occupied. Click to try setup again."));

    hotkeys.takenByOthers.clear();
    mine->stateAction()->trigger();
    EXPECT_EQ(mine->stateAction()->property("HotkeyState").toInt(), int(QxtGlobalShortcut::StateRegistered));
    EXPECT_EQ(mine->stateAction()->toolTip(), QStringLiteral("Setup success."));

    // Recording another key reaches the hotkey through the store.
    // The store applies after a delay; a loaded machine (a sanitized build) can take longer.
    mine->keyEdit()->setKeySequence(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F8));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return hotkeys.isGrabbed(Qt::Key_F8, Qt::ControlModifier | Qt::AltModifier); }, 5000));
    EXPECT_EQ(stored(QStringLiteral("Action.Mine")).value("shortCut").toString(),
              QStringLiteral("Ctrl+Alt+F8"));

    mine->keyEdit()->cleanSetting();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return mine->stateAction()->property("HotkeyState").toInt() == int(QxtGlobalShortcut::StateNone);
        },
        5000));
    EXPECT_FALSE(mine->stateAction()->isEnabled());
}

} // namespace
