#include "ViewEvents.h"

#include "widget/JuxImageView.h"
#include "widget/JuxImageViewDotGridItem.h"

#include "style/JuxStyleTheme.h"

#include <QGraphicsScene>
#include <QPinchGesture>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTouchEvent>
#include <gtest/gtest.h>

using namespace viewevents;

namespace {

qint64 gImageViewNow = 1000000;

// Makes the pinch hook reachable and counts transform notifications.
class ProbeView : public JuxImageView
{
public:
    using JuxImageView::JuxGestureWarpPinchTriggered;
    int transformCalls = 0;

protected:
    void onViewTransformChanged() override { ++transformCalls; }
};

struct ImageViewFixture : ::testing::Test
{
    void SetUp() override
    {
        JuxImageView::setClockForTest([] { return gImageViewNow; });
        view.setAutoFitOnFirstShow(false);
        view.resize(600, 400);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        ASSERT_EQ(view.viewport()->size(), QSize(600, 400));
    }
    void TearDown() override { JuxImageView::setClockForTest(nullptr); }

    static QImage image(int w, int h)
    {
        QImage result(w, h, QImage::Format_ARGB32);
        result.fill(Qt::white);
        return result;
    }
    QPointF imageCentreInViewport() const
    {
        return view.mapFromScene(view.imageGraphicsItem()->sceneBoundingRect().center());
    }

    ProbeView view;
};

} // namespace

TEST_F(ImageViewFixture, FitEnlargesSmallImagesUpToTheMaximum)
{
    QSignalSpy zoom(&view, &JuxImageView::zoomLevelChanged);
    view.setImage(image(20, 20));
    // min(580 / 20, 380 / 20) = 19 is clamped to the maximum scale.
    EXPECT_DOUBLE_EQ(view.currentScale(), 10.0);
    ASSERT_EQ(zoom.count(), 1);
    EXPECT_EQ(zoom.last().at(0).toInt(), 1000);

    view.setImage(image(200, 100));
    EXPECT_DOUBLE_EQ(view.currentScale(), 2.9);
    EXPECT_NEAR(imageCentreInViewport().x(), 300, 1);
    EXPECT_NEAR(imageCentreInViewport().y(), 200, 1);
}

TEST_F(ImageViewFixture, ReservedTopStripIsKeptFreeOnlyWhenAsked)
{
    view.setImage(image(100, 100));
    view.setTopReservedHeight(40);
    view.fitInView(true);
    EXPECT_DOUBLE_EQ(view.currentScale(), 3.4); // (400 - 40 - 20) / 100
    EXPECT_NEAR(imageCentreInViewport().y(), 220, 1);
    EXPECT_NEAR(imageCentreInViewport().x(), 300, 1);
    view.fitInView(false);
    EXPECT_DOUBLE_EQ(view.currentScale(), 3.8);
    EXPECT_NEAR(imageCentreInViewport().y(), 200, 1);
}

TEST_F(ImageViewFixture, FitWithoutRoomOrItemChangesNothing)
{
    QSignalSpy zoom(&view, &JuxImageView::zoomLevelChanged);
    view.fitInView(true); // no image item yet
    view.setImage(image(10, 10));
    zoom.clear();
    view.fitItemInView(view.imageGraphicsItem(), false, 300); // 600 - 600 leaves no width
    EXPECT_EQ(zoom.count(), 0);
    view.setImage(QImage());
    EXPECT_EQ(zoom.count(), 0) << "a null image is not fitted";
    EXPECT_TRUE(view.image().isNull());
}

TEST_F(ImageViewFixture, NullImageCreatesItemsButDoesNotFit)
{
    QSignalSpy zoom(&view, &JuxImageView::zoomLevelChanged);
    view.setImage(QImage());
    EXPECT_NE(view.imageGraphicsItem(), nullptr);
    ASSERT_NE(view.dotGridItem(), nullptr);
    EXPECT_TRUE(view.isDotBackgroundEnabled());
    EXPECT_EQ(zoom.count(), 0);
    view.setImage(image(50, 50));
    zoom.clear();
    view.clearImage();
    EXPECT_TRUE(view.image().isNull());
    EXPECT_EQ(zoom.count(), 0);
}

