#include "screenmanager/JuxScreenGXDI.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenmanager/JuxScreenQt.h"

#include "support/LogCapture.h"
#include "support/fakes/FakeCursorSystem.h"
#include "support/fakes/FakeGraphicsCapture.h"
#include "support/fakes/FakeMonitorSystem.h"

#include "ScreenManagerFixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

QImage pattern(QSize size, int seed)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, qRgb((x * 5 + seed) & 0xff, (y * 3 + seed) & 0xff, seed));
        }
    }
    return image;
}

// Two monitors side by side with a 16-pixel gap: A (0,0 64x48) and B (80,0 64x60).
class ScreenManagerTwoMonitors : public ::testing::Test
{
protected:
    void SetUp() override
    {
        monitors.addMonitor(1, QStringLiteral("A"), kA, true);
        monitors.addMonitor(2, QStringLiteral("B"), kB);
        capture.addMonitor(1, kA.size())->setImage(pictureA);
        capture.addMonitor(2, kB.size())->setImage(pictureB);
        JuxScreenManager::init({&engine, &hdrFilter});
    }

    static constexpr QRect kA{0, 0, 64, 48};
    static constexpr QRect kB{80, 0, 64, 60};
    ScreenManagerReleaser releaser;
    FakeMonitorSystem monitors;
    FakeGraphicsCapture capture;
    FakeCursorSystem cursor;
    QImage pictureA = pattern(kA.size(), 40);
    QImage pictureB = pattern(kB.size(), 200);
    int engine = 2;
    int hdrFilter = 2;
};

const JuxScreen* screenNamed(const char* name)
{
    for (const JuxScreen* s : JuxScreenManager::instance()->screenList()) {
        if (s->name() == QLatin1String(name)) {
            return s;
        }
    }
    return nullptr;
}

} // namespace

TEST_F(ScreenManagerTwoMonitors, ListsCaptureScreens)
{
    JuxScreenManager* m = JuxScreenManager::instance();
    ASSERT_EQ(m->size(), 2);
    EXPECT_NE(dynamic_cast<const JuxScreenGXDI*>(m->screenList()[0]), nullptr);
    EXPECT_EQ(m->primaryScreen(), screenNamed("A"));
    EXPECT_EQ(m->wholeRect(), QRect(0, 0, 144, 60));
    EXPECT_EQ(m->toString(), QStringLiteral("Screen Count: 2\nJuxScreenGXDI: A  (0, 0, 64, 48) Primary\n"
                                            "JuxScreenGXDI: B  (80, 0, 64, 60)\nAll Rect: (0, 0, 144, 60)"));
}

TEST_F(ScreenManagerTwoMonitors, ScreenAtPoint)
{
    const JuxScreen* a = screenNamed("A");
    const JuxScreen* b = screenNamed("B");
    struct Case
    {
        QPoint point;
        bool nearest;
        bool nullOutside;
        const JuxScreen* expected;
    };
    // A covers 0..63 x 0..47, B 80..143 x 0..59.
    const Case cases[] = {
        {{63, 47}, false, true, a},      // A's last pixel is inside
        {{64, 0}, false, true, nullptr}, // one beyond is not
        {{80, 0}, false, true, b},       // B's first pixel
        {{143, 59}, false, true, b},     // B's last pixel
        {{70, 10}, false, false, a},     // outside: the primary screen
        {{70, 10}, true, true, a},       // nearest: 7 from A, 10 from B
        {{75, 10}, true, false, b},      // 12 from A, 5 from B
        {{71, 50}, true, false, b},      // 8 + 3 from A, 9 from B (Manhattan)
        {{-5, 100}, true, false, a},     // 5 + 53 from A, 85 + 41 from B
        {{71, 48}, true, false, a},      // 8 + 1 from A, 9 from B: a tie, the earlier screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.point));
        EXPECT_EQ(JuxScreenManager::instance()->screenAt(c.point, c.nearest, c.nullOutside), c.expected);
    }
}

TEST_F(ScreenManagerTwoMonitors, TiesGoToWhicheverScreenIsListedFirst)
{
    JuxScreenManager::release();
    std::swap(monitors.monitorList[0], monitors.monitorList[1]);
    JuxScreenManager::init({&engine, &hdrFilter});
    EXPECT_EQ(JuxScreenManager::instance()->screenAt(QPoint(71, 48), true, false)->name(),
              QStringLiteral("B"));
}

