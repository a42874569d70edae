// A window of the second control set under openbox, its body a panel that tracks the pointer
// itself (as the tour's pages do): the resize cursor shows at its edges over the panel, and a
// click on an edge or the title whose release the window manager takes (it took the pointer for
// the resize or move the press asked for) leaves the window idle: no resize or move goes on in
// it, the cursor follows the pointer again and the move's end is told.
#include "widget2/BaseWindow.h"
#include "widget2/ThemeControl.h"
#include "widget2/WindowTitleBar.h"

#include "support/ChildProcess.h"
#include "support/WindowManagerSession.h"
#include "support/X11WindowTools.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <ostream>

using namespace JuxWidget2;

namespace BaseWindowEdgeX11 {

void xdotool(const QStringList& args)
{
    velmo::test::runChild(QStringLiteral("xdotool"), args, QProcessEnvironment::systemEnvironment(), 10000);
}

void pointerTo(const QPoint& global)
{
    xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

// Takes every motion over it, as a page that follows the pointer does.
class TrackingPanel : public QWidget
{
public:
    TrackingPanel() { setMouseTracking(true); }

protected:
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
};

class EdgeWindow : public BaseWindow
{
public:
    EdgeWindow()
    {
        auto* bar = new WindowTitleBar(this);
        setWindowTitleBar(bar);
        auto* body = new QWidget;
        auto* layout = new QVBoxLayout(body);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new TrackingPanel);
        setMainWidget(body);
        resize(420, 300);
    }
};

// The window's own presses, after they were handled.
class PressWatch : public QObject
{
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            ++presses;
        }
        return false;
    }
};

struct ClickCase
{
    const char* name;
    bool edge; // on the right edge, else on the title's free area
};

void PrintTo(const ClickCase& c, std::ostream* os)
{
    *os << c.name;
}

class BaseWindowEdgeFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { velmo::test::WindowManagerSession::shared(); }
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning());
        ThemeControl::instance()->setAnimationEnable(false);
        mWindow.move(200, 150);
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
        mPlace = velmo::test::waitForStillPlace([this] { return mWindow.geometry(); }, 300, 10000);
        ASSERT_TRUE(mPlace.isValid());
    }
    void TearDown() override
    {
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        ThemeControl::instance()->setAnimationEnable(true);
    }

    QPoint rightEdge() const { return QPoint(mPlace.right() - 1, mPlace.center().y()); }
    QPoint body() const { return mPlace.center(); }
    // A point of the title where a press moves the window.
    QPoint title() const
    {
        const int y = mWindow.titleArea().height() / 2;
        for (int x = 20; x < mWindow.width() - 20; x += 4) {
            if (mWindow.canStartWindowDrag(QPoint(x, y))) {
                return mWindow.mapToGlobal(QPoint(x, y));
            }
        }
        return {};
    }
    bool waitCursor(Qt::CursorShape shape)
    {
        return QTest::qWaitFor([&] { return mWindow.cursor().shape() == shape; }, 10000);
    }

    EdgeWindow mWindow;
    QRect mPlace;
};

class BaseWindowEdge : public BaseWindowEdgeFixture, public ::testing::WithParamInterface<ClickCase>
{
};

TEST_F(BaseWindowEdgeFixture, TheEdgeOffersTheResizeOverAPanelThatTracksThePointer)
{
    pointerTo(rightEdge());
    EXPECT_TRUE(waitCursor(Qt::SizeHorCursor)) << int(mWindow.cursor().shape());
    pointerTo(body());
    EXPECT_TRUE(waitCursor(Qt::ArrowCursor)) << int(mWindow.cursor().shape());
}

TEST_P(BaseWindowEdge, AClickWhoseReleaseTheWindowManagerTakesLeavesTheWindowIdle)
{
    ASSERT_FALSE(title().isNull()) << "the title has a free area";
    QSignalSpy moveEnds(&mWindow, &BaseWindow::sigMoveEnd);
    PressWatch presses;
    mWindow.windowHandle()->installEventFilter(&presses);
    const QPoint at = GetParam().edge ? rightEdge() : title();
    pointerTo(at);
    if (GetParam().edge) {
        ASSERT_TRUE(waitCursor(Qt::SizeHorCursor));
    }
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return presses.presses == 1; }, 10000));
    // The press is handled (its window manager request sent, the window's own grab let go): a
    // grab held now is the window manager's, which will take the release.
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([] { return velmo::test::pointerGrabbed(); }, 10000));
    EXPECT_TRUE(GetParam().edge ? mWindow.isResizing() : mWindow.isMoving());
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([] { return velmo::test::pointerFree(); }, 10000));

    pointerTo(body());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !mWindow.isResizing() && !mWindow.isMoving(); }, 10000));
    EXPECT_TRUE(waitCursor(Qt::ArrowCursor)) << int(mWindow.cursor().shape());
    EXPECT_EQ(moveEnds.count(), GetParam().edge ? 0 : 1);
    EXPECT_EQ(velmo::test::waitForStillPlace([this] { return mWindow.geometry(); }, 300, 10000), mPlace);
    pointerTo(rightEdge());
    EXPECT_TRUE(waitCursor(Qt::SizeHorCursor)) << "the edge offers the resize again";
}

INSTANTIATE_TEST_SUITE_P(Places, BaseWindowEdge,
                         ::testing::Values(ClickCase{"RightEdge", true}, ClickCase{"Title", false}),
                         [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

} // namespace BaseWindowEdgeX11
