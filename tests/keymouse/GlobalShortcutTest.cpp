// The global-hotkey library over a fake hotkey service: registration and its failure, the
// independent reasons that switch a hotkey off, the ignore lists, and activation.
#include "platform/desktop/JuxWindowNotify.h"
#include "platform/desktop/QxtGlobalShortcut.h"

#include "support/fakes/FakeDesktopModel.h"
#include "support/fakes/FakeHotkeyService.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

using velmo::test::FakeDesktopModel;
using velmo::test::FakeHotkeyService;

namespace {

const QKeySequence kCtrlAlt1(Qt::CTRL | Qt::ALT | Qt::Key_1);

class GlobalShortcutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hotkeys.install();
        desktop.install();
        desktop.addWindow(1, QRect(0, 0, 100, 100)).processPath = QStringLiteral("/usr/bin/editor");
        desktop.addWindow(2, QRect(0, 0, 100, 100)).processPath = QStringLiteral("/opt/game/Game.bin");
        front(1);
    }

    void TearDown() override { GlobalShortcutAppClass::instance()->setGlobalIgnoreProgramList({}); }

    void front(quint64 window)
    {
        desktop.foreground = window;
        JuxWindowNotify::instance()->refreshActiveWindow();
    }

    bool pressed() { return hotkeys.press(Qt::Key_1, Qt::ControlModifier | Qt::AltModifier); }

    FakeHotkeyService hotkeys;
    FakeDesktopModel desktop;
};

} // namespace

TEST_F(GlobalShortcutTest, ARegisteredKeyActivatesItsHotkey)
{
    QxtGlobalShortcut shortcut;
    QSignalSpy activated(&shortcut, &QxtGlobalShortcut::activated);
    QSignalSpy seted(&shortcut, &QxtGlobalShortcut::shortcutSeted);
    EXPECT_TRUE(shortcut.setShortcut(kCtrlAlt1));
    EXPECT_TRUE(shortcut.isValid());
    EXPECT_FALSE(shortcut.isSetFailed());
    ASSERT_EQ(seted.size(), 1);
    EXPECT_EQ(seted[0][0].value<QKeySequence>(), kCtrlAlt1);
    EXPECT_TRUE(pressed());
    ASSERT_EQ(activated.size(), 1);
    EXPECT_EQ(activated[0][0].value<QxtGlobalShortcut*>(), &shortcut);

    // The empty sequence gives the key back.
    EXPECT_TRUE(shortcut.setShortcut(QKeySequence()));
    EXPECT_FALSE(hotkeys.isGrabbed(Qt::Key_1, Qt::ControlModifier | Qt::AltModifier));
    EXPECT_TRUE(shortcut.isValid());
}

TEST_F(GlobalShortcutTest, AKeyHeldByAnotherProgramIsAFailedRegistration)
{
    hotkeys.takenByOthers.insert(FakeHotkeyService::id(Qt::Key_1, Qt::ControlModifier | Qt::AltModifier));
    QxtGlobalShortcut shortcut;
    EXPECT_FALSE(shortcut.setShortcut(kCtrlAlt1));
    EXPECT_FALSE(shortcut.isValid());
    EXPECT_TRUE(shortcut.isSetFailed());
    EXPECT_TRUE(shortcut.isEnabled());
    EXPECT_EQ(shortcut.shortcut(), kCtrlAlt1); // kept, so that the caller can show and retry it

    hotkeys.takenByOthers.clear();
    EXPECT_TRUE(shortcut.setShortcut(kCtrlAlt1));
    EXPECT_TRUE(shortcut.isValid());
}

TEST_F(GlobalShortcutTest, ReasonsToSwitchOffAreIndependent)
{
    QxtGlobalShortcut shortcut(kCtrlAlt1, true);
    QSignalSpy activated(&shortcut, &QxtGlobalShortcut::activated);
    QSignalSpy changed(&shortcut, &QxtGlobalShortcut::enabledChanged);
    shortcut.setEnabled(QxtGlobalShortcut::GlobalSwitch, false);
    shortcut.setEnabled(QxtGlobalShortcut::KeyCapture, false);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_FALSE(shortcut.isEnabled());
    // Switched off, the key reaches the program in front.
    EXPECT_FALSE(pressed());
    shortcut.setEnabled(QxtGlobalShortcut::KeyCapture, true);
    EXPECT_FALSE(shortcut.isEnabled());
    EXPECT_FALSE(pressed());
    shortcut.setEnabled(QxtGlobalShortcut::GlobalSwitch, true);
    EXPECT_TRUE(shortcut.isEnabled());
    EXPECT_EQ(changed.size(), 2);
    EXPECT_TRUE(pressed());
    EXPECT_EQ(activated.size(), 1);
}

TEST_F(GlobalShortcutTest, ADisabledHotkeyStillLearnsWhetherItsKeyIsFree)
{
    QxtGlobalShortcut shortcut(QKeySequence(), false);
    hotkeys.takenByOthers.insert(FakeHotkeyService::id(Qt::Key_1, Qt::ControlModifier | Qt::AltModifier));
    EXPECT_FALSE(shortcut.setShortcut(kCtrlAlt1));
    EXPECT_FALSE(shortcut.isValid());
    hotkeys.takenByOthers.clear();
    EXPECT_TRUE(shortcut.setShortcut(kCtrlAlt1));
    EXPECT_FALSE(hotkeys.isGrabbed(Qt::Key_1, Qt::ControlModifier | Qt::AltModifier));
}

