// The desktop probe over a fake desktop: which windows a snapshot keeps, how rectangles are
// clipped and shifted, UI elements from accessibility or child windows, and stepping up and
// down the element tree.
#include "ProbeDesktop.h"

#include "support/LogCapture.h"
#include "zoneprobe/ZoneProbe.h"

#include <QCoreApplication>
#include <QThread>

#include <functional>

using velmo::platform::DesktopWindow;

namespace {

ZoneProbeParams params(bool onlyWindow = false)
{
    ZoneProbeParams p;
    p.area = QRect(0, 0, 1000, 800);
    p.onlyWindow = onlyWindow;
    return p;
}

class ZoneProbeTest : public ProbeDesktop
{
};

struct SkipCase
{
    const char* name;
    std::function<void(DesktopWindow&, ZoneProbeParams&)> change;
    bool skipped;
};

} // namespace

TEST_F(ZoneProbeTest, SnapshotLeavesOutWindowsThatCannotBeHit)
{
    const SkipCase cases[] = {
        {"plain window", [](DesktopWindow&, ZoneProbeParams&) {}, false},
        {"own window", [](DesktopWindow& w, ZoneProbeParams& p) { p.skipWindowIds << w.id; }, true},
        {"click-through", [](DesktopWindow& w, ZoneProbeParams&) { w.clickThrough = true; }, true},
        {"not shown", [](DesktopWindow& w, ZoneProbeParams&) { w.visible = false; }, true},
        {"minimised (cloaked)", [](DesktopWindow& w, ZoneProbeParams&) { w.minimised = true; }, true},
        {"excluded class",
         [](DesktopWindow& w, ZoneProbeParams&) { w.className = QStringLiteral("sg_ichat_main_wnd"); }, true},
        {"excluded class in other case",
         [](DesktopWindow& w, ZoneProbeParams&) { w.className = QStringLiteral("SG_ICHAT_MAIN_WND"); },
         false},
        {"no width", [](DesktopWindow& w, ZoneProbeParams&) { w.frame.setWidth(0); }, true},
    };
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.stack.clear();
        addWindow(1, QRect(0, 0, 400, 300));
        DesktopWindow& top = addWindow(2, QRect(50, 50, 200, 100));
        ZoneProbeParams p = params(true);
        c.change(top, p);
        ZoneProbe probe(p);
        const QRect expected = c.skipped ? QRect(0, 0, 400, 300) : QRect(50, 50, 200, 100);
        EXPECT_EQ(probe.GetWinRectByPoint(QPoint(60, 60)), expected);
    }
}

// Where no window is, the bare desktop is: the screen under the point (its work area where the
// point lies in it), within the area; off every screen, or outside the area, nothing.
TEST_F(ZoneProbeTest, APointOverNoWindowIsTheDesktopOfItsScreen)
{
    setProbeScreensForTest(QList<ProbeScreen>{{QRect(0, 0, 1000, 800), QRect(0, 30, 1000, 740)},
                                              {QRect(1000, 0, 800, 600), QRect(1000, 0, 760, 600)}});
    addWindow(1, QRect(0, 0, 100, 100));
    ZoneProbeParams p = params(true);
    p.area = QRect(0, 0, 1800, 800);
    for (bool onlyWindow : {true, false}) {
        p.onlyWindow = onlyWindow;
        ZoneProbe probe(p);
        EXPECT_EQ(probe.GetWinRectByPoint(QPoint(50, 50)), QRect(0, 0, 100, 100)) << "the window";
        EXPECT_EQ(probe.GetWinRectByPoint(QPoint(500, 10)), QRect(0, 0, 1000, 800)) << "on the panel";
        EXPECT_EQ(probe.GetWinRectByPoint(QPoint(1100, 100)), QRect(1000, 0, 760, 600));
        EXPECT_TRUE(probe.GetWinRectByPoint(QPoint(1100, 700)).isEmpty()) << "below the second screen";
        EXPECT_EQ(probe.GetWinRectByPoint(QPoint(500, 500)), QRect(0, 30, 1000, 740));
        // Stepping from the desktop to a child or a parent stays on the desktop.
        EXPECT_EQ(probe.GetChildWinRect(QPoint(500, 500)), QRect(0, 30, 1000, 740));
        EXPECT_EQ(probe.GetParantWinRect(QPoint(500, 500)), QRect(0, 30, 1000, 740));
    }
    p.area = QRect(0, 0, 600, 800);
    ZoneProbe clipped(p);
    EXPECT_EQ(clipped.GetWinRectByPoint(QPoint(500, 500)), QRect(0, 30, 600, 740));
    EXPECT_TRUE(clipped.GetWinRectByPoint(QPoint(700, 500)).isEmpty()) << "outside the area";
    EXPECT_TRUE(clipped.GetWinTitle(QPoint(500, 500)).isEmpty());
    EXPECT_TRUE(clipped.GetWinProcessName(QPoint(500, 500)).isEmpty());
}

