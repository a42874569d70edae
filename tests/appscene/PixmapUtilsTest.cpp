#include "saving/PixmapUtils.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/TrigerGraphicView.h"
#include "saving/PaintFlags.h"
#include "support/LogCapture.h"
#include "support/StoreSetting.h"

#include "configuration/ConfStorage.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using velmo::test::LogCapture;

namespace {

const char* kForeignSceneWarning = "[QPainterFlag::GetPaintFlagsScene] Expected a scene with paint flags";

struct PointTextCase
{
    QPoint point;
    const char* text;
};

class FormatPointTextTest : public ::testing::TestWithParam<PointTextCase>
{
};

TEST_P(FormatPointTextTest, PadsEachCoordinateToFourPlaces)
{
    EXPECT_EQ(FormatPointText(GetParam().point), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Points, FormatPointTextTest,
                         ::testing::Values(PointTextCase{{1, 20}, "(   1 ,   20)"},
                                           PointTextCase{{0, 0}, "(   0 ,    0)"},
                                           PointTextCase{{1920, 1080}, "(1920 , 1080)"},
                                           PointTextCase{{-5, 12345}, "(  -5 , 12345)"}));

struct StepCase
{
    double value, step, minimum, maximum, expected;
};

class StepValueTest : public ::testing::TestWithParam<StepCase>
{
};

TEST_P(StepValueTest, RoundsToTheGridThenStepsWithinBounds)
{
    const StepCase& c = GetParam();
    EXPECT_NEAR(StepValue(c.value, c.step, c.minimum, c.maximum), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Steps, StepValueTest,
                         ::testing::Values(StepCase{0.55, 0.1, 0.1, 1.0, 0.7},  // 5.5 rounds up to 6
                                           StepCase{1.0, 0.1, 0.1, 1.0, 1.0},   // 1.1 bounded
                                           StepCase{0.5, -0.1, 0.1, 1.0, 0.4},  // downwards
                                           StepCase{0.15, -0.1, 0.1, 1.0, 0.1}, // bounded below
                                           StepCase{0.42, 0.1, 0.1, 1.0, 0.5},
                                           StepCase{0.5, 0.0, 0.1, 1.0, 0.5})); // no step: no NaN

struct SnapCase
{
    QPointF centre;
    double angleDegrees;
    double length;
    double step;
    double expectedDegrees;
};

class SnapPointToAngleTest : public ::testing::TestWithParam<SnapCase>
{
};

TEST_P(SnapPointToAngleTest, TurnsToNearestStepKeepingDistance)
{
    const SnapCase& c = GetParam();
    const double a = c.angleDegrees * M_PI / 180.0;
    const QPointF point = c.centre + QPointF(std::cos(a) * c.length, std::sin(a) * c.length);
    const QPointF snapped = SnapPointToAngle(c.centre, point, c.step);
    const QPointF d = snapped - c.centre;
    EXPECT_NEAR(std::hypot(d.x(), d.y()), c.length, 1e-9);
    EXPECT_NEAR(VectorAngleDegrees(d), c.expectedDegrees, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Angles, SnapPointToAngleTest,
                         ::testing::Values(SnapCase{{0, 0}, 30, 10, 45, 45}, SnapCase{{5, 5}, 20, 7, 45, 0},
                                           SnapCase{{0, 0}, -100, 3, 45, -90},
                                           SnapCase{{-3, 2}, 95, 12, 15, 90},
                                           SnapCase{{0, 0}, 170, 4, 30, 180}));

TEST(SnapPointToAngle, ZeroStepLeavesThePoint)
{
    EXPECT_EQ(SnapPointToAngle(QPointF(1, 1), QPointF(4, 5), 0), QPointF(4, 5));
}

struct AngleCase
{
    QPointF vector;
    double degrees;
};

class VectorAngleTest : public ::testing::TestWithParam<AngleCase>
{
};

TEST_P(VectorAngleTest, IsAtan2InDegrees)
{
    EXPECT_NEAR(VectorAngleDegrees(GetParam().vector), GetParam().degrees, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Vectors, VectorAngleTest,
                         ::testing::Values(AngleCase{{1, 0}, 0}, AngleCase{{0, 1}, 90},
                                           AngleCase{{-1, 0}, 180}, AngleCase{{0, -2}, -90},
                                           AngleCase{{1, 1}, 45}));

// A 100 x 50 canvas: red background item, a blue annotation below the fake manager at
// (10, 10, 20, 20).
class RenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view = new TrigerGraphicView(nullptr);
        scene = view->graphicScene();
        scene->setProperty("SceneRect", QRectF(0, 0, 100, 50));
        auto* background = scene->addRect(0, 0, 100, 50, Qt::NoPen, QBrush(Qt::red));
        background->setZValue(0);
    }
    void TearDown() override { delete view; }

    TrigerGraphicView* view = nullptr;
    TrigerGraphicScene* scene = nullptr;
};

struct RenderSizeCase
{
    QRect source;
    double ratio;
    QSize pixels;
};

class RenderToPixmapSizeTest : public RenderTest, public ::testing::WithParamInterface<RenderSizeCase>
{
};

TEST_P(RenderToPixmapSizeTest, TruncatesThePixelSizeAndKeepsTheRatio)
{
    const RenderSizeCase& c = GetParam();
    const QPixmap pixmap = RenderSceneToPixmap(scene, c.source, c.ratio, 1.0, 0, QTransform());
    EXPECT_EQ(pixmap.size(), c.pixels);
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), c.ratio);
    EXPECT_EQ(scene->paintFlags(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RenderToPixmapSizeTest,
                         ::testing::Values(RenderSizeCase{{0, 0, 101, 51}, 1.5, {151, 76}},
                                           RenderSizeCase{{0, 0, 100, 50}, 1.0, {100, 50}},
                                           RenderSizeCase{{10, 5, 33, 7}, 2.0, {66, 14}},
                                           RenderSizeCase{{0, 0, 3, 3}, 1.25, {3, 3}}));

TEST_F(RenderTest, RenderToPixmapSetsExportFlagsOnlyDuringTheRender)
{
    int seen = -1;
    auto render = [&](QPainter*, const QRectF&, const QRect&, Qt::AspectRatioMode) {
        seen = QPainterFlag::GetPaintFlags(scene);
    };
    RenderToPixmap(scene, render, QRect(0, 0, 10, 10), 1.0, 1.0, 0, QTransform());
    EXPECT_EQ(seen, 383);
    EXPECT_EQ(scene->paintFlags(), 0);
}

TEST_F(RenderTest, RenderToPixmapCallbackGetsTargetSourceAndTransform)
{
    QRectF target;
    QRect source;
    QTransform painterTransform;
    auto render = [&](QPainter* painter, const QRectF& t, const QRect& s, Qt::AspectRatioMode mode) {
        target = t;
        source = s;
        painterTransform = painter->transform();
        EXPECT_EQ(mode, Qt::KeepAspectRatio);
    };
    const QTransform scale = QTransform::fromScale(2, 2);
    const QPixmap pixmap = RenderToPixmap(scene, render, QRect(5, 5, 20, 10), 1.0, 1.0, 0, scale);
    EXPECT_EQ(target, QRectF(0, 0, 20, 10));
    EXPECT_EQ(source, QRect(5, 5, 20, 10));
    EXPECT_EQ(painterTransform, scale);
    EXPECT_EQ(pixmap.size(), QSize(40, 20));
}

TEST_F(RenderTest, CornerRadiusCutsTheCornersAndOpacityFades)
{
    const QImage plain = RenderSceneToPixmap(scene, QRect(0, 0, 40, 40), 1.0, 1.0, 0, QTransform()).toImage();
    EXPECT_EQ(plain.pixelColor(0, 0), QColor(Qt::red));

    const QImage rounded =
        RenderSceneToPixmap(scene, QRect(0, 0, 40, 40), 1.0, 1.0, 10, QTransform()).toImage();
    EXPECT_EQ(rounded.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(rounded.pixelColor(20, 20), QColor(Qt::red));

    const QImage faded = RenderSceneToPixmap(scene, QRect(0, 0, 40, 40), 1.0, 0.5, 0, QTransform()).toImage();
    EXPECT_NEAR(faded.pixelColor(20, 20).alpha(), 128, 1);
}

TEST(RenderForeignScene, PlainSceneWarnsOnSetAndClearAndStillRenders)
{
    QGraphicsScene plain;
    plain.addRect(0, 0, 10, 10, Qt::NoPen, QBrush(Qt::green));
    LogCapture log;
    const QImage image =
        RenderSceneToPixmap(&plain, QRect(0, 0, 10, 10), 1.0, 1.0, 0, QTransform()).toImage();
    EXPECT_EQ(log.count(QString::fromLatin1(kForeignSceneWarning)), 2);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::green));
}

TEST(RenderForeignScene, FlagAccessorsAnswerZeroWithoutAScene)
{
    LogCapture log;
    EXPECT_EQ(QPainterFlag::GetPaintFlags(nullptr), 0);
    QPainterFlag::SetPaintFlags(nullptr, 5);
    EXPECT_TRUE(log.lines(QtWarningMsg).isEmpty());
}

TEST_F(RenderTest, RenderSceneImageUsesSceneRectAndAddsNoToolTips)
{
    int seen = -1;
    struct Probe : QGraphicsRectItem
    {
        std::function<void()> onPaint;
        using QGraphicsRectItem::QGraphicsRectItem;
        void paint(QPainter* p, const QStyleOptionGraphicsItem* o, QWidget* w) override
        {
            onPaint();
            QGraphicsRectItem::paint(p, o, w);
        }
    };
    auto* probe = new Probe(0, 0, 5, 5);
    probe->onPaint = [&] { seen = scene->paintFlags(); };
    scene->addItem(probe);
    const QPixmap pixmap = RenderSceneImage(scene, QSize(), QRectF(), QPainterFlag::NoEditItem);
    EXPECT_EQ(pixmap.size(), QSize(100, 50));
    EXPECT_EQ(seen, QPainterFlag::NoEditItem | QPainterFlag::NoToolTips);
    EXPECT_EQ(scene->paintFlags(), 0);
}

class MagnifierContentTest : public RenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        setContent(239);
    }
    void TearDown() override
    {
        setContent(239);
        RenderTest::TearDown();
    }
    static void setContent(int flags)
    {
        velmo::test::setStoreSetting(QStringLiteral("Screenshot.MagnifierContent"), flags);
    }
};

