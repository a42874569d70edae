#include "widget/FloatPanel.h"
#include "style/JuxShadowCache.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "support/fakes/FakeWindowStateService.h"

#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Exposes what a subclass may read, so the tests can see the timer and the cached image.
class ProbePanel : public FloatPanel
{
public:
    using FloatPanel::FloatPanel;
    int timerInterval() const { return refreshTimer.isActive() ? refreshTimer.interval() : -1; }
    bool timerActive() const { return refreshTimer.isActive(); }
    QSize shadowImageSize() const { return shadowCache->pixmap.size(); }
    void enterPanel()
    {
        QEvent e(QEvent::Enter);
        enterEvent(&e);
    }
    void leavePanel()
    {
        QEvent e(QEvent::Leave);
        leaveEvent(&e);
    }
};

void hover(QWidget* w, bool in)
{
    QEvent e(in ? QEvent::Enter : QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}

struct Host
{
    // A window at the screen's origin with one child at a global rectangle.
    explicit Host(const QRect& child)
    {
        // Frameless, so that the offscreen platform puts the client area at the screen's origin.
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setGeometry(QGuiApplication::primaryScreen()->geometry());
        widget = new QPushButton(&window);
        widget->setGeometry(child);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
    QPushButton* widget;
};

ProbePanel* makePanel(QWidget* attachTo, QSize content = QSize(100, 50))
{
    auto* panel = new ProbePanel;
    auto* central = new QWidget;
    central->setFixedSize(content);
    panel->setCentralWidget(central);
    panel->setAttachParentWidget(attachTo);
    return panel;
}

} // namespace

TEST(FloatPanel, StyleSheetGivesTheBuiltInMetrics)
{
    // sca(N) at the ratio of the screen under the cursor (100 dpi on the offscreen platform).
    const double ratio = getPixelRatio(QCursor::pos());
    auto sca = [ratio](int n) { return int(std::floor(n * ratio + 0.5)); };
    ProbePanel panel;
    panel.ensurePolished();
    EXPECT_EQ(panel.property("class").toString(), QStringLiteral("FloatPanel"));
    EXPECT_EQ(panel.borderRadius(), sca(8));
    EXPECT_EQ(panel.shadowSize(), sca(6));
    EXPECT_EQ(panel.padding(), sca(6));
    EXPECT_EQ(panel.arrowSize(), sca(12));
    const int m = sca(6) + sca(6);
    EXPECT_EQ(panel.contentsMargins(), QMargins(m, m, m, m));
    EXPECT_EQ(panel.backgroundColor(),
              JuxStyleTheme::instance()->getColor(QStringLiteral("surface/surface")));

    ProbePanel infoBar(nullptr, FloatPanel::QssModeInfoBar);
    infoBar.ensurePolished();
    EXPECT_EQ(infoBar.arrowSize(), 0);
}

TEST(FloatPanel, HoverShowsAtOnceAndLeaveHidesAfter200Ms)
{
    Host host(QRect(100, 100, 40, 20));
    ProbePanel* panel = makePanel(host.widget);
    host.widget->setCheckable(false);
    QSignalSpy visible(panel, &FloatPanel::sigVisibleChanged);

    hover(host.widget, true);
    EXPECT_EQ(panel->timerInterval(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 1000));
    ASSERT_EQ(visible.count(), 1);
    EXPECT_TRUE(visible.at(0).at(0).toBool());
    EXPECT_EQ(FloatPanel::currentPanel(), panel);

    hover(host.widget, false);
    EXPECT_EQ(panel->timerInterval(), 200);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, 2000));
    EXPECT_GE(clock.elapsed(), 150);
    EXPECT_FALSE(visible.last().at(0).toBool());
    EXPECT_EQ(FloatPanel::currentPanel(), nullptr);
}

TEST(FloatPanel, MovingOntoThePanelWithin200MsKeepsItShown)
{
    Host host(QRect(100, 100, 40, 20));
    ProbePanel* panel = makePanel(host.widget);
    hover(host.widget, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 1000));
    QSignalSpy visible(panel, &FloatPanel::sigVisibleChanged);
    hover(host.widget, false);
    panel->enterPanel();
    // The 200 ms of the hover-out pass without the panel hiding.
    EXPECT_FALSE(visible.wait(400));
    EXPECT_TRUE(panel->isVisible());
    panel->leavePanel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, 1000));
}

TEST(FloatPanel, CheckableButtonMustBeCheckedForThePanel)
{
    Host host(QRect(100, 100, 40, 20));
    host.widget->setCheckable(true);
    ProbePanel* panel = makePanel(host.widget);
    hover(host.widget, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->timerActive(); }, 1000));
    EXPECT_FALSE(panel->isVisible());
    host.widget->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 1000));
    host.widget->setChecked(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, 1000));
}

