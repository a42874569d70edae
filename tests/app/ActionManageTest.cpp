// User actions and their manager: the system presets, index order, the path from a hotkey to
// its script, the global switch, conflicts, removal and the legacy action file.
#include "AppTestSupport.h"

#include "configuration/ConfStorage.h"
#include "core/Velmo.h"
#include "actions/VelmoAction.h"
#include "actions/VelmoActionManage.h"
#include "core/VelmoScript.h"
#include "platform/desktop/QxtGlobalShortcut.h"
#include "support/LogCapture.h"
#include "support/fakes/FakeDesktopModel.h"
#include "support/fakes/FakeHotkeyService.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"
#include "support/ActionsApplied.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using velmo::test::FakeDesktopModel;
using velmo::test::FakeHotkeyService;
using velmo::test::LogCapture;

namespace {

QJsonObject record(const QString& title, const QString& script, const QString& key = QString())
{
    QJsonObject r{{QStringLiteral("title"), title}, {QStringLiteral("script"), script}};
    if (!key.isEmpty()) {
        r.insert(QStringLiteral("shortCut"), key);
    }
    return r;
}

class Actions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Start-up reads the legacy action file from the shared data folder, which one test writes.
        hotkeys.install();
        desktop.install();
        VelmoActionManage::setGlobalShortcutEnabled(true);
        VelmoActionManage::useStore(&store);
        manage = VelmoActionManage::instance();
    }

    void TearDown() override
    {
        VelmoActionManage::release();
        VelmoActionManage::useStore(nullptr);
        VelmoScript::release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Loads the presets and lets the deferred applies register the keys.
    void startUp()
    {
        store.loadPresetDynamicConf();
        settle();
    }

    static void settle() { ASSERT_TRUE(velmo::test::waitForActionsApplied()); }

    VelmoActionPtr find(const QString& title) const
    {
        for (VelmoActionPtr a : manage->getActions()) {
            if (a->title() == title) {
                return a;
            }
        }
        return nullptr;
    }

    void create(const QJsonObject& r)
    {
        store.createDynamicConf(QStringLiteral("Action.") + r.value(QStringLiteral("title")).toString(), r,
                                nullptr);
    }

    ScopedLocalStorage storage;
    FakeHotkeyService hotkeys;
    FakeDesktopModel desktop;
    ConfStorage store;
    RecordingScreenshotSeam screenshots;
    VelmoActionManage* manage = nullptr;
};

