#include "widget/JuxSlider.h"
#include "widget/SliderWithLabel.h"
#include "widget/ValueTooltip.h"
#include "widget/WheelEventLimit.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

void wheel(QWidget* target, QPoint angle)
{
    QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPoint(5, 5)), QPoint(), angle, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

QStringList signalOrder(JuxSlider& slider, const std::function<void()>& action)
{
    QStringList order;
    auto a = QObject::connect(&slider, &JuxSlider::valueChanged,
                              [&](double v) { order << QStringLiteral("value %1").arg(v); });
    auto b =
        QObject::connect(&slider, &JuxSlider::sliderPressed, [&] { order << QStringLiteral("pressed"); });
    auto c = QObject::connect(&slider, &JuxSlider::sliderMoved,
                              [&](double v) { order << QStringLiteral("moved %1").arg(v); });
    auto d =
        QObject::connect(&slider, &JuxSlider::sliderReleased, [&] { order << QStringLiteral("released"); });
    action();
    for (const auto& conn : {a, b, c, d}) {
        QObject::disconnect(conn);
    }
    return order;
}

} // namespace

TEST(JuxSlider, SettersClamp)
{
    JuxSlider s;
    const struct
    {
        const char* name;
        std::function<void()> set;
        std::function<int()> get;
        int expected;
    } rows[] = {
        {"track height up to even", [&] { s.setTrackHeight(27); }, [&] { return s.getTrackHeight(); }, 28},
        {"handle height up to even", [&] { s.setHandleHeight(9); }, [&] { return s.getHandleHeight(); }, 10},
        {"ticks at least 1", [&] { s.setTicksSize(0); }, [&] { return s.getTicksSize(); }, 1},
        {"bubble font at least 8", [&] { s.setValueTooltipFontSize(5); },
         [&] { return s.getValueTooltipFontSize(); }, 8},
        {"bubble radius not negative", [&] { s.setValueTooltipBorderRadius(-3); },
         [&] { return s.getValueTooltipBorderRadius(); }, 0},
        {"bubble spacing not negative", [&] { s.setValueTooltipSpacing(-1); },
         [&] { return s.getValueTooltipSpacing(); }, 0},
    };
    for (const auto& row : rows) {
        row.set();
        EXPECT_EQ(row.get(), row.expected) << row.name;
    }
    EXPECT_EQ(s.valueTooltip()->fontPixelSize(), 8);
    s.setSingleStep(0);
    EXPECT_DOUBLE_EQ(s.singleStep(), 0.01);
    s.setTickInterval(-5);
    EXPECT_DOUBLE_EQ(s.tickInterval(), 0);
    s.setRange(10, 5);
    EXPECT_EQ(s.minimum(), 10);
    EXPECT_EQ(s.maximum(), 10);
}

TEST(JuxSlider, ValueSettersEmitOnlyOnAChange)
{
    JuxSlider s;
    QSignalSpy changed(&s, &JuxSlider::valueChanged);
    s.setValue(0);
    EXPECT_EQ(changed.count(), 0);
    s.setValue(500);
    EXPECT_DOUBLE_EQ(s.value(), 100);
    ASSERT_EQ(changed.count(), 1);
    s.setValue(20);
    changed.clear();
    s.setMinimum(50);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_DOUBLE_EQ(changed.at(0).at(0).toDouble(), 50);
    s.setValue(70);
    changed.clear();
    s.setMinimum(60);
    EXPECT_EQ(changed.count(), 0);
    s.setMaximum(65);
    EXPECT_DOUBLE_EQ(s.value(), 65);
    EXPECT_EQ(changed.count(), 1);
}

TEST(JuxSlider, PressAtTheFarRightGivesTheMaximumWithItsSignals)
{
    JuxSlider s;
    s.resize(200, 40);
    s.show();
    const QStringList order =
        signalOrder(s, [&] { QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(199, 20)); });
    EXPECT_EQ(order, QStringList({"value 100", "value 100", "pressed", "moved 100"}));
    EXPECT_TRUE(s.valueTooltip()->isVisible());
    QTest::mouseRelease(&s, Qt::LeftButton, {}, QPoint(400, 20));
    EXPECT_FALSE(s.valueTooltip()->isVisible());
}

