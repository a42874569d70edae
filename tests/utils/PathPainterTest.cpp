#include "utils/JuxPathPainterBlur.h"
#include "utils/JuxPathPainterOutside.h"
#include "utils/PixmapDecoration.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

QPainterPath rectPath(const QRectF& r)
{
    QPainterPath p;
    p.addRect(r);
    return p;
}

QPainterPath roundedPath(const QRectF& r, double radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

QImage alphaOf(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_Alpha8);
}

} // namespace

TEST(ShadowPainter, CachesTheMaskAndRecoloursOnly)
{
    JuxPathPainterBlur shadow;
    shadow.setParams(rectPath(QRectF(10, 10, 40, 20)), Qt::black, 4);
    EXPECT_TRUE(shadow.isRebuildPending());
    shadow.draw(nullptr);
    EXPECT_FALSE(shadow.isRebuildPending());
    EXPECT_FALSE(shadow.isRecolourPending());
    const qint64 key = shadow.cachedPixmap().cacheKey();
    const QImage mask = alphaOf(shadow.cachedPixmap());

    shadow.setParams(rectPath(QRectF(10, 10, 40, 20)), Qt::black, 4);
    EXPECT_FALSE(shadow.isRebuildPending());
    shadow.draw(nullptr);
    EXPECT_EQ(shadow.cachedPixmap().cacheKey(), key);

    shadow.setColor(QColor(255, 0, 0));
    EXPECT_FALSE(shadow.isRebuildPending());
    EXPECT_TRUE(shadow.isRecolourPending());
    shadow.draw(nullptr);
    EXPECT_EQ(alphaOf(shadow.cachedPixmap()), mask);
    const QImage red = shadow.cachedPixmap().toImage();
    const QPoint edge(2, 12);
    ASSERT_GT(qAlpha(red.pixel(edge)), 0);
    EXPECT_EQ(red.pixelColor(edge).red(), 255);
    EXPECT_EQ(red.pixelColor(edge).green(), 0);

    shadow.setRadius(6);
    EXPECT_TRUE(shadow.isRebuildPending());
    shadow.draw(nullptr);
    shadow.setPath(rectPath(QRectF(0, 0, 5, 5)));
    EXPECT_TRUE(shadow.isRebuildPending());
}

