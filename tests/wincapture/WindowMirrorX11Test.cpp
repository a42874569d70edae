// Live mirrors of a window's region on the test's own X server, where no window manager moves
// anything unless the test does.
#include "platform/capture/WindowMirrorSystem.h"

#include "support/PatternWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

using velmo::platform::WindowMirrorSystem;
using velmo::platform::WindowRegionMirror;
using velmo::test::PatternWindow;

namespace {

// Another client moving the window, as a window manager does at a moment of its own choosing.
class Mover
{
public:
    Mover() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~Mover() { xcb_disconnect(m_connection); }
    bool ok() const { return xcb_connection_has_error(m_connection) == 0; }
    void move(xcb_window_t window, QPoint to)
    {
        const uint32_t values[] = {uint32_t(to.x()), uint32_t(to.y())};
        xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

private:
    xcb_connection_t* m_connection;
};

// A mirror started now of a region of the window comes to show that region as the window draws it.
::testing::AssertionResult mirrorShowsItsRegion(PatternWindow& window)
{
    const QRect region(10, 20, 40, 30);
    const QImage expected = window.picture().copy(region);
    std::unique_ptr<WindowRegionMirror> mirror =
        WindowMirrorSystem::instance().createMirror(window.winId(), region);
    if (!mirror) {
        return ::testing::AssertionFailure() << "no mirror";
    }
    if (!QTest::qWaitFor([&]() { return mirror->frame().convertToFormat(QImage::Format_RGB32) == expected; },
                         5000)) {
        return ::testing::AssertionFailure() << "the mirror does not show the region";
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// A move landing while the mirror reads where the window is must not leave the mirror reading
// another part of the window (or nothing) until the next change.
TEST(X11WindowMirror, AWindowMovedWhileTheMirrorStartsIsMirroredWhereItIs)
{
    const QRect geometry(120, 90, 150, 100);
    PatternWindow window(geometry, PatternWindow::makePattern(geometry.size(), 5));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto id = xcb_window_t(window.winId());
    const QRect region(10, 20, 40, 30);
    const QImage expected = window.picture().copy(region);
    Mover mover;
    ASSERT_TRUE(mover.ok());
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delayMicroseconds(0, 600);
    for (int attempt = 0; attempt < 40; ++attempt) {
        const QPoint to = attempt % 2 ? geometry.topLeft() : geometry.topLeft() + QPoint(300, 200);
        const int delay = delayMicroseconds(random);
        std::thread moving([&]() {
            std::this_thread::sleep_for(std::chrono::microseconds(delay));
            mover.move(id, to);
        });
        std::unique_ptr<WindowRegionMirror> mirror =
            WindowMirrorSystem::instance().createMirror(window.winId(), region);
        moving.join();
        ASSERT_NE(mirror, nullptr);
        EXPECT_TRUE(QTest::qWaitFor(
            [&]() { return mirror->frame().convertToFormat(QImage::Format_RGB32) == expected; }, 3000))
            << "attempt " << attempt << ", move after " << delay << " us";
    }
}

// The mirror starts from what the screen showed where the window is; a window in front of it then
// (the capture overlay a pin was made from) must not stay in the mirror until the next change.
TEST(X11WindowMirror, AWindowCoveredWhenTheMirrorStartsIsMirroredAsItIs)
{
    const QRect geometry(120, 90, 150, 100);
    PatternWindow window(geometry, PatternWindow::makePattern(geometry.size(), 9));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QImage dark(geometry.size() + QSize(40, 40), QImage::Format_RGB32);
    dark.fill(QColor(20, 20, 20));
    PatternWindow cover(QRect(geometry.topLeft() - QPoint(20, 20), dark.size()), dark);
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    // The cover stands on the screen, as the server has it, before the mirror starts.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() {
            xcb_connection_t* c = xcb_connect(nullptr, nullptr);
            xcb_get_image_reply_t* image = xcb_get_image_reply(
                c,
                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP,
                              xcb_setup_roots_iterator(xcb_get_setup(c)).data->root,
                              int16_t(geometry.center().x()), int16_t(geometry.center().y()), 1, 1, ~0u),
                nullptr);
            const bool covered = image && (xcb_get_image_data(image)[1] & 0xff) == 20;
            std::free(image);
            xcb_disconnect(c);
            return covered;
        },
        5000));
    EXPECT_TRUE(mirrorShowsItsRegion(window));
}

// A window moved off the screen before the mirror starts (a pin's source is parked that way,
// and the window manager may move it first): the parts beyond the screen were never drawn.
TEST(X11WindowMirror, AWindowOffTheScreenWhenTheMirrorStartsIsMirroredAsItIs)
{
    const QRect geometry(120, 90, 150, 100);
    PatternWindow window(geometry, PatternWindow::makePattern(geometry.size(), 11));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Mover mover;
    ASSERT_TRUE(mover.ok());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    mover.move(xcb_window_t(window.winId()), QPoint(screen.right(), screen.top()));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return window.geometry().x() == screen.right(); }, 5000));
    EXPECT_TRUE(mirrorShowsItsRegion(window));
}