TEST_F(ImageViewFixture, WheelStepsStopOnceAtActualSize)
{
    view.setImage(image(100, 100));
    const QPointF at(300, 200);
    struct Step
    {
        double from;
        int notchY;
        double to;
        int level;
    };
    const Step steps[] = {
        {0.9, 120, 1.0, 100},  // not 1.035
        {1.0, 120, 1.15, 115}, // 1.15 x 100 lies just below 115: rounded, not cut
        {1.15, -120, 1.0, 100}, {1.1, -120, 1.0, 100}, {0.5, -120, 0.5 / 1.15, 43},
    };
    for (const Step& step : steps) {
        view.resetViewTransform(step.from);
        EXPECT_TRUE(wheel(view.viewport(), at, QPoint(0, step.notchY)));
        EXPECT_NEAR(view.currentScale(), step.to, 1e-9) << "from " << step.from;
        EXPECT_EQ(view.zoomLevel(), step.level) << "from " << step.from;
    }
    view.resetViewTransform(0.999);
    EXPECT_EQ(view.zoomLevel(), 100);
    view.resetViewTransform(0.994);
    EXPECT_EQ(view.zoomLevel(), 99);
}

TEST_F(ImageViewFixture, WheelAtABoundIsLeftToTheParent)
{
    view.setImage(image(100, 100));
    view.resetViewTransform(10.0);
    QSignalSpy zoom(&view, &JuxImageView::zoomLevelChanged);
    const QTransform before = view.transform();
    EXPECT_FALSE(wheel(view.viewport(), QPointF(300, 200), QPoint(0, 120)));
    EXPECT_EQ(zoom.count(), 0);
    EXPECT_EQ(view.transform(), before);
    view.setWheelZoomEnabled(false);
    view.resetViewTransform(1.0);
    wheel(view.viewport(), QPointF(300, 200), QPoint(0, 120));
    EXPECT_DOUBLE_EQ(view.currentScale(), 1.0);
}

TEST_F(ImageViewFixture, WheelPhasesAndEmptyDeltasAreSwallowed)
{
    view.setImage(image(100, 100));
    view.resetViewTransform(1.0);
    EXPECT_TRUE(wheel(view.viewport(), QPointF(300, 200), QPoint(0, 120), QPoint(), Qt::ScrollBegin));
    EXPECT_TRUE(wheel(view.viewport(), QPointF(300, 200), QPoint(), QPoint()));
    EXPECT_DOUBLE_EQ(view.currentScale(), 1.0);
    // A touchpad's pixel delta alone zooms by one step.
    EXPECT_TRUE(wheel(view.viewport(), QPointF(300, 200), QPoint(), QPoint(0, 7)));
    EXPECT_DOUBLE_EQ(view.currentScale(), 1.15);
}

TEST_F(ImageViewFixture, ZoomKeepsTheScenePointUnderThePosition)
{
    view.setImage(image(400, 300));
    const QPoint at(120, 80);
    const QPointF scenePoint = view.mapToScene(at);
    view.scaleAtPoint(at, view.currentScale() * 2.5);
    const QPointF after = view.mapFromScene(scenePoint);
    EXPECT_NEAR(after.x(), at.x(), 1.0);
    EXPECT_NEAR(after.y(), at.y(), 1.0);

    QSignalSpy zoom(&view, &JuxImageView::zoomLevelChanged);
    view.scaleAtPoint(at, view.currentScale() + 0.0005);
    EXPECT_EQ(zoom.count(), 0) << "steps below 0.001 are not taken";
}