TEST_F(Actions, AFreshStoreHasTheTwelveSystemActions)
{
    startUp();
    QMenu tray;
    manage->setTrayMenu(&tray);
    const auto actions = manage->getActions();
    ASSERT_EQ(actions.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(actions[i]->index(), i);
        EXPECT_TRUE(actions[i]->isSystemAction());
    }
    QStringList visible;
    for (QAction* entry : tray.actions()) {
        if (entry->isVisible() && !entry->isSeparator()) {
            visible << entry->text();
        }
    }
    EXPECT_EQ(visible,
              (QStringList{"Screenshot", "Custom screenshot", "Screenshot and copy", "Pin",
                           "Restore last closed", "Close all pins", "Hide or show all pins"}));
    EXPECT_TRUE(hotkeys.isGrabbed(Qt::Key_1, Qt::ControlModifier));
    EXPECT_TRUE(hotkeys.isGrabbed(Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_EQ(manage->nextIndex(), VelmoActionManage::kFirstCustomIndex);
}

TEST_F(Actions, NewActionsAreNumberedAndKeptInIndexOrder)
{
    startUp();
    create(record(QStringLiteral("A"), QStringLiteral("1")));
    create(record(QStringLiteral("B"), QStringLiteral("2")));
    EXPECT_EQ(find(QStringLiteral("A"))->index(), 1000);
    EXPECT_EQ(find(QStringLiteral("B"))->index(), 1001);

    QJsonObject five = record(QStringLiteral("Five"), QStringLiteral("5"));
    five.insert(QStringLiteral("index"), 5);
    create(five);
    QJsonObject late = record(QStringLiteral("Late"), QStringLiteral("0"));
    late.insert(QStringLiteral("index"), 2000);
    create(late);
    EXPECT_EQ(manage->nextIndex(), 2001);

    QStringList order;
    for (VelmoActionPtr a : manage->getActions()) {
        order << a->title();
    }
    // Equal indexes keep their arrival order: the preset with index 5 came first.
    EXPECT_EQ(order.indexOf(QStringLiteral("Five")), order.indexOf(QStringLiteral("Switch pin group")) + 1);
    EXPECT_EQ(order.last(), QStringLiteral("Late"));
}

TEST_F(Actions, RecordsWithoutTitleOrScriptAreRefused)
{
    startUp();
    LogCapture log;
    store.createDynamicConf(QStringLiteral("Action.NoScript"),
                            QJsonObject{{QStringLiteral("title"), QStringLiteral("NoScript")}}, nullptr);
    EXPECT_TRUE(
        log.contains(QStringLiteral("[VelmoActionManage::onCreateByConfStore] script is not string")));
    EXPECT_EQ(find(QStringLiteral("NoScript")), nullptr);
    EXPECT_EQ(manage->nextIndex(), 1001); // a refused record still takes an index
}

TEST_F(Actions, TwoPressesBeforeTheLoopTurnsRunTheScriptTwiceInOnePass)
{
    startUp();
    create(record(QStringLiteral("Shot"), QStringLiteral("velmo.screenShot(ShotAction.Save)"),
                  QStringLiteral("Ctrl+F7")));
    settle();
    LogCapture log;
    ASSERT_TRUE(hotkeys.press(Qt::Key_F7, Qt::ControlModifier));
    ASSERT_TRUE(hotkeys.press(Qt::Key_F7, Qt::ControlModifier));
    EXPECT_TRUE(screenshots.actions.isEmpty()); // never inside the hotkey's signal
    ASSERT_TRUE(QTest::qWaitFor([&]() { return screenshots.actions.size() == 2; }, 2000));
    EXPECT_EQ(screenshots.actions, (QList<int>{6, 6}));
    for (quint32 flags : screenshots.flagsSeen) {
        EXPECT_TRUE(flags & Velmo::FlagFromShortcut);
    }
    EXPECT_FALSE(Velmo::instance()->testFlag(Velmo::FlagFromShortcut));
    const QStringList expected = {
        "[VelmoAction::onShortcutTriggered] Global shortcut activated shortcut=Ctrl+F7 pendingCount=1",
        "[VelmoAction::onShortcutTriggered] Global shortcut activated shortcut=Ctrl+F7 pendingCount=2",
        "[VelmoAction::processPendingShortcutTriggers] Processing global shortcut shortcut=Ctrl+F7 "
        "remainingCount=1",
        "[VelmoAction::processPendingShortcutTriggers] Global shortcut action finished shortcut=Ctrl+F7 "
        "remainingCount=1",
        "[VelmoAction::processPendingShortcutTriggers] Processing global shortcut shortcut=Ctrl+F7 "
        "remainingCount=0",
        "[VelmoAction::processPendingShortcutTriggers] Global shortcut action finished shortcut=Ctrl+F7 "
        "remainingCount=0",
    };
    EXPECT_EQ(log.lines(QtInfoMsg), expected);
}

TEST_F(Actions, ATrayClickRunsTheScriptWithoutTheShortcutMarker)
{
    startUp();
    create(record(QStringLiteral("Shot"), QStringLiteral("velmo.screenShot(ShotAction.Pin)")));
    find(QStringLiteral("Shot"))->menuAction()->trigger();
    ASSERT_EQ(screenshots.actions, QList<int>{2});
    EXPECT_FALSE(screenshots.flagsSeen.first() & Velmo::FlagFromShortcut);
}

TEST_F(Actions, ScriptFilesAndUnknownTypes)
{
    startUp();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.js"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("velmo.screenShot(ShotAction.Translate)");
    file.close();
    QJsonObject fromFile = record(QStringLiteral("File"), path);
    fromFile.insert(QStringLiteral("type"), VelmoAction::kTypeScriptFile);
    create(fromFile);
    QJsonObject odd = record(QStringLiteral("Odd"), QStringLiteral("velmo.screenShot(1)"));
    odd.insert(QStringLiteral("type"), 300);
    create(odd);

    find(QStringLiteral("File"))->onTrigger();
    EXPECT_EQ(screenshots.actions, QList<int>{8});
    LogCapture log;
    find(QStringLiteral("Odd"))->onTrigger();
    EXPECT_EQ(screenshots.actions, QList<int>{8});
    EXPECT_TRUE(log.contains(QStringLiteral("[VelmoAction::onTrigger] unknown type: 300")));
}

TEST_F(Actions, SwitchingHotkeysOffKeepsOnlyTheDisableAction)
{
    startUp();
    create(record(QStringLiteral("Toggle"),
                  QStringLiteral("velmo.disableShortcuts(!velmo.isDisableShortcuts())"),
                  QStringLiteral("Ctrl+F8")));
    settle();
    QSignalSpy changed(manage, &VelmoActionManage::sigConfigEnableChanged);
    Velmo::instance()->disableShortcuts(true);
    Velmo::instance()->disableShortcuts(true);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(Velmo::instance()->isDisableShortcuts());
    EXPECT_FALSE(LocalStorage.get(QStringLiteral("globalShortcutEnable"), true).toBool());
    for (VelmoActionPtr a : manage->getActions()) {
        EXPECT_EQ(a->shortcut()->isEnabled(), a->isDisableShortcutsAction()) << qPrintable(a->title());
    }
    EXPECT_FALSE(hotkeys.press(Qt::Key_1, Qt::ControlModifier));
    // The toggle's own hotkey still works and switches everything back on.
    ASSERT_TRUE(hotkeys.press(Qt::Key_F8, Qt::ControlModifier));
    ASSERT_TRUE(QTest::qWaitFor([]() { return !Velmo::instance()->isDisableShortcuts(); }, 2000));
    EXPECT_TRUE(hotkeys.press(Qt::Key_1, Qt::ControlModifier));
    EXPECT_TRUE(LocalStorage.get(QStringLiteral("globalShortcutEnable"), false).toBool());
}

TEST_F(Actions, AKeyTakenByAnotherProgramIsAConflict)
{
    hotkeys.takenByOthers.insert(FakeHotkeyService::id(Qt::Key_2, Qt::ControlModifier));
    startUp();
    EXPECT_EQ(manage->getConflictActionTitles(), QStringList{QStringLiteral("Pin")});
}

TEST_F(Actions, RemovingAnActionGivesItsKeyBackAtOnce)
{
    startUp();
    ASSERT_TRUE(hotkeys.isGrabbed(Qt::Key_2, Qt::ControlModifier));
    store.removeDynamicConf(QStringLiteral("Action.Pin"));
    EXPECT_FALSE(hotkeys.isGrabbed(Qt::Key_2, Qt::ControlModifier));
    EXPECT_EQ(find(QStringLiteral("Pin")), nullptr);

    create(record(QStringLiteral("Mine"), QStringLiteral("1"), QStringLiteral("Ctrl+2")));
    EXPECT_FALSE(hotkeys.isGrabbed(Qt::Key_2, Qt::ControlModifier));
    settle();
    EXPECT_TRUE(hotkeys.isGrabbed(Qt::Key_2, Qt::ControlModifier));
}

TEST_F(Actions, ChangesWithin100msApplyOnce)
{
    startUp();
    create(record(QStringLiteral("Mine"), QStringLiteral("1"), QStringLiteral("Ctrl+F5")));
    settle();
    const int before = hotkeys.grabCalls;
    for (const char* key : {"Ctrl+F6", "Ctrl+F9", "Ctrl+F10"}) {
        QJsonObject r = store.get<QJsonObject>(QStringLiteral("Action.Mine"));
        r.insert(QStringLiteral("shortCut"), QString::fromLatin1(key));
        store.set(QStringLiteral("Action.Mine"), r);
    }
    settle();
    EXPECT_EQ(hotkeys.grabCalls - before, 1);
    EXPECT_TRUE(hotkeys.isGrabbed(Qt::Key_F10, Qt::ControlModifier));
    EXPECT_FALSE(hotkeys.isGrabbed(Qt::Key_F5, Qt::ControlModifier));
}

TEST_F(Actions, TheLegacyActionFileIsImported)
{
    QJsonObject legacy{
        {"disableSystemActions", QJsonArray{"Pin"}},
        {"systemActions", QJsonObject{{"a", QJsonObject{{"title", "Screenshot"}, {"shortCut", "Ctrl+F1"}}}}},
        {"customActions", QJsonArray{record(QStringLiteral("Old"), QStringLiteral("1"))}},
    };
    QJsonDocument doc(legacy);
    ASSERT_TRUE(writeJsonToFile(getActionConfigFilePath(), doc));
    startUp();
    EXPECT_FALSE(manage->loadConf());
    QFile::remove(getActionConfigFilePath());
    settle();
    EXPECT_EQ(find(QStringLiteral("Pin")), nullptr);
    EXPECT_EQ(find(QStringLiteral("Screenshot"))->keySequence(), QKeySequence(Qt::CTRL | Qt::Key_F1));
    ASSERT_NE(find(QStringLiteral("Old")), nullptr);
    EXPECT_EQ(find(QStringLiteral("Old"))->index(), 1000);
}

} // namespace
