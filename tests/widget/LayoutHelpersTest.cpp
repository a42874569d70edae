#include "widget/LayoutHelpers.h"
#include "widget/DpiAwareCursor.h"
#include "widget/SplitterCursorUpdater.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <gtest/gtest.h>

using namespace JuxWidget;

TEST(LayoutHelpers, AdaptivePlacementByAspect)
{
    const struct
    {
        QSize size;
        double threshold;
        AdaptiveImagePlacement expected;
    } rows[] = {{QSize(300, 100), 0, AdaptiveImagePlacementBeside},
                {QSize(301, 100), 0, AdaptiveImagePlacementStacked},
                {QSize(0, 0), 0, AdaptiveImagePlacementBeside},
                {QSize(100, -5), 0, AdaptiveImagePlacementBeside},
                {QSize(100, 40), 0.5, AdaptiveImagePlacementStacked},
                {QSize(100, 50), 0.5, AdaptiveImagePlacementBeside}};
    for (const auto& row : rows) {
        EXPECT_EQ(ResolveAdaptiveImagePlacement(row.size, row.threshold), row.expected) << row.size.width();
    }
    EXPECT_EQ(SplitterOrientationForImagePlacement(AdaptiveImagePlacementStacked), Qt::Vertical);
    EXPECT_EQ(SplitterOrientationForImagePlacement(AdaptiveImagePlacementBeside), Qt::Horizontal);
}

TEST(LayoutHelpers, BoundsAndLimitsToTheScreen)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect a = screen->availableGeometry();
    EXPECT_EQ(BoundTopLeftToScreen(QPoint(5, 5), QSize(10, 10), nullptr, 0), QPoint(5, 5));
    EXPECT_EQ(BoundTopLeftToScreen(QPoint(a.right(), a.bottom()), QSize(100, 50), screen, 0),
              QPoint(a.right() - 99, a.bottom() - 49));
    // Wider than the work area: aligned to its left edge, minus the margin.
    EXPECT_EQ(BoundTopLeftToScreen(QPoint(50, 50), QSize(a.width() + 500, 10), screen, 8).x(), a.left() - 8);
    EXPECT_EQ(BoundTopLeftToScreen(QPoint(-100, 10), QSize(10, 10), screen, -5).x(), a.left());
    EXPECT_EQ(LimitSizeToScreen(QSize(5000, 10), screen, 4), QSize(a.width() + 8, 10));
    EXPECT_EQ(LimitSizeToScreen(QSize(5000, 10), nullptr, 4), QSize(5000, 10));
}

TEST(LayoutHelpers, LogicalImageSizeAndLayoutMargins)
{
    QImage image(200, 100, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2);
    EXPECT_EQ(LogicalImageSize(image), QSizeF(100, 50));
    image.setDevicePixelRatio(0.5);
    EXPECT_EQ(LogicalImageSize(image), QSizeF(200, 100));
    EXPECT_EQ(LogicalImageSize(QImage()), QSizeF(1, 1));

    QWidget widget;
    EXPECT_EQ(HorizontalLayoutMargins(&widget), 0);
    auto* layout = new QHBoxLayout(&widget);
    layout->setContentsMargins(1, 2, 3, 4);
    EXPECT_EQ(HorizontalLayoutMargins(&widget), 4);
    EXPECT_EQ(VerticalLayoutMargins(&widget), 6);
    EXPECT_EQ(VerticalLayoutMargins(nullptr), 0);
}

TEST(LayoutHelpers, ScalingAboutAPointKeepsThatPointInPlace)
{
    struct Case
    {
        QRect rect;
        QPoint anchor;
        double from;
        double to;
        QRect expected;
    };
    const Case cases[] = {
        {QRect(100, 100, 200, 100), QPoint(100, 100), 1.0, 1.5, QRect(100, 100, 300, 150)}, // corner stays
        {QRect(100, 100, 200, 100), QPoint(200, 150), 1.0, 2.0, QRect(0, 50, 400, 200)},     // centre stays
        {QRect(0, 0, 300, 150), QPoint(150, 75), 1.5, 1.0, QRect(50, 25, 200, 100)},         // and back
        {QRect(10, 10, 1, 1), QPoint(10, 10), 2.0, 1.0, QRect(10, 10, 1, 1)},                // never empty
        {QRect(0, 0, 100, 100), QPoint(0, 0), 0.0, 1.0, QRect(0, 0, 10000, 10000)},          // ratio floor 0.01
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JuxWidget::ScaleRectAboutPoint(c.rect, c.anchor, c.from, c.to), c.expected) << c.from << "->" << c.to;
    }
}

TEST(DpiAwareCursor, ScaledImageHotSpotAndCache)
{
    const QCursor c15 = CreateDpiAwareCursor(Qt::SplitHCursor, 1.5);
    EXPECT_EQ(c15.shape(), Qt::BitmapCursor);
    EXPECT_EQ(c15.pixmap().size(), QSize(48, 48));
    EXPECT_EQ(c15.hotSpot(), QPoint(17, 17)); // 11 x 1.5 = 16.5, rounded away from zero
    const QCursor same = CreateDpiAwareCursor(Qt::SplitHCursor, 1.5004);
    EXPECT_EQ(same.pixmap().cacheKey(), c15.pixmap().cacheKey());
    const QCursor other = CreateDpiAwareCursor(Qt::SplitHCursor, 1.5006);
    EXPECT_NE(other.pixmap().cacheKey(), c15.pixmap().cacheKey());

    const QCursor hand = CreateDpiAwareCursor(Qt::OpenHandCursor, 1.0);
    EXPECT_EQ(hand.pixmap().size(), QSize(32, 32));
    EXPECT_EQ(hand.hotSpot(), QPoint(10, 12));
    EXPECT_EQ(CreateDpiAwareCursor(Qt::ClosedHandCursor, 2).hotSpot(), QPoint(20, 24));
    EXPECT_EQ(CreateDpiAwareCursor(Qt::SplitVCursor, 0).pixmap().size(), QSize(1, 1));
    EXPECT_EQ(CreateDpiAwareCursor(Qt::ArrowCursor, 2).shape(), Qt::ArrowCursor);
}

TEST(DpiAwareCursor, SplitterHandlesGetUpdatersOnce)
{
    QSplitter single;
    single.addWidget(new QLabel);
    RefreshSplitterHandles(&single, 1.25);
    EXPECT_TRUE(single.testAttribute(Qt::WA_Hover));
    EXPECT_EQ(single.findChildren<SplitterCursorUpdater*>().size(), 0);

    QSplitter splitter(Qt::Vertical);
    splitter.addWidget(new QLabel);
    splitter.addWidget(new QLabel);
    RefreshSplitterHandles(&splitter, 1.5);
    RefreshSplitterHandles(&splitter, 2.0);
    const auto updaters = splitter.handle(1)->findChildren<SplitterCursorUpdater*>();
    ASSERT_EQ(updaters.size(), 1);
    EXPECT_DOUBLE_EQ(updaters.first()->ratio(), 2.0);
    EXPECT_EQ(splitter.handle(1)->cursor().pixmap().size(), QSize(64, 64));
    RefreshSplitterHandles(nullptr, 1);
}
