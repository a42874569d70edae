// A window shown with no place of its own is centred on the pointer's screen; one the program
// placed stays where it was put, and bars, popups and full-screen windows are not the rule's.
// (The room kept for a frame is checked under a window manager: the offscreen platform draws a
// frame of its own on every window.)
#include "core/WindowPlaceOnShow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct Kind
{
    const char* name;
    Qt::WindowFlags flags;
    Qt::WindowStates states;
    bool placed;
};

TEST(WindowPlaceOnShow, PlacesOnlyWindowsAndDialogsOfTheirOwn)
{
    const Kind kinds[] = {
        {"window", Qt::Window, Qt::WindowNoState, true},
        {"dialog", Qt::Dialog, Qt::WindowNoState, true},
        {"frameless window", Qt::Window | Qt::FramelessWindowHint, Qt::WindowNoState, true},
        {"tool window", Qt::Tool, Qt::WindowNoState, false},
        {"popup", Qt::Popup, Qt::WindowNoState, false},
        {"tooltip", Qt::ToolTip, Qt::WindowNoState, false},
        {"splash", Qt::SplashScreen, Qt::WindowNoState, false},
        {"bypassing the window manager", Qt::Window | Qt::X11BypassWindowManagerHint, Qt::WindowNoState,
         false},
        {"full screen", Qt::Window, Qt::WindowFullScreen, false},
        {"maximised", Qt::Window, Qt::WindowMaximized, false},
    };
    for (const Kind& kind : kinds) {
        QWidget widget(nullptr, kind.flags);
        widget.setWindowState(kind.states);
        EXPECT_EQ(WindowPlaceOnShow::places(&widget), kind.placed) << kind.name;
    }
    QWidget parent;
    QWidget child(&parent);
    EXPECT_FALSE(WindowPlaceOnShow::places(&child)) << "a child widget";
}

TEST(WindowPlaceOnShow, AWindowWithNoPlaceIsCentredOnThePointersScreen)
{
    WindowPlaceOnShow::install();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    QCursor::setPos(screen->geometry().center());
    const QRect area = screen->availableGeometry();

    QWidget unplaced;
    unplaced.resize(200, 100);
    unplaced.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&unplaced));
    EXPECT_LE(std::abs(unplaced.frameGeometry().center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(unplaced.frameGeometry().center().y() - area.center().y()), 1);

    // Larger than the screen: its top left corner in the work area.
    QWidget large;
    large.resize(area.size() + QSize(100, 100));
    large.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&large));
    EXPECT_EQ(large.frameGeometry().topLeft(), area.topLeft());

    QWidget placed;
    placed.resize(200, 100);
    placed.move(area.topLeft() + QPoint(30, 40));
    placed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&placed));
    EXPECT_EQ(placed.pos(), area.topLeft() + QPoint(30, 40));
}

} // namespace
