// Against real X servers: a two-monitor layout on an Xvfb of the test's own, and windows with
// known pixels on the shared server.
#include "screenmanager/JuxCursorPixmap.h"
#include "screenmanager/JuxScreenGXDI.h"
#include "screenmanager/JuxScreenManager.h"

#include "platform/capture/X11CaptureBackends.h"

#include "support/PatternWindow.h"
#include "support/XvfbServer.h"
#include "support/fakes/FakeGraphicsCapture.h"
#include "support/fakes/FakeMonitorSystem.h"

#include "ScreenManagerFixture.h"
#include "TwoMonitorServer.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

using namespace velmo;
using velmo::test::PatternWindow;
using velmo::test::XvfbServer;

namespace {

// One 1300 x 700 screen cut into two RandR monitors with a 20-pixel gap:
// A (0,0 640x480) and B (660,0 640x600). A is filled red, B blue, everything else green.
// The server is shared by the suite: starting one takes about a second.
class TwoMonitorDesktop : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        server = startTwoMonitorServer(&setupError);
        if (!setupError.isEmpty()) {
            return;
        }
        setupError = paintRoot(server->display());
    }

    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(setupError.isEmpty()) << setupError.toStdString();
        backends = platform::createX11CaptureBackends(server->display());
        platform::MonitorSystem::setBackendForTest(backends.monitors.get());
        platform::GraphicsCapture::setBackendForTest(backends.capture.get());
        platform::CursorSystem::setBackendForTest(backends.cursor.get());
        JuxScreenManager::init({&engine, nullptr});
    }

    void TearDown() override
    {
        JuxScreenManager::release();
        platform::MonitorSystem::setBackendForTest(nullptr);
        platform::GraphicsCapture::setBackendForTest(nullptr);
        platform::CursorSystem::setBackendForTest(nullptr);
    }

    static QString paintRoot(const QByteArray& display)
    {
        return fillRoot(
            display,
            {{0x00ff00, {0, 0, 1300, 700}}, {0xff0000, {0, 0, 640, 480}}, {0x0000ff, {660, 0, 640, 600}}});
    }

    // Fills rectangles of the root window, in order, and returns once the server has drawn them.
    static QString fillRoot(const QByteArray& display,
                            const std::vector<std::pair<quint32, xcb_rectangle_t>>& fills)
    {
        xcb_connection_t* c = xcb_connect(display.constData(), nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return QStringLiteral("cannot connect to the test's X server");
        }
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_gcontext_t gc = xcb_generate_id(c);
        xcb_create_gc(c, gc, screen->root, 0, nullptr);
        for (const auto& [colour, r] : fills) {
            xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &colour);
            xcb_poly_fill_rectangle(c, screen->root, gc, 1, &r);
        }
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        xcb_disconnect(c);
        return {};
    }

    static platform::MonitorHandle monitorAt(const QRect& geometry)
    {
        for (const platform::MonitorRecord& m : platform::MonitorSystem::instance().monitors()) {
            if (m.geometry == geometry) {
                return m.handle;
            }
        }
        return 0;
    }

    static const JuxScreen* named(const char* name)
    {
        for (const JuxScreen* s : JuxScreenManager::instance()->screenList()) {
            if (s->name() == QLatin1String(name)) {
                return s;
            }
        }
        return nullptr;
    }

    static inline std::unique_ptr<XvfbServer> server;
    static inline QString setupError;
    platform::X11CaptureBackends backends;
    int engine = 2;
};

} // namespace

TEST_F(TwoMonitorDesktop, MonitorsComeFromRandR)
{
    JuxScreenManager* m = JuxScreenManager::instance();
    ASSERT_EQ(m->size(), 2) << m->toString().toStdString();
    ASSERT_NE(named("A"), nullptr);
    ASSERT_NE(named("B"), nullptr);
    EXPECT_NE(dynamic_cast<const JuxScreenGXDI*>(named("A")), nullptr);
    EXPECT_EQ(named("A")->geometry(), QRect(0, 0, 640, 480));
    EXPECT_EQ(named("B")->geometry(), QRect(660, 0, 640, 600));
    EXPECT_EQ(m->wholeRect(), QRect(0, 0, 1300, 600));
}

