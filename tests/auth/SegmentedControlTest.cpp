// The sign-in tabs: which tab a press selects, when the selection changes and signals, and where
// the slider goes (at once or gliding).
#include "auth/pages/SegmentedControl.h"
#include "style/PixelRatio.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using JuxAuth::SegmentedControl;

namespace {

constexpr int kSegmentWidth = 60;
constexpr int kHeight = 40;

// A segment of fixed width that counts the presses reaching it.
class PressCounter : public QWidget
{
public:
    explicit PressCounter(QWidget* parent = nullptr) : QWidget(parent) { setFixedSize(kSegmentWidth, 24); }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// A control with `count` fixed-width segments laid out side by side, sized to fit exactly.
struct Tabs
{
    explicit Tabs(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto* segment = new PressCounter;
            control.addSegmentWidget(segment);
            segments.append(segment);
        }
        spacing = control.layout()->spacing();
        const int width = count == 0 ? 100 : count * kSegmentWidth + (count - 1) * spacing;
        control.setFixedSize(width, kHeight);
        control.layout()->activate();
        QCoreApplication::processEvents();
    }
    QRect target(int index) const
    {
        QRect r = segments[index]->geometry();
        r.moveTop((kHeight - r.height()) / 2);
        return r;
    }
    QPropertyAnimation* animation() { return control.findChild<QPropertyAnimation*>(); }
    void showAndSettle()
    {
        control.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&control));
        QCoreApplication::processEvents();
    }

    SegmentedControl control;
    QList<PressCounter*> segments;
    int spacing = 0;
};

} // namespace

TEST(AuthSegmentedControl, SpacingFollowsThePixelRatioAndSegmentsSitSideBySide)
{
    Tabs tabs(3);
    EXPECT_EQ(tabs.spacing, qRound(24 * getPixelRatio(&tabs.control)));
    EXPECT_EQ(tabs.control.layout()->contentsMargins(), QMargins());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabs.segments[i]->geometry().left(), i * (kSegmentWidth + tabs.spacing));
    }
}

namespace {

// Places along the row, as an anchor and an offset from it.
enum class Anchor
{
    Origin,
    FirstEdge,  // midpoint between segments 0 and 1: (59 + 60 + s) / 2
    SecondEdge, // midpoint between segments 1 and 2: (119 + s + 120 + 2s) / 2
    Width,
};

struct Place
{
    Anchor anchor;
    int offset;

    int x(int spacing, int segments) const
    {
        switch (anchor) {
        case Anchor::Origin:
            return offset;
        case Anchor::FirstEdge:
            return (kSegmentWidth - 1 + kSegmentWidth + spacing) / 2 + offset;
        case Anchor::SecondEdge:
            return (2 * kSegmentWidth - 1 + spacing + 2 * kSegmentWidth + 2 * spacing) / 2 + offset;
        case Anchor::Width:
            return segments * kSegmentWidth + (segments - 1) * spacing + offset;
        }
        return 0;
    }
};

} // namespace

TEST(AuthSegmentedControl, HitTestGivesTheSegmentOfEachMidpointBand)
{
    struct Case
    {
        int segments;
        Place place;
        int expected;
    };
    const Case cases[] = {
        {0, {Anchor::Origin, 10}, -1},    {1, {Anchor::Origin, 0}, 0},     {1, {Anchor::Width, -1}, 0},
        {1, {Anchor::Width, 300}, 0},     {2, {Anchor::Origin, 0}, 0},     {2, {Anchor::FirstEdge, -1}, 0},
        {2, {Anchor::FirstEdge, 0}, 1},   {2, {Anchor::Width, -1}, 1},     {2, {Anchor::Width, 200}, 1},
        {3, {Anchor::Origin, 0}, 0},      {3, {Anchor::FirstEdge, -1}, 0}, {3, {Anchor::FirstEdge, 0}, 1},
        {3, {Anchor::SecondEdge, -1}, 1}, {3, {Anchor::SecondEdge, 0}, 2}, {3, {Anchor::Width, -1}, 2},
        {3, {Anchor::Width, 0}, 2},   // outside every band: the last segment
        {3, {Anchor::Origin, -5}, 2}, // likewise
    };
    for (const Case& c : cases) {
        Tabs tabs(c.segments);
        const int x = c.place.x(tabs.spacing, c.segments);
        EXPECT_EQ(tabs.control.segmentAt(x), c.expected) << c.segments << " segments, x " << x;
    }
}

