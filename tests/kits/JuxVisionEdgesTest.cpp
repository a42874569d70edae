// Edge detection and the edge glow of the image kit: edges where brightness or alpha steps,
// nothing on flat areas, a glow that spreads with its radius, and null results for what has no
// edges to show.
#include "platform/kits/JuxVision.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

namespace JuxVisionEdgesTestHelpers {

// A 60 x 40 image: a white square (20..39, 10..29) on black, or a black square on transparency.
QImage square(bool alphaOnly)
{
    QImage image(60, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(alphaOnly ? QColor(Qt::transparent) : QColor(Qt::black));
    QPainter p(&image);
    p.fillRect(QRect(20, 10, 20, 20), alphaOnly ? Qt::black : Qt::white);
    return image;
}

} // namespace JuxVisionEdgesTestHelpers

using JuxVisionEdgesTestHelpers::square;

TEST(JuxVisionEdges, EdgesWhereBrightnessOrAlphaSteps)
{
    for (bool alphaOnly : {false, true}) {
        const QImage edges = DetectImageEdges(square(alphaOnly));
        ASSERT_EQ(edges.size(), QSize(60, 40));
        EXPECT_EQ(edges.format(), QImage::Format_Grayscale8);
        EXPECT_GT(qGray(edges.pixel(20, 20)), 100) << alphaOnly;
        EXPECT_EQ(qGray(edges.pixel(30, 20)), 0) << "inside the square " << alphaOnly;
        EXPECT_EQ(qGray(edges.pixel(5, 5)), 0) << "flat background " << alphaOnly;
    }
    EXPECT_TRUE(DetectImageEdges(QImage()).isNull());
}

TEST(JuxVisionEdges, GlowSpreadsWithItsRadiusAndNeedsStrength)
{
    const QImage edges = DetectImageEdges(square(false));
    const QImage sharp = CreateEdgeGlowMask(edges, 0.08, 3.0, 0.0);
    const QImage wide = CreateEdgeGlowMask(edges, 0.08, 3.0, 4.0);
    ASSERT_FALSE(sharp.isNull());
    EXPECT_EQ(sharp.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(qAlpha(sharp.pixel(20, 20)), 255);
    EXPECT_EQ(qAlpha(sharp.pixel(14, 20)), 0);
    EXPECT_GT(qAlpha(wide.pixel(14, 20)), 0) << "the glow reaches beyond the edge";
    EXPECT_EQ(qAlpha(wide.pixel(2, 2)), 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(CreateEdgeGlowMask(QImage(), 0.08, 3.0, 3.0).isNull());
    EXPECT_TRUE(CreateEdgeGlowMask(edges, 0.08, 0.0, 3.0).isNull());
    EXPECT_TRUE(CreateEdgeGlowMask(edges, 1.0, 3.0, 3.0).isNull());
    EXPECT_TRUE(CreateEdgeGlowMask(edges, 0.08, nan, 3.0).isNull());
    EXPECT_FALSE(CreateEdgeGlowMask(edges, nan, 3.0, nan).isNull())
        << "non-finite threshold and radius count as 0";
}
