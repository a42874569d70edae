#include "widget2/ScrollBar.h"

#include "ControlEvents.h"
#include "ScreenRatio.h"
#include "TestAnimations.h"

#include <QSignalSpy>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <limits>

using namespace JuxWidget2;

namespace ScrollBarTestHelpers {

// The painted run of the thumb along the middle column of a vertical bar, between the arrow
// marks: first and last row with coverage of at least half.
std::pair<int, int> thumbRun(ScrollBar& bar)
{
    const QImage image = paintedOnly(bar);
    const int x = bar.width() / 2;
    int first = -1;
    int last = -1;
    for (int y = 14; y < image.height() - 14; ++y) {
        if (image.pixelColor(x, y).alpha() >= 128) {
            if (first < 0) {
                first = y;
            }
            last = y;
        }
    }
    return {first, last};
}

QWheelEvent wheel(QPoint pixel, QPoint angle)
{
    return QWheelEvent(QPointF(5, 5), QPointF(5, 5), pixel, angle, Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
}

} // namespace ScrollBarTestHelpers

using namespace ScrollBarTestHelpers;

TEST(ScrollBar, ThumbLengthAndStart)
{
    const struct
    {
        int minimum;
        int maximum;
        int page;
        int value;
        int length;
        int thumbStart;
        int thumbLength;
    } rows[] = {
        {0, 100, 10, 50, 232, 104, 24},      // raised to the minimum length
        {0, 100, 10, 0, 232, 16, 24},        // at the start
        {0, 100, 10, 100, 232, 192, 24},     // at the end
        {0, 100, 100, 50, 232, 66, 100},     // page as large as the range: half the track
        {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 10, 0, 232, 104, 24},
        {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
         std::numeric_limits<int>::max(), 232, 149, 67},
    };
    ScreenRatio ratio;
    NoAnimations still;
    for (const auto& row : rows) {
        ScrollBar bar(Qt::Vertical);
        bar.setRange(row.minimum, row.maximum);
        bar.setPageStep(row.page);
        bar.setValue(row.value);
        bar.resize(22, row.length);
        const auto run = thumbRun(bar);
        EXPECT_NEAR(run.first, row.thumbStart, 1) << row.minimum << ".." << row.maximum << " @" << row.value;
        EXPECT_NEAR(run.second - run.first + 1, row.thumbLength, 1) << row.minimum << ".." << row.maximum;
    }
}

TEST(ScrollBar, RangeClampsValueAndSignalsInOrder)
{
    ScrollBar bar;
    QStringList events;
    QObject::connect(&bar, &ScrollBar::sigValueChanged, [&](int v) { events << QStringLiteral("value %1").arg(v); });
    QObject::connect(&bar, &ScrollBar::sigRangeChanged,
                     [&](int a, int b) { events << QStringLiteral("range %1 %2").arg(a).arg(b); });
    bar.setRange(0, 100);
    bar.setValue(80);
    bar.setRange(0, 100);
    bar.setRange(10, 50);
    bar.setMaximum(5);
    bar.setRange(30, 20);
    EXPECT_EQ(events, QStringList({QStringLiteral("range 0 100"), QStringLiteral("value 80"),
                                   QStringLiteral("value 50"), QStringLiteral("range 10 50"),
                                   QStringLiteral("value 5"), QStringLiteral("range 5 5"),
                                   QStringLiteral("value 30"), QStringLiteral("range 30 30")}));
    bar.setSingleStep(0);
    EXPECT_EQ(bar.singleStep(), 1);
    bar.setSingleStep(-9);
    EXPECT_EQ(bar.singleStep(), 1);
    bar.setPageStep(-3);
    EXPECT_EQ(bar.pageStep(), 0);
}

TEST(ScrollBar, Wheel)
{
    const struct
    {
        Qt::Orientation orientation;
        QPoint pixel;
        QPoint angle;
        int value;
        bool accepted;
    } rows[] = {
        {Qt::Vertical, QPoint(), QPoint(0, 120), 30, true},     // a notch away: single step 20 back
        {Qt::Vertical, QPoint(), QPoint(0, -120), 70, true},
        {Qt::Vertical, QPoint(0, 7), QPoint(0, 120), 43, true}, // pixel delta wins
        {Qt::Vertical, QPoint(), QPoint(120, 0), 50, false},    // across a vertical bar
        {Qt::Horizontal, QPoint(), QPoint(0, -120), 70, true},  // a plain wheel scrolls sideways
        {Qt::Horizontal, QPoint(-7, 0), QPoint(), 57, true},
        {Qt::Vertical, QPoint(), QPoint(0, 2), 50, false},      // rounds to nothing
    };
    for (const auto& row : rows) {
        ScrollBar bar(row.orientation);
        bar.setRange(0, 100);
        bar.setValue(50);
        QWheelEvent event = wheel(row.pixel, row.angle);
        event.ignore();
        QApplication::sendEvent(&bar, &event);
        EXPECT_EQ(bar.value(), row.value) << row.pixel.x() << "," << row.pixel.y() << " " << row.angle.y();
        EXPECT_EQ(event.isAccepted(), row.accepted) << row.angle.y();
    }
    ScrollBar flat;
    const QWheelEvent notch = wheel(QPoint(), QPoint(0, 120));
    EXPECT_FALSE(flat.scrollByWheel(notch));
    QWheelEvent passed = wheel(QPoint(), QPoint(0, 120));
    passed.ignore();
    QApplication::sendEvent(&flat, &passed);
    EXPECT_FALSE(passed.isAccepted());
}

TEST(ScrollBar, PressZonesAndKeys)
{
    ScreenRatio ratio;
    NoAnimations still;
    ScrollBar bar(Qt::Vertical);
    bar.setRange(0, 100);
    bar.setValue(50); // thumb at 104..128 of 232
    bar.resize(22, 232);
    const struct
    {
        int y;
        int value;
    } presses[] = {{5, 30}, {20, 10}, {225, 30}, {200, 40}, {60, 30}};
    for (const auto& row : presses) {
        ControlEvents::press(&bar, QPoint(11, row.y));
        ControlEvents::release(&bar, QPoint(11, row.y));
        EXPECT_EQ(bar.value(), row.value) << row.y;
    }

    const struct
    {
        Qt::Orientation orientation;
        int key;
        int value;
        bool accepted;
    } keys[] = {
        {Qt::Vertical, Qt::Key_Home, 0, true},       {Qt::Vertical, Qt::Key_End, 100, true},
        {Qt::Vertical, Qt::Key_Up, 30, true},        {Qt::Vertical, Qt::Key_Down, 70, true},
        {Qt::Vertical, Qt::Key_Left, 50, false},     {Qt::Horizontal, Qt::Key_Up, 50, false},
        {Qt::Horizontal, Qt::Key_Right, 70, true},   {Qt::Vertical, Qt::Key_PageUp, 40, true},
        {Qt::Horizontal, Qt::Key_PageDown, 60, true}, {Qt::Vertical, Qt::Key_A, 50, false},
    };
    for (const auto& row : keys) {
        ScrollBar keyed(row.orientation);
        keyed.setRange(0, 100);
        keyed.setValue(50);
        EXPECT_EQ(ControlEvents::keyPress(&keyed, row.key), row.accepted) << row.key;
        EXPECT_EQ(keyed.value(), row.value) << row.key;
    }
    ScrollBar empty;
    EXPECT_FALSE(ControlEvents::keyPress(&empty, Qt::Key_End));
}

TEST(ScrollBar, DragClampsAndDisableEndsItOnce)
{
    ScreenRatio ratio;
    NoAnimations still;
    ScrollBar bar(Qt::Vertical);
    bar.setRange(0, 100);
    bar.setValue(50);
    bar.resize(22, 232);
    QSignalSpy pressed(&bar, &ScrollBar::sigSliderPressed);
    QSignalSpy released(&bar, &ScrollBar::sigSliderReleased);
    ControlEvents::press(&bar, QPoint(11, 110));
    EXPECT_TRUE(bar.isSliderDown());
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_DOUBLE_EQ(bar.property("interactionProgress").toDouble(), 2.0);
    ControlEvents::move(&bar, QPoint(11, 110 + 44)); // a quarter of the 176 px travel
    EXPECT_EQ(bar.value(), 75);
    ControlEvents::move(&bar, QPoint(11, 900));
    EXPECT_EQ(bar.value(), 100);
    ControlEvents::move(&bar, QPoint(11, -900));
    EXPECT_EQ(bar.value(), 0);
    bar.setEnabled(false);
    EXPECT_FALSE(bar.isSliderDown());
    EXPECT_EQ(released.count(), 1);
    ControlEvents::release(&bar, QPoint(11, 110));
    EXPECT_EQ(released.count(), 1);
    EXPECT_DOUBLE_EQ(bar.property("interactionProgress").toDouble(), 0.0);
}

TEST(ScrollBar, SizesByOrientation)
{
    ScreenRatio ratio(1.5);
    ScrollBar bar(Qt::Vertical);
    EXPECT_EQ(bar.sizeHint(), QSize(33, 150));
    EXPECT_EQ(bar.minimumSizeHint(), QSize(33, 84));
    EXPECT_EQ(bar.minimumWidth(), 33);
    EXPECT_EQ(bar.maximumWidth(), 33);
    QSignalSpy changed(&bar, &ScrollBar::sigOrientationChanged);
    bar.setOrientation(Qt::Horizontal);
    bar.setOrientation(Qt::Horizontal);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(bar.sizeHint(), QSize(150, 33));
    EXPECT_EQ(bar.minimumHeight(), 33);
    EXPECT_EQ(bar.maximumHeight(), 33);
    EXPECT_EQ(bar.maximumWidth(), QWIDGETSIZE_MAX);
    EXPECT_EQ(bar.minimumWidth(), 84);
}

TEST(ScrollBar, EmptyRangePaintsNothing)
{
    ScrollBar bar;
    bar.resize(22, 200);
    const QImage image = paintedOnly(bar);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(image.pixelColor(x, y).alpha(), 0);
        }
    }
}
