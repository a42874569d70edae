#include "editor/items/watermark/WatermarkLayerCache.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace velmo::test {
namespace {

QBrush rotatedPattern(QColor color)
{
    QPixmap tile(40, 24);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(4, 4, 28, 14));
    painter.end();
    QBrush brush(tile);
    QTransform rotation;
    rotation.rotate(315);
    brush.setTransform(rotation);
    return brush;
}

QImage canvas()
{
    QImage image(320, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(240, 240, 200));
    return image;
}

int largestDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            worst = std::max({worst, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                              std::abs(p.blue() - q.blue())});
        }
    }
    return worst;
}

// What the cached layer puts on the canvas is what filling the pattern directly would, under
// the painter's transform.
TEST(WatermarkLayerCache, PaintsWhatTheDirectFillWould)
{
    const QBrush brush = rotatedPattern(QColor(200, 0, 0, 120));
    const QRectF target(10, 10, 280, 170);
    // One cache for all: the move reuses the layer, the zoom paints it afresh.
    const QTransform transforms[] = {QTransform(), QTransform::fromTranslate(7, -3), QTransform::fromScale(1.5, 1.5)};
    WatermarkLayerCache cache;
    for (const QTransform& transform : transforms) {
        QImage direct = canvas();
        {
            QPainter painter(&direct);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setWorldTransform(transform);
            painter.translate(target.topLeft());
            painter.fillRect(QRectF(QPointF(0, 0), target.size()), brush);
        }
        QImage cached = canvas();
        {
            QPainter painter(&cached);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setWorldTransform(transform);
            cache.paint(&painter, brush, target, 1);
        }
        EXPECT_LE(largestDifference(direct, cached), 2) << transform.dx() << " " << transform.m11();
    }
    EXPECT_EQ(cache.renderCount(), 2);
}

TEST(WatermarkLayerCache, PaintsAfreshOnlyWhenPatternAreaOrScaleChange)
{
    const QBrush brush = rotatedPattern(QColor(0, 0, 200, 160));
    WatermarkLayerCache cache;
    QImage image = canvas();
    struct Step
    {
        const char* what;
        quint64 generation;
        QRectF target;
        QTransform transform;
        int renders; // after the step
    };
    const Step steps[] = {
        {"first paint", 1, QRectF(0, 0, 300, 180), QTransform(), 1},
        {"same again", 1, QRectF(0, 0, 300, 180), QTransform(), 1},
        {"new pattern", 2, QRectF(0, 0, 300, 180), QTransform(), 2},
        {"new area", 2, QRectF(0, 0, 200, 180), QTransform(), 3},
        {"view scrolled by whole pixels", 2, QRectF(0, 0, 200, 180), QTransform::fromTranslate(5, -2), 3},
        {"view scrolled by half a pixel", 2, QRectF(0, 0, 200, 180), QTransform::fromTranslate(5.5, -2), 4},
        {"view zoomed", 2, QRectF(0, 0, 200, 180), QTransform::fromScale(2, 2), 5},
    };
    for (const Step& step : steps) {
        QPainter painter(&image);
        painter.setWorldTransform(step.transform);
        cache.paint(&painter, brush, step.target, step.generation);
        EXPECT_EQ(cache.renderCount(), step.renders) << step.what;
    }
}

TEST(WatermarkLayerCache, AnAreaOffTheDevicePaintsNothing)
{
    const QBrush brush = rotatedPattern(QColor(0, 120, 0, 200));
    WatermarkLayerCache cache;
    QImage image = canvas();
    const QImage before = image;
    QPainter painter(&image);
    cache.paint(&painter, brush, QRectF(1000, 1000, 50, 50), 1);
    painter.end();
    EXPECT_EQ(image, before);
    EXPECT_EQ(cache.renderCount(), 0);
}

} // namespace
} // namespace velmo::test
