// Mouse gestures over fake global input: the modifier poll, which presses are taken, click and
// drag reports, replays of presses that were no gesture, and the ignore list.
#include "keymouse/JuxGloabalMouse.h"
#include "keymouse/JuxModifierPollWorker.h"

#include "support/fakes/FakeDesktopModel.h"
#include "support/fakes/FakeGlobalInput.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using velmo::test::FakeDesktopModel;
using velmo::test::FakeGlobalInput;

namespace {

// Returns once the modifier poll has read the keys three times from now and what it told has
// been handled: the second read saw what is held now, and its report was posted before the third.
bool pollHandled(FakeGlobalInput& input)
{
    const int from = input.modifierReads;
    const bool read = QTest::qWaitFor([&] { return input.modifierReads >= from + 3; }, 10000);
    QCoreApplication::processEvents();
    return read;
}

constexpr int kCtrlRightDrag = 0x4000100;
constexpr int kAltLeftClick = 0x8000001;
constexpr int kWinLeftClick = 0x10000001;
constexpr int kCtrlLeftClick = 0x4000001;

class JuxGloabalMouseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        input.install();
        desktop.install();
    }

    // Holds the modifiers and waits until the poll has seen them.
    bool hold(JuxGloabalMouse& mouse, Qt::KeyboardModifiers modifiers, int expectedState)
    {
        input.held = modifiers;
        return QTest::qWaitFor([&] { return mouse.state() == expectedState; }, 2000);
    }

    FakeGlobalInput input;
    FakeDesktopModel desktop;
};

// The drag reports of a gesture object as text, in the order they came.
struct DragLog
{
    explicit DragLog(JuxGloabalMouse& mouse)
    {
        QObject::connect(&mouse, &JuxGloabalMouse::sigGlobalMouseDragStart, [this](int, QPoint p) {
            note("start", p);
            if (onStart) {
                onStart();
            }
        });
        QObject::connect(&mouse, &JuxGloabalMouse::sigGlobalMouseDragMove,
                         [this](int, QPoint p) { note("move", p); });
        QObject::connect(&mouse, &JuxGloabalMouse::sigGlobalMouseDragRelease,
                         [this](int, QPoint p) { note("release", p); });
    }
    void note(const char* what, QPoint p)
    {
        reports.push_back(QStringLiteral("%1 %2,%3%4")
                              .arg(QLatin1String(what))
                              .arg(p.x())
                              .arg(p.y())
                              .arg(inStart ? QStringLiteral(" (inside the start)") : QString())
                              .toStdString());
    }

    std::vector<std::string> reports;
    std::function<void()> onStart;
    bool inStart = false;
};

} // namespace

TEST_F(JuxGloabalMouseTest, CtrlRightDragIsReportedAndItsPressKeptFromPrograms)
{
    JuxGloabalMouse mouse;
    QSignalSpy start(&mouse, &JuxGloabalMouse::sigGlobalMouseDragStart);
    QSignalSpy move(&mouse, &JuxGloabalMouse::sigGlobalMouseDragMove);
    QSignalSpy release(&mouse, &JuxGloabalMouse::sigGlobalMouseDragRelease);
    mouse.onSettingChanged({kCtrlLeftClick, kCtrlRightDrag});
    EXPECT_FALSE(input.mouseHook); // nothing is hooked before the modifiers are held
    ASSERT_TRUE(hold(mouse, Qt::ControlModifier, JuxGloabalMouse::ModifierHeld));
    EXPECT_TRUE(input.mouseHook);
    EXPECT_TRUE(input.isGrabbed(Qt::RightButton));
    EXPECT_TRUE(input.isGrabbed(Qt::LeftButton));

    // Each event comes from the event loop once the one before has been handled, as the real
    // input does.
    EXPECT_TRUE(input.press(Qt::RightButton, QPoint(100, 100)));
    QCoreApplication::processEvents();
    EXPECT_FALSE(input.move(QPoint(110, 105)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return move.size() == 1; }, 2000));
    EXPECT_FALSE(input.move(QPoint(150, 140)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return move.size() == 2; }, 2000));
    EXPECT_TRUE(input.wheel(1, QPoint(150, 140))); // wheel turns during a drag are kept too
    EXPECT_TRUE(input.release(Qt::RightButton, QPoint(160, 150)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return release.size() == 1; }, 2000));
    ASSERT_EQ(start.size(), 1);
    EXPECT_EQ(start[0][0].toInt(), kCtrlRightDrag);
    EXPECT_EQ(start[0][1].toPoint(), QPoint(100, 100));
    ASSERT_EQ(move.size(), 2);
    EXPECT_EQ(move[1][1].toPoint(), QPoint(150, 140));
    EXPECT_EQ(release[0][0].toInt(), kCtrlRightDrag);
    EXPECT_EQ(release[0][1].toPoint(), QPoint(160, 150));
    EXPECT_TRUE(input.replayed.isEmpty());
    EXPECT_TRUE(input.synthetic.isEmpty());
    // Back to waiting: the hook and the grabs go once the event loop has turned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !input.mouseHook; }, 2000));
    EXPECT_TRUE(input.grabs.isEmpty());
}

