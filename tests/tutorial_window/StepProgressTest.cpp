// The step strip: default labels, counts and clamping, the signals and their order, jumps without
// animation while it cannot animate, the geometry of dots, and clicks on dots.
#include "tutorial/StepProgress.h"

#include "tutorial/pieces/TutorialColors.h"
#include "widget2/ThemeControl.h"

#include <QImage>

#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include <gtest/gtest.h>

namespace {

QStringList fourDefaults()
{
    return {"Start", "Action", "Review", "Done"};
}

TEST(StepProgress, ANewStripHasFourDefaultStepsOnTheFirst)
{
    StepProgress strip;
    EXPECT_EQ(strip.stepCount(), 4);
    EXPECT_EQ(strip.stepLabels(), fourDefaults());
    EXPECT_EQ(strip.step(), 1);
    EXPECT_DOUBLE_EQ(strip.transitionProgress(), 1.0);
    EXPECT_EQ(strip.accessibleDescription(), QStringLiteral("Step 1 of 4: Start"));
}

TEST(StepProgress, LabelsFollowTheCountAndGivenEntries)
{
    struct Case
    {
        const char* what;
        QStringList given;
        QStringList effective;
    };
    const Case cases[] = {
        {"five defaults",
         {QString(), QString(), QString(), QString(), QString()},
         {"Step 1", "Step 2", "Step 3", "Step 4", "Step 5"}},
        {"one given of three", {QString(), QStringLiteral("Copy"), QString()}, {"Step 1", "Copy", "Step 3"}},
        {"empty is not a default", {QStringLiteral(""), QString()}, {"", "Step 2"}},
        {"four with names",
         {"Shortcut", "Recognize", "Double-click", "Copied"},
         {"Shortcut", "Recognize", "Double-click", "Copied"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StepProgress strip;
        strip.setStepLabels(c.given);
        EXPECT_EQ(strip.stepLabels(), c.effective);
        EXPECT_EQ(strip.stepCount(), c.given.size());
    }
}

TEST(StepProgress, SetStepClampsAndEmitsOnlyOnChange)
{
    struct Case
    {
        int requested;
        int expected;
        int emitted;
    };
    const Case cases[] = {{0, 1, 0}, {-5, 1, 0}, {3, 3, 1}, {99, 4, 1}, {1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        StepProgress strip;
        QSignalSpy changed(&strip, &StepProgress::sigStepChanged);
        strip.setStep(c.requested);
        EXPECT_EQ(strip.step(), c.expected);
        EXPECT_EQ(changed.count(), c.emitted);
        EXPECT_DOUBLE_EQ(strip.transitionProgress(), 1.0) << "hidden: a jump";
    }
}

TEST(StepProgress, CountChangesEmitCountLabelsThenStep)
{
    StepProgress strip;
    strip.setStep(4);
    QStringList order;
    QObject::connect(&strip, &StepProgress::sigStepCountChanged,
                     [&](int n) { order << QStringLiteral("count %1").arg(n); });
    QObject::connect(&strip, &StepProgress::sigStepLabelsChanged,
                     [&](const QStringList&) { order << "labels"; });
    QObject::connect(&strip, &StepProgress::sigStepChanged,
                     [&](int s) { order << QStringLiteral("step %1").arg(s); });

    strip.setStepCount(2);
    EXPECT_EQ(order, (QStringList{"count 2", "labels", "step 2"}));
    order.clear();
    strip.setStepCount(5);
    EXPECT_EQ(order, (QStringList{"count 5", "labels"})) << "growing keeps the step";
    order.clear();
    strip.setStepLabels({QString(), QStringLiteral("Step 2"), QString(), QString(), QString()});
    EXPECT_TRUE(order.isEmpty()) << "same effective labels";
}

TEST(StepProgress, RefusedArgumentsChangeNothing)
{
    StepProgress strip;
    QSignalSpy labels(&strip, &StepProgress::sigStepLabelsChanged);
    strip.setStepCount(0);
    strip.setStepLabels({});
    strip.setStepLabel(5, QStringLiteral("x"));
    strip.setStepLabel(0, QStringLiteral("x"));
    EXPECT_EQ(strip.stepLabels(), fourDefaults());
    EXPECT_EQ(labels.count(), 0);
    strip.setStepLabel(2, QStringLiteral("Scroll"));
    EXPECT_EQ(strip.stepLabel(2), QStringLiteral("Scroll"));
    EXPECT_EQ(strip.stepLabel(9), QString());
}

TEST(StepProgress, AVisibleStripAnimatesAndAnInterruptedRunContinues)
{
    StepProgress strip;
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    strip.setStep(3);
    EXPECT_LT(strip.transitionProgress(), 1.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip.transitionProgress() == 1.0; }, 10000))
        << strip.transitionProgress();
    strip.setStep(2);
    strip.setEnabled(false);
    EXPECT_DOUBLE_EQ(strip.transitionProgress(), 1.0) << "disabling ends the run";
    strip.setStep(4);
    EXPECT_DOUBLE_EQ(strip.transitionProgress(), 1.0) << "disabled: a jump";
}

TEST(StepProgress, DotsSpreadExtraWidthAndOneStepSitsInTheMiddle)
{
    StepProgress strip;
    const QSize hint = strip.sizeHint();
    EXPECT_EQ(strip.height(), hint.height());
    strip.resize(hint.width() + 90, hint.height());
    const QVector<double> centres = strip.displayStepCenters();
    ASSERT_EQ(centres.size(), 4);
    StepProgress natural;
    const QVector<double> base = natural.displayStepCenters();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(centres.at(i) - base.at(i), i * 30.0, 0.01) << i;
    }
    strip.setStepCount(1);
    strip.resize(400, strip.height());
    EXPECT_DOUBLE_EQ(strip.displayStepCenters().first(), 200.0);
}

TEST(StepProgress, ClicksOnADotRequestThatStep)
{
    StepProgress strip;
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    QSignalSpy requested(&strip, &StepProgress::sigStepRequested);
    const QVector<double> centres = strip.displayStepCenters();
    const int y = strip.height() / 2;
    // Find the dots' row: the hit test answers for the dot centre line.
    int row = -1;
    for (int yy = 0; yy < strip.height(); ++yy) {
        if (strip.stepAt(QPointF(centres.at(2), yy)) == 3) {
            row = yy;
            break;
        }
    }
    ASSERT_GE(row, 0) << y;
    row += 3;
    struct Case
    {
        const char* what;
        int press;
        int release;
        QList<int> emitted;
    };
    const Case cases[] = {
        {"same dot", 2, 2, {3}}, {"current dot", 0, 0, {1}}, {"press and release apart", 1, 3, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        requested.clear();
        QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(int(centres.at(c.press)), row));
        QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(int(centres.at(c.release)), row));
        QList<int> got;
        for (const auto& args : requested) {
            got << args.at(0).toInt();
        }
        EXPECT_EQ(got, c.emitted);
    }
    strip.setEnabled(false);
    requested.clear();
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(int(centres.at(1)), row));
    EXPECT_EQ(requested.count(), 0) << "disabled";
}

