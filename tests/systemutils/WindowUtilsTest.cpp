#include "systemutils/WindowUtils.h"

#include "support/LogCapture.h"
#include "support/fakes/FakeDesktopModel.h"

#include <QElapsedTimer>
#include <QWidget>
#include <gtest/gtest.h>

using velmo::platform::DesktopModel;
using velmo::test::FakeDesktopModel;
using velmo::test::LogCapture;

namespace {

class WindowQueries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desktop.install();
        ClearActiveWindow();
    }
    void TearDown() override { ClearActiveWindow(); }

    FakeDesktopModel desktop;
};

} // namespace

TEST_F(WindowQueries, ActiveWindowRectFollowsTheRememberedWindow)
{
    desktop.addWindow(1, QRect(0, 0, 300, 200));
    desktop.addWindow(2, QRect(50, 60, 640, 480));
    desktop.foreground = 2;
    EXPECT_EQ(getActiveWindowRect(), QRect(50, 60, 640, 480));

    SaveActiveWindow();
    desktop.foreground = 1;
    EXPECT_EQ(getActiveWindowRect(), QRect(50, 60, 640, 480))
        << "the window in front when the shot was taken";

    desktop.removeWindow(2);
    EXPECT_EQ(getActiveWindowRect(), QRect()) << "a vanished window does not fall back to the foreground";

    ClearActiveWindow();
    EXPECT_EQ(getActiveWindowRect(), QRect(0, 0, 300, 200));

    desktop.find(1)->minimised = true;
    EXPECT_EQ(getActiveWindowRect(), QRect());

    desktop.foreground = 0;
    EXPECT_EQ(getActiveWindowRect(), QRect());
}

TEST_F(WindowQueries, ActiveWindowWithoutAFrameWarns)
{
    desktop.addWindow(3, QRect());
    desktop.foreground = 3;
    LogCapture log;
    EXPECT_EQ(getActiveWindowRect(), QRect());
    EXPECT_TRUE(log.contains(QStringLiteral("[getActiveWindowRect] GetWindowRect failed.")));
}

TEST_F(WindowQueries, WindowRectUnderAPointIsTheTopmostThere)
{
    desktop.addWindow(1, QRect(0, 0, 400, 400));
    desktop.addWindow(2, QRect(200, 200, 400, 400)); // on top
    EXPECT_EQ(getWindowRectUnderPoint(QPoint(300, 300)), QRect(200, 200, 400, 400));
    EXPECT_EQ(getWindowRectUnderPoint(QPoint(100, 100)), QRect(0, 0, 400, 400));
    EXPECT_EQ(getWindowRectUnderPoint(QPoint(1000, 1000)), QRect());
}

TEST_F(WindowQueries, ActivatesTheHighestUsableCandidate)
{
    desktop.addWindow(1, QRect(0, 0, 10, 10));
    desktop.addWindow(2, QRect(0, 0, 10, 10));
    desktop.addWindow(3, QRect(0, 0, 10, 10));
    desktop.addWindow(4, QRect(0, 0, 10, 10)).minimised = true; // stack: 4 3 2 1
    EXPECT_TRUE(ActivateTopmostCandidateWindow({1, 2, 4, 3}));
    ASSERT_EQ(desktop.activations.size(), 1);
    EXPECT_EQ(desktop.activations.first().first, 3u);
    EXPECT_EQ(desktop.foreground, 3u);

    desktop.activations.clear();
    EXPECT_FALSE(ActivateTopmostCandidateWindow({4}));
    EXPECT_FALSE(ActivateTopmostCandidateWindow({}));
    EXPECT_FALSE(ActivateTopmostCandidateWindow({99}));
    EXPECT_TRUE(desktop.activations.isEmpty());
}

TEST_F(WindowQueries, CandidateZOrderLeavesOutHiddenAndMinimised)
{
    desktop.addWindow(1, QRect(0, 0, 10, 10));
    desktop.addWindow(2, QRect(0, 0, 10, 10)).visible = false;
    desktop.addWindow(3, QRect(0, 0, 10, 10));
    desktop.addWindow(4, QRect(0, 0, 10, 10)).minimised = true;
    desktop.addWindow(5, QRect(0, 0, 10, 10)); // stack: 5 4 3 2 1
    const QList<quint64> order = GetCandidateWindowZOrder({1, 2, 3, 4, 5, 1, 42});
    EXPECT_EQ(order, (QList<quint64>{5, 3, 1}));
    EXPECT_TRUE(GetCandidateWindowZOrder({}).isEmpty());

    // Someone else raised 1; putting the saved order back restores it and activates its first.
    desktop.activate(1, DesktopModel::Activation::Request);
    desktop.foreground = 0;
    RestoreCandidateWindowZOrder(order);
    EXPECT_EQ(GetCandidateWindowZOrder({1, 3, 5}), order);
    EXPECT_EQ(desktop.foreground, 5u);
    EXPECT_EQ(desktop.restacks.last(), order);

    desktop.restacks.clear();
    RestoreCandidateWindowZOrder({4, 3});
    EXPECT_EQ(desktop.restacks.last(), (QList<quint64>{3})) << "a minimised window is not placed";
    EXPECT_EQ(desktop.foreground, 5u) << "nor activated when it comes first";
    RestoreCandidateWindowZOrder({});
    EXPECT_EQ(desktop.restacks.size(), 1);
}

