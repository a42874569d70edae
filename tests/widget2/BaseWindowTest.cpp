#include "widget2/BaseWindow.h"
#include "widget2/ThemeControl.h"
#include "widget2/WindowTitleBar.h"
#include "widget2/WindowTitleBarButtonGroup.h"

#include "ScreenRatio.h"
#include "support/LogCapture.h"
#include "support/fakes/FakeWindowStateService.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace JuxWidget2;

namespace {

class TestWindow : public BaseWindow
{
public:
    using BaseWindow::setMainWidget;
    using BaseWindow::setWindowTitleBar;
    using BaseWindow::windowTitleBar;
    using BaseWindow::windowTitleBarButtonGroup;
};

} // namespace

TEST(BaseWindow, FramelessOnX11AndRegisteredWithTheTheme)
{
    quintptr address = 0;
    {
        TestWindow window;
        address = reinterpret_cast<quintptr>(static_cast<QWidget*>(&window));
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(ThemeControl::instance()->isManaged(&window));
    }
    EXPECT_FALSE(ThemeControl::instance()->isManaged(reinterpret_cast<QWidget*>(address)));
}

struct EdgeCase
{
    double scale;
    QPoint point;
    Qt::Edges edges;
};

TEST(BaseWindow, ResizeEdgesByBorderWidth)
{
    ScreenRatio ratio;
    TestWindow window;
    window.resize(300, 200);
    const EdgeCase rows[] = {
        {1.0, QPoint(0, 100), Qt::LeftEdge},
        {1.0, QPoint(4, 100), Qt::LeftEdge},
        {1.0, QPoint(5, 100), Qt::Edges()},
        {1.0, QPoint(299, 199), Qt::RightEdge | Qt::BottomEdge},
        {1.0, QPoint(2, 2), Qt::LeftEdge | Qt::TopEdge},
        {1.5, QPoint(7, 100), Qt::LeftEdge},
        {1.5, QPoint(8, 100), Qt::Edges()},
        {1.5, QPoint(292, 100), Qt::RightEdge},
    };
    for (const auto& row : rows) {
        ScreenRatio::set(row.scale);
        EXPECT_EQ(window.resizeEdgesAt(row.point), row.edges) << row.scale << " " << row.point.x();
    }
    ScreenRatio::set(1.0);

    window.setFixedWidth(300);
    EXPECT_EQ(window.resizeEdgesAt(QPoint(0, 100)), Qt::Edges());
    EXPECT_EQ(window.resizeEdgesAt(QPoint(0, 0)), Qt::TopEdge);
    window.setMouseResizeEnabled(false);
    EXPECT_EQ(window.resizeEdgesAt(QPoint(0, 0)), Qt::Edges());
    EXPECT_FALSE(window.isMouseResizeEnabled());
}

TEST(BaseWindow, PixelRatioFollowsTheScaleFactorOnce)
{
    ScreenRatio unit;
    TestWindow window;
    EXPECT_EQ(window.windowTitleBarButtonGroup()->height(), 32);
    QSignalSpy ratio(&window, &BaseWindow::sigPixelRatioChanged);
    ScreenRatio::set(1.5);
    ASSERT_EQ(ratio.count(), 1);
    EXPECT_NEAR(ratio.at(0).at(0).toDouble(), 1.5, 1e-9);
    EXPECT_EQ(window.windowTitleBarButtonGroup()->height(), 48);
}

TEST(BaseWindow, ThemeModeChangesOnceAndRefusesBadValues)
{
    TestWindow window;
    QSignalSpy theme(&window, &BaseWindow::sigThemeChanged);
    velmo::test::LogCapture log;
    window.setThemeMode(BaseWindow::ThemeMode(3));
    EXPECT_TRUE(log.contains(QStringLiteral("[BaseWindow::setThemeMode] Invalid theme mode")));
    window.setThemeMode(BaseWindow::DarkMode);
    EXPECT_EQ(theme.count(), 1);
    EXPECT_TRUE(window.ColorTheme() == ThemeControl::instance()->colorTheme(ThemeControl::Dark));
    window.setThemeMode(BaseWindow::DarkMode);
    EXPECT_EQ(theme.count(), 1);
}

TEST(BaseWindow, DragOnlyFromTheFreeTitleArea)
{
    ScreenRatio ratio;
    TestWindow window;
    window.resize(400, 300);
    auto* content = new QWidget;
    auto* button = new QPushButton(QStringLiteral("b"), content);
    button->setGeometry(10, 50, 80, 30);
    window.setMainWidget(content);
    auto* bar = new WindowTitleBar;
    window.setWindowTitleBar(bar);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.titleArea(), QRect(0, 0, 400, 32));
    EXPECT_TRUE(window.canStartWindowDrag(QPoint(150, 16)));
    EXPECT_FALSE(window.canStartWindowDrag(QPoint(385, 16)));  // the close button
    EXPECT_FALSE(window.canStartWindowDrag(QPoint(150, 100))); // below the title area
    EXPECT_FALSE(window.canStartWindowDrag(QPoint(2, 16)));    // a resize edge
    bar->setEnabled(false);
    EXPECT_FALSE(window.canStartWindowDrag(QPoint(150, 16)));
    bar->setEnabled(true);

    window.setWindowTitle(QStringLiteral("Velmo"));
    EXPECT_EQ(bar->title(), QStringLiteral("Velmo"));
}

TEST(BaseWindow, ManualMoveWhenTheSystemMoveCannotStart)
{
    ScreenRatio ratio;
    TestWindow window;
    window.resize(400, 300);
    window.move(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy start(&window, &BaseWindow::sigMoveStart);
    QSignalSpy end(&window, &BaseWindow::sigMoveEnd);
    const QPoint startPos = window.pos();
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(150, 16));
    EXPECT_TRUE(window.isMoving());
    EXPECT_EQ(start.count(), 1);
    QMouseEvent move(QEvent::MouseMove, QPointF(180, 36), window.mapToGlobal(QPoint(180, 36)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
    // The offscreen platform cannot move windows for us: the window moved by hand.
    EXPECT_EQ(window.pos(), startPos + QPoint(30, 20));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(180, 36));
    EXPECT_FALSE(window.isMoving());
    EXPECT_EQ(end.count(), 1);
}

// The toolkit may still hold the place a window manager had the window at before placing it; a
// move goes from where the window system has the window.
TEST(BaseWindow, AMoveStartsFromWhereTheWindowSystemHasTheWindow)
{
    ScreenRatio ratio;
    velmo::test::FakeWindowStateService windowSystem;
    TestWindow window;
    window.resize(400, 300);
    window.move(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    windowSystem.setScreenPosition(window.winId(), QPoint(300, 250));
    // The window system tells where the pointer is on the screen as it is.
    const QPoint grip = QPoint(300, 250) + QPoint(150, 16);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(150, 16), grip, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(180, 36), grip + QPoint(30, 20), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
    EXPECT_EQ(window.pos(), QPoint(330, 270));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(180, 36));
}

TEST(BaseWindow, SecondWindowCannotTakeAnotherWindowsTitleBar)
{
    TestWindow first;
    TestWindow second;
    auto* bar = new WindowTitleBar;
    first.setWindowTitleBar(bar);
    velmo::test::LogCapture log;
    second.setWindowTitleBar(bar);
    EXPECT_TRUE(log.contains(QStringLiteral("WindowTitleBar already belongs to another BaseWindow")));
    EXPECT_EQ(first.windowTitleBar(), bar);
    EXPECT_EQ(second.windowTitleBar(), nullptr);
}
