#include "widget2/FocusBorderAnimator.h"
#include "widget2/FocusRingEffect.h"

#include "InputTestSupport.h"

#include <QColor>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>

using JuxWidget2::FocusBorderAnimator;
using JuxWidget2::FocusRingEffect;

namespace {

// An object with a colour property, as the controls have.
struct ColourHolder
{
    ColourHolder() { object.setProperty("displayBorderColor", QColor(Qt::green)); }
    QColor colour() const { return object.property("displayBorderColor").value<QColor>(); }
    QObject object;
};

} // namespace

TEST(FocusRingEffect, AppearanceDecidesWhetherItDraws)
{
    const struct
    {
        const char* name;
        double width, radius, opacity;
        bool enabled;
        double storedWidth, storedRadius, storedOpacity;
    } rows[] = {
        {"visible", 2, 4, 1, true, 2, 4, 1},
        {"no opacity", 2, 4, 0, false, 2, 4, 0},
        {"no width", 0, 4, 1, false, 0, 4, 1},
        {"negative width and radius", -3, -2, 1, false, 0, 0, 1},
        {"opacity above one", 3, 1, 1.5, true, 3, 1, 1},
        {"negative opacity", 3, 1, -0.5, false, 3, 1, 0},
    };
    for (const auto& row : rows) {
        FocusRingEffect effect;
        EXPECT_FALSE(effect.isEnabled()) << "a new effect draws nothing";
        effect.setAppearance(Qt::red, row.width, row.radius, row.opacity);
        EXPECT_EQ(effect.isEnabled(), row.enabled) << row.name;
        EXPECT_DOUBLE_EQ(effect.width(), row.storedWidth) << row.name;
        EXPECT_DOUBLE_EQ(effect.radius(), row.storedRadius) << row.name;
        EXPECT_DOUBLE_EQ(effect.opacity(), row.storedOpacity) << row.name;
        EXPECT_EQ(effect.boundingRectFor(QRectF(10, 10, 20, 20)),
                  QRectF(10, 10, 20, 20).adjusted(-row.storedWidth, -row.storedWidth, row.storedWidth,
                                                  row.storedWidth))
            << row.name;
    }
}

TEST(FocusRingEffect, RingIsDrawnOutsideTheWidget)
{
    const struct
    {
        const char* name;
        double opacity;
        bool ringExpected;
    } rows[] = {{"visible ring", 1.0, true}, {"transparent ring", 0.0, false}};
    for (const auto& row : rows) {
        QWidget parent;
        parent.resize(100, 60);
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, Qt::white);
        parent.setPalette(palette);
        auto* child = new QWidget(&parent);
        child->setGeometry(30, 20, 40, 20);
        child->setAutoFillBackground(true);
        palette.setColor(QPalette::Window, Qt::blue);
        child->setPalette(palette);
        auto* effect = new FocusRingEffect(child);
        effect->setAppearance(Qt::red, 4, 0, row.opacity);
        child->setGraphicsEffect(effect);
        // The window as it reaches the screen: effects draw outside their widget only there.
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        const QImage image = parent.screen()->grabWindow(parent.winId()).toImage();
        // Two pixels outside the widget on each side: inside the 4-pixel ring.
        for (const QPoint& outside : {QPoint(27, 30), QPoint(72, 30), QPoint(50, 17), QPoint(50, 42)}) {
            EXPECT_EQ(image.pixelColor(outside) == QColor(Qt::red), row.ringExpected)
                << row.name << " at " << outside.x() << "," << outside.y();
        }
        EXPECT_EQ(image.pixelColor(50, 30), QColor(Qt::blue)) << row.name << ": the widget itself is drawn";
    }
}

TEST(FocusBorderAnimator, SetsAtOnceWithoutAnimation)
{
    ColourHolder holder;
    FocusBorderAnimator animator(&holder.object, "displayBorderColor");
    animator.transitionTo(Qt::red, Qt::blue, false);
    EXPECT_EQ(holder.colour(), QColor(Qt::blue));
    EXPECT_FALSE(animator.isRunning());
}

TEST(FocusBorderAnimator, AnimatedTransitionStartsAtFromAndPassesThroughBetween)
{
    ColourHolder holder;
    auto* animator = new FocusBorderAnimator(&holder.object, "displayBorderColor");
    animator->transitionTo(Qt::red, Qt::blue, true);
    EXPECT_EQ(holder.colour(), QColor(Qt::red)) << "the start value replaces whatever the property held";
    QVector<QColor> seen;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            seen << holder.colour();
            return holder.colour() == QColor(Qt::blue);
        },
        1000));
    const bool between = std::any_of(seen.begin(), seen.end(),
                                     [](const QColor& c) { return c != QColor(Qt::red) && c != QColor(Qt::blue); });
    EXPECT_TRUE(between) << "the colour eases over instead of jumping";
}

TEST(FocusBorderAnimator, EqualColoursOnlyStopARunningTransition)
{
    ColourHolder holder;
    auto* animator = new FocusBorderAnimator(&holder.object, "displayBorderColor");
    animator->transitionTo(Qt::red, Qt::blue, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return holder.colour() != QColor(Qt::red); }, 1000));
    animator->transitionTo(Qt::yellow, Qt::yellow, true);
    EXPECT_FALSE(animator->isRunning());
    const QColor stoppedAt = holder.colour();
    QTest::qWait(250);
    EXPECT_EQ(holder.colour(), stoppedAt) << "the property keeps the value it had when stopped";
    EXPECT_NE(holder.colour(), QColor(Qt::yellow));
}
