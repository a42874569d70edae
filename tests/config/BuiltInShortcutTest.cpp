// The built-in shortcut registry and its dispatch, driven with a fake window.
#include "ConfigTestSupport.h"

#include "actions/BuiltInShortcutManage.h"
#include "actions/BuiltInShortcutTarget.h"
#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "support/LogCapture.h"

#include <QKeyEvent>
#include <QObject>
#include <gtest/gtest.h>

using velmo::test::LogCapture;

namespace {

// Records the script calls the shortcut scripts make on the bound window object.
class FakeWindowObject : public QObject
{
    Q_OBJECT
public:
    QStringList calls;

public slots:
    void close() { calls << "close"; }
    void closePin() { calls << "closePin"; }
    void copy() { calls << "copy"; }
    void copyColor() { calls << "copyColor"; }
    void runAction(int action) { calls << QStringLiteral("runAction:%1").arg(action); }
    void setShowAuxiliary(bool on) { calls << QStringLiteral("setShowAuxiliary:%1").arg(on); }
    bool isShowAuxiliary() const { return false; }
    void setMagnifierVisible(bool on) { calls << QStringLiteral("setMagnifierVisible:%1").arg(on); }
    bool isMagnifierVisible() const { return false; }
    void selectAllText() { calls << "selectAllText"; }
    void startStop() { calls << "startStop"; }
    void startRefreshFromShortcut() { calls << "refresh"; }
};

class FakeTarget : public BuiltInShortcutTarget
{
public:
    QObject* scriptObject() override { return &object; }
    QString kindName() const override { return kind; }
    bool copyScreenColorAndApplyToMark() override
    {
        ++colorCalls;
        return colorApplies;
    }
    void showUnsupportedMagnifierToast() override { ++toasts; }
    bool activateForShortcut() override { return activates; }
    bool isShortcutActionEnabled(int id) const override { return enabledActions.contains(id); }
    bool runShortcutAction(int id) override
    {
        actionsRun << id;
        return true;
    }

    FakeWindowObject object;
    QString kind;
    bool colorApplies = false;
    int colorCalls = 0;
    int toasts = 0;
    bool activates = true;
    QList<int> enabledActions;
    QList<int> actionsRun;
};

class BuiltInShortcuts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureSchemaRegistered();
        registry = BuiltInShortcutManage::instance();
    }
    void TearDown() override
    {
        registry->restoreAllDefault();
        GlobalSettings::instance().screenshot.showAuxiliaryTiming = 1;
        GlobalSettings::instance().shortcuts.mixingKeypadMainKeyboard = true;
    }

    BuiltInShortcutManage* registry = nullptr;
    FakeTarget target;
};

QList<int> idsOf(const QList<BuiltInShortcutItem*>& items)
{
    QList<int> ids;
    for (const BuiltInShortcutItem* item : items) {
        ids << item->id;
    }
    return ids;
}

TEST_F(BuiltInShortcuts, RegistryHoldsTheCommonItemsInOrder)
{
    const QList<int> expected = {0,  1,  2,  3,  4,  73, 59, 5,  6,  7,  8,  9,  10, 99, 11, 67, 70, 76, 12, 13, 14, 15, 49, 50,
                                 51, 56, 48, 52, 53, 54, 55, 71, 74, 77, 83, 68, 69, 16, 17, 19, 20, 21, 22, 57, 58, 60, 23, 24,
                                 98, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 96, 97, 64, 80, 90, 81, 62, 38, 65, 61,
                                 39, 72, 40, 41, 42, 43, 44, 45, 46, 47, 63, 66, 75, 78, 79, 84, 91, 92, 93, 94, 95};
    EXPECT_EQ(idsOf(registry->commonItems()), expected);
    EXPECT_EQ(registry->commonItems().size(), 93);
    EXPECT_EQ(registry->getShotAndPinItems().size(), 37);
    EXPECT_EQ(registry->getShotItems().size(), 31);
    EXPECT_EQ(registry->getPinItems().size(), 20);
    EXPECT_EQ(registry->getLongShotItems().size(), 5);
    EXPECT_EQ(registry->classNames(), QStringList({"Image", "DynamicImage", "Text", "WinRoi"}));
    EXPECT_EQ(registry->getClassItems("Image").size(), 14);
    EXPECT_EQ(registry->getClassItems("DynamicImage").size(), 6);
    EXPECT_EQ(registry->getClassItems("Text").size(), 3);
    EXPECT_EQ(registry->getClassItems("WinRoi").size(), 6);
    EXPECT_EQ(registry->findItem(0)->name, QStringLiteral("Close"));
    EXPECT_EQ(registry->findItem(1)->name, QStringLiteral("Close"));
    EXPECT_EQ(registry->findItem(56)->name, QStringLiteral("Set Mark Mode To Serial "));
    EXPECT_EQ(registry->findItem(9, "Image")->configKey(), QStringLiteral("BIShortcut.Image.9"));
    EXPECT_EQ(registry->findItem(17)->configKey(), QStringLiteral("BIShortcut.velmo.17"));
    EXPECT_EQ(registry->findItem(18), nullptr);
    EXPECT_EQ(registry->findItem(1, "Nope"), nullptr);
}

