// The screens frozen in an X server of the test's own: one 1300 x 700 screen cut into two RandR
// monitors (A at 0,0 640x480, B at 660,0 640x600), painted by the test before and after the freeze.
#include "screenmanager/JuxScreen.h"
#include "screenmanager/JuxScreenStills.h"

#include "platform/capture/ServerStillSystem.h"
#include "platform/capture/X11CaptureBackends.h"

#include "TwoMonitorServer.h"

#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

using namespace velmo;
using velmo::test::XvfbServer;

namespace {

const QRect kMonitorA(0, 0, 640, 480);
const QRect kMonitorB(660, 0, 640, 600);
const QRect kDesktop(0, 0, 1300, 700);

// A JuxScreen of a monitor's geometry; its own reads are never asked for with a still.
class MonitorScreen : public JuxScreen
{
public:
    explicit MonitorScreen(const QRect& geometry) { mGeometry = geometry; }
    QPixmap grabWindow(int, int, int, int) override { return QPixmap(); }
    QImage grabWindowImage(int, int, int, int) override { return QImage(); }
};

class ServerStillDesktop : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { server = startTwoMonitorServer(&setupError); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(setupError.isEmpty()) << setupError.toStdString();
        backends = platform::createX11CaptureBackends(server->display());
        ASSERT_TRUE(backends.stills);
        conn = xcb_connect(server->display().constData(), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(conn));
        root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
    }
    void TearDown() override
    {
        backends = {};
        if (conn) {
            xcb_disconnect(conn);
        }
    }

    // Fills rectangles of the root window in order and returns once the server has drawn them.
    void fillRoot(const std::vector<std::pair<quint32, QRect>>& fills)
    {
        const xcb_gcontext_t gc = xcb_generate_id(conn);
        xcb_create_gc(conn, gc, root, 0, nullptr);
        for (const auto& [colour, r] : fills) {
            xcb_change_gc(conn, gc, XCB_GC_FOREGROUND, &colour);
            const xcb_rectangle_t rect{qint16(r.x()), qint16(r.y()), quint16(r.width()), quint16(r.height())};
            xcb_poly_fill_rectangle(conn, root, gc, 1, &rect);
        }
        xcb_free_gc(conn, gc);
        sync();
    }
    void paintMonitors(quint32 a, quint32 b, quint32 rest)
    {
        fillRoot({{rest, kDesktop}, {a, kMonitorA}, {b, kMonitorB}});
    }
    // A window of another program over part of the desktop, shown once the server has drawn it.
    xcb_window_t showWindow(const QRect& r, quint32 colour)
    {
        const xcb_window_t window = xcb_generate_id(conn);
        const uint32_t values[] = {colour, 1};
        xcb_create_window(conn, XCB_COPY_FROM_PARENT, window, root, qint16(r.x()), qint16(r.y()), quint16(r.width()),
                          quint16(r.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(conn, window);
        sync();
        return window;
    }
    // Uncovering goes out on another connection: waited for before the root is drawn on. Gone:
    // unmapped, or nothing of it on the screen. Only after the still was shown (waitShown): a
    // cover the server has not yet moved onto the screen counts as gone, and its move on and off
    // then takes what this connection draws on the root under it.
    bool waitUncovered(quint64 window)
    {
        return QTest::qWaitFor([&] { return !isViewable(window) || !onScreen(window); }, 5000);
    }
    bool isViewable(quint64 window)
    {
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, xcb_window_t(window)), nullptr);
        const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        return viewable;
    }
    bool onScreen(quint64 window)
    {
        xcb_get_geometry_reply_t* g =
            xcb_get_geometry_reply(conn, xcb_get_geometry(conn, xcb_window_t(window)), nullptr);
        const bool on = g && QRect(g->x, g->y, g->width, g->height).intersects(kDesktop);
        std::free(g);
        return on;
    }
    // The top-level window the pointer is over at `p`.
    xcb_window_t windowAt(QPoint p)
    {
        xcb_warp_pointer(conn, XCB_NONE, root, 0, 0, 0, 0, qint16(p.x()), qint16(p.y()));
        xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(conn, xcb_query_pointer(conn, root), nullptr);
        const xcb_window_t child = reply ? reply->child : 0;
        std::free(reply);
        return child;
    }
    void sync() { std::free(xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr)); }

    // What the screen shows at a point, every window on it included.
    QRgb shownAt(QPoint p)
    {
        sync();
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            conn, xcb_get_image(conn, XCB_IMAGE_FORMAT_Z_PIXMAP, root, qint16(p.x()), qint16(p.y()), 1, 1, ~0u),
            nullptr);
        if (!reply) {
            return 0;
        }
        const QRgb pixel = qRgb(xcb_get_image_data(reply)[2], xcb_get_image_data(reply)[1], xcb_get_image_data(reply)[0]);
        std::free(reply);
        return pixel;
    }
    static bool allPixels(const QImage& image, QRgb colour)
    {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != colour) {
                    return false;
                }
            }
        }
        return !image.isNull();
    }

    static inline std::unique_ptr<XvfbServer> server;
    static inline QString setupError;
    platform::X11CaptureBackends backends;
    xcb_connection_t* conn = nullptr;
    xcb_window_t root = 0;
};

