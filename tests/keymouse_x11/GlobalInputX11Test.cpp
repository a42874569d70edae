// Global input against a real X server: a hotkey typed through XTest, a key that another X
// client holds, raw key events, and a Ctrl+right-drag gesture whose presses the program under
// the pointer never sees.
#include "keymouse/JuxGloabalMouse.h"
#include "keymouse/JuxKeyMouseHook.h"
#include "platform/desktop/QxtGlobalShortcut.h"

#include "XTestInput.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr quint32 kControlL = 0xffe3;
constexpr quint32 kShiftL = 0xffe1;
constexpr quint32 kF9 = 0xffc6;
constexpr quint32 kF10 = 0xffc7;
constexpr int kCtrlRightDrag = 0x4000100;
// Generous: on a loaded machine input takes a while to go round the X server; every wait ends
// as soon as the awaited state is there.
constexpr int kInputDeadlineMs = 30000;

class PressCounter : public QWidget
{
public:
    QList<QPoint> rightPresses; // where on the screen

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::RightButton) {
            rightPresses << event->globalPos();
        }
    }
};

class KeyRecorder : public JuxKeyMouseHook
{
public:
    KeyRecorder() : JuxKeyMouseHook(Keyboard) {}
    bool OnKeyboardEvent(JuxKeyboardEvent e) override
    {
        keys << e;
        return false;
    }
    QList<JuxKeyboardEvent> keys;
};

class GlobalInputX11 : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(xtest.isOpen()); }

    void typeCtrlShift(quint32 keysym)
    {
        xtest.key(kControlL, true);
        xtest.key(kShiftL, true);
        xtest.key(keysym, true);
        xtest.key(keysym, false);
        xtest.key(kShiftL, false);
        xtest.key(kControlL, false);
    }

    // The gesture's buttons are grabbed, and its presses kept from the window below, once its
    // hook is installed.
    static bool gestureButtonsGrabbed()
    {
        return QTest::qWaitFor(
            [] { return (JuxKeyMouseHook::installedHookTypes() & JuxKeyMouseHook::MouseButtons) != 0; },
            kInputDeadlineMs);
    }

    XTestInput xtest;
};

} // namespace

TEST_F(GlobalInputX11, AHotkeyTypedThroughXTestActivatesIt)
{
    QxtGlobalShortcut shortcut;
    QSignalSpy activated(&shortcut, &QxtGlobalShortcut::activated);
    ASSERT_TRUE(shortcut.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9)));
    EXPECT_TRUE(shortcut.isValid());
    KeyRecorder keys;
    typeCtrlShift(kF9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return activated.size() == 1; }, kInputDeadlineMs));
    EXPECT_EQ(activated[0][0].value<QxtGlobalShortcut*>(), &shortcut);
    // The raw key events reach the keyboard hook too, in order.
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.keys.size() >= 6; }, kInputDeadlineMs));
    EXPECT_EQ(keys.keys[0].key, int(Qt::Key_Control));
    EXPECT_EQ(keys.keys[2].key, int(Qt::Key_F9));
    EXPECT_EQ(keys.keys[2].type, int(JuxKeyboardEvent::Down));
    EXPECT_EQ(keys.keys[3].type, int(JuxKeyboardEvent::Up));

    // Switched off, the key is not taken any more.
    shortcut.setEnabled(QxtGlobalShortcut::KeyCapture, false);
    typeCtrlShift(kF9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.keys.size() >= 12; }, kInputDeadlineMs));
    // Hotkeys come through one service in the order typed: one typed after it has come once an
    // activation of the switched-off key would have.
    QxtGlobalShortcut after;
    QSignalSpy afterActivated(&after, &QxtGlobalShortcut::activated);
    ASSERT_TRUE(after.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10)));
    typeCtrlShift(kF10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return afterActivated.size() == 1; }, kInputDeadlineMs));
    EXPECT_EQ(activated.size(), 1);
}

TEST_F(GlobalInputX11, AKeyHeldByAnotherClientIsAFailedRegistration)
{
    // Another X client takes Ctrl+Shift+F10 first.
    const quint8 keycode = xtest.keycode(kF10);
    ASSERT_NE(keycode, 0);
    const xcb_void_cookie_t cookie =
        xcb_grab_key_checked(xtest.conn(), 0, xtest.root(), XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT,
                             keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_generic_error_t* error = xcb_request_check(xtest.conn(), cookie);
    ASSERT_EQ(error, nullptr);

    QxtGlobalShortcut shortcut;
    EXPECT_FALSE(shortcut.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10)));
    EXPECT_FALSE(shortcut.isValid());
    EXPECT_TRUE(shortcut.isSetFailed());

    xcb_ungrab_key(xtest.conn(), keycode, xtest.root(), XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT);
    xtest.sync();
    EXPECT_TRUE(shortcut.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10)));
    EXPECT_TRUE(shortcut.isValid());
}