TEST_F(ScreenManagerTwoMonitors, GrabAcrossTheGapIsExactAndTransparentBetween)
{
    const QRect rect(40, 10, 80, 44); // 24 from A, 16 of gap, 40 from B; A ends at row 47
    const QImage grab = JuxScreenManager::instance()->grabScreen(rect, false).toImage();
    ASSERT_EQ(grab.size(), rect.size());
    EXPECT_EQ(grab.copy(0, 0, 24, 38), pictureA.copy(40, 10, 24, 38).convertToFormat(grab.format()));
    EXPECT_EQ(grab.copy(40, 0, 40, 44), pictureB.copy(0, 10, 40, 44).convertToFormat(grab.format()));
    for (const QPoint p : {QPoint(24, 0), QPoint(39, 43), QPoint(30, 20), QPoint(0, 38), QPoint(23, 43)}) {
        EXPECT_EQ(qAlpha(grab.pixel(p)), 0) << p.x() << "," << p.y();
    }
}

TEST_F(ScreenManagerTwoMonitors, GrabInsideOneScreenAndOfEverything)
{
    JuxScreenManager* m = JuxScreenManager::instance();
    const QImage inB = m->grabScreen(QRect(90, 5, 30, 20), false).toImage();
    EXPECT_EQ(inB, pictureB.copy(10, 5, 30, 20).convertToFormat(inB.format()));

    const QImage all = m->grabScreen(QRect(), false).toImage();
    ASSERT_EQ(all.size(), QSize(144, 60));
    EXPECT_EQ(all.copy(kA), pictureA.convertToFormat(all.format()));
    EXPECT_EQ(all.copy(kB), pictureB.convertToFormat(all.format()));
    EXPECT_EQ(qAlpha(all.pixel(10, 55)), 0) << "below A";

    const QImage partlyOutside = m->grabScreen(QRect(-10, -10, 20, 20), false).toImage();
    ASSERT_EQ(partlyOutside.size(), QSize(20, 20));
    EXPECT_EQ(qAlpha(partlyOutside.pixel(5, 5)), 0);
    EXPECT_EQ(partlyOutside.pixel(15, 15), pictureA.pixel(5, 5));
}