// A busy program reads the input late: the whole drag reaches the hook before the loop turns
// once, and is still reported whole, in order, from the press on.
TEST_F(JuxGloabalMouseTest, ADragTheHookSawBeforeTheLoopTurnedIsReportedWhole)
{
    JuxGloabalMouse mouse;
    DragLog log(mouse);
    const std::vector<std::string>& reports = log.reports;
    mouse.onSettingChanged({kCtrlRightDrag});
    ASSERT_TRUE(hold(mouse, Qt::ControlModifier, JuxGloabalMouse::ModifierHeld));
    EXPECT_TRUE(input.press(Qt::RightButton, QPoint(300, 300)));
    input.move(QPoint(340, 330));
    input.move(QPoint(380, 360));
    input.move(QPoint(420, 390));
    EXPECT_TRUE(input.release(Qt::RightButton, QPoint(420, 390)));
    EXPECT_TRUE(reports.empty()); // never from inside the hook
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports.size() >= 5; }, 2000));
    EXPECT_EQ(reports, (std::vector<std::string>{"start 300,300", "move 340,330", "move 380,360",
                                                 "move 420,390", "release 420,390"}));
    EXPECT_EQ(mouse.state(), int(JuxGloabalMouse::WaitModifier));
}

// A receiver that ends the gesture (the program's hotkeys are off) hears nothing more of it,
// however much of the drag was still to be reported.
TEST_F(JuxGloabalMouseTest, ADragItsReceiverEndsReportsNothingMore)
{
    JuxGloabalMouse mouse;
    QSignalSpy move(&mouse, &JuxGloabalMouse::sigGlobalMouseDragMove);
    QSignalSpy release(&mouse, &JuxGloabalMouse::sigGlobalMouseDragRelease);
    int starts = 0;
    QObject::connect(&mouse, &JuxGloabalMouse::sigGlobalMouseDragStart, [&] {
        ++starts;
        mouse.resetStateToWaitModifier();
    });
    mouse.onSettingChanged({kCtrlRightDrag});
    ASSERT_TRUE(hold(mouse, Qt::ControlModifier, JuxGloabalMouse::ModifierHeld));
    input.press(Qt::RightButton, QPoint(10, 10));
    input.move(QPoint(20, 20));
    input.move(QPoint(30, 30));
    input.release(Qt::RightButton, QPoint(30, 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return starts == 1; }, 2000));
    // The hook goes on the loop's next turn: when it has gone, every report due has been made.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !input.mouseHook; }, 2000));
    EXPECT_TRUE(move.isEmpty());
    EXPECT_TRUE(release.isEmpty());
}

// Opening the overlay runs a nested event loop; what the hook sees meanwhile is reported after
// the start has been handled, so the press reaches the overlay before the moves and the release.
TEST_F(JuxGloabalMouseTest, ADragGoingOnWhileItsStartIsHandledIsReportedAfterTheStart)
{
    JuxGloabalMouse mouse;
    DragLog log(mouse);
    log.onStart = [&] {
        log.inStart = true;
        input.move(QPoint(40, 40));
        input.release(Qt::RightButton, QPoint(40, 40));
        QCoreApplication::processEvents();
        log.inStart = false;
    };
    mouse.onSettingChanged({kCtrlRightDrag});
    ASSERT_TRUE(hold(mouse, Qt::ControlModifier, JuxGloabalMouse::ModifierHeld));
    input.press(Qt::RightButton, QPoint(10, 10));
    input.move(QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.reports.size() >= 4; }, 2000));
    EXPECT_EQ(log.reports,
              (std::vector<std::string>{"start 10,10", "move 20,20", "move 40,40", "release 40,40"}));
}