TEST_F(BuiltInShortcuts, ReleaseAndAutoRepeatFlagsFollowTheDefaultKey)
{
    const QList<int> onRelease = {0, 9, 11, 39, 64};
    for (const BuiltInShortcutItem* item : registry->commonItems()) {
        EXPECT_EQ(item->firesOnPress(), !onRelease.contains(item->id)) << item->id;
        EXPECT_EQ(bool(item->flags & BuiltInShortcutItem::FlagSwallowAutoRepeat), item->id == 81) << item->id;
    }
    EXPECT_TRUE(registry->findItem(98)->shortcut.isEmpty());
    EXPECT_FALSE(registry->getClassItems("DynamicImage").first()->firesOnPress()); // Space
    // Rebinding keeps the press-or-release decision.
    registry->findItem(9)->setShortcut(QKeySequence(Qt::Key_M));
    registry->findItem(10)->setShortcut(QKeySequence(Qt::Key_Space));
    EXPECT_FALSE(registry->findItem(9)->firesOnPress());
    EXPECT_TRUE(registry->findItem(10)->firesOnPress());
}

TEST_F(BuiltInShortcuts, SetShortcutGoesThroughTheStore)
{
    BuiltInShortcutItem* item = registry->findItem(5);
    EXPECT_FALSE(item->isChanged());
    item->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+Z")));
    EXPECT_EQ(registry->getShortcut(5), QKeySequence(QStringLiteral("Ctrl+Alt+Z")));
    EXPECT_TRUE(item->isChanged());
    const QJsonObject dump = ConfStorage::instance()->dumpConf(ConfStorage::DumpExport);
    EXPECT_TRUE(dump.contains(QStringLiteral("BIShortcut.velmo.5#s.win"))) << dump.keys().join(',').toStdString();
    registry->restoreAllDefault();
    EXPECT_EQ(registry->getShortcut(5), QKeySequence(QStringLiteral("Ctrl+Z")));
}

TEST_F(BuiltInShortcuts, ConflictsRespectClassAndScope)
{
    const auto conflicts =
        registry->findConflicts(QKeySequence(QStringLiteral("Ctrl+C")), {BuiltInShortcutManage::kScopePinWindow}, "Image");
    ASSERT_EQ(conflicts.size(), 1);
    EXPECT_EQ(conflicts[0].first, QString());
    EXPECT_EQ(conflicts[0].second->id, 2);

    const auto ctrlA =
        registry->findConflicts(QKeySequence(QStringLiteral("Ctrl+A")), {BuiltInShortcutManage::kScopePinWindow}, "Image");
    ASSERT_EQ(ctrlA.size(), 1);
    EXPECT_EQ(ctrlA[0].first, QStringLiteral("Image"));

    const auto any = registry->findConflicts(QKeySequence(QStringLiteral("Ctrl+A")),
                                             {BuiltInShortcutManage::kScopePinWindow, BuiltInShortcutManage::kScopeScreenShot},
                                             QString());
    QStringList found;
    for (const auto& c : any) {
        found << c.first + ":" + QString::number(c.second->id);
    }
    EXPECT_EQ(found, QStringList({":20", "Image:9", "Text:2"}));

    const auto keypad = registry->findConflicts(QKeySequence(Qt::Key_Enter | Qt::KeypadModifier),
                                                {BuiltInShortcutManage::kScopeScreenShot}, QString());
    ASSERT_EQ(keypad.size(), 1);
    EXPECT_EQ(keypad[0].second->id, 17);
}

