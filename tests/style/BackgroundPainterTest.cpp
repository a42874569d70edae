#include "style/BackgroundPainter.h"

#include "support/LogCapture.h"

#include <QPainter>
#include <gtest/gtest.h>

using velmo::test::LogCapture;

namespace {

const QString kGradient = QStringLiteral("background-image: linear-gradient(to right, red, blue)");

QImage blank(QSize size = QSize(100, 100))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

TEST(BackgroundPainterArgs, BadArgumentsPaintNothing)
{
    BackgroundPainter painter;
    painter.paintBackground(nullptr, QRect(0, 0, 10, 10), kGradient);
    QPainter inactive;
    painter.paintBackground(&inactive, QRect(0, 0, 10, 10), QColor(Qt::red));

    QImage image = blank();
    const QImage empty = image;
    QPainter p(&image);
    painter.paintBackground(&p, QRect(), kGradient);
    painter.paintBackground(&p, QRect(0, 0, 50, 50), QString());
    painter.paintBackground(&p, QRect(0, 0, 50, 50), static_cast<const char*>(nullptr));
    painter.paintBackground(&p, QRect(10, 10, 50, 50), kGradient, QRect(0, 0, 80, 80));
    painter.paintBackground(&p, QRect(10, 10, 50, 50), QColor(Qt::red), QRect(10, 10, 50, 50));
    p.end();
    EXPECT_EQ(image, empty);
    EXPECT_EQ(painter.renderedImageCount(), 0);
}

TEST(BackgroundPainterColour, ExclusionLeavesAFrame)
{
    BackgroundPainter painter;
    QImage image = blank();
    QPainter p(&image);
    painter.paintBackground(&p, QRect(0, 0, 100, 100), "red", QRect(30, 30, 40, 40));
    painter.paintBackground(&p, QRect(0, 0, 10, 10), QLatin1String("blue"), QRect(500, 500, 5, 5));
    p.end();
    EXPECT_EQ(image.pixel(50, 50), 0u);
    EXPECT_EQ(QColor::fromRgba(image.pixel(20, 50)), QColor(Qt::red));
    EXPECT_EQ(QColor::fromRgba(image.pixel(50, 90)), QColor(Qt::red));
    EXPECT_EQ(QColor::fromRgba(image.pixel(5, 5)), QColor(Qt::blue));
}

TEST(BackgroundPainterColour, WholeTextHashWithAlphaFirst)
{
    BackgroundPainter painter;
    QImage image = blank(QSize(4, 4));
    QPainter p(&image);
    painter.paintBackground(&p, QRect(0, 0, 4, 4), QStringLiteral("#80ff0000"));
    p.end();
    const QColor c = QColor::fromRgba(qUnpremultiply(image.pixel(1, 1)));
    EXPECT_EQ(c.red(), 255);
    EXPECT_NEAR(c.alpha(), 128, 1);
}

TEST(BackgroundPainterGradient, ExclusionStaysUntouched)
{
    BackgroundPainter painter;
    QImage image = blank(QSize(300, 300));
    QPainter p(&image);
    painter.paintBackground(&p, QRect(0, 0, 300, 300), kGradient, QRect(100, 100, 100, 100));
    p.end();
    EXPECT_EQ(image.pixel(150, 150), 0u);
    EXPECT_EQ(image.pixel(100, 100), 0u);
    EXPECT_NE(image.pixel(99, 150), 0u);
    EXPECT_NE(image.pixel(150, 200), 0u);
    EXPECT_LE(qAbs(QColor::fromRgba(image.pixel(0, 0)).red() - 255), 3);
}

TEST(BackgroundPainterLog, FailureLoggedOncePerParseEntry)
{
    BackgroundPainter painter;
    LogCapture log;
    QImage image = blank();
    QPainter p(&image);
    painter.paintBackground(&p, QRect(0, 0, 50, 50), QStringLiteral("background-image: nonsense"));
    painter.paintBackground(&p, QRect(0, 0, 60, 50), QStringLiteral("background-image: nonsense"));
    p.end();
    EXPECT_EQ(log.lines(QtWarningMsg),
              QStringList{QStringLiteral(
                  "[BackgroundPainterPrivate::parseCached] Invalid background image function: nonsense")});
    EXPECT_EQ(image.pixel(10, 10), 0u);
}

TEST(BackgroundPainterValidate, ResultsMessagesAndNoLogging)
{
    BackgroundPainter painter;
    LogCapture log;
    QString error = QStringLiteral("old");
    EXPECT_TRUE(painter.validateBackground(QStringLiteral(" red "), &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(painter.validateBackground(QStringLiteral("linear-gradient(red, blue)"), &error));
    EXPECT_EQ(error, QStringLiteral("Invalid CSS declaration: linear-gradient(red, blue)"));
    EXPECT_FALSE(painter.validateBackground(QStringLiteral("linear-gradient(red, blue)"), nullptr));
    EXPECT_TRUE(painter.validateBackground(kGradient, &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(log.lines().isEmpty());

    // Validation did not use up the one warning of painting.
    QImage image = blank();
    QPainter p(&image);
    painter.paintBackground(&p, QRect(0, 0, 10, 10), QStringLiteral("linear-gradient(red, blue)"));
    EXPECT_EQ(log.count(QStringLiteral("[BackgroundPainterPrivate::parseCached] Invalid CSS declaration")),
              1);
}

TEST(BackgroundPainterCache, SameSizeAndRatioRendersOnce)
{
    BackgroundPainter painter;
    QImage image = blank();
    QPainter p(&image);
    painter.paintBackground(&p, QRect(0, 0, 50, 50), kGradient);
    painter.paintBackground(&p, QRect(10, 10, 50, 50), kGradient);
    EXPECT_EQ(painter.renderedImageCount(), 1);
    painter.paintBackground(&p, QRect(0, 0, 60, 50), kGradient);
    EXPECT_EQ(painter.renderedImageCount(), 2);
    p.end();

    QImage hiDpi(200, 200, QImage::Format_ARGB32_Premultiplied);
    hiDpi.setDevicePixelRatio(2);
    hiDpi.fill(Qt::transparent);
    QPainter q(&hiDpi);
    painter.paintBackground(&q, QRect(0, 0, 50, 50), kGradient);
    EXPECT_EQ(painter.renderedImageCount(), 3);
}

TEST(BackgroundPainterCache, LeastRecentlyUsedImagesLeave)
{
    BackgroundPainter painter;
    QImage image = blank(QSize(40, 40));
    QPainter p(&image);
    for (int i = 1; i <= 9; ++i) {
        painter.paintBackground(&p, QRect(0, 0, 10 + i, 10), kGradient);
    }
    EXPECT_EQ(painter.renderedImageCount(), 9);
    painter.paintBackground(&p, QRect(0, 0, 19, 10), kGradient); // newest: kept
    EXPECT_EQ(painter.renderedImageCount(), 9);
    painter.paintBackground(&p, QRect(0, 0, 11, 10), kGradient); // first: evicted by the ninth
    EXPECT_EQ(painter.renderedImageCount(), 10);
}

TEST(BackgroundPainterCache, BytesBoundTheCache)
{
    BackgroundPainter painter;
    QImage image = blank(QSize(4, 4));
    QPainter p(&image);
    // 2000 x 2000 x 4 = 16 MB each: the third pushes the first out.
    painter.paintBackground(&p, QRect(0, 0, 2000, 2000), kGradient);
    painter.paintBackground(&p, QRect(0, 0, 2000, 2001), kGradient);
    painter.paintBackground(&p, QRect(0, 0, 2000, 2000), kGradient);
    EXPECT_EQ(painter.renderedImageCount(), 2);
    painter.paintBackground(&p, QRect(0, 0, 2000, 2002), kGradient);
    painter.paintBackground(&p, QRect(0, 0, 2000, 2001), kGradient);
    EXPECT_EQ(painter.renderedImageCount(), 4);
}

TEST(BackgroundPainterRoutes, ScaledRotatedShearedAndHuge)
{
    BackgroundPainter painter;
    {
        QImage image = blank(QSize(200, 200));
        QPainter p(&image);
        p.scale(2, 2); // not at the device ratio: a one-off image, nothing cached
        painter.paintBackground(&p, QRect(0, 0, 100, 100), kGradient);
        p.end();
        EXPECT_EQ(painter.renderedImageCount(), 0);
        EXPECT_LE(qAbs(QColor::fromRgba(image.pixel(2, 100)).red() - 255), 4);
        EXPECT_LE(qAbs(QColor::fromRgba(image.pixel(197, 100)).blue() - 255), 4);
    }
    {
        QImage image = blank(QSize(200, 200));
        QPainter p(&image);
        p.translate(100, 100);
        p.rotate(30); // rotation keeps the ratio: cached
        painter.paintBackground(&p, QRect(-40, -40, 80, 80), kGradient);
        p.end();
        EXPECT_EQ(painter.renderedImageCount(), 1);
        EXPECT_NE(image.pixel(100, 100), 0u);
    }
    {
        QImage image = blank(QSize(200, 200));
        QPainter p(&image);
        p.setTransform(QTransform(1, 0, 0.5, 1, 0, 0)); // shear: projective tiles
        painter.paintBackground(&p, QRect(0, 0, 100, 100), kGradient);
        p.end();
        EXPECT_EQ(painter.renderedImageCount(), 1);
        EXPECT_NE(image.pixel(60, 50), 0u);
        EXPECT_EQ(image.pixel(10, 90), 0u); // left of the sheared rectangle
    }
    {
        // 6000 x 6000 at ratio 1 is 144 MB: painted in device tiles, never cached.
        QImage image = blank(QSize(300, 300));
        QPainter p(&image);
        painter.paintBackground(&p, QRect(0, 0, 6000, 6000), kGradient);
        p.end();
        EXPECT_EQ(painter.renderedImageCount(), 1);
        EXPECT_LE(qAbs(QColor::fromRgba(image.pixel(0, 150)).red() - 255), 3);
    }
}
