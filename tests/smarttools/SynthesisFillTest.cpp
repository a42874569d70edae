// The synthesis fill: where it takes its source pixels from, its ring fallback, and the colour
// difference that decides which masked colours belong to the background.
#include "InpaintTestImages.h"

#include "smarttools/inpaint/ColourDifference.h"
#include "smarttools/inpaint/InpaintImageUtils.h"
#include "smarttools/inpaint/SynthesisFill.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

using namespace SmartInpaint;
using namespace inpaint_test;

namespace {

TEST(ColourDifference, KnownDistances)
{
    struct Case
    {
        BgrColour a;
        BgrColour b;
        double low;
        double high;
    };
    const Case cases[] = {
        {{255, 255, 255}, {255, 255, 255}, 0.0, 0.0},
        {{0, 0, 0}, {255, 255, 255}, 99.9, 100.1}, // lightness only, weighted 1 at L = 50
        {{255, 255, 255}, {254, 254, 254}, 0.1, 1.0}, // a shade of white: the same background
        {{255, 255, 255}, {235, 235, 235}, 4.0, 10.0},
        {{0, 0, 255}, {255, 0, 0}, 40.0, 80.0}, // red against blue
    };
    for (const Case& c : cases) {
        const double d = colourDifference(c.a, c.b);
        EXPECT_GE(d, c.low);
        EXPECT_LE(d, c.high);
        EXPECT_NEAR(colourDifference(c.b, c.a), d, 1e-9) << "symmetric";
    }
}

TEST(RingKernel, ThreeTenthsOfTheCropMaskOddAndAtLeastNine)
{
    const std::pair<QSize, cv::Size> cases[] = {
        {{600, 400}, {181, 121}}, {{20, 10}, {9, 9}}, {{1000, 50}, {301, 15}}, {{30, 31}, {9, 9}}};
    for (const auto& [crop, kernel] : cases) {
        EXPECT_EQ(ringKernelSize(crop), kernel) << str(crop);
    }
}

cv::Mat binary(const QImage& mask)
{
    cv::Mat m;
    cv::cvtColor(imageToMat(mask), m, cv::COLOR_BGR2GRAY);
    cv::threshold(m, m, 127, 255, cv::THRESH_BINARY);
    return m;
}

TEST(BackgroundSourceRegion, TextOnWhiteGivesTheWhitePixelsInsideTheMask)
{
    const QSize size(80, 40);
    const QImage image = textOnWhite(size, QRect(20, 12, 40, 16));
    const QImage mask = rectMask(size, QRect(16, 8, 48, 24));
    const cv::Mat region = backgroundSourceRegion(imageToMat(image), binary(mask));
    int white = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool inMask = QRect(16, 8, 48, 24).contains(x, y);
            const bool isWhite = image.pixel(x, y) == qRgb(255, 255, 255);
            ASSERT_EQ(region.at<uchar>(y, x) == 255, inMask && isWhite) << x << "," << y;
            white += inMask && isWhite;
        }
    }
    EXPECT_GT(white, 0);
}

TEST(BackgroundSourceRegion, AnOutlineAcrossTwoAreasGivesNoRegion)
{
    const QImage image = whiteLeftBlackRight({60, 40});
    const QImage mask = rectMask(image.size(), QRect(15, 10, 30, 20));
    EXPECT_EQ(cv::countNonZero(backgroundSourceRegion(imageToMat(image), binary(mask))), 0);
}

TEST(SynthesizeFill, TextOnWhiteBecomesWhite)
{
    const QSize size(90, 50);
    const QImage image = textOnWhite(size, QRect(20, 15, 50, 20));
    const QImage mask = rectMask(size, QRect(16, 11, 58, 28));
    bool completed = false;
    const QImage fill = synthesizeFill(image, mask, false, &completed);
    ASSERT_FALSE(fill.isNull());
    EXPECT_TRUE(completed);
    ASSERT_EQ(fill.size(), size);
    QImage white(size, QImage::Format_RGB888);
    white.fill(Qt::white);
    EXPECT_LE(compareMasked(fill.convertToFormat(QImage::Format_ARGB32), white, mask).worst, 8);
}

TEST(SynthesizeFill, WithoutABackgroundOnlyTheRingFills)
{
    const QImage image = whiteLeftBlackRight({60, 40});
    const QImage mask = rectMask(image.size(), QRect(15, 10, 30, 20));
    bool completed = true;
    EXPECT_TRUE(synthesizeFill(image, mask, false, &completed).isNull());
    EXPECT_FALSE(completed);
    const QImage ring = synthesizeFill(image, mask, true, &completed);
    ASSERT_FALSE(ring.isNull());
    EXPECT_TRUE(completed);
    // Filled from the ring's white and black: the left of the hole white, the right black.
    EXPECT_EQ(ring.pixel(17, 20), qRgb(255, 255, 255));
    EXPECT_EQ(ring.pixel(42, 20), qRgb(0, 0, 0));
}

TEST(SynthesizeFill, AMaskOfFaintValuesFillsNothing)
{
    const QImage image = textOnWhite({40, 30}, QRect(10, 10, 20, 10));
    QImage mask(40, 30, QImage::Format_Grayscale8);
    mask.fill(127);
    for (bool ring : {false, true}) {
        bool completed = true;
        EXPECT_TRUE(synthesizeFill(image, mask, ring, &completed).isNull()) << ring;
        EXPECT_FALSE(completed);
    }
}

TEST(SynthesizeFill, LargeCropsAreFilledSmallAndBlendedBack)
{
    const QSize size(600, 400);
    const QImage image = textOnWhite(size, QRect(200, 150, 200, 100));
    const QImage mask = rectMask(size, QRect(180, 130, 240, 140));
    const QImage fill = synthesizeFill(image, mask, true);
    ASSERT_EQ(fill.size(), size);
    QImage white(size, QImage::Format_RGB888);
    white.fill(Qt::white);
    EXPECT_LE(compareMasked(fill.convertToFormat(QImage::Format_ARGB32), white, mask).worst, 8);
}

} // namespace