// Dimmed by the cover as the overlay dims: half black over the picture.
QRgb halfBlackOver(QRgb c)
{
    const auto half = [](int v) { return (v * 127 + 127) / 255; };
    return qRgb(half(qRed(c)), half(qGreen(c)), half(qBlue(c)));
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
           std::abs(qBlue(a) - qBlue(b)) <= 1;
}

} // namespace

// What each monitor showed at the freeze is what is read, however the screen changes after; the
// cover shows it dimmed over every monitor until it goes, and then the screen is live again.
TEST_F(ServerStillDesktop, EveryMonitorIsReadAsItWasAtTheFreezeAndShownDimmedUntilUncovered)
{
    paintMonitors(0xff0000, 0x0000ff, 0x00ff00);
    const QRect windowRect(700, 300, 100, 50);
    const xcb_window_t window = showWindow(windowRect, 0xff00ff);
    std::shared_ptr<platform::ServerStill> still = backends.stills->freeze(kDesktop, QColor(0, 0, 0, 128));
    ASSERT_TRUE(still);
    // The freeze does not wait for the server; this connection's reads come in any order with it.
    still->waitShown();
    EXPECT_EQ(still->area(), kDesktop);
    EXPECT_NE(still->coverWindow(), 0u);
    // A window that changes after the moment, under the cover.
    const uint32_t white = 0xffffff;
    xcb_change_window_attributes(conn, window, XCB_CW_BACK_PIXEL, &white);
    xcb_clear_area(conn, 0, window, 0, 0, 0, 0);
    sync();

    EXPECT_TRUE(near(shownAt(QPoint(10, 10)), halfBlackOver(qRgb(255, 0, 0)))) << std::hex << shownAt(QPoint(10, 10));
    EXPECT_TRUE(near(shownAt(QPoint(1000, 500)), halfBlackOver(qRgb(0, 0, 255))));
    EXPECT_TRUE(near(shownAt(QPoint(650, 10)), halfBlackOver(qRgb(0, 255, 0))));

    // The stills read the screens but do not own them.
    MonitorScreen monitorA(kMonitorA);
    MonitorScreen monitorB(kMonitorB);
    JuxScreenStills stills({&monitorA, &monitorB}, still);
    QVector<QImage> images = stills.take();
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(images[0].size(), kMonitorA.size());
    EXPECT_EQ(images[1].size(), kMonitorB.size());
    EXPECT_TRUE(allPixels(images[0], qRgb(255, 0, 0)));
    EXPECT_TRUE(allPixels(images[1].copy(0, 0, 640, 250), qRgb(0, 0, 255)));
    EXPECT_TRUE(allPixels(images[1].copy(windowRect.translated(-kMonitorB.topLeft())), qRgb(255, 0, 255)))
        << "the other program's window is not in the still";
    EXPECT_EQ(images[0].format(), QImage::Format_RGB32);
    EXPECT_TRUE(near(shownAt(windowRect.center()), halfBlackOver(qRgb(255, 0, 255))));

    const quint64 cover = still->coverWindow();
    still->uncover();
    EXPECT_EQ(still->coverWindow(), 0u);
    ASSERT_TRUE(waitUncovered(cover));
    EXPECT_EQ(shownAt(windowRect.center()), qRgb(255, 255, 255)) << "the live screen is not back";
    paintMonitors(0xffff00, 0x00ffff, 0xffffff);
    EXPECT_EQ(shownAt(QPoint(10, 10)), qRgb(255, 255, 0));
    xcb_destroy_window(conn, window);
    // Read again after the cover went: still the frozen moment.
    qsizetype stride = 0;
    std::shared_ptr<uchar> part = still->read(QRect(700, 100, 20, 10), platform::CapturePixelFormat::B8G8R8A8, &stride);
    ASSERT_TRUE(part);
    EXPECT_EQ(reinterpret_cast<const QRgb*>(part.get())[0], qRgb(0, 0, 255));
}