TEST_F(ZoneProbeTest, RectanglesAreClippedToTheAreaAndShiftedByTheOrigin)
{
    addWindow(1, QRect(100, 100, 300, 200));
    addWindow(2, QRect(2000, 0, 100, 100)); // outside the area: never hit
    ZoneProbeParams p = params(true);
    p.area = QRect(0, 0, 250, 250);
    p.origin = QPoint(50, 20);
    ZoneProbe probe(p);
    // Caller point (100, 100) is screen point (150, 120).
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(100, 100)), QRect(100, 100, 150, 150).translated(-50, -20));
    EXPECT_TRUE(probe.GetWinRectByPoint(QPoint(2010, 10) - p.origin).isEmpty());
    // Title and process name take screen points: no shift.
    EXPECT_EQ(probe.GetWinTitle(QPoint(150, 120)), QStringLiteral("Window 1"));
    EXPECT_TRUE(probe.GetWinTitle(QPoint(60, 60)).isEmpty());
}

TEST_F(ZoneProbeTest, TheDesktopIsClippedToTheWorkAreaUnderThePoint)
{
    setProbeScreensForTest(QList<ProbeScreen>{{QRect(0, 0, 1000, 800), QRect(0, 30, 1000, 740)},
                                              {QRect(1000, 0, 800, 600), QRect(1000, 0, 760, 600)}});
    addWindow(1, QRect(0, 0, 1800, 800)).desktopBackground = true;
    ZoneProbeParams p = params(true);
    p.area = QRect(0, 0, 1800, 800);
    ZoneProbe probe(p);
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(500, 400)), QRect(0, 30, 1000, 740));
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(1100, 100)), QRect(1000, 0, 760, 600));
    // On the panel (outside the work area) the desktop keeps its whole rectangle.
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(500, 10)), QRect(0, 0, 1800, 800));
    // Below the second screen: the nearest screen's work area does not hold the point.
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(1100, 700)), QRect(0, 0, 1800, 800));
}

TEST_F(ZoneProbeTest, ElementsComeFromTheAccessibilityTree)
{
    addWindow(1, QRect(0, 0, 400, 300), QStringLiteral("editor"));
    addRoot(1, QStringLiteral("/root"), QRect(0, 20, 400, 280));
    a11y.addChild(QStringLiteral("/root"), QStringLiteral("/button"), QRect(10, 30, 80, 20));
    ZoneProbe probe(params());
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(20, 35)), QRect(10, 30, 80, 20));
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(200, 200)), QRect(0, 20, 400, 280));
    // The title bar lies outside the program's own element: the window tree answers.
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(200, 5)), QRect(0, 0, 400, 300));

    probe.setIsOnlyWindow(true);
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(20, 35)), QRect(0, 0, 400, 300));
}

TEST_F(ZoneProbeTest, WithoutAccessibilityTheChildWindowsAreTheElements)
{
    addWindow(1, QRect(0, 0, 400, 300));
    tree.add(11, QRect(10, 10, 100, 100), 1);
    ZoneProbe probe(params());
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(20, 20)), QRect(10, 10, 100, 100));
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(200, 200)), QRect(0, 0, 400, 300));
}

