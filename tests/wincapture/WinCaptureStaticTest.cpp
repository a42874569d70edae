#include "wincapture/JuxWinCaptureStatic.h"

#include "support/LogCapture.h"
#include "support/fakes/FakeGraphicsCapture.h"

#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <thread>

using velmo::test::FakeGraphicsCapture;
using velmo::test::FakeSurface;
using velmo::test::LogCapture;

namespace {

class WinCaptureStatic : public ::testing::Test
{
protected:
    void SetUp() override
    {
        info.monitor = 0x2a;
        info.geometry = QRect(0, 0, 32, 24);
        surface = capture.addMonitor(0x2a, QSize(32, 24));
        picture = QImage(32, 24, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 32; ++x) {
                picture.setPixel(x, y, qRgb(x * 8, y * 10, 77));
            }
        }
        surface->setImage(picture);
    }

    QImage sizedImage(JuxWinCaptureStatic& c)
    {
        int w = 0, h = 0, stride = 0, bpp = 0;
        c.getExpectedImageSize(&w, &h, &stride, &bpp);
        return QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    }

    FakeGraphicsCapture capture;
    std::shared_ptr<FakeSurface> surface;
    JuxScreenInfo info;
    QImage picture;
};

} // namespace

TEST_F(WinCaptureStatic, PreparedCaptureIntoAnImage)
{
    LogCapture log;
    JuxWinCaptureStatic c(info);
    EXPECT_TRUE(c.isValid());
    EXPECT_TRUE(c.prepareCapture());
    QImage image = sizedImage(c);
    ASSERT_TRUE(c.captureToQImage(image));
    EXPECT_EQ(image, picture);
    ASSERT_TRUE(c.captureToQImage(image));
    EXPECT_EQ(capture.sessionsCreated.load(), 1) << "a capture soon after reuses the session";
    const QRegularExpression state(QStringLiteral(
        R"(^\[JuxWinCaptureStatic::JuxWinCaptureStatic\] Capture core created this=0x[0-9a-f]+ core=0x[0-9a-f]+ )"
        R"(monitor=0x2a advancedColor=false shaderCount=0 destroying=false timerActive=false$)"));
    EXPECT_EQ(log.lines().filter(state).size(), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("[JuxWinCaptureStatic::prepareCapture] Capture core preparation "
                                            "finished prepared=true")));
}

// The picture over the system's shared memory holds that memory: it outlives the capture.
TEST_F(WinCaptureStatic, ASharedStillBecomesAnImageThatHoldsItsMemory)
{
    QImage image;
    {
        JuxWinCaptureStatic c(info);
        EXPECT_TRUE(c.captureSharedImage().isNull()) << "the system shares no still";
        capture.offersSharedStills = true;
        capture.padding = 12;
        image = c.captureSharedImage();
        EXPECT_EQ(capture.sharedStillsGrabbed.load(), 1);
        EXPECT_EQ(capture.sessionsStarted.load(), 0);
    }
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(image.bytesPerLine(), 32 * 4 + 12);
    EXPECT_EQ(image, picture);
}

TEST_F(WinCaptureStatic, InvalidBuffersAreRefusedBeforeLocking)
{
    JuxWinCaptureStatic c(info);
    uint8_t memory[16];
    const JuxWinCaptureStatic::ImageBuffer cases[] = {
        {32, 24, 0, 4, memory}, {32, 24, 128, 4, nullptr}, {0, 24, 128, 4, memory}, {32, -1, 128, 4, memory}};
    for (auto b : cases) {
        LogCapture log;
        EXPECT_FALSE(c.captureToBuffer(&b));
        EXPECT_EQ(log.lines(),
                  QStringList{QStringLiteral("[JuxWinCaptureStatic::captureToBuffer] Image buffer is "
                                             "invalid")});
    }
    LogCapture log;
    EXPECT_FALSE(c.captureToBuffer(nullptr));
}

TEST_F(WinCaptureStatic, AWrongSizeFailsAfterItsRetry)
{
    JuxWinCaptureStatic c(info);
    QImage image(31, 24, QImage::Format_ARGB32_Premultiplied);
    LogCapture log;
    EXPECT_FALSE(c.captureToQImage(image));
    EXPECT_TRUE(image.isNull());
    EXPECT_EQ(log.count(QStringLiteral(
                  "[JuxWinCaptureStatic::captureToBuffer] Buffer width does not match captured width")),
              1);
    EXPECT_EQ(log.count(QStringLiteral(
                  "[JuxWinCaptureStatic::captureToBufferRetry] Buffer width does not match captured width")),
              1);
    EXPECT_TRUE(log.contains(QStringLiteral("[JuxWinCaptureStatic::captureToBuffer] Capture retry failed")));
}

