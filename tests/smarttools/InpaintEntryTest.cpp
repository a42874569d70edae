// The smart inpaint entry: the context crop, refusals, and what the returned image holds.
#include "InpaintTestImages.h"

#include "smarttools/inpaint/InpaintImage.h"

#include <gtest/gtest.h>

using namespace SmartInpaint;
using namespace inpaint_test;

namespace {

TEST(ContextCrop, GrowsTheMaskBoxAndSlidesItInside)
{
    struct Case
    {
        QRect box;
        QSize image;
        QRect crop;
    };
    const Case cases[] = {
        {{50, 50, 10, 10}, {200, 200}, {35, 35, 40, 40}},
        {{0, 0, 100, 50}, {400, 300}, {0, 0, 308, 258}},
        {{150, 20, 50, 30}, {200, 100}, {36, 0, 164, 100}},
        {{0, 0, 200, 200}, {200, 200}, {0, 0, 200, 200}},
        {{190, 190, 10, 10}, {200, 200}, {160, 160, 40, 40}}, // slid back from the far corner
    };
    for (const Case& c : cases) {
        EXPECT_EQ(contextCrop(c.box, c.image), c.crop) << str(c.box);
    }
}

TEST(InpaintImage, RefusesWhatItCannotFillWithANullImage)
{
    const QImage image = textOnWhite({60, 40}, QRect(20, 10, 20, 20));
    const QImage mask = rectMask({60, 40}, QRect(15, 5, 30, 30));
    struct Case
    {
        const char* name;
        QImage image;
        QImage mask;
    };
    const Case cases[] = {
        {"empty image", QImage(), mask},
        {"empty mask", image, QImage()},
        {"all-zero mask", image, rectMask({60, 40}, QRect())},
        {"mask one pixel narrower", image, rectMask({59, 40}, QRect(15, 5, 30, 30))},
        {"mask one pixel shorter", image, rectMask({60, 39}, QRect(15, 5, 30, 30))},
    };
    InpaintOptions options;
    for (const Case& c : cases) {
        EXPECT_TRUE(inpaintImage(c.image, c.mask, &options).isNull()) << c.name;
    }
}

TEST(InpaintImage, AnUnknownModeGivesAFullyTransparentImage)
{
    const QImage image = textOnWhite({60, 40}, QRect(20, 10, 20, 20));
    const QImage mask = rectMask({60, 40}, QRect(15, 5, 30, 30));
    for (int mode : {5, -1, 3}) {
        InpaintOptions options;
        options.mode = mode;
        const QImage out = inpaintImage(image, mask, &options);
        ASSERT_EQ(out.size(), image.size()) << mode;
        EXPECT_EQ(out.format(), QImage::Format_RGBA8888);
        bool anyOpaque = false;
        for (int y = 0; y < out.height() && !anyOpaque; ++y) {
            for (int x = 0; x < out.width(); ++x) {
                anyOpaque = anyOpaque || qAlpha(out.pixel(x, y)) != 0;
            }
        }
        EXPECT_FALSE(anyOpaque) << mode;
    }
}

// Text erased into its background: masked pixels opaque and close to the background, every other
// pixel transparent, whatever format the caller passes and wherever the mask lies.
TEST(InpaintImage, ErasesTextIntoItsBackground)
{
    struct Case
    {
        const char* name;
        QImage image;
        QRect mask;
        QImage background;
    };
    const QSize size(240, 120);
    QImage white(size, QImage::Format_RGB888);
    white.fill(Qt::white);
    const Case cases[] = {
        {"white", textOnWhite(size, QRect(60, 40, 90, 24)), QRect(54, 34, 102, 36), white},
        {"white, ARGB32", textOnWhite(size, QRect(60, 40, 90, 24)).convertToFormat(QImage::Format_ARGB32),
         QRect(54, 34, 102, 36), white},
        {"white, Grayscale8", textOnWhite(size, QRect(60, 40, 90, 24)).convertToFormat(QImage::Format_Grayscale8),
         QRect(54, 34, 102, 36), white},
        {"white, Indexed8", textOnWhite(size, QRect(60, 40, 90, 24)).convertToFormat(QImage::Format_Indexed8),
         QRect(54, 34, 102, 36), white},
        {"touching the right and bottom edges", textOnWhite(size, QRect(200, 95, 40, 25)), QRect(194, 90, 46, 30),
         white},
    };
    for (const Case& c : cases) {
        const QImage mask = rectMask(size, c.mask);
        InpaintOptions options;
        const QImage out = inpaintImage(c.image, mask, &options);
        ASSERT_EQ(out.size(), size) << c.name;
        EXPECT_EQ(opaqueOutsideMask(out, mask), 0) << c.name;
        const MaskedComparison compared = compareMasked(out, c.background, mask, 24);
        EXPECT_TRUE(compared.opaque) << c.name;
        EXPECT_EQ(compared.off, 0) << c.name;
    }
}

// On stripes the fill keeps to the stripes' two colours. Where exactly a stripe continues may now
// and then be off by a pixel, as the workers race; the example's test checks the phase on text
// that leaves more of the stripes to match.
TEST(InpaintImage, TextOnStripesGivesWayToTheStripesColours)
{
    const QSize size(240, 120);
    const QImage image = textOnStripes(size, QRect(60, 40, 90, 24), 3);
    const QImage mask = rectMask(size, QRect(54, 34, 102, 36));
    InpaintOptions options;
    const QImage out = inpaintImage(image, mask, &options);
    ASSERT_EQ(out.size(), size);
    EXPECT_EQ(opaqueOutsideMask(out, mask), 0);
    const auto near = [](QRgb p, const QColor& c) {
        return std::abs(qRed(p) - c.red()) <= 24 && std::abs(qGreen(p) - c.green()) <= 24
               && std::abs(qBlue(p) - c.blue()) <= 24;
    };
    int neither = 0;
    int translucent = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (qGray(mask.pixel(x, y)) == 0) {
                continue;
            }
            const QRgb p = out.pixel(x, y);
            translucent += qAlpha(p) != 255;
            neither += !near(p, kStripeLight) && !near(p, kStripeDark);
        }
    }
    EXPECT_EQ(translucent, 0);
    EXPECT_EQ(neither, 0);
}

} // namespace