TEST_F(ZoneProbeTest, WindowTreeProgramsAndHungWindowsSkipAccessibility)
{
    struct Case
    {
        const char* program;
        const char* className;
        bool hung;
        bool usesAccessibility;
    };
    const Case cases[] = {
        {"editor", "Editor", false, true},      {"Unity", "Editor", false, false},
        {"unity", "Editor", false, true}, // names compare with their case
        {"GoldenDict", "Editor", false, false}, {"editor", "yong_input", false, false},
        {"editor", "Editor", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + "/" + c.className);
        desktop.stack.clear();
        a11y.windowNodeCalls = 0;
        DesktopWindow& w = addWindow(1, QRect(0, 0, 400, 300), QLatin1String(c.program));
        w.className = QLatin1String(c.className);
        w.hung = c.hung;
        addRoot(1, QStringLiteral("/root"), QRect(0, 0, 400, 300));
        a11y.addChild(QStringLiteral("/root"), QStringLiteral("/a11y-child"), QRect(200, 200, 50, 50));
        tree.add(11, QRect(200, 200, 60, 60), 1);
        ZoneProbe probe(params());
        const QRect answer = probe.GetWinRectByPoint(QPoint(210, 210));
        EXPECT_EQ(answer, c.usesAccessibility ? QRect(200, 200, 50, 50) : QRect(200, 200, 60, 60));
        EXPECT_EQ(a11y.windowNodeCalls > 0, c.usesAccessibility);
        tree.remove(11);
    }
}

TEST_F(ZoneProbeTest, ASlowAccessibilityTreeSwitchesTheWindowToChildWindowsForGood)
{
    addWindow(1, QRect(0, 0, 400, 300));
    tree.add(11, QRect(200, 200, 60, 60), 1);
    addRoot(1, QStringLiteral("/root"), QRect(0, 0, 400, 300));
    a11y.addChild(QStringLiteral("/root"), QStringLiteral("/child"), QRect(200, 200, 50, 50));
    a11y.onHitTest = [] { QThread::msleep(320); };
    ZoneProbe probe(params());
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(210, 210)), QRect(0, 0, 400, 300));
    a11y.onHitTest = nullptr;
    const int before = a11y.hitTests;
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(210, 210)), QRect(200, 200, 60, 60));
    EXPECT_EQ(a11y.hitTests, before);
}

TEST_F(ZoneProbeTest, AWindowThatMovedAnswersWithItsSnapshotRectangle)
{
    addWindow(1, QRect(0, 0, 400, 300));
    tree.add(11, QRect(10, 10, 50, 50), 1);
    ZoneProbe probe(params());
    desktop.find(1)->frame = QRect(100, 100, 400, 300);
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(20, 20)), QRect(0, 0, 400, 300));
}

TEST_F(ZoneProbeTest, StepsUpAndDownTheElementTree)
{
    addWindow(1, QRect(0, 0, 400, 400));
    addRoot(1, QStringLiteral("/root"), QRect(0, 0, 400, 400));
    a11y.addChild(QStringLiteral("/root"), QStringLiteral("/panel"), QRect(10, 10, 200, 200));
    a11y.addChild(QStringLiteral("/panel"), QStringLiteral("/field"), QRect(20, 20, 50, 50));
    ZoneProbe probe(params());
    const QPoint p(30, 30);

    // Stepping down before any step up keeps the current selection.
    EXPECT_EQ(probe.GetChildWinRect(p), QRect(20, 20, 50, 50));
    EXPECT_EQ(probe.GetWinRectByPoint(p), QRect(20, 20, 50, 50));
    EXPECT_EQ(probe.GetParantWinRect(p), QRect(10, 10, 200, 200));
    EXPECT_EQ(probe.GetParantWinRect(p), QRect(0, 0, 400, 400));
    // Locked: a point inside the widened selection keeps it.
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(300, 300)), QRect(0, 0, 400, 400));
    EXPECT_EQ(probe.GetChildWinRect(p), QRect(10, 10, 200, 200));
    EXPECT_EQ(probe.GetChildWinRect(p), QRect(20, 20, 50, 50));
    // Leaving the locked rectangle returns to plain hits.
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(250, 250)), QRect(0, 0, 400, 400));
    EXPECT_EQ(probe.GetWinRectByPoint(p), QRect(20, 20, 50, 50));

    probe.GetParantWinRect(p);
    probe.resetCache();
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(300, 300)), QRect(0, 0, 400, 400));
    EXPECT_EQ(probe.GetWinRectByPoint(p), QRect(20, 20, 50, 50));
}