TEST_F(TwoMonitorDesktop, ScreenAtPoint)
{
    const JuxScreen* a = named("A");
    const JuxScreen* b = named("B");
    JuxScreenManager* m = JuxScreenManager::instance();
    EXPECT_EQ(m->screenAt(QPoint(639, 479), false, true), a);
    EXPECT_EQ(m->screenAt(QPoint(640, 479), false, true), nullptr);
    EXPECT_EQ(m->screenAt(QPoint(660, 599), false, true), b);
    EXPECT_EQ(m->screenAt(QPoint(1299, 600), false, true), nullptr);
    EXPECT_EQ(m->screenAt(QPoint(645, 10), true, true), a);  // 6 from A, 15 from B
    EXPECT_EQ(m->screenAt(QPoint(655, 10), true, true), b);  // 16 from A, 5 from B
    EXPECT_EQ(m->screenAt(QPoint(649, 490), true, true), b); // 10 + 11 from A, 11 from B
    // 649,481: 10 + 2 from A and 11 from B; 648,481: 9 + 2 and 12; 650,480: 11 + 1 and 10.
    // A tie: 649,480 is 10 + 1 from A and 11 from B; the screen listed first wins.
    const JuxScreen* first = m->screenList().first();
    EXPECT_EQ(m->screenAt(QPoint(649, 480), true, false), first);
}

TEST_F(TwoMonitorDesktop, GrabAcrossTheGap)
{
    const QRect rect(600, 400, 100, 150); // 40 of A, the 20-pixel gap, 40 of B; A ends at row 479
    const QImage grab = JuxScreenManager::instance()->grabScreen(rect, false).toImage();
    ASSERT_EQ(grab.size(), rect.size());
    struct Probe
    {
        QPoint at;
        QRgb colour;
    };
    const QRgb transparent = 0;
    const Probe probes[] = {
        {{0, 0}, qRgb(255, 0, 0)},  {{39, 79}, qRgb(255, 0, 0)},  {{40, 0}, transparent},
        {{59, 149}, transparent},   {{0, 80}, transparent},       {{39, 149}, transparent},
        {{60, 0}, qRgb(0, 0, 255)}, {{99, 149}, qRgb(0, 0, 255)},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(grab.pixel(p.at), p.colour) << p.at.x() << "," << p.at.y();
    }
    // Nothing of the green between the monitors shows.
    for (int y = 0; y < grab.height(); ++y) {
        for (int x = 0; x < grab.width(); ++x) {
            ASSERT_NE(grab.pixel(x, y), qRgb(0, 255, 0)) << x << "," << y;
        }
    }
}

