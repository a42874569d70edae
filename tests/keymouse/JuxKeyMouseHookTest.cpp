// The input hook clients: which hooks get installed for which clients, the order in which
// clients see events, swallowing, and the event records.
#include "keymouse/JuxKeyMouseHook.h"

#include "platform/desktop/x11/X11KeySymbols.h"
#include "support/fakes/FakeGlobalInput.h"

#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

using velmo::test::FakeGlobalInput;

namespace {

class Recorder : public JuxKeyMouseHook
{
public:
    explicit Recorder(int type, bool swallow = false) : JuxKeyMouseHook(type), swallow(swallow) {}

    bool OnKeyboardEvent(JuxKeyboardEvent e) override
    {
        keys << e;
        return swallow;
    }
    bool OnMouseEvent(JuxMouseEvent e) override
    {
        mice << e;
        return swallow;
    }
    bool ShouldIgnoreMouseEvent(JuxMouseEvent) override { return ignoreMouse; }
    bool OnMouseWheelEvent(JuxWheelEvent e) override
    {
        wheels << e;
        return swallow;
    }

    bool swallow = false;
    bool ignoreMouse = false;
    QList<JuxKeyboardEvent> keys;
    QList<JuxMouseEvent> mice;
    QList<JuxWheelEvent> wheels;
};

class JuxKeyMouseHookTest : public ::testing::Test
{
protected:
    void SetUp() override { input.install(); }
    FakeGlobalInput input;
};

} // namespace

TEST_F(JuxKeyMouseHookTest, OnlyTheHooksTheClientsAskForAreInstalled)
{
    {
        Recorder mouse(JuxKeyMouseHook::MouseButtons | JuxKeyMouseHook::MouseMoves |
                       JuxKeyMouseHook::MouseWheel);
        EXPECT_TRUE(input.mouseHook);
        EXPECT_TRUE(input.moves);
        EXPECT_FALSE(input.keyboardHook);
    }
    EXPECT_FALSE(input.mouseHook);

    Recorder keys(JuxKeyMouseHook::Keyboard);
    auto wheel = std::make_unique<Recorder>(JuxKeyMouseHook::MouseWheel);
    EXPECT_TRUE(input.keyboardHook);
    EXPECT_TRUE(input.mouseHook);
    EXPECT_FALSE(input.moves);
    wheel.reset();
    EXPECT_TRUE(input.keyboardHook);
    EXPECT_FALSE(input.mouseHook);
    EXPECT_EQ(JuxKeyMouseHook::installedHookTypes(), int(JuxKeyMouseHook::Keyboard));

    keys.setHookType(0);
    EXPECT_FALSE(input.keyboardHook);
}

TEST_F(JuxKeyMouseHookTest, ClientsSeeEventsInOrderUntilOneSwallowsThem)
{
    Recorder first(JuxKeyMouseHook::Keyboard | JuxKeyMouseHook::MouseButtons);
    Recorder second(JuxKeyMouseHook::Keyboard | JuxKeyMouseHook::MouseButtons);
    EXPECT_FALSE(input.key(Qt::Key_A, true));
    EXPECT_EQ(first.keys.size(), 1);
    EXPECT_EQ(second.keys.size(), 1);
    EXPECT_EQ(first.keys[0].key, int(Qt::Key_A));
    EXPECT_EQ(first.keys[0].type, int(JuxKeyboardEvent::Down));

    first.swallow = true;
    EXPECT_TRUE(input.key(Qt::Key_A, false));
    EXPECT_EQ(first.keys.last().type, int(JuxKeyboardEvent::Up));
    EXPECT_EQ(second.keys.size(), 1);

    // A client that ignores a mouse event is skipped; the ones after it still see it.
    first.ignoreMouse = true;
    EXPECT_FALSE(input.press(Qt::RightButton, QPoint(5, 6)));
    EXPECT_TRUE(first.mice.isEmpty());
    ASSERT_EQ(second.mice.size(), 1);
    EXPECT_EQ(second.mice[0].button, int(JuxMouseEvent::Right));
    EXPECT_EQ(second.mice[0].type, int(JuxMouseEvent::Down));
    EXPECT_EQ(second.mice[0].pos, QPoint(5, 6));
}

TEST_F(JuxKeyMouseHookTest, MovesReachOnlyClientsThatAskForThem)
{
    Recorder buttons(JuxKeyMouseHook::MouseButtons);
    input.moves = true; // as if another program's client had asked
    EXPECT_FALSE(input.move(QPoint(1, 1)));
    EXPECT_TRUE(buttons.mice.isEmpty());
    Recorder moves(JuxKeyMouseHook::MouseMoves);
    input.move(QPoint(2, 3));
    ASSERT_EQ(moves.mice.size(), 1);
    EXPECT_EQ(moves.mice[0].type, int(JuxMouseEvent::Move));
    EXPECT_EQ(moves.mice[0].button, int(JuxMouseEvent::NoButton));
    EXPECT_TRUE(buttons.mice.isEmpty());
}