TEST_F(BuiltInShortcuts, ScreenshotDispatchHonoursPressAndRelease)
{
    EXPECT_FALSE(registry->onScreenShotShortCut(QKeySequence(Qt::Key_Escape), &target, true));
    EXPECT_TRUE(registry->onScreenShotShortCut(QKeySequence(Qt::Key_Escape), &target, false));
    EXPECT_EQ(target.object.calls, QStringList({"close"}));
}

TEST_F(BuiltInShortcuts, AuxiliaryKeyIsSwallowedWhileAuxiliaryLinesAreOff)
{
    GlobalSettings::instance().screenshot.showAuxiliaryTiming = 0;
    registry->onScreenShotShortCut(QKeySequence(Qt::Key_Alt), &target, true);
    EXPECT_TRUE(registry->onScreenShotShortCut(QKeySequence(Qt::Key_Alt), &target, false));
    EXPECT_TRUE(target.object.calls.isEmpty());
    GlobalSettings::instance().screenshot.showAuxiliaryTiming = 2;
    registry->onScreenShotShortCut(QKeySequence(Qt::Key_Alt), &target, true);
    EXPECT_TRUE(registry->onScreenShotShortCut(QKeySequence(Qt::Key_Alt), &target, false));
    EXPECT_EQ(target.object.calls, QStringList({"setShowAuxiliary:1"}));
}

// A key acting on release acts only in the window that saw its press, with no key between: the
// release of an Escape that closed a menu or another window must not close this one.
TEST_F(BuiltInShortcuts, AReleaseActsOnlyAfterItsOwnPressInTheSameWindow)
{
    using Dispatch = bool (BuiltInShortcutManage::*)(const QKeySequence&, BuiltInShortcutTarget*, bool);
    struct Case
    {
        const char* name;
        Dispatch dispatch;
        QList<QPair<int, bool>> strokes; // key, press
        bool acts;
    };
    const Case cases[] = {
        {"pin: press and release",
         &BuiltInShortcutManage::onPinWindowShortCut,
         {{Qt::Key_Escape, true}, {Qt::Key_Escape, false}},
         true},
        {"pin: release alone", &BuiltInShortcutManage::onPinWindowShortCut, {{Qt::Key_Escape, false}}, false},
        {"pin: another key between",
         &BuiltInShortcutManage::onPinWindowShortCut,
         {{Qt::Key_Escape, true}, {Qt::Key_A, true}, {Qt::Key_Escape, false}},
         false},
        {"overlay: release alone",
         &BuiltInShortcutManage::onScreenShotShortCut,
         {{Qt::Key_Escape, false}},
         false},
        {"overlay: press and release",
         &BuiltInShortcutManage::onScreenShotShortCut,
         {{Qt::Key_Escape, true}, {Qt::Key_Escape, false}},
         true},
    };
    // Called through a local: GCC 12's sanitized build read the fixture's pointer from the frame's
    // marker inside this loop (a misaligned "this" that nothing here writes).
    BuiltInShortcutManage* const manage = registry;
    for (const Case& c : cases) {
        FakeTarget fresh;
        fresh.kind = QStringLiteral("Image");
        bool acted = false;
        for (const auto& stroke : c.strokes) {
            acted = (manage->*c.dispatch)(QKeySequence(stroke.first), &fresh, stroke.second);
        }
        EXPECT_EQ(acted, c.acts) << c.name;
        EXPECT_EQ(!fresh.object.calls.isEmpty(), c.acts) << c.name;
    }
}

TEST_F(BuiltInShortcuts, CopyColorPrefersApplyingToTheMark)
{
    target.colorApplies = true;
    EXPECT_TRUE(registry->onScreenShotShortCut(QKeySequence(Qt::Key_C), &target, true));
    EXPECT_TRUE(target.object.calls.isEmpty());
    target.colorApplies = false;
    EXPECT_TRUE(registry->onScreenShotShortCut(QKeySequence(Qt::Key_C), &target, true));
    EXPECT_EQ(target.object.calls, QStringList({"copyColor"}));
    EXPECT_FALSE(registry->onScreenShotShortCut(QKeySequence(Qt::Key_C), &target, false));
}