TEST_F(TwoMonitorDesktop, WholeDesktop)
{
    const QImage all = JuxScreenManager::instance()->grabScreen(QRect(), false).toImage();
    ASSERT_EQ(all.size(), QSize(1300, 600));
    EXPECT_EQ(all.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(all.pixel(1299, 599), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(all.pixel(100, 500)), 0);
    EXPECT_EQ(qAlpha(all.pixel(650, 100)), 0);
}

namespace {

// Every pixel of a still of `size` rows `stride` apart is `colour` and opaque.
::testing::AssertionResult allPixels(const uchar* pixels, const QSize& size, qsizetype stride, QRgb colour)
{
    for (int y = 0; y < size.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels + y * stride);
        for (int x = 0; x < size.width(); ++x) {
            if (row[x] != (colour | 0xff000000u)) {
                return ::testing::AssertionFailure()
                       << std::hex << row[x] << " at " << std::dec << x << "," << y;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// A root of stripes a row high every 7 rows and one a column wide over monitor `m`: a row read
// into the wrong place, or a column shifted, shows.
std::vector<std::pair<quint32, xcb_rectangle_t>> stripesOver(const QRect& m)
{
    std::vector<std::pair<quint32, xcb_rectangle_t>> fills{{0x102030, {0, 0, 1300, 700}}};
    for (int y = 0; y < m.height(); y += 7) {
        fills.push_back({quint32(0x010203 * (y % 80)), {int16_t(m.x()), int16_t(y), 640, 1}});
    }
    fills.push_back({0x00ff80, {int16_t(m.x() + 5), 0, 1, 600}});
    return fills;
}

} // namespace

// A still handed over is the same picture as the one copied out in one read (every row in its
// place, on a monitor away from the screen's corner too), and stays the caller's: never read into
// while it is held, valid past the release of the capture's buffers.
TEST_F(TwoMonitorDesktop, HandedOverStillsAreWholeAndStayTheHolders)
{
    using platform::CapturePixelFormat;
    platform::GraphicsCapture& capture = platform::GraphicsCapture::instance();
    qsizetype stride = 0;
    for (const QRect& m : {QRect(0, 0, 640, 480), QRect(660, 0, 640, 600)}) {
        SCOPED_TRACE(m.x());
        const platform::MonitorHandle monitor = monitorAt(m);
        ASSERT_NE(monitor, 0u);
        ASSERT_EQ(fillRoot(server->display(), stripesOver(m)), QString());
        std::shared_ptr<uchar> striped =
            capture.grabMonitorStillShared(monitor, CapturePixelFormat::B8G8R8A8, m.size(), &stride);
        ASSERT_TRUE(striped);
        ASSERT_EQ(stride, 640 * 4);
        std::vector<uchar> copied(size_t(stride) * size_t(m.height()));
        ASSERT_TRUE(
            capture.grabMonitorStill(monitor, CapturePixelFormat::B8G8R8A8, copied.data(), m.size(), stride));
        EXPECT_EQ(std::memcmp(copied.data(), striped.get(), copied.size()), 0);
        const auto* row7 = reinterpret_cast<const QRgb*>(striped.get() + 7 * stride);
        EXPECT_EQ(row7[0], qRgb(7, 14, 21));
        EXPECT_EQ(row7[5], qRgb(0, 255, 128));
    }

    const QRect a(0, 0, 640, 480);
    const platform::MonitorHandle monitor = monitorAt(a);
    const xcb_rectangle_t whole{0, 0, 640, 480};
    ASSERT_EQ(fillRoot(server->display(), {{0xff0000, whole}}), QString());
    std::shared_ptr<uchar> red =
        capture.grabMonitorStillShared(monitor, CapturePixelFormat::B8G8R8A8, a.size(), &stride);
    ASSERT_TRUE(red);
    // The root's fourth byte is no alpha: the handed-over picture is opaque as the copy is.
    EXPECT_TRUE(allPixels(red.get(), a.size(), stride, qRgb(255, 0, 0)));

    ASSERT_EQ(fillRoot(server->display(), {{0xffff00, whole}}), QString());
    std::shared_ptr<uchar> yellow =
        capture.grabMonitorStillShared(monitor, CapturePixelFormat::B8G8R8A8, a.size(), &stride);
    ASSERT_TRUE(yellow);
    EXPECT_NE(yellow.get(), red.get());
    EXPECT_TRUE(allPixels(yellow.get(), a.size(), stride, qRgb(255, 255, 0)));
    EXPECT_TRUE(allPixels(red.get(), a.size(), stride, qRgb(255, 0, 0))) << "a held still was read into";

    // Let go, its memory is read into again; the one still held is not.
    uchar* const redMemory = red.get();
    red.reset();
    ASSERT_EQ(fillRoot(server->display(), {{0x00ffff, whole}}), QString());
    std::shared_ptr<uchar> cyan =
        capture.grabMonitorStillShared(monitor, CapturePixelFormat::B8G8R8A8, a.size(), &stride);
    ASSERT_TRUE(cyan);
    EXPECT_EQ(cyan.get(), redMemory);
    EXPECT_TRUE(allPixels(cyan.get(), a.size(), stride, qRgb(0, 255, 255)));
    EXPECT_TRUE(allPixels(yellow.get(), a.size(), stride, qRgb(255, 255, 0)));

    // What the idle program gives back leaves the held pictures as they are.
    capture.releaseStillBuffers();
    EXPECT_TRUE(allPixels(cyan.get(), a.size(), stride, qRgb(0, 255, 255)));
    EXPECT_TRUE(allPixels(yellow.get(), a.size(), stride, qRgb(255, 255, 0)));
    ASSERT_EQ(fillRoot(server->display(), {{0xff00ff, whole}}), QString());
    std::shared_ptr<uchar> magenta =
        capture.grabMonitorStillShared(monitor, CapturePixelFormat::B8G8R8A8, a.size(), &stride);
    ASSERT_TRUE(magenta);
    EXPECT_TRUE(allPixels(magenta.get(), a.size(), stride, qRgb(255, 0, 255)));
    EXPECT_TRUE(allPixels(cyan.get(), a.size(), stride, qRgb(0, 255, 255)));

    // A size the monitor does not have, or a format of another width, is refused.
    EXPECT_FALSE(
        capture.grabMonitorStillShared(monitor, CapturePixelFormat::B8G8R8A8, QSize(640, 479), &stride));
    EXPECT_FALSE(
        capture.grabMonitorStillShared(monitor, CapturePixelFormat::R16G16B16A16Float, a.size(), &stride));
    ASSERT_EQ(paintRoot(server->display()), QString());
}

namespace {

// The path column of the mapping `p` lies in ("" for anonymous memory), or "unmapped".
QByteArray mappingAt(const void* p)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return "unreadable";
    }
    const auto at = reinterpret_cast<quintptr>(p);
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        const QList<QByteArray> range = fields.value(0).split('-');
        if (range.size() == 2 && range[0].toULongLong(nullptr, 16) <= at &&
            at < range[1].toULongLong(nullptr, 16)) {
            return fields.value(5);
        }
    }
    return "unmapped";
}

// Whether `p` lies in a System V shared-memory segment mapped into this process.
bool inSharedSegment(const void* p)
{
    return mappingAt(p).startsWith("/SYSV");
}

} // namespace

// A still of fresh memory is read through the connection; once the capture's buffers are made
// ready, every monitor's next still is read into a segment the server writes into, and a segment
// still held is never read into again.
TEST_F(TwoMonitorDesktop, PreparedStillsAreReadIntoSegments)
{
    using platform::CapturePixelFormat;
    platform::GraphicsCapture& capture = platform::GraphicsCapture::instance();
    const QRect a(0, 0, 640, 480);
    const QRect b(660, 0, 640, 600);
    const platform::MonitorHandle monitorA = monitorAt(a);
    const platform::MonitorHandle monitorB = monitorAt(b);
    ASSERT_NE(monitorA, 0u);
    ASSERT_NE(monitorB, 0u);
    qsizetype stride = 0;
    capture.releaseStillBuffers();
    ASSERT_EQ(fillRoot(server->display(), {{0x123456, {0, 0, 1300, 700}}}), QString());
    std::shared_ptr<uchar> fresh =
        capture.grabMonitorStillShared(monitorA, CapturePixelFormat::B8G8R8A8, a.size(), &stride);
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(inSharedSegment(fresh.get()));
    EXPECT_TRUE(allPixels(fresh.get(), a.size(), stride, qRgb(0x12, 0x34, 0x56)));
    const uchar* freshAt = fresh.get();
    fresh.reset();

    // The segment made ready replaces the let-go memory of the same size: not both kept.
    capture.prepareStillBuffers();
    EXPECT_NE(mappingAt(freshAt), QByteArray()) << "the fresh still's memory is kept beside the segment";
    ASSERT_EQ(fillRoot(server->display(), {{0x00ff00, {0, 0, 1300, 700}}}), QString());
    std::shared_ptr<uchar> green =
        capture.grabMonitorStillShared(monitorA, CapturePixelFormat::B8G8R8A8, a.size(), &stride);
    ASSERT_TRUE(green);
    EXPECT_TRUE(inSharedSegment(green.get()));
    // Converted in place: opaque, and red and blue where the format wants them.
    EXPECT_TRUE(allPixels(green.get(), a.size(), stride, qRgb(0, 255, 0)));
    std::shared_ptr<uchar> greenB =
        capture.grabMonitorStillShared(monitorB, CapturePixelFormat::B8G8R8A8, b.size(), &stride);
    ASSERT_TRUE(greenB);
    EXPECT_TRUE(inSharedSegment(greenB.get())) << "the second monitor's was not made ready";
    std::shared_ptr<uchar> swapped =
        capture.grabMonitorStillShared(monitorB, CapturePixelFormat::R8G8B8A8, b.size(), &stride);
    ASSERT_TRUE(swapped);
    EXPECT_TRUE(allPixels(swapped.get(), b.size(), stride, qRgb(0, 255, 0)));

    ASSERT_EQ(fillRoot(server->display(), {{0xff0000, {0, 0, 1300, 700}}}), QString());
    std::shared_ptr<uchar> red =
        capture.grabMonitorStillShared(monitorA, CapturePixelFormat::R8G8B8A8, a.size(), &stride);
    ASSERT_TRUE(red);
    EXPECT_NE(red.get(), green.get());
    EXPECT_TRUE(allPixels(red.get(), a.size(), stride, qRgb(0, 0, 255)))
        << "red and blue in R8G8B8A8's order";
    EXPECT_TRUE(allPixels(green.get(), a.size(), stride, qRgb(0, 255, 0))) << "a held segment was read into";

    // The next shot, all let go: each monitor's segment is read into again, one monitor's grab
    // leaving the other's in place.
    green.reset();
    greenB.reset();
    swapped.reset();
    red.reset();
    ASSERT_EQ(fillRoot(server->display(), {{0x0000ff, {0, 0, 1300, 700}}}), QString());
    std::shared_ptr<uchar> blue =
        capture.grabMonitorStillShared(monitorA, CapturePixelFormat::B8G8R8A8, a.size(), &stride);
    std::shared_ptr<uchar> blueB =
        capture.grabMonitorStillShared(monitorB, CapturePixelFormat::B8G8R8A8, b.size(), &stride);
    ASSERT_TRUE(blue);
    ASSERT_TRUE(blueB);
    EXPECT_TRUE(inSharedSegment(blue.get()));
    EXPECT_TRUE(inSharedSegment(blueB.get()));

    capture.releaseStillBuffers();
    EXPECT_TRUE(allPixels(blue.get(), a.size(), stride, qRgb(0, 0, 255)));
    EXPECT_TRUE(allPixels(blueB.get(), b.size(), stride, qRgb(0, 0, 255)));
    ASSERT_EQ(paintRoot(server->display()), QString());
}

// A segment is read in parts, each converted as it comes: every row lands in its place, the
// last part of a height the parts do not divide too (both monitors' heights), in either order
// of red and blue.
TEST_F(TwoMonitorDesktop, SegmentStillsHoldEveryRowInItsPlace)
{
    using platform::CapturePixelFormat;
    platform::GraphicsCapture& capture = platform::GraphicsCapture::instance();
    capture.releaseStillBuffers();
    capture.prepareStillBuffers();
    for (const QRect& m : {QRect(0, 0, 640, 480), QRect(660, 0, 640, 600)}) {
        SCOPED_TRACE(m.x());
        const platform::MonitorHandle monitor = monitorAt(m);
        ASSERT_NE(monitor, 0u);
        ASSERT_EQ(fillRoot(server->display(), stripesOver(m)), QString());
        qsizetype stride = 0;
        std::vector<uchar> copied(size_t(m.width()) * 4 * size_t(m.height()));
        ASSERT_TRUE(capture.grabMonitorStill(monitor, CapturePixelFormat::B8G8R8A8, copied.data(), m.size(),
                                             m.width() * 4));
        std::shared_ptr<uchar> still =
            capture.grabMonitorStillShared(monitor, CapturePixelFormat::B8G8R8A8, m.size(), &stride);
        ASSERT_TRUE(still);
        ASSERT_TRUE(inSharedSegment(still.get()));
        ASSERT_EQ(stride, m.width() * 4);
        for (int y = 0; y < m.height(); ++y) {
            ASSERT_EQ(std::memcmp(copied.data() + y * stride, still.get() + y * stride, size_t(stride)), 0)
                << "row " << y;
        }
        const int lastStripe = (m.height() - 1) / 7 * 7;
        const quint32 lastColour = 0x010203 * (lastStripe % 80);
        const auto* stripe = reinterpret_cast<const QRgb*>(still.get() + lastStripe * stride);
        EXPECT_EQ(stripe[0], qRgb(qRed(lastColour), qGreen(lastColour), qBlue(lastColour)));
        const auto* last = reinterpret_cast<const QRgb*>(still.get() + (m.height() - 1) * stride);
        EXPECT_EQ(last[0], qRgb(0x10, 0x20, 0x30));
        EXPECT_EQ(last[5], qRgb(0, 255, 128));
        still.reset();
        std::shared_ptr<uchar> swapped =
            capture.grabMonitorStillShared(monitor, CapturePixelFormat::R8G8B8A8, m.size(), &stride);
        ASSERT_TRUE(swapped);
        ASSERT_TRUE(inSharedSegment(swapped.get()));
        for (int y = 0; y < m.height(); y += 7) {
            const quint32 c = 0x010203 * (y % 80);
            const auto* row = reinterpret_cast<const QRgb*>(swapped.get() + y * stride);
            ASSERT_EQ(row[0], qRgb(qBlue(c), qGreen(c), qRed(c))) << "row " << y;
        }
    }
    capture.releaseStillBuffers();
    ASSERT_EQ(paintRoot(server->display()), QString());
}

// The screen's picture is the one handed over, kept whole while the next is taken.
TEST_F(TwoMonitorDesktop, ScreenPicturesOutliveTheNextShot)
{
    JuxScreen* screen = nullptr;
    for (JuxScreen* s : JuxScreenManager::instance()->screenList()) {
        screen = s->name() == QLatin1String("A") ? s : screen;
    }
    ASSERT_NE(screen, nullptr);
    const QImage first = screen->grabWindow(0, 0, -1, -1).toImage();
    ASSERT_EQ(first.size(), QSize(640, 480));
    ASSERT_EQ(fillRoot(server->display(), {{0x00ffff, {0, 0, 640, 480}}}), QString());
    const QImage second = screen->grabWindow(0, 0, -1, -1).toImage();
    ASSERT_EQ(paintRoot(server->display()), QString());
    ASSERT_EQ(second.size(), QSize(640, 480));
    for (const QPoint& p : {QPoint(0, 0), QPoint(639, 479), QPoint(320, 240)}) {
        EXPECT_EQ(first.pixel(p), qRgb(255, 0, 0)) << p.x() << "," << p.y();
        EXPECT_EQ(second.pixel(p), qRgb(0, 255, 255)) << p.x() << "," << p.y();
    }
}

namespace {

class KnownPixels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { JuxScreenManager::release(); }

    // The server shows the window's pixels soon after Qt painted them; wait for that.
    template <class Grab> bool grabMatches(Grab grab, const QImage& expected)
    {
        return QTest::qWaitFor([&] { return grab().convertToFormat(QImage::Format_RGB32) == expected; },
                               3000);
    }

    QRect geometry{40, 50, 96, 64};
    PatternWindow window{geometry, PatternWindow::makePattern(geometry.size(), 1)};
    int engine = 2;
};

} // namespace