TEST_F(JuxKeyMouseHookTest, WheelNotchesAndTheShiftKey)
{
    Recorder wheel(JuxKeyMouseHook::MouseWheel);
    struct Case
    {
        int steps;
        Qt::KeyboardModifiers held;
        int delta;
        int modifiers;
    };
    const Case cases[] = {
        {1, {}, 1, 0},
        {-1, {}, -1, 0},
        {1, Qt::ShiftModifier, 1, 0x2000000},
        {1, Qt::ControlModifier, 1, 0},
        {-1, Qt::AltModifier | Qt::ShiftModifier, -1, 0x2000000},
    };
    for (const Case& c : cases) {
        input.held = c.held;
        input.wheel(c.steps, QPoint());
        ASSERT_FALSE(wheel.wheels.isEmpty());
        EXPECT_EQ(wheel.wheels.last().delta, c.delta);
        EXPECT_EQ(wheel.wheels.last().modifiers, c.modifiers);
    }
}

TEST_F(JuxKeyMouseHookTest, AFailedHookIsReportedAndTriedAgainLater)
{
    QStringList failures;
    JuxKeyMouseHook::setFailureHandler([&](const QString& text) { failures << text; });
    input.failHooks = true;
    {
        Recorder keys(JuxKeyMouseHook::Keyboard | JuxKeyMouseHook::MouseButtons);
        EXPECT_EQ(failures, (QStringList{QStringLiteral("Failed to set keyboard hook"),
                                         QStringLiteral("Failed to set mouse hook")}));
        input.failHooks = false;
        Recorder more(JuxKeyMouseHook::Keyboard);
        EXPECT_TRUE(input.keyboardHook);
    }
    JuxKeyMouseHook::setFailureHandler(nullptr);
}

TEST_F(JuxKeyMouseHookTest, HookChangesFromOtherThreadsAreAppliedOnTheMainThread)
{
    Recorder client(0);
    std::thread([&] { client.setHookType(JuxKeyMouseHook::Keyboard); }).join();
    EXPECT_FALSE(input.keyboardHook);
    EXPECT_TRUE(QTest::qWaitFor([&] { return input.keyboardHook; }, 2000));
}

// Recording tracks ask for their hooks from several threads at once; a request that was
// queued earlier must not undo one applied meanwhile.
TEST_F(JuxKeyMouseHookTest, AQueuedRequestKeepsTheHooksAskedForMeanwhile)
{
    Recorder keys(0);
    Recorder buttons(0);
    std::thread([&] { keys.setHookType(JuxKeyMouseHook::Keyboard); }).join();
    buttons.setHookType(JuxKeyMouseHook::MouseButtons);
    ASSERT_TRUE(input.mouseHook);
    QCoreApplication::processEvents();
    EXPECT_TRUE(input.keyboardHook);
    EXPECT_TRUE(input.mouseHook) << "the keyboard's queued request took the hooks as they were before the buttons";
    EXPECT_EQ(JuxKeyMouseHook::installedHookTypes(), int(JuxKeyMouseHook::Keyboard | JuxKeyMouseHook::MouseButtons));
}

TEST(JuxKeyMouseEvents, DebugTexts)
{
    QString text;
    QDebug(&text) << JuxKeyboardEvent{Qt::Key_A, JuxKeyboardEvent::Down};
    EXPECT_EQ(text, QStringLiteral("JuxKeyboardEvent(Qt::Key_A, down) "));
    text.clear();
    QDebug(&text) << JuxMouseEvent{JuxMouseEvent::Right, QPoint(3, 4), JuxMouseEvent::Up};
    EXPECT_EQ(text, QStringLiteral("JuxMouseEvent(right, QPoint(3,4), up) "));
    text.clear();
    QDebug(&text) << JuxWheelEvent{-2, 0};
    EXPECT_EQ(text, QStringLiteral("JuxWheelEvent(-2) "));
}

TEST(X11KeySymbols, KeysReportTheirQtKeys)
{
    using velmo::platform::qtKeyFromKeysym;
    EXPECT_EQ(qtKeyFromKeysym(0xffeb), int(Qt::Key_Meta)); // left Super
    EXPECT_EQ(qtKeyFromKeysym(0xffec), int(Qt::Key_Meta)); // right Super
    EXPECT_EQ(qtKeyFromKeysym(0xffb7), int(Qt::Key_7));    // keypad 7
    EXPECT_EQ(qtKeyFromKeysym('7'), int(Qt::Key_7));
    EXPECT_EQ(qtKeyFromKeysym('q'), int(Qt::Key_Q));
    EXPECT_EQ(qtKeyFromKeysym(0xffc9), int(Qt::Key_F12));
    EXPECT_EQ(qtKeyFromKeysym(0xffe4), int(Qt::Key_Control)); // right Control
    EXPECT_EQ(qtKeyFromKeysym(0xff61), int(Qt::Key_unknown)); // Print
    EXPECT_EQ(qtKeyFromKeysym(0xffae), int(Qt::Key_unknown)); // keypad decimal
    EXPECT_EQ(velmo::platform::keysymFromQtKey(Qt::Key_Q), 0x71u);
    EXPECT_EQ(velmo::platform::keysymFromQtKey(Qt::Key_F1), 0xffbeu);
    EXPECT_EQ(velmo::platform::keysymFromQtKey(Qt::Key_Print), 0xff61u);
}