TEST_F(ScreenManagerTwoMonitors, CursorIsDrawnWhereItLies)
{
    velmo::platform::CursorShape shape;
    shape.image = QImage(4, 4, QImage::Format_ARGB32_Premultiplied);
    shape.image.fill(qRgb(1, 2, 3));
    shape.hotSpot = QPoint(1, 1);
    shape.position = QPoint(11, 11); // covers 10..13
    cursor.setCursor(shape);
    JuxScreenManager* m = JuxScreenManager::instance();

    const QImage with = m->grabScreen(QRect(0, 0, 20, 20), true).toImage();
    EXPECT_EQ(with.pixel(10, 10), qRgb(1, 2, 3));
    EXPECT_EQ(with.pixel(13, 13), qRgb(1, 2, 3));
    EXPECT_EQ(with.pixel(14, 14), pictureA.pixel(14, 14));

    const QImage clipped = m->grabScreen(QRect(12, 12, 10, 10), true).toImage();
    EXPECT_EQ(clipped.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(clipped.pixel(2, 2), pictureA.pixel(14, 14));

    const QImage away = m->grabScreen(QRect(30, 30, 10, 10), true).toImage();
    EXPECT_EQ(away, pictureA.copy(30, 30, 10, 10).convertToFormat(away.format()));
}

TEST_F(ScreenManagerTwoMonitors, NestedRefreshIsSkipped)
{
    LogCapture log;
    bool nested = false;
    monitors.onQuery = [&] {
        if (!nested) {
            nested = true;
            JuxScreenManager::instance()->refresh();
        }
    };
    JuxScreenManager::instance()->refresh();
    monitors.onQuery = nullptr;
    EXPECT_EQ(
        log.count(QStringLiteral("[JuxScreenManager::refresh] Screen refresh skipped because another refresh "
                                 "is active")),
        1);
    EXPECT_EQ(JuxScreenManager::instance()->size(), 2);
}

TEST_F(ScreenManagerTwoMonitors, LaterPrimaryWins)
{
    JuxScreenManager::release();
    monitors.monitorList[1].primary = true;
    JuxScreenManager::init({&engine, &hdrFilter});
    EXPECT_EQ(JuxScreenManager::instance()->primaryScreen()->name(), QStringLiteral("B"));
}

TEST_F(ScreenManagerTwoMonitors, WidgetScreen)
{
    EXPECT_EQ(JuxScreenManager::instance()->widgetScreen(nullptr), screenNamed("A"));
    QWidget w;
    w.setGeometry(100, 20, 20, 10);
    EXPECT_EQ(JuxScreenManager::instance()->widgetScreen(&w), screenNamed("B"));
}

TEST_F(ScreenManagerTwoMonitors, EngineZeroAndSystemsWithoutCursorControlUseQtScreens)
{
    for (int step = 0; step < 2; ++step) {
        JuxScreenManager::release();
        engine = step == 0 ? 0 : 2;
        capture.caps.cursorCanBeHidden = step != 1;
        JuxScreenManager::init({&engine, &hdrFilter});
        const auto& list = JuxScreenManager::instance()->screenList();
        ASSERT_EQ(list.size(), QGuiApplication::screens().size());
        EXPECT_NE(dynamic_cast<const JuxScreenQt*>(list.first()), nullptr);
        EXPECT_EQ(list.first()->adapter(), QStringLiteral("Velmo Default Adapter"));
    }
}

TEST_F(ScreenManagerTwoMonitors, WithAForcedBorderOnlyHdrMonitorsAreCaptured)
{
    JuxScreenManager::release();
    capture.caps.borderCanBeRemoved = false;
    // A matches Qt's screen by geometry, B is an HDR monitor, C matches nothing.
    const QRect qtGeometry = QGuiApplication::primaryScreen()->geometry();
    monitors.monitorList[0].geometry = qtGeometry;
    capture.addMonitor(1, qtGeometry.size());
    velmo::platform::OutputInfo hdr;
    hdr.monitor = 2;
    hdr.hdrColorSpace = true;
    velmo::platform::AdapterInfo adapter;
    adapter.outputs = {hdr};
    monitors.adapterList.adapters = {adapter};
    monitors.addMonitor(3, QStringLiteral("C"), QRect(5000, 0, 10, 10));
    LogCapture log;
    JuxScreenManager::init({&engine, &hdrFilter});
    const auto& list = JuxScreenManager::instance()->screenList();
    ASSERT_EQ(list.size(), 2);
    EXPECT_NE(dynamic_cast<const JuxScreenQt*>(list[0]), nullptr);
    EXPECT_NE(dynamic_cast<const JuxScreenGXDI*>(list[1]), nullptr);
    EXPECT_EQ(log.count(QStringLiteral("does not support DXGI mode on this Windows version without HDR")), 2);
    EXPECT_EQ(log.count(QStringLiteral("Cannot find screen use JuxScreenQt")), 2);
}

TEST(ScreenManagerLifecycle, InstanceBeforeInitAndInitTwice)
{
    ScreenManagerReleaser releaser;
    FakeMonitorSystem monitors;
    FakeGraphicsCapture capture;
    monitors.addMonitor(1, QStringLiteral("A"), QRect(0, 0, 32, 32), true);
    capture.addMonitor(1, QSize(32, 32));
    LogCapture log;
    JuxScreenManager* m = JuxScreenManager::instance();
    EXPECT_TRUE(log.contains(QStringLiteral("[JuxScreenManager::instance] called before init")));
    EXPECT_NE(dynamic_cast<const JuxScreenQt*>(m->screenList().first()), nullptr) << "built-in engine type 0";
    int engine = 2;
    JuxScreenManager::init({&engine, nullptr});
    EXPECT_TRUE(log.contains(QStringLiteral("[JuxScreenManager::init] called more than once")));
    EXPECT_EQ(JuxScreenManager::instance(), m);
    JuxScreenManager::release();
    JuxScreenManager::release();
    EXPECT_FALSE(JuxScreenManager::isInited());
}

TEST(ScreenManagerLifecycle, NoScreensGrabsNothing)
{
    ScreenManagerReleaser releaser;
    FakeMonitorSystem monitors;
    FakeGraphicsCapture capture;
    int engine = 2;
    JuxScreenManager::init({&engine, nullptr});
    JuxScreenManager* m = JuxScreenManager::instance();
    m->clear();
    EXPECT_TRUE(m->grabScreen(QRect(), false).isNull());
    const QImage nowhere = m->grabScreen(QRect(0, 0, 10, 10), false).toImage();
    ASSERT_EQ(nowhere.size(), QSize(10, 10));
    EXPECT_EQ(qAlpha(nowhere.pixel(5, 5)), 0);
}