// A newer freeze supersedes: the older still reads nothing, the newer its own moment; letting a
// still go takes its cover away.
TEST_F(ServerStillDesktop, ANewerFreezeSupersedesAndLettingGoUncovers)
{
    paintMonitors(0x102030, 0x405060, 0x708090);
    std::shared_ptr<platform::ServerStill> first = backends.stills->freeze(kDesktop, QColor(Qt::transparent));
    ASSERT_TRUE(first);
    first->waitShown();
    const quint64 cover = first->coverWindow();
    first->uncover();
    ASSERT_TRUE(waitUncovered(cover));
    paintMonitors(0xa0b0c0, 0xd0e0f0, 0x000000);
    std::shared_ptr<platform::ServerStill> second = backends.stills->freeze(kDesktop, QColor(Qt::transparent));
    ASSERT_TRUE(second);
    second->waitShown();
    qsizetype stride = 0;
    EXPECT_FALSE(first->read(kMonitorA, platform::CapturePixelFormat::B8G8R8A8, &stride));
    std::shared_ptr<uchar> a = second->read(kMonitorA, platform::CapturePixelFormat::B8G8R8A8, &stride);
    ASSERT_TRUE(a);
    EXPECT_EQ(reinterpret_cast<const QRgb*>(a.get())[0], qRgb(0xa0, 0xb0, 0xc0));
    // Transparent: the cover shows the picture as it is.
    EXPECT_EQ(shownAt(QPoint(5, 5)), qRgb(0xa0, 0xb0, 0xc0));
    second.reset();
    ASSERT_TRUE(waitUncovered(cover)) << "the cover stayed after the still went";
    paintMonitors(0x111111, 0x222222, 0x333333);
    EXPECT_EQ(shownAt(QPoint(5, 5)), qRgb(0x11, 0x11, 0x11)) << "the cover stayed after the still went";
    // Outside the frozen area nothing is read.
    std::shared_ptr<platform::ServerStill> third = backends.stills->freeze(kMonitorB, QColor(Qt::transparent));
    ASSERT_TRUE(third);
    EXPECT_FALSE(third->read(kMonitorA, platform::CapturePixelFormat::B8G8R8A8, &stride));
}

// A part read back into the caller's rows, as a repaint of a picture only the server holds reads
// it: the frozen moment, opaque, at the caller's stride, over several bands of the read, whatever
// the screens show now; nothing once a newer freeze superseded the still.
TEST_F(ServerStillDesktop, APartIsReadIntoTheCallersRowsAsFrozen)
{
    paintMonitors(0x102030, 0x405060, 0x708090);
    std::shared_ptr<platform::ServerStill> still = backends.stills->freeze(kDesktop, QColor(0, 0, 0, 100));
    ASSERT_TRUE(still);
    still->waitShown();
    const quint64 cover = still->coverWindow();
    still->uncover();
    ASSERT_TRUE(waitUncovered(cover));
    paintMonitors(0xa0b0c0, 0xd0e0f0, 0x000000);
    // Across both monitors, the gap between them and below the smaller: some 2 MB, four bands.
    const QRect part(600, 0, 700, 700);
    const qsizetype stride = qsizetype(part.width()) * 4 + 16;
    std::vector<uchar> rows(size_t(stride) * size_t(part.height()), 0xee);
    ASSERT_TRUE(still->readInto(part, rows.data(), stride));
    int wrong = 0;
    int padding = 0;
    for (int y = 0; y < part.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rows.data() + y * stride);
        for (int x = 0; x < part.width(); ++x) {
            const QPoint p = part.topLeft() + QPoint(x, y);
            const QRgb expected = kMonitorA.contains(p)   ? qRgb(0x10, 0x20, 0x30)
                                  : kMonitorB.contains(p) ? qRgb(0x40, 0x50, 0x60)
                                                          : qRgb(0x70, 0x80, 0x90);
            wrong += row[x] != expected ? 1 : 0;
        }
        const uchar* pad = rows.data() + y * stride + part.width() * 4;
        padding += int(std::count_if(pad, pad + 16, [](uchar b) { return b != 0xee; }));
    }
    EXPECT_EQ(wrong, 0) << "pixels not as frozen";
    EXPECT_EQ(padding, 0) << "bytes written past the rows";
    EXPECT_FALSE(still->readInto(kDesktop.adjusted(0, 0, 1, 0), rows.data(), stride)) << "read outside the still";
    std::shared_ptr<platform::ServerStill> newer = backends.stills->freeze(kDesktop, QColor(Qt::transparent));
    ASSERT_TRUE(newer);
    newer->waitShown();
    EXPECT_FALSE(still->readInto(part, rows.data(), stride)) << "a superseded still was read";
    EXPECT_TRUE(newer->readInto(part, rows.data(), stride));
    EXPECT_EQ(reinterpret_cast<const QRgb*>(rows.data())[0], qRgb(0xa0, 0xb0, 0xc0));
}