TEST_F(GlobalShortcutTest, IgnoreListsLeaveTheKeyToTheProgramInFront)
{
    QxtGlobalShortcut own(kCtrlAlt1, true);
    QSignalSpy activated(&own, &QxtGlobalShortcut::activated);
    own.setIgnoreProgramList(QStringLiteral("game.bin"));
    EXPECT_TRUE(pressed());
    front(2);
    EXPECT_FALSE(pressed());
    front(1);
    EXPECT_TRUE(pressed());
    EXPECT_EQ(activated.size(), 2);

    own.setIgnoreProgramList({});
    GlobalShortcutAppClass::instance()->setGlobalIgnoreProgramList(QStringLiteral("*/usr/bin/*"));
    EXPECT_FALSE(pressed());
    front(2);
    EXPECT_TRUE(pressed());
}

TEST_F(GlobalShortcutTest, TwoHotkeysOnOneKeyShareTheRegistration)
{
    auto first = std::make_unique<QxtGlobalShortcut>(kCtrlAlt1, true);
    QxtGlobalShortcut second(kCtrlAlt1, true);
    QSignalSpy a(first.get(), &QxtGlobalShortcut::activated);
    QSignalSpy b(&second, &QxtGlobalShortcut::activated);
    EXPECT_TRUE(second.isValid());
    EXPECT_TRUE(pressed());
    EXPECT_EQ(a.size(), 1);
    EXPECT_EQ(b.size(), 1);
    first.reset();
    EXPECT_TRUE(pressed());
    EXPECT_EQ(b.size(), 2);
}

TEST(JuxWindowNotifyTest, FollowsTheActiveWindowAndItsProgram)
{
    FakeDesktopModel desktop;
    desktop.install();
    desktop.addWindow(7, QRect(0, 0, 10, 10)).processPath =
        QStringLiteral("/usr/lib/firefox-esr/firefox-esr");
    desktop.addWindow(8, QRect(0, 0, 10, 10)).processPath =
        QStringLiteral("/usr/lib/firefox-esr/firefox-esr");
    JuxWindowNotify* notify = JuxWindowNotify::instance();
    desktop.foreground = 0;
    notify->refreshActiveWindow();
    QSignalSpy window(notify, &JuxWindowNotify::sigActiveWindowChanged);
    QSignalSpy process(notify, &JuxWindowNotify::sigActiveProcessChanged);
    desktop.foreground = 7;
    notify->refreshActiveWindow();
    EXPECT_EQ(notify->activeWindowId(), 7u);
    EXPECT_EQ(notify->activeProcessName(), QStringLiteral("firefox-esr"));
    EXPECT_EQ(notify->activeProcessPath(), QStringLiteral("/usr/lib/firefox-esr/firefox-esr"));
    desktop.foreground = 8; // same program, other window
    notify->refreshActiveWindow();
    EXPECT_EQ(window.size(), 2);
    EXPECT_EQ(process.size(), 1);
    bool enhance = true;
    notify->setEnhanceUIDetection(&enhance);
    EXPECT_TRUE(notify->enhanceUIDetection());
    notify->setEnhanceUIDetection(nullptr);
    EXPECT_FALSE(notify->enhanceUIDetection());
}

TEST_F(GlobalShortcutTest, StateFollowsKeyReasonsAndOtherPrograms)
{
    using State = QxtGlobalShortcut::ShortcutState;
    QxtGlobalShortcut shortcut;
    QSignalSpy changes(&shortcut, &QxtGlobalShortcut::stateChanged);
    const auto told = [&changes] {
        QList<int> states;
        for (const QList<QVariant>& args : changes) {
            states << args.at(0).value<State>();
        }
        changes.clear();
        return states;
    };
    EXPECT_EQ(shortcut.state(), QxtGlobalShortcut::StateNone);

    const quint64 key = FakeHotkeyService::id(Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
    hotkeys.takenByOthers.insert(key);
    shortcut.setShortcut(kCtrlAlt1);
    EXPECT_EQ(shortcut.state(), QxtGlobalShortcut::StateFailed);
    EXPECT_EQ(told(), QList<int>({QxtGlobalShortcut::StateFailed}));

    // Asking again while the other program still holds it changes nothing.
    EXPECT_FALSE(shortcut.setShortcutAgain());
    EXPECT_TRUE(told().isEmpty());

    hotkeys.takenByOthers.remove(key);
    EXPECT_TRUE(shortcut.setShortcutAgain());
    EXPECT_EQ(shortcut.state(), QxtGlobalShortcut::StateRegistered);
    EXPECT_EQ(told(), QList<int>({QxtGlobalShortcut::StateRegistered}));
    EXPECT_TRUE(pressed());

    shortcut.setEnabled(QxtGlobalShortcut::GlobalSwitch, false);
    EXPECT_EQ(told(), QList<int>({QxtGlobalShortcut::StateDisabled}));
    shortcut.setEnabled(QxtGlobalShortcut::GlobalSwitch, true);
    EXPECT_EQ(told(), QList<int>({QxtGlobalShortcut::StateRegistered}));

    shortcut.setShortcut(QKeySequence());
    EXPECT_EQ(told(), QList<int>({QxtGlobalShortcut::StateNone}));
}
