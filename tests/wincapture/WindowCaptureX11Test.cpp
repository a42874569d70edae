// Continuous capture of real X11 windows and monitors on the shared X server.
#include "wincapture/JuxScreenInfoManager.h"
#include "wincapture/JuxWinCapture.h"
#include "wincapture/JuxWinCaptureStatic.h"

#include "platform/capture/CaptureExclusion.h"

#include "support/PatternWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using velmo::test::PatternWindow;

namespace {

class X11Capture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Waits until the capture shows `expected` (the server has Qt's pixels a moment after painting).
    static bool shows(JuxWinCapture& capture, const QImage& expected)
    {
        QImage frame;
        return QTest::qWaitFor(
            [&] {
                capture.captureToQImage(frame);
                return frame.convertToFormat(QImage::Format_RGB32) == expected;
            },
            3000);
    }

    QRect geometry{120, 90, 150, 100};
    PatternWindow window{geometry, PatternWindow::makePattern(geometry.size(), 3)};
};

class ExcludeWindow : public velmo::platform::CaptureExclusion
{
public:
    explicit ExcludeWindow(WId id) : m_id(id) { setBackendForTest(this); }
    ~ExcludeWindow() override { setBackendForTest(nullptr); }
    bool isExcludedFromCapture(velmo::platform::WindowId window) override { return window == m_id; }

private:
    WId m_id;
};

} // namespace

TEST_F(X11Capture, WindowPixelsExactly)
{
    JuxWinCapture capture(window.winId(), QRect(QPoint(0, 0), geometry.size()), false);
    EXPECT_TRUE(shows(capture, window.picture()));

    JuxWinCapture part(window.winId(), QRect(10, 20, 40, 30), false);
    EXPECT_TRUE(shows(part, window.picture().copy(10, 20, 40, 30)));
}

TEST_F(X11Capture, WindowUpdatesArriveAsChanges)
{
    JuxWinCapture capture(window.winId(), QRect(QPoint(0, 0), geometry.size()), false);
    ASSERT_TRUE(shows(capture, window.picture()));
    QImage frame;
    capture.captureToQImage(frame);
    ASSERT_FALSE(capture.hasCaptureChanged());

    window.setPicture(PatternWindow::makePattern(geometry.size(), 50));
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture.hasCaptureChanged(); }, 3000));
    EXPECT_TRUE(shows(capture, window.picture()));
}

TEST_F(X11Capture, WindowCoveredByAnotherIsStillItself)
{
    JuxWinCapture capture(window.winId(), QRect(QPoint(0, 0), geometry.size()), false);
    ASSERT_TRUE(shows(capture, window.picture()));
    PatternWindow cover(geometry.adjusted(20, 20, 0, 0), PatternWindow::makePattern(geometry.size(), 99));
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    window.setPicture(PatternWindow::makePattern(geometry.size(), 7));
    EXPECT_TRUE(shows(capture, window.picture()));
}

TEST_F(X11Capture, ExcludedWindowGivesNothing)
{
    ExcludeWindow exclusion(window.winId());
    JuxWinCapture capture(window.winId(), QRect(QPoint(0, 0), geometry.size()), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture.hasCaptureChanged(); }, 3000));
    QImage frame;
    capture.captureToQImage(frame);
    ASSERT_EQ(frame.size(), geometry.size());
    for (const QPoint p : {QPoint(0, 0), QPoint(75, 50), QPoint(149, 99)}) {
        EXPECT_EQ(frame.pixel(p), 0u);
    }
}

