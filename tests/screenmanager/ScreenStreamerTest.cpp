#include "screenmanager/JuxScreenManager.h"
#include "screenmanager/JuxScreenStreamer.h"

#include "support/LogCapture.h"
#include "support/fakes/FakeGraphicsCapture.h"
#include "support/fakes/FakeMonitorSystem.h"

#include "ScreenManagerFixture.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

QImage streamPattern(QSize size, int seed)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, qRgb((x * 9 + seed) & 0xff, (y * 7) & 0xff, seed));
        }
    }
    return image;
}

class ScreenStreamer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        monitors.addMonitor(1, QStringLiteral("A"), QRect(0, 0, 64, 48), true);
        monitors.addMonitor(2, QStringLiteral("B"), QRect(64, 0, 64, 48));
        surfaceA = capture.addMonitor(1, QSize(64, 48));
        surfaceA->setImage(pictureA);
        capture.addMonitor(2, QSize(64, 48))->setImage(pictureB);
        JuxScreenManager::init({&engine, nullptr});
    }

    ScreenManagerReleaser releaser;
    FakeMonitorSystem monitors;
    FakeGraphicsCapture capture;
    std::shared_ptr<FakeSurface> surfaceA;
    QImage pictureA = streamPattern(QSize(64, 48), 10);
    QImage pictureB = streamPattern(QSize(64, 48), 90);
    int engine = 2;
};

} // namespace

TEST_F(ScreenStreamer, AreaOnOneMonitorIsStreamedLive)
{
    std::unique_ptr<JuxScreenStreamer> s(
        JuxScreenManager::instance()->createScreenStreamer(QRect(74, 4, 20, 10), false));
    ASSERT_TRUE(s->hasLiveCapture());
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->hasFrameChanged(); }, 3000));
    QImage frame;
    s->captureTo(frame);
    EXPECT_EQ(frame, pictureB.copy(10, 4, 20, 10));
    EXPECT_FALSE(s->hasFrameChanged()) << "nothing new since the frame was taken";
}

TEST_F(ScreenStreamer, WithoutLiveCaptureEveryFrameIsAGrab)
{
    struct Case
    {
        const char* what;
        int engine;
        bool borderCanBeRemoved;
        QRect area;
    };
    const Case cases[] = {
        {"engine type 0", 0, true, QRect(4, 4, 20, 10)},
        {"a forced capture border", 2, false, QRect(4, 4, 20, 10)},
        {"an area spanning two monitors", 2, true, QRect(54, 4, 20, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        capture.caps.borderCanBeRemoved = c.borderCanBeRemoved;
        JuxScreenStreamer s(c.engine, c.area, false);
        EXPECT_FALSE(s.hasLiveCapture());
        EXPECT_TRUE(s.hasFrameChanged());
        QImage frame(3, 3, QImage::Format_RGB32);
        s.captureTo(frame);
        EXPECT_EQ(frame.size(), c.area.size());
    }
    JuxScreenStreamer spanning(2, QRect(54, 4, 20, 10), false);
    QImage frame;
    spanning.captureTo(frame);
    EXPECT_EQ(frame.copy(0, 0, 10, 10), pictureA.copy(54, 4, 10, 10).convertToFormat(frame.format()));
    EXPECT_EQ(frame.copy(10, 0, 10, 10), pictureB.copy(0, 4, 10, 10).convertToFormat(frame.format()));
}

TEST_F(ScreenStreamer, MovingWithinTheMonitorKeepsTheLiveCapture)
{
    JuxScreenStreamer s(2, QRect(0, 0, 16, 16), false);
    ASSERT_TRUE(s.hasLiveCapture());
    s.updateArea(QRect(30, 20, 16, 16));
    EXPECT_TRUE(s.hasLiveCapture());
    QImage frame;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            s.captureTo(frame);
            return frame == pictureA.copy(30, 20, 16, 16);
        },
        3000));
}

TEST_F(ScreenStreamer, MovingOffTheMonitorFallsBackToTheManager)
{
    for (const QRect& area : {QRect(54, 4, 20, 10), QRect(70, 4, 20, 10)}) {
        JuxScreenStreamer s(2, QRect(0, 0, 20, 10), false);
        ASSERT_TRUE(s.hasLiveCapture());
        LogCapture log;
        s.updateArea(area);
        EXPECT_EQ(log.lines(QtWarningMsg).size(), 1);
        EXPECT_FALSE(s.hasLiveCapture());
        EXPECT_TRUE(s.hasFrameChanged());
        QImage frame;
        s.captureTo(frame);
        const QImage expected = JuxScreenManager::instance()->grabScreen(area, false).toImage();
        EXPECT_EQ(frame, expected) << "the frames show the new area";
    }
}
