// The window linked directly, with the animation clock in the test's hand: the cross-fade
// overlay over the view, and animations that paint only what they move.
#include "../installerui/InstallerFixtures.h"
#include "SharedState.h"
#include "support/WindowManagerSession.h"
#include "support/X11WindowTools.h"
#include "window/InterfaceWindow.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

using namespace juxui;
using namespace velmo::test::installer;

namespace {

double g_now = 1000.0;
double testClock()
{
    return g_now;
}

std::string hex(uint32_t window)
{
    return std::to_string(window);
}

std::string mapState(uint32_t window)
{
    return commandOutput("xwininfo -id " + hex(window) + " 2>/dev/null | grep 'Map State'");
}

std::vector<uint32_t> pixels(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    return std::vector<uint32_t>(data, data + static_cast<size_t>(stride / 4) * static_cast<size_t>(height));
}

class InstallerWindowDirect : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning());
        g_now = 1000.0;
        AnimatedValue::setClock(testClock);
        state().catalogue.load(u"english", nullptr);
    }
    void TearDown() override
    {
        InterfaceWindow::destroy();
        state().destroyInterface();
        state().setProgress(0, 100, u"");
        AnimatedValue::setClock(nullptr);
    }

    // Our own window on the page, shown, faded in and where it stays.
    InterfaceWindow& open(int page)
    {
        EXPECT_EQ(InterfaceWindow::create(page, 96), 1);
        InterfaceWindow& window = *InterfaceWindow::current();
        window.show();
        const QString id = QString::number(window.hostWindow());
        place = velmo::test::waitForStillPlace(
            [&] {
                window.pump(10);
                return velmo::test::xwininfoGeometry(id);
            },
            300, 5000);
        EXPECT_FALSE(place.isNull());
        settle(window, 1000);
        return window;
    }

    // Time moves on by `ms` in frame steps, each handled as the loop would.
    void settle(InterfaceWindow& window, double ms)
    {
        for (double step = 0; step < ms; step += 16) {
            g_now += 16;
            window.pump(0);
        }
        window.pump(10);
    }

    // Events handled for a while of real time, the animation clock standing still.
    void pumpReal(InterfaceWindow& window, int ms)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            window.pump(10);
        }
    }

    QRect place;
};

} // namespace

TEST_F(InstallerWindowDirect, CrossFadeRunsInAnOverlayThatClicksPassThrough)
{
    InterfaceWindow& window = open(0);
    EXPECT_EQ(window.transitionWindow(), 0u) << "no overlay before the first change";
    const std::vector<uint32_t> welcome = pixels(window.backBuffer());

    state().setPage(3);
    window.rebuild();
    window.pump(0);
    const uint32_t overlay = window.transitionWindow();
    ASSERT_NE(overlay, 0u);
    EXPECT_NE(commandOutput("xwininfo -children -id " + hex(window.hostWindow())).find("Velmo.VectorInstaller.Transition"),
              std::string::npos);
    EXPECT_NE(commandOutput("xprop -id " + hex(overlay) + " WM_CLASS").find("\"Velmo.VectorInstaller.Transition\""),
              std::string::npos);
    EXPECT_EQ(mapState(overlay), "  Map State: IsViewable");
    // Under the overlay the view already holds the new page.
    EXPECT_NE(pixels(window.backBuffer()), welcome);

    // A third of the way in, the screen shows neither page.
    g_now += 60;
    window.pump(0);
    const QImage blended = velmo::test::rootArea(place);
    window.repaint();
    state().actionQueue.clear();

    // The close button of the Complete page takes the click through the overlay.
    commandOutput("xdotool mousemove " + std::to_string(place.x() + 693) + " " + std::to_string(place.y() + 22)
                  + " click 1");
    // Until the click has arrived (the animation clock stands still meanwhile), however busy the
    // machine: two seconds were not always enough on two loaded cores.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (state().actionQueue.empty() && std::chrono::steady_clock::now() < deadline) {
        pumpReal(window, 20);
    }
    ASSERT_EQ(state().actionQueue.size(), 1u);
    EXPECT_EQ(state().actionQueue.front(), 7);
    EXPECT_EQ(mapState(overlay), "  Map State: IsViewable") << "the click came while the fade ran";

    // Once the blend is through, the overlay is hidden and the screen is the new page.
    commandOutput("xdotool mousemove " + std::to_string(place.x() + 360) + " " + std::to_string(place.y() + 470));
    settle(window, 400);
    EXPECT_EQ(mapState(overlay), "  Map State: IsUnMapped");
    const QImage complete = velmo::test::rootArea(place);
    EXPECT_NE(blended, complete);
    const QImage buffer(reinterpret_cast<const uchar*>(cairo_image_surface_get_data(window.backBuffer())), 720, 480,
                        cairo_image_surface_get_stride(window.backBuffer()), QImage::Format_RGB32);
    // Inside the rounded corners the screen is the view's back buffer.
    const QRect inner(8, 8, 704, 464);
    EXPECT_EQ(complete.convertToFormat(QImage::Format_RGB32).copy(inner), buffer.copy(inner));
}

TEST_F(InstallerWindowDirect, AnimationsSendOnlyTheirRectanglesAndMatchAFullPaint)
{
    InterfaceWindow& window = open(2);
    RepaintTracker& repaints = window.repaints();
    // The bar eases to a new value: each tick sends the progress area and nothing else.
    repaints.clearSent();
    ASSERT_TRUE(window.easesProgress());
    ASSERT_TRUE(state().setProgress(60, 100, u"copying", true, g_now));
    window.invalidateProgress();
    window.pump(0);
    settle(window, 200);
    const DeviceRect progressArea {40, 303, 641, 90};
    ASSERT_GE(repaints.sent().size(), 5u);
    for (const DeviceRect& r : repaints.sent()) {
        EXPECT_EQ(r, progressArea) << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
    // At rest nothing more is sent.
    repaints.clearSent();
    settle(window, 100);
    EXPECT_TRUE(repaints.sent().empty());

    // Hover on the minimise button (624, 1)-(668, 43) and a bar still easing: half-way through
    // both, what the partial paints left equals a whole frame painted at the same moment.
    commandOutput("xdotool mousemove " + std::to_string(place.x() + 640) + " " + std::to_string(place.y() + 20));
    pumpReal(window, 300);
    ASSERT_TRUE(state().setProgress(90, 100, u"copying more", true, g_now));
    window.invalidateProgress();
    repaints.clearSent();
    g_now += 50;
    window.pump(0);
    const DeviceRect minimise {623, 0, 46, 44};
    ASSERT_FALSE(repaints.sent().empty());
    for (const DeviceRect& r : repaints.sent()) {
        EXPECT_TRUE(r == progressArea || r == minimise) << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
    const std::vector<uint32_t> partial = pixels(window.backBuffer());
    window.repaint();
    EXPECT_EQ(partial, pixels(window.backBuffer()));
    commandOutput("xdotool mousemove " + std::to_string(place.x() + 360) + " " + std::to_string(place.y() + 470));
    pumpReal(window, 100);

    // The closing card's endless bar: only its track is painted while it moves.
    state().dialog = 4;
    window.rebuild();
    settle(window, 400);
    repaints.clearSent();
    settle(window, 100);
    ASSERT_GE(repaints.sent().size(), 5u);
    for (const DeviceRect& r : repaints.sent()) {
        EXPECT_EQ(r, (DeviceRect {148, 310, 425, 4})) << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
    const std::vector<uint32_t> moving = pixels(window.backBuffer());
    window.repaint();
    EXPECT_EQ(moving, pixels(window.backBuffer()));
    state().dialog = 0;
}