TEST_F(X11Capture, MonitorRegionFollowsTheScreen)
{
    const QList<JuxScreenInfo> infos = JuxScreenInfoManager().getScreenInfos();
    ASSERT_FALSE(infos.isEmpty());
    const JuxScreenInfo& info = infos.first();
    EXPECT_EQ(info.geometry, QGuiApplication::primaryScreen()->geometry());
    EXPECT_FALSE(info.advancedColor);

    JuxWinCapture capture(info, geometry.translated(-info.geometry.topLeft()), false);
    EXPECT_TRUE(shows(capture, window.picture()));
    window.setPicture(PatternWindow::makePattern(geometry.size(), 11));
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture.hasCaptureChanged(); }, 3000));
    EXPECT_TRUE(shows(capture, window.picture()));

    // Moving the region shows the new place.
    capture.updateRegion(
        QRect(geometry.x() + 10, geometry.y() + 10, 50, 40).translated(-info.geometry.topLeft()));
    EXPECT_TRUE(shows(capture, window.picture().copy(10, 10, 50, 40)));
}

// The root's fourth byte is no alpha (the bare root has it zero): every pixel of a monitor
// capture comes out opaque, also when the server writes the frame's memory itself.
TEST_F(X11Capture, MonitorPixelsAreOpaqueAndExact)
{
    const JuxScreenInfo info = JuxScreenInfoManager().getScreenInfos().value(0);
    const QRect region(info.geometry.topLeft(), QSize(geometry.right() + 1, geometry.bottom() + 1));
    JuxWinCapture capture(info, region.translated(-info.geometry.topLeft()), false);
    const QRect windowPart = geometry.translated(-region.topLeft());
    for (int round = 0; round < 3; ++round) { // the pool's buffers take turns
        SCOPED_TRACE(round);
        window.setPicture(PatternWindow::makePattern(geometry.size(), 20 + round));
        QImage frame;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                capture.captureToQImage(frame);
                return frame.copy(windowPart).convertToFormat(QImage::Format_RGB32) == window.picture();
            },
            3000));
        int transparent = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                transparent += qAlpha(frame.pixel(x, y)) != 255;
            }
        }
        EXPECT_EQ(transparent, 0);
    }
}

TEST_F(X11Capture, CursorIsDrawnInOnlyWhenAsked)
{
    const JuxScreenInfo info = JuxScreenInfoManager().getScreenInfos().value(0);
    const QPoint inside = geometry.center();
    QCursor::setPos(inside);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == inside; }, 2000));
    const QRect region = geometry.translated(-info.geometry.topLeft());

    JuxWinCapture without(info, region, false);
    EXPECT_TRUE(shows(without, window.picture()));

    JuxWinCapture with(info, region, true);
    QImage frame;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (!with.hasCaptureChanged()) {
                return false;
            }
            with.captureToQImage(frame);
            return qAlpha(frame.pixel(0, 0)) == 255 &&
                   frame.convertToFormat(QImage::Format_RGB32) != window.picture();
        },
        3000));
    // The difference lies around the pointer.
    const QImage plain = frame.convertToFormat(QImage::Format_RGB32);
    QRect changed;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) != window.picture().pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
            }
        }
    }
    const QPoint local = inside - geometry.topLeft();
    EXPECT_TRUE(changed.adjusted(-32, -32, 32, 32).contains(local)) << changed.x() << "," << changed.y();
    EXPECT_LE(changed.width(), 64);
}

TEST_F(X11Capture, MonitorStillsShowTheScreenAsItIsAtEachCall)
{
    const JuxScreenInfo info = JuxScreenInfoManager().getScreenInfos().value(0);
    JuxWinCaptureStatic capture(info);
    auto still = [&] {
        QImage image(info.geometry.size(), QImage::Format_ARGB32_Premultiplied);
        return capture.captureToQImage(image) ? image : QImage();
    };
    const QRect onMonitor = geometry.translated(-info.geometry.topLeft());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return still().copy(onMonitor).convertToFormat(QImage::Format_RGB32) == window.picture(); },
        3000));
    const QImage image = still();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 255) << "the root's fourth byte is no alpha";

    // A still taken while nothing changes is as current as one taken after a change.
    window.setPicture(PatternWindow::makePattern(geometry.size(), 21));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return still().copy(onMonitor).convertToFormat(QImage::Format_RGB32) == window.picture(); },
        3000));
    EXPECT_EQ(still().copy(onMonitor).convertToFormat(QImage::Format_RGB32), window.picture());
}