// Made ready ahead and given back when idle: a freeze after either reads the right moment.
TEST_F(ServerStillDesktop, PreparedAndReleasedFreezesReadTheirMoment)
{
    backends.stills->prepare(kDesktop, true);
    paintMonitors(0x00ff00, 0xff00ff, 0x000000);
    std::shared_ptr<platform::ServerStill> still = backends.stills->freeze(kDesktop, QColor(0, 0, 0, 100));
    ASSERT_TRUE(still);
    still->waitShown();
    backends.stills->release();
    paintMonitors(0x000000, 0x000000, 0x000000);
    qsizetype stride = 0;
    std::shared_ptr<uchar> b = still->read(kMonitorB, platform::CapturePixelFormat::R8G8B8A8, &stride);
    ASSERT_TRUE(b) << "a release while a still is held left it unreadable";
    EXPECT_EQ(stride, kMonitorB.width() * 4);
    const uchar* px = b.get() + 599 * stride + 639 * 4;
    EXPECT_EQ(px[0], 0xff);
    EXPECT_EQ(px[1], 0x00);
    EXPECT_EQ(px[2], 0xff);
    EXPECT_EQ(px[3], 0xff);
    const quint64 cover = still->coverWindow();
    still.reset();
    ASSERT_TRUE(waitUncovered(cover));
    backends.stills->release();
    paintMonitors(0x0000ff, 0x00ff00, 0xff0000);
    still = backends.stills->freeze(kDesktop, QColor(0, 0, 0, 100));
    ASSERT_TRUE(still);
    std::shared_ptr<uchar> a = still->read(kMonitorA, platform::CapturePixelFormat::B8G8R8A8, &stride);
    ASSERT_TRUE(a);
    EXPECT_EQ(reinterpret_cast<const QRgb*>(a.get())[639 + 479 * 640], qRgb(0, 0, 255));
}

// Kept between shots so that a compositor keeps its store of it: mapped, but outside the screen,
// where it shows nothing and no pointer reaches it; the next shot covers the screen with its
// own moment, also after the desktop has grown.
TEST_F(ServerStillDesktop, BetweenShotsTheCoverStaysMappedButShowsNothingAndTakesNoInput)
{
    paintMonitors(0xff0000, 0x0000ff, 0x00ff00);
    std::shared_ptr<platform::ServerStill> first = backends.stills->freeze(kMonitorA, QColor(0, 0, 0, 128));
    ASSERT_TRUE(first);
    first->waitShown();
    const quint64 cover = first->coverWindow();
    first->uncover();
    ASSERT_TRUE(waitUncovered(cover));
    EXPECT_TRUE(isViewable(cover)) << "the cover was not kept between shots";
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, xcb_window_t(cover)), nullptr);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->override_redirect) << "a window manager would list the cover";
    std::free(a);
    paintMonitors(0x112233, 0x445566, 0x778899);
    const struct
    {
        QPoint at;
        QRgb live;
    } points[] = {{{0, 0}, qRgb(0x11, 0x22, 0x33)},     {{639, 479}, qRgb(0x11, 0x22, 0x33)},
                  {{650, 10}, qRgb(0x77, 0x88, 0x99)},  {{1299, 599}, qRgb(0x44, 0x55, 0x66)},
                  {{1299, 699}, qRgb(0x77, 0x88, 0x99)}, {{0, 699}, qRgb(0x77, 0x88, 0x99)}};
    for (const auto& point : points) {
        EXPECT_EQ(shownAt(point.at), point.live) << point.at.x() << "," << point.at.y();
        EXPECT_NE(windowAt(point.at), xcb_window_t(cover)) << point.at.x() << "," << point.at.y();
    }

    // A larger area than the last shot's, as after the screen has grown.
    std::shared_ptr<platform::ServerStill> second = backends.stills->freeze(kDesktop, QColor(0, 0, 0, 128));
    ASSERT_TRUE(second);
    second->waitShown();
    EXPECT_EQ(second->coverWindow(), cover);
    for (const auto& point : points) {
        EXPECT_TRUE(near(shownAt(point.at), halfBlackOver(point.live)))
            << point.at.x() << "," << point.at.y() << ": " << std::hex << shownAt(point.at);
        EXPECT_EQ(windowAt(point.at), xcb_window_t(cover)) << point.at.x() << "," << point.at.y();
    }
    second.reset();
    ASSERT_TRUE(waitUncovered(cover));
    EXPECT_TRUE(isViewable(cover));
    EXPECT_NE(windowAt(QPoint(5, 5)), xcb_window_t(cover));
}