TEST(FloatPanel, ManualHideWinsUntilTheMouseComesBack)
{
    Host host(QRect(100, 100, 40, 20));
    ProbePanel* panel = makePanel(host.widget);
    hover(host.widget, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 1000));
    panel->hideManual();
    EXPECT_EQ(panel->timerInterval(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, 1000));
    // Still over the widget: a refresh keeps it hidden, the hover flags were cleared.
    panel->setPreventHide(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->timerActive(); }, 1000));
    EXPECT_FALSE(panel->isVisible());
    hover(host.widget, false);
    hover(host.widget, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 1000));
}

TEST(FloatPanel, DisabledWidgetOrDisplayOffIgnoresHoverButPreventHideShows)
{
    Host host(QRect(100, 100, 40, 20));
    ProbePanel* panel = makePanel(host.widget);
    host.widget->setEnabled(false);
    hover(host.widget, true);
    EXPECT_FALSE(panel->timerActive());
    host.widget->setEnabled(true);
    panel->setDisplayEnable(false);
    hover(host.widget, true);
    EXPECT_FALSE(panel->timerActive());
    panel->setPreventHide(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 1000));
}

TEST(FloatPanel, DisplayTurnedOffRightAfterAHoverBeganNeverShowsThePanel)
{
    // A click on the attached button turns display off in the same turn as its enter event.
    Host host(QRect(100, 100, 40, 20));
    ProbePanel* panel = makePanel(host.widget);
    hover(host.widget, true);
    panel->setDisplayEnable(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->timerActive(); }, 1000));
    EXPECT_FALSE(panel->isVisible());
    // Display on again: a new hover shows it.
    panel->setDisplayEnable(true);
    hover(host.widget, false);
    hover(host.widget, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 1000));
}

TEST(FloatPanel, ShowingASecondPanelMakesTheFirstRecheckWithin50Ms)
{
    Host host(QRect(100, 100, 40, 20));
    auto* other = new QPushButton(&host.window);
    other->setGeometry(300, 100, 40, 20);
    other->show();
    ProbePanel* first = makePanel(host.widget);
    ProbePanel* second = makePanel(other);
    hover(host.widget, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->isVisible(); }, 1000));
    // The mouse left the first widget without a leave event reaching it (a fast move).
    first->onParentHoverEvent(false);
    first->setPreventHide(false);
    hover(other, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return second->isVisible(); }, 1000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first->isVisible(); }, 1000));
    EXPECT_EQ(FloatPanel::currentPanel(), second);
}

TEST(FloatPanel, DestroyingTheWidgetDeletesThePanel)
{
    Host host(QRect(100, 100, 40, 20));
    QPointer<ProbePanel> panel = makePanel(host.widget);
    delete host.widget;
    host.widget = nullptr;
    ASSERT_FALSE(panel.isNull());
    EXPECT_EQ(panel->parent(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.isNull(); }, 1000));
}

TEST(FloatPanel, CloseIsRefusedAndKeysGoToTheOwnerWindow)
{
    Host host(QRect(100, 100, 40, 20));
    ProbePanel* panel = makePanel(host.widget);
    panel->setPreventHide(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 1000));
    EXPECT_FALSE(panel->close());
    EXPECT_TRUE(panel->isVisible());

    struct KeySink : QObject
    {
        int keys = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            keys += e->type() == QEvent::KeyPress;
            return false;
        }
    } sink;
    host.window.installEventFilter(&sink);
    QTest::keyClick(panel, Qt::Key_A);
    EXPECT_EQ(sink.keys, 1);
}

// Placement: panel 124 x 74 (content 100 x 50 plus margins of 12) on the screen of the offscreen
// platform; the widget's global rectangle, the direction it asks for, and where the panel goes.
struct PlacementCase
{
    const char* name;
    QRect widget;
    int arrangeType; // -1: none
    int prefer;      // -1: none
    QVariant expandLeft;
    QRect expected;
    FloatPanel::PreferDirection side;
    int arrowOffset;
};

