// Cutting a tall image into page strips: consecutive bands from top to bottom, none longer than
// asked, cut on a uniform row near a band's end when there is one.
#include "platform/kits/JuxVision.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Every row a different colour, apart from the uniform rows listed.
QImage rows(int width, int height, const QList<int>& uniformRows)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, uniformRows.contains(y) ? qRgb(250, 250, 250) : qRgb(x % 256, y % 256, 90));
        }
    }
    return image;
}

TEST(SplitImage, BandsFromTopToBottom)
{
    struct SplitCase
    {
        const char* name;
        QImage image;
        int length;
        QList<int> heights;
    };
    const SplitCase cases[] = {
        {"no uniform row: plain cuts", rows(8, 250, {}), 100, {100, 100, 50}},
        {"uniform row within the last 5%", rows(8, 250, {96}), 100, {97, 100, 53}},
        {"the lowest uniform row wins", rows(8, 250, {95, 97}), 100, {98, 100, 52}},
        {"uniform row too early is ignored", rows(8, 250, {50}), 100, {100, 100, 50}},
        {"shorter than the length", rows(8, 60, {}), 100, {60}},
        {"exactly the length", rows(8, 100, {}), 100, {100}},
        {"length one", rows(2, 3, {}), 1, {1, 1, 1}},
    };
    for (const SplitCase& c : cases) {
        const QVector<QImage> bands = SplitImage(c.image, SplitHorizontal, c.length, 0.05f);
        QList<int> heights;
        int top = 0;
        for (const QImage& band : bands) {
            heights << band.height();
            EXPECT_EQ(band.width(), c.image.width()) << c.name;
            EXPECT_EQ(band, c.image.copy(0, top, c.image.width(), band.height())) << c.name;
            top += band.height();
        }
        EXPECT_EQ(heights, c.heights) << c.name;
    }
}

TEST(SplitImage, NothingToCut)
{
    EXPECT_TRUE(SplitImage(QImage(), SplitHorizontal, 100, 0.05f).isEmpty());
    EXPECT_TRUE(SplitImage(rows(4, 40, {}), SplitHorizontal, 0, 0.05f).isEmpty());
}

TEST(SplitImage, ColumnsWhenCutVertically)
{
    const QVector<QImage> bands = SplitImage(rows(250, 4, {}), SplitVertical, 100, 0.05f);
    ASSERT_EQ(bands.size(), 3);
    EXPECT_EQ(bands.at(0).width(), 100);
    EXPECT_EQ(bands.at(2).width(), 50);
}

} // namespace