TEST_F(BuiltInShortcuts, KeypadMixingFollowsTheSetting)
{
    EXPECT_TRUE(registry->onScreenShotShortCut(QKeySequence(Qt::Key_Enter | Qt::KeypadModifier), &target, true));
    EXPECT_EQ(target.object.calls, QStringList({"runAction:1"}));
    EXPECT_NE(registry->findScopeItem("ScreenShot", QKeySequence(Qt::Key_Plus | Qt::KeypadModifier), true), nullptr);
    GlobalSettings::instance().shortcuts.mixingKeypadMainKeyboard = false;
    EXPECT_FALSE(registry->onScreenShotShortCut(QKeySequence(Qt::Key_Enter | Qt::KeypadModifier), &target, true));
    EXPECT_EQ(registry->findScopeItem("ScreenShot", QKeySequence(Qt::Key_Plus | Qt::KeypadModifier), true), nullptr);
}

TEST_F(BuiltInShortcuts, PinDispatchUsesClassItemsFirst)
{
    target.kind = QStringLiteral("Image");
    EXPECT_TRUE(registry->onPinWindowShortCut(QKeySequence(QStringLiteral("Ctrl+A")), &target, true));
    EXPECT_EQ(target.object.calls, QStringList({"selectAllText"}));
    target.object.calls.clear();
    EXPECT_FALSE(registry->onPinWindowShortCut(QKeySequence(Qt::Key_Alt), &target, true));
    EXPECT_TRUE(registry->onPinWindowShortCut(QKeySequence(Qt::Key_Alt), &target, false));
    EXPECT_EQ(target.object.calls, QStringList({"setMagnifierVisible:1"}));
    EXPECT_FALSE(registry->onPinWindowShortCut(QKeySequence(Qt::Key_Escape), nullptr, false));
}

TEST_F(BuiltInShortcuts, WindowPinAnswersAltWithItsToast)
{
    target.kind = QStringLiteral("WinRoi");
    EXPECT_TRUE(registry->onPinWindowShortCut(QKeySequence(Qt::ALT | Qt::Key_Alt), &target, true));
    EXPECT_EQ(target.toasts, 1);
    EXPECT_TRUE(target.object.calls.isEmpty());
}

TEST_F(BuiltInShortcuts, LongShotRunsItsOwnItemsAndTheWindowsActions)
{
    EXPECT_TRUE(registry->onLongShotShortCut(QKeySequence(QStringLiteral("Alt+4")), &target, true));
    EXPECT_EQ(target.object.calls, QStringList({"startStop"}));
    EXPECT_FALSE(registry->onLongShotShortCut(QKeySequence(QStringLiteral("Ctrl+C")), &target, true));
    target.enabledActions = {2};
    EXPECT_TRUE(registry->onLongShotShortCut(QKeySequence(QStringLiteral("Ctrl+C")), &target, true));
    EXPECT_EQ(target.actionsRun, QList<int>({2}));
    target.activates = false;
    EXPECT_TRUE(registry->onLongShotShortCut(QKeySequence(QStringLiteral("Alt+4")), &target, true));
    EXPECT_EQ(target.object.calls.size(), 1);
}

TEST_F(BuiltInShortcuts, AutoRepeatIsSwallowedOnlyForRefresh)
{
    QKeyEvent repeatedF5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier, QString(), true);
    QKeyEvent firstF5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier, QString(), false);
    QKeyEvent repeatedCopy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QString(), true);
    EXPECT_TRUE(registry->matchesKeyPress("ScreenShot", &repeatedF5, true));
    EXPECT_FALSE(registry->matchesKeyPress("ScreenShot", &firstF5, true));
    EXPECT_FALSE(registry->matchesKeyPress("ScreenShot", &repeatedCopy, true));
    EXPECT_FALSE(registry->matchesKeyPress("ScreenShot", nullptr, true));
}

TEST_F(BuiltInShortcuts, FailingScriptIsLoggedAndNotTaken)
{
    // The fake object has no slot "copyOcrText", so the script throws.
    LogCapture logs;
    EXPECT_FALSE(registry->onScreenShotShortCut(QKeySequence(QStringLiteral("Shift+C")), &target, true));
    EXPECT_TRUE(logs.contains("onScreenShotShortCut error"));
    EXPECT_TRUE(logs.contains("Script:"));
}

TEST_F(BuiltInShortcuts, RebindingTakesEffectAtTheNextKey)
{
    registry->findItem(17)->setShortcut(QKeySequence(Qt::Key_Space));
    EXPECT_TRUE(registry->onScreenShotShortCut(QKeySequence(Qt::Key_Space), &target, true));
    EXPECT_EQ(target.object.calls, QStringList({"runAction:1"}));
}

} // namespace

#include "BuiltInShortcutTest.moc"