TEST_F(ImageViewFixture, ScaleRangeIsOrderedAndBounded)
{
    struct Case
    {
        double a, b, min, max;
    };
    const Case cases[] = {{5, 0.5, 0.5, 5}, {0, 0, 0.001, 0.001}, {-3, 2, 0.001, 2}, {0.2, 4, 0.2, 4}};
    for (const Case& c : cases) {
        view.setScaleRange(c.a, c.b);
        EXPECT_DOUBLE_EQ(view.minimumScale(), c.min);
        EXPECT_DOUBLE_EQ(view.maximumScale(), c.max);
    }
    view.setScaleRange(0.5, 2);
    view.resetViewTransform(9);
    EXPECT_DOUBLE_EQ(view.currentScale(), 2);
    view.resetViewTransform(0.01);
    EXPECT_DOUBLE_EQ(view.currentScale(), 0.5);
}

TEST_F(ImageViewFixture, MiddleClickTogglesBetweenFitAndActualSize)
{
    view.setImage(image(100, 100));
    const double fitted = view.currentScale();
    ASSERT_NE(fitted, 1.0);
    const QPoint at(200, 150);
    const QPointF scenePoint = view.mapToScene(at);
    press(view.viewport(), at, Qt::MiddleButton);
    EXPECT_DOUBLE_EQ(view.currentScale(), 1.0);
    EXPECT_NEAR(view.mapFromScene(scenePoint).x(), at.x(), 1.0);
    EXPECT_NEAR(view.mapFromScene(scenePoint).y(), at.y(), 1.0);
    press(view.viewport(), at, Qt::MiddleButton);
    EXPECT_DOUBLE_EQ(view.currentScale(), fitted);
    doubleClick(view.viewport(), at);
    EXPECT_DOUBLE_EQ(view.currentScale(), 1.0);

    view.setMiddleButtonZoomToggleEnabled(false);
    view.setDoubleClickZoomToggleEnabled(false);
    press(view.viewport(), at, Qt::MiddleButton);
    doubleClick(view.viewport(), at);
    EXPECT_DOUBLE_EQ(view.currentScale(), 1.0);
}

TEST_F(ImageViewFixture, FirstShowFitsOnce)
{
    ProbeView fresh;
    fresh.resize(300, 300);
    fresh.setImage(image(10, 10));
    fresh.resetViewTransform(1.0);
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    EXPECT_DOUBLE_EQ(fresh.currentScale(), 10.0);
    fresh.resetViewTransform(2.0);
    fresh.hide();
    fresh.show();
    EXPECT_DOUBLE_EQ(fresh.currentScale(), 2.0);
}

TEST_F(ImageViewFixture, DotGridCoversTheViewportWhateverTheZoom)
{
    view.setImage(image(100, 100));
    JuxImageViewDotGridItem* grid = view.dotGridItem();
    ASSERT_NE(grid, nullptr);
    EXPECT_DOUBLE_EQ(grid->zValue(), -2000.0);
    view.scaleAtPoint(QPointF(50, 50), 3.3);
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value() + 40);
    EXPECT_EQ(grid->pos(), view.mapToScene(QPoint(0, 0)));
    EXPECT_EQ(grid->size(), QSizeF(600, 400));
    view.resize(500, 300);
    EXPECT_EQ(grid->size(), QSizeF(500, 300));
    view.setDotBackgroundEnabled(false);
    EXPECT_FALSE(grid->isVisible());
}

