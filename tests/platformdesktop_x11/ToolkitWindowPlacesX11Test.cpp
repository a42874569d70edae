// Where the program has its own windows, against where the X server has them, when Qt reads the
// window manager's moves out of step with the manager (a busy machine), under a manager the test
// drives a move at a time.
#include "platform/desktop/ToolkitWindowPlaces.h"

#include "ScriptedWindowManager.h"

#include <QTest>
#include <QWidget>
#include <QX11Info>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using velmo::platform::ToolkitWindowPlaces;
using velmo::test::ScriptedWindowManager;

constexpr int kWaitMs = 10000;

class ToolkitWindowPlacesX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wm.isRunning()) << qPrintable(wm.error());
        ToolkitWindowPlaces::keepTrue();
        window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    }
    // Waits until the program has the window at `at`, as the X server has it.
    bool programHasWindowAt(QPoint at)
    {
        return QTest::qWaitFor([&] { return window.geometry().topLeft() == at; }, kWaitMs);
    }
    std::string programPlace() const
    {
        const QRect g = window.geometry();
        return QStringLiteral("the program has it at (%1, %2)").arg(g.x()).arg(g.y()).toStdString();
    }
    // Qt's requests so far have reached the server.
    static void qtRequestsDone()
    {
        std::free(xcb_get_input_focus_reply(QX11Info::connection(), xcb_get_input_focus(QX11Info::connection()),
                                            nullptr));
    }

    ScriptedWindowManager wm;
    QWidget window;
};

// A bar shown and then sized to its buttons at the left edge: the manager grants the resize, puts
// the window into a frame that stands at the top left until placed, and Qt reads the resize only
// then. The manager places the frame where the window asked to be and tells it nothing.
TEST_F(ToolkitWindowPlacesX11, AWindowWhoseResizeQtReadInTheUnplacedFrameIsWhereItStands)
{
    window.setGeometry(0, 703, 300, 64);
    window.show();
    window.resize(400, 64);
    ASSERT_TRUE(wm.waitForRequests(xcb_window_t(window.winId()), 1));
    wm.grantConfigure();
    wm.frame(QPoint(0, 0));
    ASSERT_TRUE(wm.qtHasReadAll());
    ASSERT_EQ(window.geometry().topLeft(), QPoint(0, 0))
        << "Qt no longer takes the unplaced frame's place: this fixture shows nothing";

    wm.placeAndMap(QPoint(0, 703));
    ASSERT_EQ(wm.serverPlace(), QPoint(0, 703));
    EXPECT_TRUE(programHasWindowAt(QPoint(0, 703))) << programPlace();
    EXPECT_EQ(window.mapToGlobal(QPoint(10, 10)), QPoint(10, 713));
    EXPECT_EQ(window.size(), QSize(400, 64));
}

// A window the manager gives its size once it has mapped it (as one that holds a window to its
// minimum size does), before Qt has read the map: when Qt hears where the window stands, it has
// the resize still to read, and keeps the size the server has, not the one it had.
TEST_F(ToolkitWindowPlacesX11, AWindowTheManagerResizedAfterItsMapKeepsTheNewSize)
{
    window.setGeometry(200, 150, 300, 200);
    window.show();
    ASSERT_TRUE(wm.waitForRequests(xcb_window_t(window.winId())));
    wm.frame(QPoint(0, 0));
    wm.placeAndMap(QPoint(500, 300));
    wm.resizeFramed(QSize(300, 260));
    ASSERT_TRUE(wm.qtHasReadAll());
    EXPECT_TRUE(programHasWindowAt(QPoint(500, 300))) << programPlace();
    EXPECT_EQ(window.size(), QSize(300, 260));
}

// A window moved right after its show: the manager maps it where it first asked to be, and only
// then makes the move, telling the window as a move is told. The place the program had while the
// move waited does not hold it back.
TEST_F(ToolkitWindowPlacesX11, AMoveAskedBeforeTheManagerTookTheWindowOnEndsWhereAsked)
{
    window.setGeometry(200, 150, 300, 200);
    window.show();
    window.move(600, 400);
    ASSERT_TRUE(wm.waitForRequests(xcb_window_t(window.winId()), 1));
    wm.frame(QPoint(200, 150));
    wm.placeAndMap(QPoint(200, 150));
    ASSERT_TRUE(wm.qtHasReadAll());
    qtRequestsDone();

    wm.grantMoveOfFramed();
    ASSERT_EQ(wm.serverPlace(), QPoint(600, 400));
    EXPECT_TRUE(programHasWindowAt(QPoint(600, 400))) << programPlace();
    ASSERT_TRUE(wm.qtHasReadAll());
    qtRequestsDone();
    EXPECT_EQ(wm.configuresAsked(), 1) << "the program asked to move the window again";
    EXPECT_EQ(window.geometry(), QRect(600, 400, 300, 200));
}

} // namespace
