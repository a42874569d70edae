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
// pixel transparent, whatever format the caller passes and wherever the mask lies. On stripes the
// patch search may now and then settle a few pixels a phase off (its threads race, and the probe
// generator runs on from call to call), so a few in a thousand may differ there.
TEST(InpaintImage, ErasesTextIntoItsBackground)
{
    struct Case
    {
        const char* name;
        QImage image;
        QRect mask;
        QImage background;
        int pixelsOff;
    };
    const QSize size(240, 120);
    QImage white(size, QImage::Format_RGB888);
    white.fill(Qt::white);
    // Stripes three pixels wide: wider ones leave a 16-pixel patch unsure of their phase.
    const QImage stripes = textOnStripes(size, QRect(), 3);
    const Case cases[] = {
        {"white", textOnWhite(size, QRect(60, 40, 90, 24)), QRect(54, 34, 102, 36), white, 0},
        {"white, ARGB32", textOnWhite(size, QRect(60, 40, 90, 24)).convertToFormat(QImage::Format_ARGB32),
         QRect(54, 34, 102, 36), white, 0},
        {"white, Grayscale8", textOnWhite(size, QRect(60, 40, 90, 24)).convertToFormat(QImage::Format_Grayscale8),
         QRect(54, 34, 102, 36), white, 0},
        {"white, Indexed8", textOnWhite(size, QRect(60, 40, 90, 24)).convertToFormat(QImage::Format_Indexed8),
         QRect(54, 34, 102, 36), white, 0},
        {"touching the right and bottom edges", textOnWhite(size, QRect(200, 95, 40, 25)), QRect(194, 90, 46, 30),
         white, 0},
        {"stripes", textOnStripes(size, QRect(60, 40, 90, 24), 3), QRect(54, 34, 102, 36), stripes, 102 * 36 / 200},
    };
    for (const Case& c : cases) {
        const QImage mask = rectMask(size, c.mask);
        InpaintOptions options;
        const QImage out = inpaintImage(c.image, mask, &options);
        ASSERT_EQ(out.size(), size) << c.name;
        EXPECT_EQ(opaqueOutsideMask(out, mask), 0) << c.name;
        const MaskedComparison compared = compareMasked(out, c.background, mask, 24);
        EXPECT_TRUE(compared.opaque) << c.name;
        EXPECT_LE(compared.off, c.pixelsOff) << c.name;
    }
}

} // namespace