TEST_F(ZoneProbeTest, StepsThroughChildWindows)
{
    addWindow(1, QRect(0, 0, 400, 400));
    tree.add(11, QRect(10, 10, 200, 200), 1);
    tree.add(12, QRect(20, 20, 50, 50), 11);
    ZoneProbe probe(params());
    // Child windows answer one level at a time: the direct child of the window.
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(30, 30)), QRect(10, 10, 200, 200));
    EXPECT_EQ(probe.GetParantWinRect(QPoint(30, 30)), QRect(0, 0, 400, 400));
    EXPECT_EQ(probe.GetChildWinRect(QPoint(30, 30)), QRect(10, 10, 200, 200));
}

TEST_F(ZoneProbeTest, StepsAreInCallerCoordinates)
{
    addWindow(1, QRect(0, 0, 400, 400));
    addRoot(1, QStringLiteral("/root"), QRect(0, 0, 400, 400));
    a11y.addChild(QStringLiteral("/root"), QStringLiteral("/panel"), QRect(10, 10, 200, 200));
    ZoneProbeParams p = params();
    p.origin = QPoint(5, 5);
    ZoneProbe probe(p);
    EXPECT_EQ(probe.GetWinRectByPoint(QPoint(25, 25)), QRect(5, 5, 200, 200));
    EXPECT_EQ(probe.GetParantWinRect(QPoint(25, 25)), QRect(-5, -5, 400, 400));
    EXPECT_EQ(probe.GetChildWinRect(QPoint(25, 25)), QRect(5, 5, 200, 200));
}

TEST_F(ZoneProbeTest, TitleAndProgramOfTheWindowUnderAPoint)
{
    addWindow(1, QRect(0, 0, 400, 300), QStringLiteral("editor"));
    DesktopWindow& own = addWindow(2, QRect(500, 0, 100, 100), QStringLiteral("velmo"));
    own.pid = QCoreApplication::applicationPid();
    ZoneProbe probe(params());
    EXPECT_EQ(probe.GetWinTitle(QPoint(10, 10)), QStringLiteral("Window 1"));
    EXPECT_EQ(probe.GetWinProcessName(QPoint(10, 10)), QStringLiteral("editor"));
    EXPECT_EQ(probe.GetWinTitle(QPoint(510, 10)), QStringLiteral("Velmo"));
    // The title is read when asked, the window list when the probe was made.
    desktop.find(1)->title = QStringLiteral("Renamed");
    EXPECT_EQ(probe.GetWinTitle(QPoint(10, 10)), QStringLiteral("Renamed"));
}

TEST_F(ZoneProbeTest, TheForegroundBrowserIsWokenOnceAcrossProbes)
{
    addWindow(1, QRect(0, 0, 400, 300), QStringLiteral("chromium"));
    addRoot(1, QStringLiteral("/root"), QRect(0, 0, 400, 300));
    addWindow(2, QRect(500, 0, 100, 100), QStringLiteral("editor"));
    addRoot(2, QStringLiteral("/editor"), QRect(500, 0, 100, 100));
    setForeground(2);
    {
        ZoneProbe probe(params());
    }
    EXPECT_TRUE(a11y.namedWindows.isEmpty());
    setForeground(1);
    {
        ZoneProbe probe(params());
    }
    {
        ZoneProbe probe(params());
    }
    EXPECT_EQ(a11y.namedWindows, QList<quint64>{1});
}

TEST_F(ZoneProbeTest, DirectRectangleWithoutASnapshot)
{
    addWindow(1, QRect(0, 0, 400, 300));
    addRoot(1, QStringLiteral("/root"), QRect(0, 0, 400, 300));
    a11y.addChild(QStringLiteral("/root"), QStringLiteral("/child"), QRect(10, 10, 20, 20));
    EXPECT_EQ(ZoneProbe::DirectGetRect(QPoint(15, 15), true), QRect(0, 0, 400, 300));
    EXPECT_EQ(ZoneProbe::DirectGetRect(QPoint(15, 15), false), QRect(10, 10, 20, 20));
    velmo::test::LogCapture log;
    EXPECT_TRUE(ZoneProbe::DirectGetRect(QPoint(900, 700), false).isNull());
    EXPECT_TRUE(log.contains(QStringLiteral("[ZoneProbe::DirectGetRect] WindowFromPoint failed at point:")));
    desktop.find(1)->hung = true;
    EXPECT_EQ(ZoneProbe::DirectGetRect(QPoint(15, 15), false), QRect(0, 0, 400, 300));
    EXPECT_TRUE(log.contains(QStringLiteral("[ZoneProbe::DirectGetRect] Window is not response at point:")));
}
