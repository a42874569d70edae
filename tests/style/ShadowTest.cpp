#include "style/JuxGraphicWindowShadowEffect.h"
#include "style/JuxShadowCache.h"
#include "style/PixelRatio.h"
#include "style/ShadowUtils.h"

#include "support/LogCapture.h"

#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

using velmo::test::LogCapture;

TEST(WindowShadowEffect, BlurRadiusRoundsUpAndSignalsOnChange)
{
    JuxGraphicWindowShadowEffect effect;
    EXPECT_DOUBLE_EQ(effect.blurRadius(), 16.0);
    EXPECT_EQ(effect.color(), QColor(Qt::red));
    QSignalSpy spy(&effect, &JuxGraphicWindowShadowEffect::sigBlurRadiusChanged);
    effect.setBlurRadius(10.2);
    EXPECT_DOUBLE_EQ(effect.blurRadius(), 11.0);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_DOUBLE_EQ(spy.at(0).at(0).toDouble(), 11.0);
    effect.setBlurRadius(11.0);
    EXPECT_EQ(spy.count(), 1);

    QSignalSpy offsets(&effect, &JuxGraphicWindowShadowEffect::sigOffsetChanged);
    effect.setOffset(2, 3);
    effect.setOffset(QPointF(2, 3));
    EXPECT_EQ(offsets.count(), 1);
    EXPECT_EQ(effect.boundingRectFor(QRectF(0, 0, 10, 10)), QRectF(-9, -8, 32, 32));
}

