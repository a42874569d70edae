// Shapes filled from their flattened outlines look like QPainter's own curves at every scale,
// small ones are left to the engine, and an outline follows a new size or scale instead of keeping
// the old one.
#include "tutorial/engine/SceneFlatOutline.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

QImage fill(double scale, const std::function<void(QPainter&)>& draw)
{
    QImage image(QSize(100, 70) * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(scale, scale);
    painter.translate(3.3, 2.7); // a tween's fractional position
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    draw(painter);
    return image;
}

int worstAlphaDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            worst = std::max(worst, std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))));
        }
    }
    return worst;
}

} // namespace

TEST(SceneFlatOutline, FillsLikeTheCurvesItReplaces)
{
    const QRectF box(0, 0, 80, 50);
    QPainterPath ring; // a three-quarter ring in the unit square
    ring.arcMoveTo(QRectF(0, 0, 1, 1), 90);
    ring.arcTo(QRectF(0, 0, 1, 1), 90, -270);
    ring.arcTo(QRectF(0.15, 0.15, 0.7, 0.7), 180, 270);
    ring.closeSubpath();
    struct Case
    {
        const char* name;
        std::function<void(QPainter&)> curves;
        std::function<QPainterPath(SceneFlatOutline&, double)> flat;
    };
    const Case cases[] = {
        {"rounded box", [&](QPainter& p) { p.drawRoundedRect(box, 6, 6); },
         [&](SceneFlatOutline& o, double s) { return o.roundedRect(box, 6, s); }},
        {"ellipse", [&](QPainter& p) { p.drawEllipse(box); },
         [&](SceneFlatOutline& o, double s) { return o.ellipse(box, s); }},
        {"small dot", [&](QPainter& p) { p.drawEllipse(QRectF(2, 2, 8, 8)); },
         [&](SceneFlatOutline& o, double s) { return o.ellipse(QRectF(2, 2, 8, 8), s); }},
        {"ring", [&](QPainter& p) { p.drawPath(QTransform::fromScale(40, 40).map(ring)); },
         [&](SceneFlatOutline& o, double s) { return o.unitPath(ring, QRectF(0, 0, 40, 40), s); }},
    };
    for (const Case& c : cases) {
        for (double scale : {1.0, 2.0, 3.0}) {
            SceneFlatOutline outline;
            const QPainterPath flat = c.flat(outline, scale);
            const int worst = worstAlphaDifference(fill(scale, c.curves),
                                                   fill(scale, [&](QPainter& p) { p.drawPath(flat); }));
            EXPECT_LE(worst, 2) << c.name << " at " << scale;
        }
    }
}

TEST(SceneFlatOutline, FollowsANewBoxRadiusOrScale)
{
    SceneFlatOutline outline;
    EXPECT_EQ(outline.roundedRect(QRectF(0, 0, 80, 50), 6, 2).boundingRect(), QRectF(0, 0, 80, 50));
    EXPECT_EQ(outline.roundedRect(QRectF(0, 0, 90, 40), 6, 2).boundingRect(), QRectF(0, 0, 90, 40));
    const int coarse = outline.roundedRect(QRectF(0, 0, 90, 40), 6, 1).elementCount();
    EXPECT_GT(outline.roundedRect(QRectF(0, 0, 90, 40), 6, 4).elementCount(), coarse);
    EXPECT_FALSE(outline.roundedRect(QRectF(0, 0, 90, 40), 12, 4).contains(QPointF(1, 1)));
    EXPECT_EQ(outline.ellipse(QRectF(0, 0, 90, 40), 4).boundingRect().width(), 90);
    EXPECT_FALSE(outline.ellipse(QRectF(0, 0, 90, 40), 4).contains(QPointF(2, 2)));
}

TEST(SceneFlatOutline, FlattensLargeShapesOnly)
{
    auto curves = [](const QPainterPath& path) {
        int n = 0;
        for (int i = 0; i < path.elementCount(); ++i) {
            n += path.elementAt(i).type == QPainterPath::CurveToElement ? 1 : 0;
        }
        return n;
    };
    SceneFlatOutline outline;
    EXPECT_EQ(curves(outline.ellipse(QRectF(0, 0, 40, 40), 1)), 0);
    EXPECT_EQ(curves(outline.ellipse(QRectF(0, 0, 20, 20), 2)), 0);
    EXPECT_GT(curves(outline.ellipse(QRectF(0, 0, 12, 12), 2)), 0);
}