TEST_F(MagnifierContentTest, FlagsFollowTheSetting)
{
    using namespace QPainterFlag;
    const int always =
        NoRectSelectionMask | NoRectSelectionInfo | NoRectSelectionMouseIndicatorLine | NoMagnifierSubItems;
    struct Case
    {
        int content;
        int flags;
    };
    const Case cases[] = {
        {239, always | NoRectSelectionCtrlbox},
        {0, always | NoRectSelection | NoRectSelectionCtrlbox | NoEditItem | NoItemBoard},
        {255, always},
        {8 | 32, always | NoRectSelectionCtrlbox | NoItemBoard},
    };
    for (const Case& c : cases) {
        setContent(c.content);
        EXPECT_EQ(MagnifierPaintFlags(), c.flags) << "content " << c.content;
    }
}

TEST_F(MagnifierContentTest, MagnifierSourceFollowsTheViewTransform)
{
    view->setTransform(QTransform::fromScale(2, 2));
    // (10, 10) in view coordinates is (5, 5) on the canvas; the scene is red from 0 to 100.
    const QImage image = RenderMagnifierSource(scene, QRect(190, 0, 20, 20)).toImage();
    ASSERT_EQ(image.size(), QSize(20, 20));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::red)); // x 195 -> canvas 97.5
    EXPECT_EQ(image.pixelColor(15, 5).alpha(), 0);      // x 205 -> canvas 102.5, nothing there
    EXPECT_EQ(scene->paintFlags(), 0);
}

} // namespace