TEST_F(ImageViewFixture, DotTextureFollowsPixelRatioAndTheme)
{
    view.setImage(image(10, 10));
    JuxImageViewDotGridItem* grid = view.dotGridItem();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->textureBrush().texture().width(), 10);
    const QBrush before = grid->textureBrush();
    view.setPixelRatio(1.0005);
    EXPECT_EQ(grid->textureBrush().texture().cacheKey(), before.texture().cacheKey());

    view.setPixelRatio(2);
    const QImage tile = grid->textureBrush().texture().toImage();
    ASSERT_EQ(tile.size(), QSize(20, 20));
    // A dot of radius 2 round (10, 10): inside at 1.5 pixels, clear beyond 3.
    EXPECT_GT(qAlpha(tile.pixel(10, 11)), 200);
    EXPECT_EQ(qAlpha(tile.pixel(10, 13)), 0);
    EXPECT_EQ(qAlpha(tile.pixel(0, 0)), 0);

    view.setDotBackgroundColors(QColor(1, 2, 3), QColor(200, 10, 10));
    const QColor dot = grid->textureBrush().texture().toImage().pixelColor(10, 10);
    const bool dark = JuxStyleTheme::instance()->mode() == JuxStyleTheme::Dark;
    EXPECT_EQ(dot.rgb(), dark ? QColor(1, 2, 3).rgb() : QColor(200, 10, 10).rgb());
}

TEST_F(ImageViewFixture, WheelRightAfterMultiTouchIsIgnored)
{
    view.setImage(image(100, 100));
    view.resetViewTransform(1.0);
    QTouchDevice* device = QTest::createTouchDevice();
    QList<QTouchEvent::TouchPoint> points;
    for (int i = 0; i < 2; ++i) {
        QTouchEvent::TouchPoint point(i);
        point.setPos(QPointF(100 + 50 * i, 100));
        point.setState(Qt::TouchPointPressed);
        points.append(point);
    }
    QTouchEvent touch(QEvent::TouchBegin, device, Qt::NoModifier, Qt::TouchPointPressed, points);
    QApplication::sendEvent(view.viewport(), &touch);
    gImageViewNow += 50;
    EXPECT_TRUE(wheel(view.viewport(), QPointF(300, 200), QPoint(0, 120)));
    EXPECT_DOUBLE_EQ(view.currentScale(), 1.0);
    gImageViewNow += 60;
    wheel(view.viewport(), QPointF(300, 200), QPoint(0, 120));
    EXPECT_DOUBLE_EQ(view.currentScale(), 1.15);
}

TEST_F(ImageViewFixture, PinchZoomsRelativeToItsStart)
{
    view.setImage(image(100, 100));
    view.resetViewTransform(2.0);
    QPinchGesture pinch;
    pinch.setChangeFlags(QPinchGesture::ScaleFactorChanged);
    pinch.setTotalScaleFactor(0); // a first report of 0 counts as 1
    EXPECT_TRUE(view.JuxGestureWarpPinchTriggered(&pinch));
    EXPECT_DOUBLE_EQ(view.currentScale(), 2.0);
    pinch.setTotalScaleFactor(1.5);
    EXPECT_TRUE(view.JuxGestureWarpPinchTriggered(&pinch));
    EXPECT_DOUBLE_EQ(view.currentScale(), 3.0);
    pinch.setTotalScaleFactor(0.5);
    view.JuxGestureWarpPinchTriggered(&pinch);
    EXPECT_DOUBLE_EQ(view.currentScale(), 1.0);

    view.setGestureZoomEnabled(false);
    pinch.setTotalScaleFactor(2);
    EXPECT_FALSE(view.JuxGestureWarpPinchTriggered(&pinch));
    EXPECT_DOUBLE_EQ(view.currentScale(), 1.0);
}

TEST_F(ImageViewFixture, HandDragPansTheImage)
{
    view.setImage(image(400, 400));
    view.resetViewTransform(3.0);
    const QPointF before = view.mapToScene(QPoint(300, 200));
    press(view.viewport(), QPointF(300, 200));
    move(view.viewport(), QPointF(250, 170));
    release(view.viewport(), QPointF(250, 170));
    const QPointF after = view.mapToScene(QPoint(300, 200));
    EXPECT_NEAR(after.x() - before.x(), 50 / 3.0, 1.0);
    EXPECT_NEAR(after.y() - before.y(), 30 / 3.0, 1.0);
}