TEST_F(KnownPixels, ScreenManagerGrabMatchesExactly)
{
    JuxScreenManager::init({&engine, nullptr});
    ASSERT_NE(dynamic_cast<const JuxScreenGXDI*>(JuxScreenManager::instance()->screenList().value(0)),
              nullptr);
    EXPECT_TRUE(
        grabMatches([&] { return JuxScreenManager::instance()->grabScreen(geometry, false).toImage(); },
                    window.picture()));
    window.setPicture(PatternWindow::makePattern(geometry.size(), 77));
    EXPECT_TRUE(
        grabMatches([&] { return JuxScreenManager::instance()->grabScreen(geometry, false).toImage(); },
                    window.picture()));
}

TEST_F(KnownPixels, FailingCaptureFallsBackToQtsGrab)
{
    test::FakeMonitorSystem monitors;
    test::FakeGraphicsCapture capture;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    monitors.addMonitor(1, QStringLiteral("fake"), screen, true);
    capture.addMonitor(1, screen.size());
    capture.failStarts = 1000;
    JuxScreenInfo info;
    info.monitor = 1;
    info.geometry = screen;
    JuxScreenGXDI gxdi(info, 2);
    const QRect local = geometry.translated(-screen.topLeft());
    EXPECT_TRUE(grabMatches(
        [&] { return gxdi.grabWindow(local.x(), local.y(), local.width(), local.height()).toImage(); },
        window.picture()));
}

TEST(X11Cursor, FromXFixesAndBack)
{
    QCursor::setPos(300, 200);
    ASSERT_TRUE(QTest::qWaitFor([] { return QCursor::pos() == QPoint(300, 200); }, 2000));
    const QSharedPointer<JuxCursorPixmap> cursor = JuxCursorPixmap::GetCursor();
    ASSERT_TRUE(cursor->hasCursor());
    EXPECT_EQ(cursor->pos(), QPoint(300, 200));
    EXPECT_EQ(cursor->rect().topLeft(), QPoint(300, 200) - cursor->hotSpot());
    const QImage image = cursor->getMousePixmap().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), cursor->rect().size());
    EXPECT_EQ(cursor->getCursorIdentifier().size(), 8);

    const QSharedPointer<JuxCursorPixmap> loaded = JuxCursorPixmap::load(cursor->dump());
    EXPECT_EQ(loaded->pos(), cursor->pos());
    EXPECT_EQ(loaded->rect(), cursor->rect());
    EXPECT_EQ(loaded->hotSpot(), cursor->hotSpot());
    EXPECT_EQ(loaded->getMousePixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}