TEST_F(WindowQueries, BringsOwnWidgetToTheFront)
{
    QWidget widget;
    EXPECT_FALSE(ActivateWindowInForeground(nullptr));
    EXPECT_FALSE(ActivateWindowInForeground(&widget)) << "not visible";
    widget.show();
    const auto id = static_cast<quint64>(widget.winId());
    desktop.addWindow(id, QRect(0, 0, 100, 100), quint32(QCoreApplication::applicationPid()));
    desktop.addWindow(7, QRect(0, 0, 100, 100), 4242);
    desktop.foreground = 7;

    EXPECT_TRUE(ActivateWindowInForeground(&widget));
    EXPECT_EQ(desktop.activations.size(), 1);

    // The window manager refuses a polite request while another program is in front: force it.
    desktop.activations.clear();
    desktop.foreground = 7;
    desktop.refuseRequestedActivation.insert(id);
    EXPECT_TRUE(ActivateWindowInForeground(&widget));
    ASSERT_EQ(desktop.activations.size(), 2);
    EXPECT_EQ(desktop.activations.last().second, DesktopModel::Activation::Forced);

    // With our own program in front nothing is forced.
    desktop.activations.clear();
    desktop.addWindow(8, QRect(0, 0, 10, 10), quint32(QCoreApplication::applicationPid()));
    desktop.foreground = 8;
    EXPECT_FALSE(ActivateWindowInForeground(&widget));
    EXPECT_EQ(desktop.activations.size(), 1);

    widget.showMinimized();
    EXPECT_FALSE(ActivateWindowInForeground(&widget));
}

TEST_F(WindowQueries, DismissesAnOpenMenu)
{
    desktop.addWindow(10, QRect(0, 0, 100, 100), 321);
    desktop.foreground = 10;
    bool wasOpen = true;
    unsigned int thread = 99;

    desktop.threadInfo[321] = {true, 10, 10, 0, false, false};
    EXPECT_FALSE(DismissActivePopupMenu(&wasOpen, &thread));
    EXPECT_FALSE(wasOpen);
    EXPECT_EQ(thread, 0u);
    EXPECT_EQ(desktop.escapes, 0);
    EXPECT_FALSE(IsPopupMenuActive(321));

    desktop.threadInfo[321].inMenuMode = true;
    EXPECT_TRUE(IsPopupMenuActive(321));
    EXPECT_TRUE(DismissActivePopupMenu(&wasOpen, &thread));
    EXPECT_TRUE(wasOpen);
    EXPECT_EQ(thread, 321u);
    EXPECT_EQ(desktop.escapes, 1);
    EXPECT_TRUE(desktop.cancelModes.isEmpty());
    EXPECT_FALSE(IsPopupMenuActive(321));

    EXPECT_FALSE(DismissActivePopupMenu(nullptr, nullptr)) << "outputs may be null";
}

TEST_F(WindowQueries, MenuThatIgnoresEscapeGetsCancelled)
{
    desktop.addWindow(10, QRect(0, 0, 100, 100), 321);
    desktop.foreground = 10;
    desktop.threadInfo[321] = {true, 10, 10, 55, true, false};
    desktop.escapeClosesMenus = false;
    desktop.cancelModeWorks = true;
    EXPECT_TRUE(DismissActivePopupMenu());
    EXPECT_EQ(desktop.cancelModes, (QList<quint64>{55})) << "sent to the menu's owner";

    // Neither closes it: false after both waits, and the menu is still reported open.
    desktop.threadInfo[321].inMenuMode = true;
    desktop.cancelModeWorks = false;
    bool wasOpen = false;
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(DismissActivePopupMenu(&wasOpen));
    EXPECT_TRUE(wasOpen);
    EXPECT_GE(timer.elapsed(), 150) << "Escape got its 150 ms; the refused cancel request is not waited for";
    EXPECT_LT(timer.elapsed(), 2000);

    desktop.threadInfo[321].menuOwner = 0;
    desktop.cancelModes.clear();
    DismissActivePopupMenu();
    EXPECT_EQ(desktop.cancelModes, (QList<quint64>{10})) << "no owner: the foreground window";
}

