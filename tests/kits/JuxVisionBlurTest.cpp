// The blur of the image kit: a Gaussian whose sigma follows the kernel size, edges clamped,
// premultiplied output; and its draft, which looks about the same at a fraction of the work.
#include "platform/kits/JuxVision.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace JuxVisionBlurTestHelpers {

// White left of column `edge`, black from it on.
QImage step(int width, int height, int edge)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter(&image).fillRect(QRect(0, 0, edge, height), Qt::white);
    return image;
}

// What a Gaussian of this kernel size makes of the step at column x: 255 times the weight of
// the taps that still reach the white part (edges clamped).
double expectedAcrossStep(int kernel, int width, int edge, int x)
{
    const double sigma = 0.3 * ((kernel - 1) * 0.5 - 1) + 0.8;
    const int half = kernel / 2;
    double white = 0;
    double sum = 0;
    for (int i = -half; i <= half; ++i) {
        const double w = std::exp(-(i * i) / (2 * sigma * sigma));
        const int sx = std::min(std::max(x + i, 0), width - 1);
        white += sx < edge ? w : 0;
        sum += w;
    }
    return 255 * white / sum;
}

} // namespace JuxVisionBlurTestHelpers

using JuxVisionBlurTestHelpers::expectedAcrossStep;
using JuxVisionBlurTestHelpers::step;

TEST(JuxVisionBlur, AStepTakesTheProfileOfTheKernelsGaussian)
{
    // Kernel sizes of the editor's strengths 1, 10 and 50, and one wider than the image.
    for (int kernel : {3, 21, 101, 301}) {
        const int width = 240;
        const int edge = 120;
        QImage image = step(width, 8, edge);
        BlurImage(image, kernel);
        ASSERT_EQ(image.size(), QSize(width, 8));
        EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
        for (int x = 0; x < width; ++x) {
            const double expected = expectedAcrossStep(kernel, width, edge, x);
            for (int y : {0, 4, 7}) {
                const QRgb p = image.pixel(x, y);
                ASSERT_NEAR(qRed(p), expected, 1.5) << "kernel " << kernel << " at " << x << "," << y;
                ASSERT_EQ(qRed(p), qBlue(p));
                ASSERT_EQ(qAlpha(p), 255);
            }
        }
    }
}

TEST(JuxVisionBlur, EvenKernelsAreMadeOddAndTinyOnesChangeNothing)
{
    QImage even = step(60, 4, 30);
    QImage odd = step(60, 4, 30);
    BlurImage(even, 20);
    BlurImage(odd, 21);
    EXPECT_EQ(even, odd);

    for (int kernel : {-5, 0, 1}) {
        QImage image = step(60, 4, 30);
        const QImage before = image;
        BlurImage(image, kernel);
        EXPECT_EQ(image, before) << kernel;
    }
    QImage null;
    BlurImage(null, 21);
    EXPECT_TRUE(null.isNull());
}

TEST(JuxVisionBlur, TransparencyIsBlurredPremultiplied)
{
    QImage image(40, 4, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(QRect(0, 0, 20, 4), QColor(255, 0, 0, 255));
    BlurImage(image, 21);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    const QRgb p = image.pixel(20, 2);
    EXPECT_GT(qAlpha(p), 40);
    EXPECT_LT(qAlpha(p), 215);
    EXPECT_LE(qRed(p), qAlpha(p)) << "premultiplied channels never exceed alpha";
    EXPECT_EQ(qGreen(p), 0);
}

// Made from the picture itself or from it already shrunk to half its size (rendered small).
TEST(JuxVisionBlur, TheDraftLooksAboutTheSameAtASmallerSize)
{
    for (int shrunkBy : {1, 2})
    for (int kernel : {3, 21, 101}) {
        SCOPED_TRACE(shrunkBy);
        QImage exact = step(401, 40, 200);
        int scale = 0;
        const QImage draft = shrunkBy == 1 ? BlurImageDraft(exact, kernel, &scale)
                                           : BlurImageDraftOfShrunk(step(201, 20, 100), shrunkBy, kernel, &scale);
        BlurImage(exact, kernel);
        ASSERT_GE(scale, 2) << kernel;
        ASSERT_EQ(scale % shrunkBy, 0) << kernel;
        ASSERT_EQ(draft.size(), QSize((401 + scale - 1) / scale, (40 + scale - 1) / scale)) << kernel;
        EXPECT_EQ(draft.format(), QImage::Format_ARGB32_Premultiplied);
        // Each draft pixel against the exact blur at the middle of what it stands for.
        double total = 0;
        int worst = 0;
        for (int x = 0; x < draft.width(); ++x) {
            const int middle = qMin(exact.width() - 1, x * scale + scale / 2);
            const int d = std::abs(qRed(exact.pixel(middle, 20)) - qRed(draft.pixel(x, 20 / scale)));
            total += d;
            worst = std::max(worst, d);
        }
        EXPECT_LT(total / draft.width(), 4.0) << kernel;
        EXPECT_LT(worst, 64) << kernel;
    }
    int scale = 0;
    EXPECT_TRUE(BlurImageDraft(QImage(), 21, &scale).isNull());
    EXPECT_EQ(scale, 1);
}

namespace JuxVisionBlurTestHelpers {

// A picture whose every row and column differ, so a band that read clamped rows at its seams
// instead of its neighbours' would show.
QImage texture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = qRgb((x * 7 + y * 13) % 256, (x * x + y * 3) % 256, (y * y / 7 + x) % 256);
        }
    }
    return image;
}

} // namespace JuxVisionBlurTestHelpers

using JuxVisionBlurTestHelpers::texture;

TEST(JuxVisionBlur, BlurringInBandsMatchesTheWholeBlur)
{
    for (int kernel : {3, 21, 101}) {
        const QImage source = texture(97, 1900);
        QImage whole = source;
        BlurImage(whole, kernel);
        QImage banded(source.size(), QImage::Format_ARGB32_Premultiplied);
        int asked = 0;
        ASSERT_TRUE(BlurImageInto(source, banded, kernel, [&asked] {
            ++asked;
            return false;
        }));
        EXPECT_GE(asked, 2) << kernel;
        int differing = 0;
        int firstRow = -1;
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                if (banded.pixel(x, y) != whole.pixel(x, y)) {
                    firstRow = firstRow < 0 ? y : firstRow;
                    ++differing;
                }
            }
        }
        EXPECT_EQ(differing, 0) << "kernel " << kernel << ", first at row " << firstRow;
    }
}

TEST(JuxVisionBlur, AStoppedBlurLeavesTheLaterBandsAndFails)
{
    const QImage source = texture(64, 2000);
    QImage whole = source;
    BlurImage(whole, 21);
    QImage target(source.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb untouched = qRgb(1, 2, 3);
    target.fill(untouched);
    int asked = 0;
    EXPECT_FALSE(BlurImageInto(source, target, 21, [&asked] { return ++asked > 1; }));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(target.pixel(10, 0), whole.pixel(10, 0));
    EXPECT_EQ(target.pixel(10, target.height() - 1), untouched);
}