TEST(ShadowPainter, MaskReachesBeyondThePathAndLeavesItsInsideClear)
{
    JuxPathPainterBlur shadow;
    shadow.setParams(rectPath(QRectF(10, 10, 20, 20)), Qt::black, 2.5);
    shadow.draw(nullptr);
    // ceil(2.5) = 3 pixels on every side.
    EXPECT_EQ(shadow.cachedPixmap().size(), QSize(26, 26));
    EXPECT_EQ(shadow.cachedOffset(), QPointF(7, 7));
    const QImage image = shadow.cachedPixmap().toImage();
    EXPECT_EQ(qAlpha(image.pixel(13, 13)), 0);
    EXPECT_GT(qAlpha(image.pixel(2, 13)), 0);

    QImage canvas(60, 60, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    shadow.draw(&painter);
    painter.end();
    EXPECT_GT(qAlpha(canvas.pixel(9, 20)), 0);
    EXPECT_EQ(qAlpha(canvas.pixel(20, 20)), 0);
    EXPECT_EQ(qAlpha(canvas.pixel(40, 20)), 0);
}

// The blur works on a halved picture from a radius of 4 on; the shadow stays clear inside the
// path and falls alike on every side at each radius.
TEST(ShadowPainter, InsideClearAndAlikeOnEverySideAtEveryRadius)
{
    const QRectF box(0, 0, 60, 40);
    for (const double radius : {2.5, 4.0, 8.0, 10.0, 20.0}) {
        SCOPED_TRACE(radius);
        JuxPathPainterBlur shadow;
        shadow.setParams(rectPath(box), Qt::black, radius);
        QImage canvas(200, 200, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.translate(50, 50);
        shadow.draw(&painter);
        painter.end();
        int inside = 0;
        for (int y = 51; y < 89; ++y) {
            for (int x = 51; x < 109; ++x) {
                inside += qAlpha(canvas.pixel(x, y)) > 0;
            }
        }
        EXPECT_EQ(inside, 0);
        for (int d = 1; d <= int(radius); ++d) {
            EXPECT_NEAR(qAlpha(canvas.pixel(50 - d, 70)), qAlpha(canvas.pixel(109 + d, 70)), 2) << d;
            EXPECT_NEAR(qAlpha(canvas.pixel(80, 50 - d)), qAlpha(canvas.pixel(80, 89 + d)), 2) << d;
        }
        EXPECT_GT(qAlpha(canvas.pixel(109 + 1, 70)), 0);
        EXPECT_GT(qAlpha(canvas.pixel(80, 89 + 1)), 0);
    }
}

TEST(BorderPainter, ColourDoesNotRebuildTheOutline)
{
    JuxPathPainterOutside border;
    border.setParams(rectPath(QRectF(5, 5, 10, 10)), Qt::blue, 3);
    border.draw(nullptr);
    EXPECT_FALSE(border.isRebuildPending());
    border.setColor(Qt::red);
    EXPECT_FALSE(border.isRebuildPending());
    border.setPath(rectPath(QRectF(5, 5, 10, 10)));
    EXPECT_FALSE(border.isRebuildPending());
    border.setWidth(4);
    EXPECT_TRUE(border.isRebuildPending());
    border.draw(nullptr);
    EXPECT_NEAR(border.cachedOutline().boundingRect().left(), 1, 1e-9);
}

TEST(BorderPainter, SquareCornersCrispRoundCornersSmooth)
{
    const QRectF r(10, 10, 30, 20);
    QImage square(60, 60, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    {
        QPainter painter(&square);
        JuxPathPainterOutside border;
        border.setParams(rectPath(r), Qt::red, 4);
        border.draw(&painter);
        EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
    }
    EXPECT_EQ(square.pixelColor(6, 6), QColor(Qt::red)); // outer corner is square
    EXPECT_EQ(square.pixelColor(20, 20).alpha(), 0);     // inside untouched
    EXPECT_EQ(square.pixelColor(5, 20).alpha(), 0);      // just beyond the band
    // No antialiasing: every pixel is either fully red or untouched.
    for (int y = 0; y < square.height(); ++y) {
        for (int x = 0; x < square.width(); ++x) {
            const int a = square.pixelColor(x, y).alpha();
            ASSERT_TRUE(a == 0 || a == 255) << x << "," << y;
        }
    }

    QImage round(60, 60, QImage::Format_ARGB32_Premultiplied);
    round.fill(Qt::transparent);
    {
        QPainter painter(&round);
        JuxPathPainterOutside border;
        border.setParams(roundedPath(r, 5), Qt::red, 4);
        border.draw(&painter);
        EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
    }
    EXPECT_EQ(round.pixelColor(6, 6).alpha(), 0); // outer corner is rounded
    EXPECT_EQ(round.pixelColor(25, 7), QColor(Qt::red));
}

TEST(PixmapDecoration, BorderAddsAMarginAndKeepsTheSource)
{
    QPixmap source(100, 50);
    source.fill(Qt::green);
    const QPixmap bordered = PixmapProcessAddBoard(source, rectPath(QRectF(0, 0, 100, 50)), 4, Qt::blue);
    ASSERT_EQ(bordered.size(), QSize(108, 58));
    const QImage image = bordered.toImage();
    EXPECT_EQ(image.copy(4, 4, 100, 50), source.toImage().convertToFormat(image.format()));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::blue));

    QPixmap hiDpi(150, 75);
    hiDpi.setDevicePixelRatio(1.5);
    hiDpi.fill(Qt::green);
    const QPixmap scaled = PixmapProcessAddBoard(hiDpi, rectPath(QRectF(0, 0, 100, 50)), 3, Qt::blue);
    EXPECT_EQ(scaled.size(), QSize(159, 84));
    EXPECT_EQ(scaled.devicePixelRatio(), 1.5);
}

TEST(PixmapDecoration, ShadowAroundTheSource)
{
    QPixmap source(40, 30);
    source.fill(Qt::white);
    const QPixmap shadowed =
        PixmapProcessAddShadow(source, rectPath(QRectF(0, 0, 40, 30)), 6, QColor(0, 0, 0, 200));
    ASSERT_EQ(shadowed.size(), QSize(52, 42));
    const QImage image = shadowed.toImage();
    EXPECT_GT(qAlpha(image.pixel(3, 20)), 0);
    EXPECT_LT(qAlpha(image.pixel(0, 0)), qAlpha(image.pixel(5, 20)));
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::white));
}