class FloatPanelPlacement : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(FloatPanelPlacement, PanelGoesWhereTheRulesSay)
{
    const PlacementCase& c = GetParam();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    Host host(c.widget);
    if (c.arrangeType >= 0) {
        host.window.setProperty("ActionsBarArrangeType", c.arrangeType);
    }
    if (c.expandLeft.isValid()) {
        host.widget->setProperty("PreferExpandLeft", c.expandLeft);
    }
    ProbePanel* panel = makePanel(host.widget);
    if (c.prefer >= 0) {
        panel->setPreferDirection(FloatPanel::PreferDirection(c.prefer));
    }
    panel->setPreventHide(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 1000));
    QRect expected = c.expected;
    // Cases written against the right or bottom edge are given relative to it.
    if (expected.x() < 0) {
        expected.moveRight(screen.right() + expected.x() + 1);
    }
    EXPECT_EQ(panel->geometry(), expected) << c.name;
    EXPECT_EQ(panel->chosenSide(), c.side) << c.name;
    EXPECT_EQ(panel->chosenArrowOffset(), c.arrowOffset) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FloatPanelPlacement,
    ::testing::Values(
        // Below the widget, centred on x = 100 + 20.
        PlacementCase{"below", QRect(100, 100, 40, 20), -1, -1, QVariant(), QRect(58, 120, 124, 74),
                      FloatPanel::PreferDirectionBelow, 62},
        // An actions bar arranged above asks for the panel above: its last row on the widget's top.
        PlacementCase{"bar above", QRect(100, 300, 40, 20), 1, -1, QVariant(), QRect(58, 227, 124, 74),
                      FloatPanel::PreferDirectionAbove, 62},
        // Near the bottom of the work area the panel flips above.
        PlacementCase{"flip above", QRect(100, 560, 40, 20), -1, -1, QVariant(), QRect(58, 487, 124, 74),
                      FloatPanel::PreferDirectionAbove, 62},
        // Asked to go above near the top: goes below.
        PlacementCase{"flip below", QRect(100, 10, 40, 20), -1, FloatPanel::PreferDirectionAbove, QVariant(),
                      QRect(58, 30, 124, 74), FloatPanel::PreferDirectionBelow, 62},
        // Near the left edge the panel is pushed inside; the arrow still points at the widget.
        PlacementCase{"left edge", QRect(0, 100, 20, 20), -1, -1, QVariant(), QRect(0, 120, 124, 74),
                      FloatPanel::PreferDirectionBelow, 10},
        // Side placement: left preferred but no room there, so right of the widget; the arrow on
        // the panel's side edge, at the widget's middle (y = 200 + 10).
        PlacementCase{"side right", QRect(50, 200, 40, 20), -1, FloatPanel::PreferDirectionSide,
                      QVariant(true), QRect(90, 173, 124, 74), FloatPanel::PreferDirectionSide, 37},
        // Side placement with room on the left.
        PlacementCase{"side left", QRect(300, 200, 40, 20), -1, FloatPanel::PreferDirectionSide,
                      QVariant(true), QRect(177, 173, 124, 74), FloatPanel::PreferDirectionSide, 37},
        // A help panel near the screen's bottom stands beside its widget, not over what is above it.
        PlacementCase{"help beside", QRect(100, 560, 40, 20), -1, FloatPanel::PreferDirectionBelowOrBeside,
                      QVariant(), QRect(140, 526, 124, 74), FloatPanel::PreferDirectionSide, 44},
        // With room below, below.
        PlacementCase{"help below", QRect(100, 100, 40, 20), -1, FloatPanel::PreferDirectionBelowOrBeside,
                      QVariant(), QRect(58, 120, 124, 74), FloatPanel::PreferDirectionBelow, 62}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) {
        return QString::fromLatin1(info.param.name).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

TEST(FloatPanel, ShadowImageFollowsArrowAndRect)
{
    ProbePanel panel;
    panel.ensurePolished();
    panel.resize(124, 74);
    panel.updateShadowCache();
    // The image is the outline's box grown by twice the blur radius on every side.
    const QSize withArrow = panel.shadowImageSize();
    EXPECT_GT(withArrow.width(), 0);
    panel.setArrowSize(0);
    const QSize plain = panel.shadowImageSize();
    // Without an arrow the outline is the body only: 12 px shorter (arrow of 12 -> 6 tall less).
    EXPECT_LT(plain.height(), withArrow.height());
}

TEST(FloatPanel, ThemeSwitchRepaintsInTheNewBackground)
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const JuxStyleTheme::ThemeMode before = theme->mode();
    ProbePanel panel;
    panel.ensurePolished();
    theme->setThemeMode(before == JuxStyleTheme::Light ? JuxStyleTheme::Dark : JuxStyleTheme::Light);
    EXPECT_EQ(panel.backgroundColor(), theme->getColor(QStringLiteral("surface/surface")));
    theme->setThemeMode(before);
    EXPECT_EQ(panel.backgroundColor(), theme->getColor(QStringLiteral("surface/surface")));
}

TEST(FloatPanel, MirrorsCaptureExclusionAndNoTopmostOfTheOwner)
{
    velmo::test::FakeWindowStateService fake;
    Host host(QRect(100, 100, 40, 20));
    host.window.setProperty("ExcludeFromCapture", true);
    host.window.setProperty("NoTopmost", true);
    ProbePanel* panel = makePanel(host.widget);
    panel->setPreventHide(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 1000));
    const auto state = fake.state(panel->winId());
    EXPECT_TRUE(state.excludedFromCapture);
    EXPECT_FALSE(state.above);
    EXPECT_TRUE(fake.knows(panel->winId()));
}