TEST_F(JuxGloabalMouseTest, APressWithoutDragOfADragGestureIsReplayedAsAClick)
{
    JuxGloabalMouse mouse;
    QSignalSpy click(&mouse, &JuxGloabalMouse::sigGlobalMouseClick);
    mouse.onSettingChanged({kCtrlRightDrag});
    ASSERT_TRUE(hold(mouse, Qt::ControlModifier, JuxGloabalMouse::ModifierHeld));
    EXPECT_TRUE(input.press(Qt::RightButton, QPoint(40, 50)));
    EXPECT_TRUE(input.release(Qt::RightButton, QPoint(40, 50)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return input.synthetic.size() == 4; }, 2000));
    using S = FakeGlobalInput::Synthetic;
    EXPECT_EQ(input.synthetic[0].kind, S::Move);
    EXPECT_EQ(input.synthetic[0].pos, QPoint(40, 50));
    EXPECT_EQ(input.synthetic[1].kind, S::ButtonDown);
    EXPECT_EQ(input.synthetic[1].button, Qt::RightButton);
    EXPECT_EQ(input.synthetic[2].kind, S::Move);
    EXPECT_EQ(input.synthetic[3].kind, S::ButtonUp);
    EXPECT_TRUE(click.isEmpty());
    // The grabs were gone before the replay, so the replayed click reaches the program.
    EXPECT_TRUE(input.grabs.isEmpty());
    EXPECT_EQ(mouse.state(), int(JuxGloabalMouse::WaitModifier));
}

TEST_F(JuxGloabalMouseTest, AltLeftClickIsReportedAtTheReleaseEvenAfterAMove)
{
    JuxGloabalMouse mouse;
    QSignalSpy click(&mouse, &JuxGloabalMouse::sigGlobalMouseClick);
    QSignalSpy start(&mouse, &JuxGloabalMouse::sigGlobalMouseDragStart);
    mouse.onSettingChanged({kAltLeftClick});
    ASSERT_TRUE(hold(mouse, Qt::AltModifier, JuxGloabalMouse::ModifierHeld));
    EXPECT_TRUE(input.press(Qt::LeftButton, QPoint(10, 10)));
    input.move(QPoint(30, 30));
    EXPECT_TRUE(input.release(Qt::LeftButton, QPoint(30, 30)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return click.size() == 1; }, 2000));
    EXPECT_EQ(click[0][0].toInt(), kAltLeftClick);
    EXPECT_EQ(click[0][1].toPoint(), QPoint(30, 30));
    EXPECT_TRUE(start.isEmpty());
    EXPECT_EQ(mouse.state(), int(JuxGloabalMouse::Pressed)); // until the modifier is released
    input.held = Qt::NoModifier;
    EXPECT_TRUE(QTest::qWaitFor([&] { return mouse.state() == JuxGloabalMouse::WaitModifier; }, 2000));
}

TEST_F(JuxGloabalMouseTest, OnlyExactModifierCombinationsStartAGesture)
{
    JuxGloabalMouse mouse;
    mouse.onSettingChanged({kCtrlRightDrag});
    input.held = Qt::ControlModifier | Qt::ShiftModifier;
    ASSERT_TRUE(pollHandled(input));
    EXPECT_EQ(mouse.state(), int(JuxGloabalMouse::WaitModifier));
    EXPECT_FALSE(input.mouseHook);
    ASSERT_TRUE(hold(mouse, Qt::ControlModifier, JuxGloabalMouse::ModifierHeld));
    // Adding a key that makes it another combination ends the gesture.
    ASSERT_TRUE(hold(mouse, Qt::ControlModifier | Qt::ShiftModifier, JuxGloabalMouse::WaitModifier));
}

TEST_F(JuxGloabalMouseTest, APressOfAnotherButtonPassesAndEndsTheGesture)
{
    JuxGloabalMouse mouse;
    mouse.onSettingChanged({kCtrlRightDrag});
    ASSERT_TRUE(hold(mouse, Qt::ControlModifier, JuxGloabalMouse::ModifierHeld));
    EXPECT_FALSE(input.press(Qt::MiddleButton, QPoint(5, 5)));
    EXPECT_EQ(mouse.state(), int(JuxGloabalMouse::WaitModifier));
    EXPECT_FALSE(input.release(Qt::MiddleButton, QPoint(5, 5)));
}

TEST_F(JuxGloabalMouseTest, AWinClickTapsASpareKeySoTheSuperKeyIsNotAlone)
{
    JuxGloabalMouse mouse;
    QSignalSpy click(&mouse, &JuxGloabalMouse::sigGlobalMouseClick);
    mouse.onSettingChanged({kWinLeftClick});
    ASSERT_TRUE(hold(mouse, Qt::MetaModifier, JuxGloabalMouse::ModifierHeld));
    EXPECT_TRUE(input.press(Qt::LeftButton, QPoint(1, 1)));
    ASSERT_EQ(input.synthetic.size(), 1);
    EXPECT_EQ(input.synthetic[0].kind, FakeGlobalInput::Synthetic::SpareKey);
    EXPECT_TRUE(input.release(Qt::LeftButton, QPoint(1, 1)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return click.size() == 1; }, 2000));
}

