#include "widget2/NumberInput.h"

#include "InputTestSupport.h"
#include "ScreenRatio.h"

#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using JuxWidget2::NumberInput;
using widget2test::ActiveHost;
using widget2test::centreOf;

namespace {

// A move with the left button held, as the pointer reports it while dragging.
void dragTo(QWidget* widget, const QPoint& pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// True when the target took the turn; an ignored turn travels on to the enclosing view.
bool turnWheel(QWidget* target)
{
    const QPoint pos(5, 5);
    QWheelEvent wheel(QPointF(pos), QPointF(target->mapToGlobal(pos)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
    return wheel.isAccepted();
}

} // namespace

TEST(NumberInput, StartsAsAWholeNumberFieldInPixels)
{
    ScreenRatio ratio(1.0);
    NumberInput input;
    EXPECT_EQ(input.value(), 0.0);
    EXPECT_EQ(input.decimals(), 0);
    EXPECT_EQ(input.minimum(), -999999.0);
    EXPECT_EQ(input.maximum(), 999999.0);
    EXPECT_EQ(input.singleStep(), 1.0);
    EXPECT_EQ(input.unit(), QStringLiteral("px"));
    EXPECT_DOUBLE_EQ(input.fieldWidth(), NumberInput::kMinimumFieldWidth);
    EXPECT_EQ(input.editor()->text(), QStringLiteral("0"));
    input.setUnitVisible(false);
    EXPECT_EQ(input.size(), QSize(75, 24)) << "ceil of the field width alone";
    input.setUnitVisible(true);
    EXPECT_GT(input.width(), 75 + 19) << "the unit and its gap are added";
}

TEST(NumberInput, FieldWidthIsAtLeastTheMinimumAndFinite)
{
    ScreenRatio ratio(1.0);
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* name;
        double width;
        double expected;
        int editorWidth;
    } rows[] = {
        {"narrower than the minimum", 50, NumberInput::kMinimumFieldWidth, 42},
        {"not a number", std::nan(""), 90, 58},
        {"infinite", inf, 90, 58},
        {"wider", 100, 100, 68},
    };
    for (const auto& row : rows) {
        NumberInput input;
        input.setUnitVisible(false);
        input.setFieldWidth(90);
        input.setFieldWidth(row.width);
        EXPECT_DOUBLE_EQ(input.fieldWidth(), row.expected) << row.name;
        EXPECT_EQ(input.editor()->width(), row.editorWidth) << row.name;
        EXPECT_EQ(input.width(), int(std::ceil(row.expected))) << row.name;
        EXPECT_NEAR(input.incrementButtonRect().right(), row.expected, 1e-9) << row.name << ": arrows move right";
    }
}

TEST(NumberInput, ValuesClampToTheRange)
{
    NumberInput input(5, nullptr);
    QSignalSpy changes(&input, &NumberInput::sigValueChanged);
    input.setRange(0, 10);
    input.setValue(50);
    EXPECT_EQ(input.value(), 10.0);
    input.setValue(-3);
    EXPECT_EQ(input.value(), 0.0);
    input.setDecimals(1);
    input.setValue(2.26);
    EXPECT_DOUBLE_EQ(input.value(), 2.3);
    ASSERT_EQ(changes.count(), 3);
    EXPECT_DOUBLE_EQ(changes.last().at(0).toDouble(), 2.3);
}

TEST(NumberInput, HeldArrowRepeatsAfterADelayAndPausesOffTheArrow)
{
    ScreenRatio ratio(1.0);
    ActiveHost host;
    auto* input = new NumberInput(&host.window);
    input->show();
    const QPoint up = centreOf(input->incrementButtonRect());
    // When each step came, in milliseconds since the press. A busy machine makes timers late,
    // never early: only the lower bounds are certain.
    QElapsedTimer clock;
    QVector<qint64> steps;
    QObject::connect(input, &NumberInput::sigValueChanged, input, [&] { steps << clock.elapsed(); });
    clock.start();
    QTest::mousePress(input, Qt::LeftButton, Qt::NoModifier, up);
    ASSERT_EQ(steps.size(), 1) << "one step at the press";
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps.size() >= 4; }, 3000));
    EXPECT_GE(steps.at(1), 400) << "the first repeat waits 400 ms";
    // A repeating timer keeps its schedule: one late tick makes the next gap shorter.
    EXPECT_GE(steps.at(3) - steps.at(1), 158) << "then every 80 ms";

    dragTo(input, QPoint(5, 5));
    const int paused = steps.size();
    QTest::qWait(300);
    EXPECT_EQ(steps.size(), paused) << "off the arrow the stepping pauses";
    dragTo(input, up);
    EXPECT_TRUE(QTest::qWaitFor([&] { return steps.size() > paused; }, 1000)) << "and resumes on it";

    QTest::mouseRelease(input, Qt::LeftButton, Qt::NoModifier, up);
    const int released = steps.size();
    QTest::qWait(250);
    EXPECT_EQ(steps.size(), released);
    EXPECT_EQ(input->value(), double(released));
}

TEST(NumberInput, ArrowsStopAtTheLimitsAndWhenReadOnly)
{
    ScreenRatio ratio(1.0);
    NumberInput input(10, nullptr);
    input.setRange(0, 10);
    QTest::mouseClick(&input, Qt::LeftButton, Qt::NoModifier, centreOf(input.incrementButtonRect()));
    EXPECT_EQ(input.value(), 10.0);
    QTest::mouseClick(&input, Qt::LeftButton, Qt::NoModifier, centreOf(input.decrementButtonRect()));
    EXPECT_EQ(input.value(), 9.0);

    input.setReadOnly(true);
    QTest::mouseMove(&input, centreOf(input.decrementButtonRect()));
    EXPECT_EQ(input.hoveredButton(), NumberInput::None);
    QTest::mouseClick(&input, Qt::LeftButton, Qt::NoModifier, centreOf(input.decrementButtonRect()));
    input.stepDown();
    EXPECT_EQ(input.value(), 9.0);
}

TEST(NumberInput, WheelChangesTheValueOnlyWithFocus)
{
    ActiveHost host;
    auto* input = new NumberInput(&host.window);
    auto* other = new QWidget(&host.window);
    other->setFocusPolicy(Qt::StrongFocus);
    input->show();
    other->show();
    other->setFocus();
    EXPECT_FALSE(turnWheel(input->editor())) << "the turn is left to the enclosing view";
    EXPECT_EQ(input->value(), 0.0);

    input->setFocus();
    EXPECT_TRUE(turnWheel(input->editor()));
    EXPECT_EQ(input->value(), 1.0);
}