// Under a compositor the kept cover shows its own store, which holds the last shot until drawn
// anew: each shot shows its own moment, never the one before, also the first after the
// compositor came while the cover was kept.
TEST_F(ServerStillDesktop, UnderACompositorEachShotShowsItsOwnMoment)
{
    std::shared_ptr<platform::ServerStill> before = backends.stills->freeze(kDesktop, QColor(0, 0, 0, 128));
    ASSERT_TRUE(before);
    before->waitShown();
    const quint64 kept = before->coverWindow();
    before.reset();
    ASSERT_TRUE(waitUncovered(kept));
    QProcess compositor;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server->display()));
    compositor.setProcessEnvironment(env);
    compositor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    compositor.start(QStringLiteral("xcompmgr"), QStringList());
    ASSERT_TRUE(compositor.waitForStarted(10000)) << "xcompmgr does not start";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, 13, "_NET_WM_CM_S0"), nullptr);
    ASSERT_TRUE(atom);
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    const auto composited = [&] {
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(conn, xcb_get_selection_owner(conn, selection), nullptr);
        const bool owned = owner && owner->owner != XCB_NONE;
        std::free(owner);
        return owned;
    };
    ASSERT_TRUE(QTest::qWaitFor(composited, 10000)) << "xcompmgr did not take the compositing selection";

    // The desktop is a window: the compositor paints the root with a background of its own.
    const xcb_window_t desktop = showWindow(kDesktop, 0);
    const QRgb moments[] = {qRgb(0xff, 0x00, 0x00), qRgb(0x00, 0xff, 0x00), qRgb(0x00, 0x00, 0xff)};
    quint64 cover = 0;
    for (const QRgb moment : moments) {
        const uint32_t pixel = moment & 0xffffff;
        xcb_change_window_attributes(conn, desktop, XCB_CW_BACK_PIXEL, &pixel);
        xcb_clear_area(conn, 0, desktop, 0, 0, 0, 0);
        // The compositor paints the root anew from its stores in turns of its own.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownAt(QPoint(700, 300)) == moment; }, 5000));
        std::shared_ptr<platform::ServerStill> still = backends.stills->freeze(kDesktop, QColor(0, 0, 0, 128));
        ASSERT_TRUE(still);
        still->waitShown();
        if (cover) {
            EXPECT_EQ(still->coverWindow(), cover) << "the cover was not kept between shots";
        }
        cover = still->coverWindow();
        for (const QPoint p : {QPoint(5, 5), QPoint(700, 300), QPoint(1295, 695)}) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return near(shownAt(p), halfBlackOver(moment)); }, 5000))
                << p.x() << "," << p.y() << ": " << std::hex << shownAt(p) << " for " << moment;
        }
        still.reset();
        ASSERT_TRUE(waitUncovered(cover));
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownAt(QPoint(700, 300)) == moment; }, 5000))
            << "the cover still shows after the shot";
    }
    backends = {};
    xcb_destroy_window(conn, desktop);
    compositor.terminate();
    ASSERT_TRUE(compositor.waitForFinished(10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !composited(); }, 10000));
}