TEST_F(WindowQueries, FullScreenWindowCoversBothProbes)
{
    const QRect screen(0, 0, 1920, 1080);
    EXPECT_FALSE(HasFullScreenWindowOnScreen(screen, {})) << "bare desktop";

    desktop.addWindow(1, QRect(100, 100, 800, 600));
    EXPECT_FALSE(HasFullScreenWindowOnScreen(screen, {}));

    // Covers both probes (8,8) and (1911,1071) but not the very corners.
    desktop.addWindow(2, QRect(8, 8, 1904, 1064));
    EXPECT_TRUE(HasFullScreenWindowOnScreen(screen, {}));
    EXPECT_FALSE(HasFullScreenWindowOnScreen(screen, {2}));
    EXPECT_FALSE(HasFullScreenWindowOnScreen(QRect(), {}));

    desktop.find(2)->frame = QRect(9, 8, 1903, 1064);
    EXPECT_FALSE(HasFullScreenWindowOnScreen(screen, {})) << "misses the first probe";

    // A panel at the bottom of a maximised window's screen takes the second probe.
    desktop.find(2)->frame = QRect(0, 0, 1920, 1080);
    desktop.addWindow(3, QRect(0, 1050, 1920, 30));
    EXPECT_FALSE(HasFullScreenWindowOnScreen(screen, {}));

    // The second screen is not covered.
    EXPECT_FALSE(HasFullScreenWindowOnScreen(QRect(1920, 0, 1920, 1080), {}));
}

TEST_F(WindowQueries, GameModeIsAFullScreenUnredirectedForegroundWindow)
{
    auto& w = desktop.addWindow(1, QRect(0, 0, 1920, 1080));
    w.fullScreen = true;
    desktop.foreground = 1;
    EXPECT_FALSE(IsInGameMode()) << "a full-screen video player that lets the compositor work";
    desktop.find(1)->bypassesCompositor = true;
    EXPECT_TRUE(IsInGameMode());
    desktop.foreground = 0;
    EXPECT_FALSE(IsInGameMode());
}

TEST_F(WindowQueries, WheelInputGoesWhereItShould)
{
    SimulateMouseScroll(true, false, 120);
    SimulateMouseScroll(false, false, 120);
    ASSERT_EQ(desktop.wheels.size(), 2);
    EXPECT_TRUE(desktop.wheels[0].atCursor);
    EXPECT_EQ(desktop.wheels[0].orientation, Qt::Vertical);
    EXPECT_EQ(desktop.wheels[0].delta, 120);
    EXPECT_EQ(desktop.wheels[1].orientation, Qt::Horizontal);
    EXPECT_EQ(desktop.wheels[1].delta, -120) << "one notch left";

    desktop.wheels.clear();
    desktop.addWindow(5, QRect(0, 0, 500, 500));
    SimulateMouseWheel(QPoint(40, 50), -3);
    ASSERT_EQ(desktop.wheels.size(), 1);
    EXPECT_FALSE(desktop.wheels[0].atCursor);
    EXPECT_EQ(desktop.wheels[0].window, 5u);
    EXPECT_EQ(desktop.wheels[0].pos, QPoint(40, 50));
    EXPECT_EQ(desktop.wheels[0].delta, -360);

    LogCapture log;
    SimulateMouseWheel(QPoint(900, 900), 1);
    EXPECT_EQ(desktop.wheels.size(), 1);
    EXPECT_EQ(log.lines(QtWarningMsg).value(0),
              QStringLiteral("[SimulateMouseWheel] No window found at position: QPoint(900,900)"));
}

TEST_F(WindowQueries, ScreenPixelsAreOpaqueOrInvalid)
{
    desktop.pixels = [](const QPoint& p) { return p.x() < 100 ? QColor(10, 20, 30, 17) : QColor(); };
    EXPECT_EQ(GetScreenPixelColor(QPoint(5, 5)), QColor(10, 20, 30, 255));
    EXPECT_FALSE(GetScreenPixelColor(QPoint(500, 5)).isValid());
}

TEST_F(WindowQueries, QuietHelpers)
{
    LogCapture log;
    WindowUtilsInit();
    RestoreActiveWindow();
    EXPECT_TRUE(checkAndRaiseIMEWindow());
    EXPECT_TRUE(log.lines().isEmpty());
}