TEST_F(WinCaptureStatic, StillScreenFailsOnceThenTheRebuiltSessionServesTheRetry)
{
    surface->setAnswersDemand(false);
    JuxWinCaptureStatic c(info);
    QImage image = sizedImage(c);
    ASSERT_TRUE(c.captureToQImage(image));

    LogCapture log;
    ASSERT_TRUE(c.captureToQImage(image));
    EXPECT_EQ(image, picture);
    const QStringList expected = {
        QStringLiteral("[JuxWinCaptureStatic::captureToBuffer] Failed to capture frame"),
        QStringLiteral(
            "[JuxWinCaptureStatic::captureToBuffer] Capture failed, rebuilding session and retrying once"),
        QStringLiteral(
            "[JuxWinCaptureStatic::captureToBuffer] Rebuilt capture after failure releaseResult=true "
            "prepareResult=true"),
        QStringLiteral("[JuxWinCaptureStatic::captureToBuffer] Capture retry succeeded"),
    };
    QStringList warningsAndResult = log.lines(QtWarningMsg);
    warningsAndResult += log.lines(QtInfoMsg).filter(QStringLiteral("retry succeeded"));
    EXPECT_EQ(warningsAndResult, expected);
    EXPECT_EQ(capture.sessionsCreated.load(), 2);
}

TEST_F(WinCaptureStatic, IdleSessionIsReleasedAfterThreeSeconds)
{
    JuxWinCaptureStatic c(info);
    QImage image = sizedImage(c);
    ASSERT_TRUE(c.captureToQImage(image));
    LogCapture log;
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.contains(QStringLiteral("Idle release result")); }, 4500));
    const QString line = log.lines().filter(QStringLiteral("Idle release result")).first();
    EXPECT_TRUE(line.endsWith(QStringLiteral("releaseResult=true"))) << line.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("[JuxWinCaptureStatic::onPrepareTimeout] Releasing idle prepared "
                                            "capture")));
    // The next capture prepares a new session by itself.
    ASSERT_TRUE(c.captureToQImage(image));
    EXPECT_EQ(image, picture);
    EXPECT_EQ(capture.sessionsCreated.load(), 2);
}

TEST_F(WinCaptureStatic, CaptureOnAnotherThreadRestartsTheTimerOnItsOwn)
{
    JuxWinCaptureStatic c(info);
    QImage image = sizedImage(c);
    LogCapture log;
    bool ok = false;
    std::thread worker([&] { ok = c.captureToQImage(image); });
    worker.join();
    EXPECT_TRUE(ok);
    QCoreApplication::processEvents();
    EXPECT_FALSE(log.contains(QStringLiteral("Timers cannot be started from another thread")));
}

TEST_F(WinCaptureStatic, MissingCoreMakesEveryCallFail)
{
    info.monitor = 0x99; // no such monitor
    LogCapture log;
    JuxWinCaptureStatic c(info);
    EXPECT_FALSE(c.isValid());
    const QStringList warnings = log.lines(QtWarningMsg);
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_EQ(warnings[0],
              QStringLiteral("[JuxWinCaptureStatic::JuxWinCaptureStatic] Failed to create capture item"));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(^\[JuxWinCaptureStatic::JuxWinCaptureStatic\] Capture core )"
                                          R"(creation failed this=0x[0-9a-f]+ monitor=0x99 )"
                                          R"(advancedColor=false shaderCount=0$)"))
            .match(warnings[1])
            .hasMatch())
        << warnings[1].toStdString();
    log.clear();
    EXPECT_FALSE(c.prepareCapture());
    EXPECT_FALSE(c.releaseCapture());
    int w = -5;
    c.getExpectedImageSize(&w, nullptr, nullptr, nullptr);
    EXPECT_EQ(w, -5);
    QImage image(32, 24, QImage::Format_ARGB32_Premultiplied);
    EXPECT_FALSE(c.captureToQImage(image));
    EXPECT_TRUE(log.contains(QStringLiteral("[JuxWinCaptureStatic::prepareCapture] Capture core is null")));
    EXPECT_TRUE(log.contains(QStringLiteral("[JuxWinCaptureStatic::releaseCapture] Capture core is null")));
    EXPECT_TRUE(
        log.contains(QStringLiteral("[JuxWinCaptureStatic::getExpectedImageSize] Capture core is null")));
    EXPECT_EQ(log.lines()
                  .filter(QStringLiteral("[JuxWinCaptureStatic::captureToBuffer] Capture core is null this="))
                  .size(),
              1);
}

TEST_F(WinCaptureStatic, HdrMonitorGivesToneMappedPixels)
{
    info.advancedColor = true;
    info.hdrEnabled = true;
    surface->fillHdr(3.0f, 1.5f, 0.75f);
    JuxWinCaptureStatic c(info);
    QImage image = sizedImage(c);
    ASSERT_TRUE(c.captureToQImage(image));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 188, 137));
    EXPECT_EQ(image.pixel(31, 23), qRgb(255, 188, 137));
}