TEST_F(GlobalInputX11, ACtrlRightDragIsRecognisedAndKeptFromTheWindowBelow)
{
    PressCounter window;
    window.setGeometry(50, 50, 400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    JuxGloabalMouse mouse;
    QSignalSpy start(&mouse, &JuxGloabalMouse::sigGlobalMouseDragStart);
    QSignalSpy move(&mouse, &JuxGloabalMouse::sigGlobalMouseDragMove);
    QSignalSpy release(&mouse, &JuxGloabalMouse::sigGlobalMouseDragRelease);
    mouse.onSettingChanged({kCtrlRightDrag});

    xtest.moveTo(QPoint(150, 150));
    xtest.key(kControlL, true);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return mouse.state() == JuxGloabalMouse::ModifierHeld; }, kInputDeadlineMs));
    ASSERT_TRUE(gestureButtonsGrabbed());
    xtest.button(3, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mouse.state() == JuxGloabalMouse::Pressed; }, kInputDeadlineMs));
    xtest.moveTo(QPoint(200, 180));
    ASSERT_TRUE(QTest::qWaitFor([&] { return start.size() == 1; }, kInputDeadlineMs));
    xtest.moveTo(QPoint(250, 200));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !move.isEmpty() && move.last()[1].toPoint() == QPoint(250, 200); }, kInputDeadlineMs));
    xtest.button(3, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return release.size() == 1; }, kInputDeadlineMs));
    xtest.key(kControlL, false);

    ASSERT_EQ(start.size(), 1);
    EXPECT_EQ(start[0][0].toInt(), kCtrlRightDrag);
    EXPECT_EQ(start[0][1].toPoint(), QPoint(150, 150));
    ASSERT_FALSE(move.isEmpty());
    EXPECT_EQ(move.last()[1].toPoint(), QPoint(250, 200));
    EXPECT_EQ(release[0][1].toPoint(), QPoint(250, 200));
    // A right click of the test's own elsewhere, with no key held: a press of the gesture let
    // through to the window would have come before it.
    const QPoint own(400, 300);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return mouse.state() == JuxGloabalMouse::WaitModifier && JuxKeyMouseHook::installedHookTypes() == 0; },
        kInputDeadlineMs));
    xtest.moveTo(own);
    xtest.button(3, true);
    xtest.button(3, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.rightPresses.contains(own); }, kInputDeadlineMs));
    EXPECT_EQ(window.rightPresses, QList<QPoint>{own}) << "a press of the gesture reached the window below";
}

TEST_F(GlobalInputX11, ACtrlRightClickWithoutDragReachesTheWindowBelow)
{
    PressCounter window;
    window.setGeometry(50, 50, 400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    JuxGloabalMouse mouse;
    mouse.onSettingChanged({kCtrlRightDrag});
    xtest.moveTo(QPoint(160, 160));
    xtest.key(kControlL, true);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return mouse.state() == JuxGloabalMouse::ModifierHeld; }, kInputDeadlineMs));
    ASSERT_TRUE(gestureButtonsGrabbed());
    xtest.button(3, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mouse.state() == JuxGloabalMouse::Pressed; }, kInputDeadlineMs));
    xtest.button(3, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.rightPresses.size() == 1; }, kInputDeadlineMs));
    xtest.key(kControlL, false);
}

TEST_F(GlobalInputX11, ADragMadeWhileNoInputIsReadIsReportedWholeFromThePress)
{
    JuxGloabalMouse mouse;
    QSignalSpy start(&mouse, &JuxGloabalMouse::sigGlobalMouseDragStart);
    QSignalSpy move(&mouse, &JuxGloabalMouse::sigGlobalMouseDragMove);
    QSignalSpy release(&mouse, &JuxGloabalMouse::sigGlobalMouseDragRelease);
    mouse.onSettingChanged({kCtrlRightDrag});
    const QPoint from(300, 300);
    const QPoint to(700, 600);
    xtest.moveTo(from);
    xtest.key(kControlL, true);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return JuxKeyMouseHook::installedHookTypes() & JuxKeyMouseHook::MouseButtons; },
                        kInputDeadlineMs));
    xtest.dragUnread(3, to, 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !release.isEmpty(); }, kInputDeadlineMs));
    xtest.key(kControlL, false);
    ASSERT_EQ(start.size(), 1);
    EXPECT_EQ(start[0][1].toPoint(), from);
    ASSERT_FALSE(move.isEmpty());
    EXPECT_EQ(move.last()[1].toPoint(), to);
    ASSERT_EQ(release.size(), 1);
    EXPECT_EQ(release[0][1].toPoint(), to);
}