TEST(JuxSlider, FloatModeLandsOnTenthsAndTheBubbleShowsOneDecimal)
{
    JuxSlider s;
    s.setRangeFloat(0, 1);
    EXPECT_TRUE(s.isFloatMode());
    s.resize(235, 40); // usable track 200 px between x0 = 17 and x1 = 217
    s.show();
    QList<double> values;
    QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(17, 20));
    values << s.value();
    for (int x = 37; x <= 217; x += 20) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 20), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&s, &move);
        values << s.value();
    }
    ASSERT_EQ(values.size(), 11);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_NEAR(values[i], i / 10.0, 1e-9);
    }
    EXPECT_EQ(s.valueTooltip()->text(), QStringLiteral("1.0"));
    QTest::mouseRelease(&s, Qt::LeftButton, {}, QPoint(217, 20));
}

TEST(JuxSlider, WheelMovesExactlyOneStep)
{
    JuxSlider s;
    s.setValue(50);
    wheel(&s, QPoint(0, 720));
    EXPECT_DOUBLE_EQ(s.value(), 51);
    wheel(&s, QPoint(0, -1));
    EXPECT_DOUBLE_EQ(s.value(), 50);
    wheel(&s, QPoint(120, 0));
    EXPECT_DOUBLE_EQ(s.value(), 50);
}

TEST(JuxSlider, NoUsableTrackGivesTheMinimum)
{
    JuxSlider s;
    s.setRange(5, 10);
    s.setValue(8);
    s.resize(20, 40);
    QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(15, 20));
    EXPECT_DOUBLE_EQ(s.value(), 5);
}

// The enter handling lets pending events run; one of them may delete the panel the slider sits
// in, and with it the slider and its bubble.
TEST(JuxSlider, AnEnterThatDeletesItsPanelLeavesNoBubble)
{
    QPointer<QWidget> panel = new QWidget;
    auto* slider = new JuxSlider(panel);
    slider->resize(200, 40);
    panel->show();
    QTimer::singleShot(0, [panel] { delete panel.data(); });
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(slider, &enter);
    EXPECT_TRUE(panel.isNull());
    for (QWidget* top : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(qobject_cast<ValueTooltip*>(top)) << "a bubble outlived its slider";
    }
}

TEST(JuxSlider, BubbleSitsAboveTheHandle)
{
    JuxSlider s;
    s.setTrackHeight(14);
    s.setHandleHeight(10);
    s.setHandleWidth(14);
    s.setValueTooltipSpacing(8);
    s.resize(200, 40);
    s.setValue(50);
    s.valueTooltip()->fitSize();
    const QSize bubble = s.valueTooltip()->size();
    const QRectF handle = s.handleRect();
    const QPoint expected(qRound(handle.center().x() - bubble.width() / 2.0),
                          qRound(handle.top() - 8 - bubble.height() + 14));
    EXPECT_EQ(s.valueTooltipPosition(), s.mapToGlobal(expected));
    // The bubble's size comes from its text: width + 42, font height + 38.
    const QFontMetrics metrics([&] {
        QFont f = s.valueTooltip()->font();
        f.setPixelSize(12);
        return f;
    }());
    EXPECT_EQ(bubble, QSize(metrics.horizontalAdvance(QStringLiteral("50")) + 42, metrics.height() + 38));
}

TEST(SliderWithLabel, LabelWidthValuesAndThrottledWheel)
{
    qint64 now = 5000;
    JuxWidget::setWheelEventClockForTest([&] { return now; });
    QWidget parent;
    auto* slider = new SliderWithLabel(&parent);
    auto* label = new QLabel(&parent);
    auto* plus = new QPushButton(&parent);
    auto* minus = new QPushButton(&parent);
    slider->bindLabelValue(label);
    slider->bindCtrlButton(plus, minus);
    EXPECT_EQ(label->text(), QStringLiteral("0"));
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    EXPECT_GT(label->minimumWidth(), 0);
    EXPECT_EQ(label->minimumWidth(), label->maximumWidth());

    plus->click();
    plus->click();
    EXPECT_EQ(label->text(), QStringLiteral("2"));
    minus->click();
    EXPECT_EQ(label->text(), QStringLiteral("1"));

    wheel(label, QPoint(0, 120));
    EXPECT_DOUBLE_EQ(slider->value(), 2);
    now += 30;
    wheel(label, QPoint(0, 120));
    EXPECT_DOUBLE_EQ(slider->value(), 2);
    now += 30;
    wheel(plus, QPoint(0, 120));
    EXPECT_DOUBLE_EQ(slider->value(), 3);
    JuxWidget::setWheelEventClockForTest(nullptr);
}