TEST(StepProgress, DotsPaintCurrentAndLaterStepsApart)
{
    const auto& theme = JuxWidget2::ThemeControl::instance()->currentColorTheme();
    struct Case
    {
        const char* what;
        int count;
        int dot; // 0-based
        QColor ring;
    };
    const Case cases[] = {
        {"the current step's dot is accent", 4, 0, theme.accent},
        {"a later step's ring is the track colour", 4, 3, TutorialColors::surfaceQuaternary(theme)},
        {"a single step is the last one: success", 1, 0, theme.success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StepProgress strip;
        strip.setStepCount(c.count);
        strip.resize(strip.sizeHint());
        QImage image(strip.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        strip.render(&image);
        int row = -1;
        const double x = strip.displayStepCenters().at(c.dot);
        for (int y = 0; y < strip.height() && row < 0; ++y) {
            if (strip.stepAt(QPointF(x, y)) == c.dot + 1) {
                row = y;
            }
        }
        ASSERT_GE(row, 0);
        // The hit rows span the halo, 10 units wider than the dot; the ring is the dot's outer 2 units.
        int bottom = row;
        while (bottom + 1 < strip.height() && strip.stepAt(QPointF(x, bottom + 1)) == c.dot + 1) {
            ++bottom;
        }
        const double dotRadius = (bottom - row + 1) / 2.0 - 5;
        const QColor ring = image.pixelColor(int(std::lround(x - dotRadius + 1)), (row + bottom) / 2);
        EXPECT_EQ(ring.name(), c.ring.name());
    }
}

} // namespace
