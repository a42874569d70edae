#include "wincapture/JuxWinCapture.h"

#include "support/CaptureDebugLines.h"
#include "support/fakes/FakeGraphicsCapture.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using velmo::test::CaptureDebugLines;
using velmo::test::FakeGraphicsCapture;
using velmo::test::FakeSurface;

namespace {

QImage testPicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, qRgb(x * 3 & 0xff, y * 5 & 0xff, (x ^ y) & 0xff));
        }
    }
    return image;
}

class WinCapture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        info.monitor = 21;
        info.geometry = QRect(100, 50, 60, 40);
        surface = capture.addMonitor(21, QSize(60, 40));
        picture = testPicture(QSize(60, 40));
        surface->setImage(picture);
    }

    static bool waitChanged(JuxWinCapture& c)
    {
        return QTest::qWaitFor([&] { return c.hasCaptureChanged(); }, 3000);
    }

    FakeGraphicsCapture capture;
    std::shared_ptr<FakeSurface> surface;
    JuxScreenInfo info;
    QImage picture;
};

} // namespace

TEST_F(WinCapture, InvalidRectMeansTheWholeMonitor)
{
    JuxWinCapture c(info, QRect(), false);
    ASSERT_TRUE(waitChanged(c));
    QImage image;
    c.captureToQImage(image);
    EXPECT_EQ(image, picture);
    EXPECT_EQ(capture.lastOptions().cursor, false);
    EXPECT_EQ(capture.lastOptions().borderRequired, false);
}

TEST_F(WinCapture, ImageIsReusedOnlyWhenItFits)
{
    JuxWinCapture c(info, QRect(10, 5, 20, 10), false);
    ASSERT_TRUE(waitChanged(c));
    QImage image(20, 10, QImage::Format_ARGB32_Premultiplied);
    const uchar* memory = image.constBits();
    c.captureToQImage(image);
    EXPECT_EQ(image.constBits(), memory);
    EXPECT_EQ(image, picture.copy(10, 5, 20, 10));

    QImage wrongFormat(20, 10, QImage::Format_RGB888);
    c.captureToQImage(wrongFormat);
    EXPECT_EQ(wrongFormat.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(wrongFormat, picture.copy(10, 5, 20, 10));

    QImage null;
    c.captureToQImage(null);
    EXPECT_EQ(null.size(), QSize(20, 10));

    c.updateRegion(QRect(30, 20, 25, 15));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            c.captureToQImage(image);
            return image == picture.copy(30, 20, 25, 15);
        },
        3000));
}

// A shared image is the capture's own memory: the crop as it is on the monitor, opaque where the
// source left the fourth byte undefined, read-only (a writer gets a copy), and it keeps its frame
// buffer from the source while it or a copy of it lives.
TEST_F(WinCapture, ASharedImageIsTheCropInTheCapturesMemoryUntilItGoes)
{
    for (const bool alphaUndefined : {false, true}) {
        SCOPED_TRACE(alphaUndefined ? "no alpha" : "alpha");
        surface->setImage(picture);
        surface->setAlphaUndefined(alphaUndefined);
        const QRect crop(10, 5, 30, 20);
        JuxWinCapture c(info, crop, false, JuxWinCaptureReading{true, 0});
        ASSERT_TRUE(waitChanged(c));
        QImage shared = c.shareImage();
        EXPECT_FALSE(c.hasCaptureChanged());
        ASSERT_EQ(shared.size(), crop.size());
        EXPECT_EQ(shared.format(),
                  alphaUndefined ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shared.convertToFormat(QImage::Format_ARGB32_Premultiplied), picture.copy(crop));

        const QImage kept = shared;
        const uchar* memory = kept.constBits();
        shared.setPixel(0, 0, qRgb(1, 2, 3));
        EXPECT_NE(shared.constBits(), memory) << "a write detaches";
        shared = QImage();
        // The copy still holds the frame while the monitor changes twice over.
        for (const QColor& colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
            surface->fill(colour);
            surface->damage({QRect(QPoint(0, 0), info.geometry.size())});
            ASSERT_TRUE(waitChanged(c));
            EXPECT_EQ(c.shareImage().pixel(3, 3), colour.rgb());
        }
        EXPECT_EQ(kept.constBits(), memory);
        EXPECT_EQ(kept.convertToFormat(QImage::Format_ARGB32_Premultiplied), picture.copy(crop));
    }
}

TEST_F(WinCapture, AToneMappedCaptureSharesNothing)
{
    info.advancedColor = true;
    surface->fillHdr(0.5f, 0.5f, 0.5f);
    JuxWinCapture c(info, QRect(0, 0, 8, 4), false, JuxWinCaptureReading{true, 0});
    ASSERT_TRUE(waitChanged(c));
    EXPECT_TRUE(c.shareImage().isNull());
    EXPECT_TRUE(c.hasCaptureChanged()) << "the change is left for the copy";
}

TEST_F(WinCapture, OptionsFollowWhatTheSystemCanDo)
{
    capture.caps.cursorCanBeHidden = false;
    capture.caps.borderCanBeRemoved = false;
    {
        JuxWinCapture c(info, QRect(), false);
        EXPECT_EQ(capture.lastOptions().cursor, true) << "the cursor cannot be left out";
        EXPECT_FALSE(capture.lastOptions().borderRequired.has_value()) << "the border is kept";
    }
    // A session that cannot switch the cursor off says so on the debug stream.
    capture.caps.cursorCanBeHidden = true;
    capture.cursorControl = false;
    CaptureDebugLines debug;
    JuxWinCapture c(info, QRect(), false);
    EXPECT_TRUE(debug.contains("[JuxWinCapture::ApplyCaptureSessionOptions] IGraphicsCaptureSession2 is "
                               "unavailable; cursor capture remains enabled\n"));
}

TEST_F(WinCapture, HdrMonitorIsToneMapped)
{
    struct Case
    {
        const char* what;
        bool hdrEnabled;
        float maxLuminance;
        float in[3];
        QRgb out;
    };
    const Case cases[] = {
        {"sRGB encoding only", false, 1000, {0.5f, 2.0f, 0.25f}, qRgb(188, 255, 137)},
        {"simple tone mapping", true, 1000, {6.0f, 1.5f, 0.0f}, qRgb(255, 137, 0)},
        {"a 1500-nit display", true, 1500, {6.0f, 1.5f, 0.0f}, qRgb(255, 165, 0)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        info.advancedColor = true;
        info.hdrEnabled = k.hdrEnabled;
        info.maxLuminance = k.maxLuminance;
        surface->fillHdr(k.in[0], k.in[1], k.in[2]);
        JuxWinCapture c(info, QRect(0, 0, 8, 4), false);
        ASSERT_TRUE(waitChanged(c));
        QImage image;
        c.captureToQImage(image);
        EXPECT_EQ(image.pixel(0, 0), k.out);
        EXPECT_EQ(image.pixel(7, 3), k.out);
    }
}

TEST_F(WinCapture, WindowCapture)
{
    const auto window = capture.addWindow(0x5000001, QSize(30, 20));
    window->setImage(picture.copy(0, 0, 30, 20));
    JuxWinCapture c(0x5000001, QRect(5, 5, 10, 10), true);
    EXPECT_EQ(capture.lastOptions().cursor, true);
    ASSERT_TRUE(waitChanged(c));
    QImage image;
    c.captureToQImage(image);
    EXPECT_EQ(image, picture.copy(5, 5, 10, 10));

    try {
        JuxWinCapture missing(0x777, QRect(0, 0, 10, 10), false);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failed to create capture item");
    }
}