TEST_F(JuxGloabalMouseTest, NoGestureOverIgnoredPrograms)
{
    desktop.addWindow(1, QRect(0, 0, 100, 100)).processPath = QStringLiteral("/opt/Paint/Paint.BIN");
    desktop.addWindow(2, QRect(200, 0, 100, 100)).processPath = QStringLiteral("/usr/bin/editor");
    JuxGloabalMouse mouse;
    QSignalSpy start(&mouse, &JuxGloabalMouse::sigGlobalMouseDragStart);
    mouse.setIgnoreProcessList(QStringLiteral("paint.bin; other"));
    mouse.onSettingChanged({kCtrlRightDrag});

    input.cursor = QPoint(50, 50);
    input.held = Qt::ControlModifier;
    ASSERT_TRUE(pollHandled(input));
    EXPECT_EQ(mouse.state(), int(JuxGloabalMouse::WaitModifier));
    EXPECT_FALSE(input.mouseHook);

    // Starting over another program and moving onto an ignored one gives the press back.
    input.held = Qt::NoModifier;
    ASSERT_TRUE(pollHandled(input));
    input.cursor = QPoint(250, 50);
    ASSERT_TRUE(hold(mouse, Qt::ControlModifier, JuxGloabalMouse::ModifierHeld));
    EXPECT_FALSE(input.press(Qt::RightButton, QPoint(50, 50)));
    EXPECT_EQ(input.replayed.size(), 1);
    EXPECT_EQ(mouse.state(), int(JuxGloabalMouse::WaitModifier));
    EXPECT_TRUE(start.isEmpty());
}

TEST_F(JuxGloabalMouseTest, ReleasingTheModifiersDuringADragReleasesIt)
{
    JuxGloabalMouse mouse;
    QSignalSpy release(&mouse, &JuxGloabalMouse::sigGlobalMouseDragRelease);
    mouse.onSettingChanged({kCtrlRightDrag});
    ASSERT_TRUE(hold(mouse, Qt::ControlModifier, JuxGloabalMouse::ModifierHeld));
    input.press(Qt::RightButton, QPoint(10, 10));
    input.move(QPoint(40, 40));
    EXPECT_EQ(mouse.state(), int(JuxGloabalMouse::Dragging));
    input.cursor = QPoint(45, 45);
    input.held = Qt::NoModifier;
    ASSERT_TRUE(QTest::qWaitFor([&] { return release.size() == 1; }, 2000));
    EXPECT_EQ(release[0][1].toPoint(), QPoint(45, 45));
    EXPECT_EQ(mouse.state(), int(JuxGloabalMouse::WaitModifier));
}

TEST_F(JuxGloabalMouseTest, AnEmptyListStopsThePolling)
{
    JuxGloabalMouse mouse;
    mouse.onSettingChanged({kCtrlRightDrag});
    mouse.onSettingChanged({});
    input.held = Qt::ControlModifier;
    // The poll has stopped: in three of its rounds no read comes, and the state stays.
    const int reads = input.modifierReads;
    QTest::qWait(3 * JuxModifierPollWorker::kPollMs);
    QCoreApplication::processEvents();
    EXPECT_EQ(input.modifierReads, reads) << "the poll still reads the modifiers";
    EXPECT_EQ(mouse.state(), int(JuxGloabalMouse::WaitModifier));
}

TEST(JuxGloabalMouseCodes, ValidMouseActions)
{
    struct Case
    {
        int code;
        bool withoutModifier;
        bool valid;
    };
    const Case cases[] = {
        {0x4000100, false, true},  {0x100, false, false},    {0x100, true, true},
        {0x4000040, false, false}, {0x4000000, true, false}, {0x4000041, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JuxGloabalMouse::isVaildMouseAction(c.code, c.withoutModifier), c.valid)
            << std::hex << c.code;
    }
}

TEST(JuxModifierPollWorkerTest, ReportsExactCombinationsAsTheyStartAndEnd)
{
    FakeGlobalInput input;
    input.install();
    JuxModifierPollWorker worker;
    QSignalSpy enter(&worker, &JuxModifierPollWorker::sigModifierEnter);
    QSignalSpy leave(&worker, &JuxModifierPollWorker::sigModifierLeave);
    worker.start({0x100, kCtrlLeftClick, 0x10000100});
    input.held = Qt::ControlModifier;
    ASSERT_TRUE(QTest::qWaitFor([&] { return enter.size() == 1; }, 1000));
    // Straight from one configured combination to another: nothing to tell.
    input.held = Qt::MetaModifier;
    ASSERT_TRUE(pollHandled(input));
    EXPECT_EQ(enter.size(), 1);
    EXPECT_TRUE(leave.isEmpty());
    input.held = Qt::NoModifier;
    ASSERT_TRUE(QTest::qWaitFor([&] { return leave.size() == 1; }, 1000));
    // A plain button code never counts as a combination.
    worker.start({0x100});
    input.held = Qt::ControlModifier;
    ASSERT_TRUE(pollHandled(input));
    EXPECT_EQ(enter.size(), 1);
    worker.stop();
}