namespace {
QImage grabWithEffect(QGraphicsEffect* effect)
{
    QWidget parent;
    parent.resize(120, 120);
    parent.setAutoFillBackground(true);
    QPalette white;
    white.setColor(QPalette::Window, Qt::white);
    parent.setPalette(white);
    auto* child = new QWidget(&parent);
    child->setGeometry(40, 40, 40, 40);
    child->setAutoFillBackground(true);
    QPalette blue;
    blue.setColor(QPalette::Window, Qt::blue);
    child->setPalette(blue);
    child->setGraphicsEffect(effect);
    return parent.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

TEST(WindowShadowEffect, ZeroBlurDrawsTheWindowUnchangedBlurDrawsAShadow)
{
    const QImage plain = grabWithEffect(nullptr);
    auto* none = new JuxGraphicWindowShadowEffect;
    none->setBlurRadius(0);
    EXPECT_EQ(grabWithEffect(none), plain);

    auto* shadow = new JuxGraphicWindowShadowEffect;
    shadow->setBlurRadius(8);
    shadow->setColor(QColor(0, 0, 0, 200));
    const QImage shaded = grabWithEffect(shadow);
    EXPECT_EQ(shaded.pixelColor(60, 60), QColor(Qt::blue));
    EXPECT_LT(shaded.pixelColor(60, 36).lightness(), 250); // just above the window
    EXPECT_EQ(shaded.pixelColor(5, 5), QColor(Qt::white)); // far away
}

TEST(AddShadowToWindow, DefaultsAndSecondCall)
{
    QWidget widget;
    AddShadowToWindow(&widget);
    auto* effect = qobject_cast<JuxGraphicWindowShadowEffect*>(widget.graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_DOUBLE_EQ(effect->blurRadius(), std::ceil(16.0 * getPixelRatio(QCursor::pos())));
    EXPECT_EQ(effect->color(), QColor(128, 128, 128, 160));
    EXPECT_TRUE(widget.windowFlags().testFlag(Qt::NoDropShadowWindowHint));

    LogCapture log;
    AddShadowToWindow(&widget, 4, Qt::black, 1, 1);
    EXPECT_EQ(widget.graphicsEffect(), effect);
    ASSERT_EQ(log.lines(QtWarningMsg).size(), 1);
    EXPECT_TRUE(
        log.lines(QtWarningMsg)
            .first()
            .startsWith(QStringLiteral("[AddShadowToWindow] Widget already has a shadow effect, skipping:")));
    AddShadowToWindow(nullptr);
}

namespace {
QImage canvas()
{
    QImage image(600, 500, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}
} // namespace

TEST(RoundedRectShadow, CornerSizesAndEdges)
{
    RoundedRectShadowCache small;
    QImage image = canvas();
    {
        QPainter p(&image);
        DrawRoundedRectShadow(&p, small, QRectF(50, 50, 40, 30), 4, 10, Qt::black, 0);
    }
    EXPECT_EQ(small.topLeft.size(), QSize(30, 25));
    EXPECT_EQ(small.bottomRight.size(), QSize(30, 25));
    EXPECT_TRUE(small.isValid(40, 30, 4, 10, Qt::black, 0));

    RoundedRectShadowCache large;
    image = canvas();
    {
        QPainter p(&image);
        DrawRoundedRectShadow(&p, large, QRectF(100, 100, 400, 300), 8, 10, Qt::black, 0);
    }
    EXPECT_EQ(large.topLeft.size(), QSize(64, 64));
    // The top edge strip spans between the corners: a point mid-way above the rectangle is shaded.
    EXPECT_GT(qAlpha(image.pixel(300, 95)), 0);
    EXPECT_EQ(qAlpha(image.pixel(300, 80)), 0);
}

TEST(RoundedRectShadow, NothingForZeroBlurOrTransparentColour)
{
    RoundedRectShadowCache cache;
    QImage image = canvas();
    const QImage empty = image;
    QPainter p(&image);
    DrawRoundedRectShadow(&p, cache, QRectF(10, 10, 50, 50), 4, 0, Qt::black, 0);
    DrawRoundedRectShadow(&p, cache, QRectF(10, 10, 50, 50), 4, 10, QColor(0, 0, 0, 0), 0);
    p.end();
    EXPECT_EQ(image, empty);
    EXPECT_TRUE(cache.topLeft.isNull());
}

TEST(RoundedRectShadow, CacheReusedUntilTheKeyChanges)
{
    RoundedRectShadowCache cache;
    QImage image = canvas();
    QPainter p(&image);
    DrawRoundedRectShadow(&p, cache, QRectF(100, 100, 100, 80), 6, 12, Qt::black, 0);
    const qint64 first = cache.topLeft.cacheKey();
    DrawRoundedRectShadow(&p, cache, QRectF(100.2, 100, 100.4, 80), 6, 12, Qt::black, 0);
    EXPECT_EQ(cache.topLeft.cacheKey(), first);
    p.end();

    QImage moved = canvas();
    QPainter q(&moved);
    DrawRoundedRectShadow(&q, cache, QRectF(100, 100, 100, 80), 6, 12, Qt::black, 7);
    q.end();
    EXPECT_NE(cache.topLeft.cacheKey(), first);
    // The whole shadow moved down by 7.
    for (int y = 60; y < 220; y += 9) {
        EXPECT_NEAR(qAlpha(moved.pixel(90, y + 7)), qAlpha(image.pixel(90, y)), 2) << y;
    }
    cache.invalidate();
    EXPECT_FALSE(cache.isValid(100, 80, 6, 12, Qt::black, 7));
}

TEST(ShadowCache, HaloContrastsWithTheShape)
{
    JuxShadowCache empty;
    QImage image = canvas();
    const QImage blank = image;
    {
        QPainter p(&image);
        empty.paintTo(&p);
    }
    EXPECT_EQ(image, blank);

    QPainterPath path;
    path.addRect(20, 20, 40, 40);
    JuxShadowCache white;
    white.generateShadowCache(path, 6, Qt::white);
    EXPECT_EQ(white.offset, QPointF(8, 8));
    EXPECT_EQ(white.getShadowPixmap().size(), QSize(64, 64));
    const QImage w = white.getShadowPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(w.pixelColor(32, 32), QColor(Qt::white));
    const QColor halo = w.pixelColor(10, 32); // outside the shape, inside the blur
    EXPECT_GT(halo.alpha(), 0);
    EXPECT_LE(halo.alpha(), 80);
    EXPECT_EQ(halo.red(), 0);

    JuxShadowCache black;
    black.generateShadowCache(path, 6, Qt::black);
    const QColor light =
        black.getShadowPixmap().toImage().convertToFormat(QImage::Format_ARGB32).pixelColor(10, 32);
    EXPECT_GT(light.alpha(), 0);
    EXPECT_LE(light.alpha(), 60);
    EXPECT_EQ(light.red(), 255);
}

TEST(ShadowCache, ShapeLandsWhereThePathIsWhateverTheBlurRadius)
{
    for (int radius : {2, 4, 10}) {
        QPainterPath path;
        path.addRect(QRectF(40, 40, 60, 30));
        JuxShadowCache cache;
        cache.generateShadowCache(path, radius, QColor(0, 0, 255));
        QImage canvas(200, 200, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        cache.paintTo(&painter);
        painter.end();
        EXPECT_EQ(canvas.pixelColor(42, 42), QColor(0, 0, 255)) << radius;
        EXPECT_EQ(canvas.pixelColor(98, 68), QColor(0, 0, 255)) << radius;
        // Just outside the shape only the halo is left, never the fill.
        EXPECT_NE(canvas.pixelColor(103, 73), QColor(0, 0, 255)) << radius;
        EXPECT_LT(canvas.pixelColor(120, 90).alpha(), 100) << radius;
    }
}
