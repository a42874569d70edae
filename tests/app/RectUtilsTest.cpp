// Rectangle and transform helpers.
#include "actionsbar/ActionsBar.h"
#include "base/RectUtils.h"
#include "screenmanager/JuxScreenManager.h"

#include "support/LogCapture.h"
#include "support/QtPrinters.h"
#include "support/fakes/FakeCursorSystem.h"
#include "support/fakes/FakeGraphicsCapture.h"
#include "support/fakes/FakeMonitorSystem.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

TEST(RectUtils, RectangleArithmetic)
{
    EXPECT_EQ(RectUtils::NormalizeRect(QRectF(10, 10, -4, -6)), QRectF(6, 4, 4, 6));
    EXPECT_EQ(RectUtils::NormalizeRect(QRectF(1, 2, 3, 4)), QRectF(1, 2, 3, 4));
    EXPECT_EQ(RectUtils::RectFromCenterSize(QPoint(5, 5), QSize(3, 3)), QRect(4, 4, 3, 3));
    EXPECT_EQ(RectUtils::RectFromCenterSize(QPoint(-5, -5), QSize(3, 3)), QRect(-6, -6, 3, 3));
    EXPECT_EQ(RectUtils::RectFromCenter(QPointF(5, 5), 3, 2), QRectF(3.5, 4, 3, 2));
    EXPECT_EQ(RectUtils::SquareFromCenter(QPointF(0, 0), 2), QRectF(-1, -1, 2, 2));
    EXPECT_EQ(RectUtils::RectFromCorners(5, 5, 1, 2), QRectF(5, 5, -4, -3));
}

TEST(RectUtils, MoveInsideShiftsOnlyAsFarAsTheBoundsNeed)
{
    const QRectF bounds(0, 0, 100, 50);
    const struct
    {
        QRectF rect;
        QRectF moved;
    } cases[] = {
        {{10, 10, 20, 20}, {10, 10, 20, 20}},       // inside: unchanged
        {{-5, 10, 20, 20}, {0, 10, 20, 20}},        // over the left edge
        {{90, 40, 20, 20}, {80, 30, 20, 20}},       // over the right and bottom edges
        {{-10, -10, 120, 60}, {-20, -10, 120, 60}}, // larger: right and bottom edges on the bounds'
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RectUtils::MoveInside(c.rect, bounds), c.moved);
    }
}

TEST(RectUtils, TransformBounds)
{
    QTransform rotate;
    rotate.rotate(90);
    const QRectF bounds = TransformRectBounds(rotate, QRectF(0, 0, 40, 10));
    EXPECT_NEAR(bounds.width(), 10, 1e-9);
    EXPECT_NEAR(bounds.height(), 40, 1e-9);
    QTransform scaleRotate;
    scaleRotate.rotate(30);
    scaleRotate.scale(2, 2);
    EXPECT_NEAR(TransformScale(scaleRotate), 2.0, 1e-9);
    EXPECT_EQ(TransformRectBoundsInt(QTransform::fromTranslate(3, 4), QRect(0, 0, 10, 10)),
              QRect(3, 4, 10, 10));
}

// Two monitors with a gap between them: A (0,0 800x600, primary) and B (1000,0 800x600).
class AdjustActionBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        JuxScreenManager::release();
        monitors.addMonitor(1, QStringLiteral("A"), kA, true);
        monitors.addMonitor(2, QStringLiteral("B"), kB);
        capture.addMonitor(1, kA.size());
        capture.addMonitor(2, kB.size());
        JuxScreenManager::init({&engine, &hdrFilter});
        bar.reset(ActionsBar::create(1.0, ActionsBarModeIndenpWindow, nullptr));
        ASSERT_TRUE(bar);
        bar->addButton(QChar(0xe5cd), QStringLiteral("Close"), bar->addLayer());
        bar->prepareReAdjustSize(true);
    }
    void TearDown() override { JuxScreenManager::release(); }

    static constexpr QRect kA{0, 0, 800, 600};
    static constexpr QRect kB{1000, 0, 800, 600};
    FakeMonitorSystem monitors;
    FakeGraphicsCapture capture;
    FakeCursorSystem cursor;
    int engine = 2;
    int hdrFilter = 2;
    std::unique_ptr<ActionsBar> bar;
};

TEST_F(AdjustActionBarTest, StaysOnTheScreenOfTheTargetsCentre)
{
    // The target is given relative to a widget that starts at the second screen's origin.
    RectUtils::AdjustActionBarByFllowRect(bar.get(), QRect(100, 100, 200, 100), kB.topLeft(), false);
    EXPECT_TRUE(kB.contains(bar->getPosGlobal())) << bar->getPosGlobal().x() << "," << bar->getPosGlobal().y();
}

TEST_F(AdjustActionBarTest, ATargetBetweenTheScreensGoesToTheNearestOne)
{
    // Centre at x = 980, in the gap and nearer to B.
    RectUtils::AdjustActionBarByFllowRect(bar.get(), QRect(940, 200, 80, 40), QPoint(), false);
    EXPECT_TRUE(kB.contains(bar->getPosGlobal())) << bar->getPosGlobal().x() << "," << bar->getPosGlobal().y();
}

TEST_F(AdjustActionBarTest, NullBarIsIgnored)
{
    RectUtils::AdjustActionBarByFllowRect(nullptr, QRect(0, 0, 10, 10), QPoint(), true);
}

TEST_F(AdjustActionBarTest, WithoutScreensTheBarKeepsItsPlace)
{
    RectUtils::AdjustActionBarByFllowRect(bar.get(), QRect(100, 100, 200, 100), QPoint(), false);
    const QRect before = bar->geometryGlobal();
    JuxScreenManager::release();
    LogCapture log;
    RectUtils::AdjustActionBarByFllowRect(bar.get(), QRect(500, 400, 200, 100), QPoint(), false);
    EXPECT_TRUE(log.contains(QStringLiteral("[RectUtils::AdjustActionBarByFllowRect] Failed to resolve screen")));
    EXPECT_EQ(bar->geometryGlobal(), before);
}

} // namespace