TEST(AuthSegmentedControl, PressesOnTheControlSelectWithTheLeftButtonOnly)
{
    struct Case
    {
        Qt::MouseButton button;
        Place place;
        int expectedIndex;
        int emitted;
    };
    const Case cases[] = {
        {Qt::LeftButton, {Anchor::FirstEdge, 0}, 1, 1},
        {Qt::LeftButton, {Anchor::FirstEdge, -1}, 0, 0}, // the current segment
        {Qt::LeftButton, {Anchor::SecondEdge, 0}, 2, 1},
        {Qt::RightButton, {Anchor::SecondEdge, 0}, 0, 0},
        {Qt::MiddleButton, {Anchor::FirstEdge, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        Tabs tabs(3);
        tabs.showAndSettle();
        QSignalSpy changed(&tabs.control, &SegmentedControl::currentIndexChanged);
        const int x = c.place.x(tabs.spacing, 3);
        QTest::mousePress(&tabs.control, c.button, {}, QPoint(x, 2));
        EXPECT_EQ(tabs.control.currentIndex(), c.expectedIndex) << c.button << " at " << x;
        EXPECT_EQ(changed.count(), c.emitted) << c.button << " at " << x;
    }
}

TEST(AuthSegmentedControl, ControlWithoutSegmentsIgnoresSelectionAndPresses)
{
    Tabs tabs(0);
    tabs.showAndSettle();
    QSignalSpy changed(&tabs.control, &SegmentedControl::currentIndexChanged);
    tabs.control.setCurrentIndex(0);
    QTest::mousePress(&tabs.control, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(tabs.control.currentIndex(), -1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(tabs.control.slider()->isVisible());
}

TEST(AuthSegmentedControl, PressOnASegmentSelectsItAndIsConsumedUnlessItIsCurrent)
{
    Tabs tabs(2);
    tabs.showAndSettle();
    QSignalSpy changed(&tabs.control, &SegmentedControl::currentIndexChanged);

    // Any button selects through the segment itself.
    QTest::mousePress(tabs.segments[1], Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(tabs.control.currentIndex(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(tabs.segments[1]->presses, 0);

    QTest::mousePress(tabs.segments[1], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(tabs.segments[1]->presses, 1);
}

TEST(AuthSegmentedControl, FirstSegmentIsCurrentAtOnceAndTheSliderAppearsOnTheNextTurn)
{
    SegmentedControl control;
    QSignalSpy changed(&control, &SegmentedControl::currentIndexChanged);
    control.addSegment(QStringLiteral("Code"));
    control.addSegment(QStringLiteral("Password"));
    control.show();
    EXPECT_EQ(control.currentIndex(), 0);
    EXPECT_FALSE(control.slider()->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&control));
    QCoreApplication::processEvents();
    EXPECT_TRUE(control.slider()->isVisible());
    EXPECT_EQ(control.slider()->geometry().left(), control.segment(0)->geometry().left());
    EXPECT_EQ(control.slider()->geometry().width(), control.segment(0)->geometry().width());
    EXPECT_EQ(changed.count(), 0);

    auto* first = qobject_cast<QLabel*>(control.segment(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), QStringLiteral("segmentLabel"));
    EXPECT_EQ(first->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(first->property("selected").toBool());
    EXPECT_FALSE(control.segment(1)->property("selected").toBool());

    // The slider lies under every segment.
    const QObjectList children = control.children();
    const int sliderAt = children.indexOf(control.slider());
    EXPECT_LT(sliderAt, children.indexOf(control.segment(0)));
    EXPECT_LT(sliderAt, children.indexOf(control.segment(1)));
}

TEST(AuthSegmentedControl, SelectionRules)
{
    enum class Setup
    {
        Hidden,
        Shown,
    };
    struct Case
    {
        const char* name;
        Setup setup;
        int index;
        int expectedIndex;
        int emitted;
        bool animates;
    };
    const Case cases[] = {
        {"current again", Setup::Shown, 0, 0, 0, false},
        {"negative", Setup::Shown, -1, 0, 0, false},
        {"past the end", Setup::Shown, 2, 0, 0, false},
        {"far past the end", Setup::Shown, 99, 0, 0, false},
        {"second while shown", Setup::Shown, 1, 1, 1, true},
        {"second while hidden", Setup::Hidden, 1, 1, 1, false},
    };
    for (const Case& c : cases) {
        Tabs tabs(2);
        if (c.setup == Setup::Shown) {
            tabs.showAndSettle();
        } else {
            QCoreApplication::processEvents();
        }
        bool runningAtSignal = false;
        QObject::connect(&tabs.control, &SegmentedControl::currentIndexChanged, &tabs.control,
                         [&] { runningAtSignal = tabs.animation()->state() == QAbstractAnimation::Running; });
        QSignalSpy changed(&tabs.control, &SegmentedControl::currentIndexChanged);
        tabs.control.setCurrentIndex(c.index);
        EXPECT_EQ(tabs.control.currentIndex(), c.expectedIndex) << c.name;
        ASSERT_EQ(changed.count(), c.emitted) << c.name;
        if (c.emitted == 1) {
            EXPECT_EQ(changed.at(0).at(0).toInt(), c.index) << c.name;
            EXPECT_EQ(runningAtSignal, c.animates) << c.name;
        }
        if (!c.animates) {
            EXPECT_EQ(tabs.control.slider()->geometry(), tabs.target(c.expectedIndex)) << c.name;
        } else {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return tabs.animation()->state() == QAbstractAnimation::Stopped; }, 2000))
                << c.name;
            EXPECT_EQ(tabs.control.slider()->geometry(), tabs.target(c.expectedIndex)) << c.name;
        }
        EXPECT_TRUE(tabs.control.slider()->isVisibleTo(&tabs.control)) << c.name;
    }
}

TEST(AuthSegmentedControl, GlideTakes350MsInOutCubic)
{
    Tabs tabs(2);
    QPropertyAnimation* animation = tabs.animation();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->targetObject(), tabs.control.slider());
    EXPECT_EQ(animation->propertyName(), QByteArray("geometry"));
    EXPECT_EQ(animation->duration(), 350);
    EXPECT_EQ(animation->easingCurve().type(), QEasingCurve::InOutCubic);
}

TEST(AuthSegmentedControl, SelectionDuringAGlideRestartsFromWhereTheSliderIs)
{
    Tabs tabs(3);
    tabs.showAndSettle();
    tabs.control.setCurrentIndex(2);
    // Held a third of the way, whatever the machine's load.
    tabs.animation()->pause();
    tabs.animation()->setCurrentTime(120);
    const QRect midway = tabs.control.slider()->geometry();
    ASSERT_NE(midway, tabs.target(0));
    ASSERT_NE(midway, tabs.target(2));

    tabs.control.setCurrentIndex(1);
    EXPECT_EQ(tabs.animation()->startValue().toRect(), midway);
    EXPECT_EQ(tabs.animation()->endValue().toRect(), tabs.target(1));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return tabs.animation()->state() == QAbstractAnimation::Stopped; }, 2000));
    EXPECT_EQ(tabs.control.slider()->geometry(), tabs.target(1));
}

TEST(AuthSegmentedControl, ResizeRecentresTheSlider)
{
    Tabs tabs(2);
    tabs.showAndSettle();
    tabs.control.setFixedSize(tabs.control.width(), 80);
    QCoreApplication::processEvents();
    const QRect slider = tabs.control.slider()->geometry();
    EXPECT_EQ(slider.top(), (80 - slider.height()) / 2);
    EXPECT_EQ(slider.left(), tabs.segments[0]->geometry().left());
}

TEST(AuthSegmentedControl, SelectedLabelTakesItsStyleAtOnce)
{
    SegmentedControl control;
    control.setStyleSheet(QStringLiteral("QLabel#segmentLabel { color: #0000ff; }"
                                         "QLabel#segmentLabel[selected=\"true\"] { color: #ff0000; }"));
    control.addSegment(QStringLiteral("Code"));
    control.addSegment(QStringLiteral("Password"));
    control.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&control));
    auto colour = [&](int i) { return control.segment(i)->palette().color(QPalette::WindowText); };
    EXPECT_EQ(colour(0), QColor(Qt::red));
    EXPECT_EQ(colour(1), QColor(Qt::blue));

    control.setCurrentIndex(1);
    EXPECT_EQ(colour(0), QColor(Qt::blue));
    EXPECT_EQ(colour(1), QColor(Qt::red));
    EXPECT_FALSE(control.segment(0)->property("selected").toBool());
    EXPECT_TRUE(control.segment(1)->property("selected").toBool());
}
