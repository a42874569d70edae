#include "actionsbar/ActionsBar.h"
#include "actionsbar/ActionsBarLayer.h"
#include "actionsbar/ActionsGapLine.h"
#include "actionsbar/ActionsRowLayout.h"
#include "actionsbar/AdvancedLabel.h"
#include "actionsbar/GenerateFilename.h"
#include "actionsbar/MoveControl.h"
#include "style/JuxStyleTheme.h"
#include "widget/FloatPanel.h"
#include "widget/ShadowMarginCut.h"

#include "support/LogCapture.h"
#include "support/fakes/FakeWindowStateService.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

ActionsBarLayer* layer(ActionsBar& bar, int index)
{
    return qobject_cast<ActionsBarLayer*>(bar.getLayer(index));
}

QWidget* fixedWidget(QWidget* parent, QSize size)
{
    auto* w = new QWidget(parent);
    w->resize(size);
    return w;
}

} // namespace

TEST(ActionsBar, ConstructorChecksModeParentAndView)
{
    QWidget parent;
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    const struct
    {
        ActionsBarMode mode;
        QWidget* parent;
        QGraphicsView* view;
        const char* message;
    } rows[] = {
        {ActionsBarModeIndenpWindow, &parent, nullptr,
         "ActionsBarModeIndenpWindow must be a top level widget"},
        {ActionsBarModeIndenpWindow, nullptr, &view, "ActionsBarModeIndenpWindow can't set scene"},
        {ActionsBarModeSubWidget, &parent, &view, "ActionsBarModeSubWidget can't set scene"},
        {ActionsBarModeOwnedWindow, nullptr, nullptr, "ActionsBarModeSubWidget must set parent"},
        {ActionsBarModeGraphicsProxyWidget, nullptr, nullptr,
         "ActionsBarModeGraphicsProxyWidget must set scene"},
        {ActionsBarModeGraphicsProxyWidget, &parent, &view,
         "ActionsBarModeGraphicsProxyWidget must be a top level widget"},
        {ActionsBarMode(7), nullptr, nullptr, "Unknown mode"},
    };
    for (const auto& row : rows) {
        velmo::test::LogCapture log;
        try {
            ActionsBar bar(1.0, row.mode, row.parent, row.view);
            ADD_FAILURE() << "no exception for " << row.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), row.message);
        }
        EXPECT_TRUE(log.contains(QString::fromLatin1(row.message)));
        // The factory reports the same fault without an exception, and no child is left behind.
        EXPECT_EQ(ActionsBar::create(1.0, row.mode, row.parent, row.view), nullptr);
    }
    EXPECT_TRUE(parent.findChildren<ActionsBar*>().isEmpty());
    ActionsBar* ok = ActionsBar::create(1.0, ActionsBarModeSubWidget, &parent);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->parentWidget(), &parent);
}

TEST(ActionsBar, HiddenUntilShownAndHideReasons)
{
    ActionsBar bar;
    EXPECT_FALSE(bar.isVisible());
    EXPECT_TRUE(bar.hasHideReason(QStringLiteral("__")));
    bar.show();
    EXPECT_TRUE(bar.isVisible());
    bar.setVisible(QStringLiteral("Drag"), false);
    bar.show();
    EXPECT_FALSE(bar.isVisible());
    bar.setVisible(QStringLiteral("Drag"), true);
    EXPECT_TRUE(bar.isVisible());
    bar.setVisible(QStringLiteral("Unknown"), true);
    EXPECT_TRUE(bar.isVisible());
}

TEST(ActionsBar, FirstLayerCarriesTheMoveMarker)
{
    ActionsBar bar;
    ASSERT_EQ(bar.getLayerCount(), 1);
    ActionsBarLayer* first = layer(bar, 0);
    ASSERT_EQ(first->items().size(), 1);
    QWidget* marker = first->items().first();
    EXPECT_EQ(marker->objectName(), QStringLiteral("MoveMarker"));
    EXPECT_EQ(marker->property("TessalIcon").toString(), QStringLiteral("1"));
    EXPECT_EQ(marker->property("TessalBarLayer").toString(), QStringLiteral("0"));
    EXPECT_EQ(marker->toolTip(), QStringLiteral("Hold down the mouse to drag the annotation toolbar."));
    EXPECT_EQ(bar.property("ActionsBarArrangeType").toInt(), 0);
}

TEST(ActionsBar, ItemsSizedByLayoutOrFixedAtTheRatio)
{
    ActionsBar bar;
    auto* fixed = fixedWidget(nullptr, QSize(32, 32));
    bar.addWidget(fixed, 0);
    EXPECT_EQ(fixed->property("SrcSize").toSize(), QSize(32, 32));
    EXPECT_EQ(fixed->property("TessalActBar").toString(), QStringLiteral("1"));
    auto* label = new QLabel(QStringLiteral("text"));
    label->resize(50, 20);
    bar.addWidget(label, 0, nullptr, false);
    EXPECT_FALSE(label->property("SrcSize").isValid());
    EXPECT_EQ(label->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    EXPECT_EQ(label->sizePolicy().verticalPolicy(), QSizePolicy::MinimumExpanding);

    bar.resetPixelRatio(1.0);
    EXPECT_EQ(fixed->size(), QSize(32, 32));
    bar.resetPixelRatio(1.5);
    EXPECT_EQ(fixed->size(), QSize(48, 48));
    EXPECT_EQ(fixed->minimumSize(), QSize(48, 48));
    auto* main = qobject_cast<QVBoxLayout*>(bar.layout());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->contentsMargins(), QMargins(0, 9, 0, 9));
    // A layer's look at ratio 1.5 from the sheet: minimum height 75, shadow 6, radius 12.
    layer(bar, 0)->ensurePolished();
    EXPECT_EQ(layer(bar, 0)->minHeight(), 75);
    EXPECT_EQ(layer(bar, 0)->shadowSize(), 6);
    EXPECT_EQ(layer(bar, 0)->borderRadius(), 12);
}

TEST(ActionsBar, GapsLabelsAndInsertionBefore)
{
    ActionsBar bar;
    bar.addGap(7, 0);
    QWidget* gap = layer(bar, 0)->items().last();
    EXPECT_EQ(gap->objectName(), QStringLiteral("line"));
    EXPECT_EQ(gap->styleSheet(), QStringLiteral("margin:3px;color: rgb(150, 150, 150);"));
    EXPECT_EQ(gap->property("SrcSize").toSize(), QSize(7, 10));

    QLabel* label = bar.addLabel(QStringLiteral("100%"), 60, 0);
    EXPECT_EQ(label->text(), QStringLiteral("100%"));
    EXPECT_EQ(label->maximumWidth(), 60);
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);

    QWidget stranger;
    auto* first = fixedWidget(nullptr, QSize(10, 10));
    bar.addWidget(first, 0, &stranger, true);
    EXPECT_EQ(layer(bar, 0)->rowLayout()->indexOf(first), 0);
    auto* beforeLabel = fixedWidget(nullptr, QSize(10, 10));
    bar.addWidget(beforeLabel, 0, label, true);
    EXPECT_EQ(layer(bar, 0)->rowLayout()->indexOf(beforeLabel) + 1,
              layer(bar, 0)->rowLayout()->indexOf(label));

    QAbstractButton* button = bar.addButton(QChar(0xE61D), QStringLiteral("Save"), 0);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Save"));
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    QLabel* icon = bar.addIconLabel(QChar(0xE62E), 0);
    EXPECT_EQ(icon->property("TessalIcon").toString(), QStringLiteral("1"));
}

TEST(ActionsBar, OverflowFoldsAndUnfolds)
{
    ActionsBar bar;
    bar.show();
    auto* extra = fixedWidget(nullptr, QSize(20, 20));
    bar.addWidget(extra, 0);
    bar.setWidgetToAdvanced(extra, 0, true);
    EXPECT_TRUE(extra->isHidden());
    auto* button = qobject_cast<AdvancedLabel*>(bar.addAdvancedButton(QChar(), QChar(), 0));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isOpen());

    emit button->sigAdvancedLabelClicked();
    EXPECT_FALSE(extra->isHidden());
    EXPECT_TRUE(button->isOpen());
    emit button->sigAdvancedLabelClicked();
    EXPECT_TRUE(extra->isHidden());

    bar.setAdvancedDisplayType(0, ActionsBarAdvancedAlwaysShown);
    EXPECT_FALSE(extra->isHidden());
    EXPECT_TRUE(button->isHidden());
    emit button->sigAdvancedLabelClicked();
    EXPECT_EQ(layer(bar, 0)->displayType(), ActionsBarAdvancedFolded);
    // Invalid layer indexes are ignored.
    bar.setAdvancedDisplayType(5, ActionsBarAdvancedUnfolded);
    bar.setWidgetToAdvanced(extra, -1, false);
    EXPECT_TRUE(extra->property("TessalAdvanced").toBool());
}

TEST(ActionsBar, ClearingALayerForgetsItsOverflowButton)
{
    ActionsBar bar;
    bar.show();
    auto* button = qobject_cast<AdvancedLabel*>(bar.addAdvancedButton(QChar(), QChar(), 0));
    QPointer<AdvancedLabel> guard(button);
    bar.clearLayerActions(0);
    EXPECT_TRUE(layer(bar, 0)->items().isEmpty());
    EXPECT_EQ(layer(bar, 0)->advancedButton(), nullptr);
    // Changing the display type while the button is being destroyed must not touch it.
    bar.setAdvancedDisplayType(0, ActionsBarAdvancedUnfolded);
    ASSERT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 1000));
    bar.setAdvancedDisplayType(0, ActionsBarAdvancedFolded);

    auto* removed = fixedWidget(nullptr, QSize(10, 10));
    QPointer<QWidget> removedGuard(removed);
    bar.addWidget(removed, 0);
    QWidget outsider;
    bar.removeWidget(&outsider, 0);
    bar.removeWidget(removed, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return removedGuard.isNull(); }, 1000));
}

TEST(ActionsBar, WheelSignalsByModifier)
{
    ActionsBar bar;
    int plainCount = 0;
    int ctrlCount = 0;
    QObject::connect(&bar, &ActionsBar::sigWheelEvent, [&] { ++plainCount; });
    QObject::connect(&bar, &ActionsBar::sigWheelEventWithCtrl, [&] { ++ctrlCount; });
    const struct
    {
        Qt::KeyboardModifiers modifiers;
        int plain;
        int ctrl;
    } rows[] = {
        {Qt::NoModifier, 1, 0}, {Qt::ControlModifier, 0, 1}, {Qt::ControlModifier | Qt::ShiftModifier, 0, 0}};
    for (const auto& row : rows) {
        plainCount = 0;
        ctrlCount = 0;
        QWheelEvent event(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, row.modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(layer(bar, 0), &event);
        EXPECT_TRUE(event.isAccepted());
        EXPECT_EQ(plainCount, row.plain);
        EXPECT_EQ(ctrlCount, row.ctrl);
    }
}

// Placement with one layer of shadow 4 covering the whole bar of 150 x 40.
struct PlacementCase
{
    const char* name;
    QRect primary;
    QRect limit;
    QRect secondary;
    QPoint expected;
    int arrange;
};

class BarPlacement : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(BarPlacement, BarGoesWhereTheRulesSay)
{
    const PlacementCase& c = GetParam();
    QWidget parent;
    ActionsBar* bar = ActionsBar::create(1.0, ActionsBarModeOwnedWindow, &parent);
    ASSERT_NE(bar, nullptr);
    // The figures assume a bar of exactly 150 x 40 whose one layer covers it.
    bar->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    layer(*bar, 0)->setMinHeight(0);
    layer(*bar, 0)->setShadowSize(4);
    layer(*bar, 0)->setGeometry(0, 0, 150, 40);
    bar->resize(150, 40);
    bar->updateLimitRefRectGlobal(c.limit);
    bar->updateSecondaryRefRectGlobal(c.secondary);
    bar->updatePrimaryRefRectGlobal(c.primary);
    bar->readjustPos();
    EXPECT_EQ(bar->getPosGlobal(), c.expected) << c.name;
    EXPECT_EQ(bar->arrangeType(), c.arrange) << c.name;
    EXPECT_EQ(bar->property("ActionsBarArrangeType").toInt(), c.arrange) << c.name;
    delete bar;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BarPlacement,
    ::testing::Values(
        PlacementCase{"below", QRect(100, 100, 200, 50), QRect(0, 0, 1920, 1080), QRect(), QPoint(154, 149),
                      0},
        PlacementCase{"above", QRect(100, 1050, 200, 20), QRect(0, 0, 1920, 1080), QRect(), QPoint(154, 1010),
                      1},
        // Entirely below the limit: clamped to a strip at y = 1078 first.
        PlacementCase{"clamped", QRect(100, 2000, 200, 50), QRect(0, 0, 1920, 1080), QRect(),
                      QPoint(154, 1038), 1},
        // Over the secondary rectangle: moved below it.
        PlacementCase{"secondary", QRect(100, 100, 200, 50), QRect(0, 0, 1920, 1080),
                      QRect(100, 160, 300, 30), QPoint(154, 189), 0},
        // No limit: above the primary rectangle, and inside its bottom when that would leave the screen.
        PlacementCase{"no limit", QRect(100, 100, 200, 50), QRect(), QRect(), QPoint(154, 60), 1},
        PlacementCase{"no limit top", QRect(100, 10, 200, 50), QRect(), QRect(), QPoint(154, 20), 1},
        // Right-aligned would cross the limit's left edge: pushed right.
        PlacementCase{"left limit", QRect(0, 100, 60, 50), QRect(0, 0, 1920, 1080), QRect(), QPoint(0, 149),
                      0}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) {
        return QString::fromLatin1(info.param.name).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

// A bar of a recording's or an editor's size on screens of 1024 and 1920 pixels at ratios 1, 1.5
// and 2: one row wherever it fits; where it does not, its items wrap into rows that keep inside
// the screen, in the order they were added, every item whole inside its layer.
struct NarrowScreenCase
{
    double ratio;
    int screenWidth;
    int rows;
};

class BarOnANarrowScreen : public ::testing::TestWithParam<NarrowScreenCase>
{
};

TEST_P(BarOnANarrowScreen, KeepsInsideTheScreenInTheItemsOrder)
{
    const NarrowScreenCase& c = GetParam();
    QWidget parent;
    ActionsBar* bar = ActionsBar::create(c.ratio, ActionsBarModeOwnedWindow, &parent);
    ASSERT_NE(bar, nullptr);
    // The move marker, then 24 tools of 32 x 32 in two groups with a gap line between them.
    for (int i = 0; i < 24; ++i) {
        if (i == 12) {
            bar->addGapLine(0);
        }
        bar->addWidget(fixedWidget(nullptr, QSize(32, 32)), 0);
    }
    const QRect screen(0, 0, c.screenWidth, 600);
    bar->show();
    bar->updateLimitRefRectGlobal(screen);
    bar->updatePrimaryRefRectGlobal(QRect(100, 60, c.screenWidth / 3, 150));
    bar->prepareReAdjustSize(true);

    const QRect placed = bar->calcRealGlobalGeometry();
    EXPECT_GE(placed.left(), screen.left()) << placed.x() << " " << placed.width();
    EXPECT_LE(placed.right(), screen.right()) << placed.x() << " " << placed.width();
    ActionsBarLayer* first = layer(*bar, 0);
    QWidget* body = first->mainWidget();
    int rows = 1;
    QWidget* before = nullptr;
    for (QWidget* item : first->items()) {
        const QRect at = item->geometry();
        EXPECT_TRUE(body->rect().contains(at))
            << at.x() << "," << at.y() << " in " << body->width() << "x" << body->height();
        if (before) {
            // Reading order: right of the one before on its row, or on a row below.
            const QRect last = before->geometry();
            const bool nextRow = at.top() > last.bottom();
            EXPECT_TRUE((nextRow && at.left() <= last.left()) ||
                        (!nextRow && at.left() > last.right() && at.top() <= last.bottom() &&
                         at.bottom() >= last.top()))
                << "item at " << at.x() << "," << at.y() << " after " << last.x() << "," << last.y();
            rows += nextRow ? 1 : 0;
        }
        before = item;
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(first->rowLayout()->rows().size(), c.rows);
    // A gap line shows only between two items of its row.
    for (QWidget* line : first->items()) {
        if (!qobject_cast<ActionsGapLine*>(line) || line->width() == 0) {
            continue;
        }
        const QRect g = line->geometry();
        const auto onItsRow = [&g](QWidget* item) {
            return item->geometry().top() <= g.bottom() && item->geometry().bottom() >= g.top();
        };
        const QList<QWidget*> items = first->items();
        EXPECT_TRUE(
            std::any_of(items.begin(), items.end(),
                        [&](QWidget* item) { return onItsRow(item) && item->geometry().right() < g.left(); }))
            << "a gap line begins a row at " << g.y();
        EXPECT_TRUE(
            std::any_of(items.begin(), items.end(),
                        [&](QWidget* item) { return onItsRow(item) && item->geometry().left() > g.right(); }))
            << "a gap line ends a row at " << g.y();
    }
    delete bar;
}

INSTANTIATE_TEST_SUITE_P(Ratios, BarOnANarrowScreen,
                         ::testing::Values(NarrowScreenCase{1.0, 1024, 1}, NarrowScreenCase{1.5, 1024, 2},
                                           NarrowScreenCase{2.0, 1024, 2}, NarrowScreenCase{1.0, 1920, 1},
                                           NarrowScreenCase{2.0, 1920, 1}, NarrowScreenCase{2.0, 640, 3}),
                         [](const ::testing::TestParamInfo<NarrowScreenCase>& info) {
                             return "Ratio" + std::to_string(int(info.param.ratio * 10)) + "Width" +
                                    std::to_string(info.param.screenWidth);
                         });

namespace {

// A bar of 24 tools at ratio 2, following a rectangle inside the limit.
std::unique_ptr<ActionsBar> toolsBar(QWidget* parent, const QRect& limit)
{
    std::unique_ptr<ActionsBar> bar(ActionsBar::create(2.0, ActionsBarModeOwnedWindow, parent));
    for (int i = 0; i < 24; ++i) {
        bar->addWidget(fixedWidget(nullptr, QSize(32, 32)), 0);
    }
    bar->updateLimitRefRectGlobal(limit);
    bar->updatePrimaryRefRectGlobal(QRect(100, 60, 300, 150));
    return bar;
}

} // namespace

// The bar was sized as it showed, its items counted only from then on: its window was handed to
// the window system small and at a provisional place, then grown and moved.
TEST(ActionsBar, ItsWindowShowsAtTheSizeAndPlaceItKeeps)
{
    QWidget parent;
    std::unique_ptr<ActionsBar> bar = toolsBar(&parent, QRect(0, 0, 1920, 600));
    bar->winId();
    class AtShow : public QObject
    {
    public:
        QRect geometry;
        ActionsBar* bar = nullptr;

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            // A window is told it shows just before the window system maps it.
            if (event->type() == QEvent::Show && geometry.isNull()) {
                geometry = bar->geometry();
            }
            return false;
        }
    } atShow;
    atShow.bar = bar.get();
    bar->windowHandle()->installEventFilter(&atShow);
    bar->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(atShow.geometry, bar->geometry());
    EXPECT_GT(bar->width(), 24 * 32 * 2);
}

// A bar wrapped into rows for a narrow limit stayed as tall once the limit was wide again.
TEST(ActionsBar, ALimitWideAgainTakesTheBarBackToOneRowAsLowAsBefore)
{
    QWidget parent;
    const QRect wide(0, 0, 1920, 600);
    std::unique_ptr<ActionsBar> bar = toolsBar(&parent, wide);
    bar->show();
    bar->prepareReAdjustSize(true);
    const QSize oneRow = bar->size();
    bar->updateLimitRefRectGlobal(QRect(0, 0, 640, 600));
    ASSERT_GT(layer(*bar, 0)->rowLayout()->rows().size(), 1);
    ASSERT_GT(bar->height(), oneRow.height());
    bar->updateLimitRefRectGlobal(wide);
    EXPECT_EQ(layer(*bar, 0)->rowLayout()->rows().size(), 1);
    EXPECT_EQ(bar->size(), oneRow);
}

// A bar the program places beside a rectangle near an edge of the screen: its whole window, the
// room an independent window keeps on its left and its shadow too, stays inside the work area
// however it was placed: beside the rectangle, moved along with it, or grown where it was.
struct InsideCase
{
    const char* name;
    ActionsBarMode mode;
    QRect primary;
    QPoint movedBy; // then moved by hand of the program (manual, as a frame drags its bar)
    bool grown;     // then an item added where it stands
};

class BarInsideTheWorkArea : public ::testing::TestWithParam<InsideCase>
{
};

TEST_P(BarInsideTheWorkArea, ItsWindowNeverStandsOffTheScreen)
{
    const InsideCase& c = GetParam();
    const QRect area(0, 0, 1024, 600);
    QWidget parent;
    std::unique_ptr<ActionsBar> bar(
        ActionsBar::create(1.0, c.mode, c.mode == ActionsBarModeIndenpWindow ? nullptr : &parent));
    ASSERT_TRUE(bar);
    for (int i = 0; i < 8; ++i) {
        bar->addWidget(fixedWidget(nullptr, QSize(32, 32)), 0);
    }
    bar->show();
    bar->updateLimitRefRectGlobal(area);
    bar->updatePrimaryRefRectGlobal(c.primary);
    bar->prepareReAdjustSize(true);
    const QRect body = bar->calcRealGlobalGeometry();
    EXPECT_TRUE(area.contains(bar->geometryGlobal()))
        << c.name << ": placed at " << bar->geometryGlobal().x() << "," << bar->geometryGlobal().y() << " "
        << bar->width() << "x" << bar->height();
    // What shows keeps its place beside the rectangle where only the window's room stood off.
    const int beside = ActionsBar::clampIntoLimit(c.primary, area).right() + layer(*bar, 0)->shadowSize();
    if (beside <= area.right()) {
        EXPECT_EQ(body.right(), beside) << c.name;
    }
    if (!c.movedBy.isNull()) {
        bar->setPosMode(PosModeManual);
        bar->setPosGlobal(bar->getPosGlobal() + c.movedBy);
        EXPECT_TRUE(area.contains(bar->geometryGlobal()))
            << c.name << ": moved to " << bar->geometryGlobal().x() << "," << bar->geometryGlobal().y();
    }
    if (c.grown) {
        bar->setPosMode(PosModeManual);
        bar->addWidget(fixedWidget(nullptr, QSize(32, 32)), 0);
        bar->prepareReAdjustSize(true);
        EXPECT_TRUE(area.contains(bar->geometryGlobal()))
            << c.name << ": grown to " << bar->geometryGlobal().x() << "," << bar->geometryGlobal().y() << " "
            << bar->width();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BarInsideTheWorkArea,
    ::testing::Values(
        InsideCase{"window_left", ActionsBarModeIndenpWindow, QRect(0, 300, 340, 60), {}, false},
        InsideCase{"window_left_moved", ActionsBarModeIndenpWindow, QRect(0, 300, 340, 60), QPoint(-80, 0),
                   false},
        InsideCase{"window_left_grown", ActionsBarModeIndenpWindow, QRect(0, 300, 340, 60), {}, true},
        InsideCase{"window_right_moved", ActionsBarModeIndenpWindow, QRect(600, 100, 424, 60), QPoint(80, 0),
                   false},
        InsideCase{"window_bottom_moved", ActionsBarModeIndenpWindow, QRect(300, 100, 424, 400),
                   QPoint(0, 120), false},
        InsideCase{"owned_left_moved", ActionsBarModeOwnedWindow, QRect(0, 300, 340, 60), QPoint(-80, 0),
                   false},
        InsideCase{"owned_top_moved", ActionsBarModeOwnedWindow, QRect(300, 0, 424, 300), QPoint(0, -400),
                   false}),
    [](const ::testing::TestParamInfo<InsideCase>& info) { return std::string(info.param.name); });

TEST(ActionsBar, ClampIntoLimit)
{
    const QRect limit(0, 0, 1920, 1080);
    const struct
    {
        QRect in;
        QRect out;
    } rows[] = {{QRect(100, 100, 50, 50), QRect(100, 100, 50, 50)},
                {QRect(-20, 10, 50, 50), QRect(0, 10, 30, 50)},
                {QRect(100, 2000, 200, 50), QRect(100, 1078, 200, 1)},
                {QRect(100, -300, 200, 50), QRect(100, 0, 200, 1)},
                {QRect(-500, 100, 200, 50), QRect(0, 100, 1, 50)},
                {QRect(3000, 100, 200, 50), QRect(1918, 100, 1, 50)}};
    for (const auto& row : rows) {
        EXPECT_EQ(ActionsBar::clampIntoLimit(row.in, limit), row.out) << row.in.x() << "," << row.in.y();
    }
    EXPECT_EQ(ActionsBar::clampIntoLimit(QRect(5, 5, 5, 5), QRect()), QRect(5, 5, 5, 5));
}

TEST(ActionsBar, ManualModeKeepsThePosition)
{
    QWidget parent;
    ActionsBar* bar = ActionsBar::create(1.0, ActionsBarModeOwnedWindow, &parent);
    bar->resize(150, 40);
    bar->updateLimitRefRectGlobal(QRect(0, 0, 1920, 1080));
    bar->updatePrimaryRefRectGlobal(QRect(100, 100, 200, 50));
    const QPoint placed = bar->getPosGlobal();
    bar->setPosMode(PosModeManual);
    bar->updatePrimaryRefRectGlobal(QRect(500, 500, 200, 50));
    EXPECT_EQ(bar->getPosGlobal(), placed);
    QSignalSpy geometry(bar, &ActionsBar::sigGeometryChanged);
    bar->setPosMode(PosModeAuto);
    EXPECT_EQ(geometry.count(), 1);
    EXPECT_NE(bar->getPosGlobal(), placed);
    delete bar;
}

TEST(ActionsBar, MoveMarkerDragSwitchesToManualAndDoubleClickBack)
{
    QWidget parent;
    ActionsBar* bar = ActionsBar::create(1.0, ActionsBarModeOwnedWindow, &parent);
    bar->show();
    QWidget* marker = layer(*bar, 0)->items().first();
    bar->setPosGlobal(QPoint(300, 300));
    QTest::mousePress(marker, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(25, 15), marker->mapToGlobal(QPoint(25, 15)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(marker, &move);
    EXPECT_EQ(bar->getPosMode(), PosModeManual);
    EXPECT_EQ(bar->getPosGlobal(), QPoint(320, 310));
    EXPECT_EQ(marker->toolTip(),
              QStringLiteral(
                  "Hold down the mouse to move the toolbar, double-click to set the position automatically"));
    QTest::mouseDClick(marker, Qt::LeftButton);
    EXPECT_EQ(bar->getPosMode(), PosModeAuto);
    delete bar;
}

TEST(MoveControl, ReportsTheTargetPositionPerMode)
{
    QWidget target;
    target.move(100, 200);
    MoveControl control(&target, nullptr);
    EXPECT_EQ(control.iconChar(), QLatin1Char('M'));
    control.setMoveMode(MoveModeVertical);
    EXPECT_EQ(control.iconChar(), QLatin1Char('V'));
    QSignalSpy moved(&control, &MoveControl::sigMove);
    QTest::mousePress(&control, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(35, 25), control.mapToGlobal(QPoint(35, 25)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&control, &move);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toPoint(), QPoint(100, 220));

    MoveControl unbound(nullptr, nullptr);
    velmo::test::LogCapture log;
    QTest::mousePress(&unbound, Qt::LeftButton);
    EXPECT_TRUE(log.contains(QStringLiteral("[MoveControl::mousePressEvent] Bind widget is null")));
}

TEST(ActionsGapLine, CentredLineAndSize)
{
    ActionsGapLine line;
    EXPECT_EQ(line.sizeHint(), QSize(9, 16));
    line.resize(9, 20);
    EXPECT_EQ(line.line(), QLine(4, 2, 4, 18));
}

TEST(AdvancedLabel, WidthAndPenByRatio)
{
    AdvancedLabel label(nullptr, 1.5);
    EXPECT_EQ(label.width(), 22);
    EXPECT_DOUBLE_EQ(label.penWidth(), 2.25);
    label.resize(22, 40);
    const QPolygon closed = label.chevron();
    label.setOpen(true);
    const QPolygon open = label.chevron();
    EXPECT_LT(closed.at(0).x(), closed.at(1).x());
    EXPECT_GT(open.at(0).x(), open.at(1).x());
}

TEST(GenerateFilename, TimeStampAndCounter)
{
    const QDateTime time(QDate(2024, 1, 2), QTime(3, 4, 5, 6));
    const QString first =
        GenerateFilenameAt(time, QStringLiteral("Shot_"), QString(), QStringLiteral(".png"));
    const QString second =
        GenerateFilenameAt(time, QStringLiteral("Shot_"), QString(), QStringLiteral(".png"));
    EXPECT_TRUE(first.startsWith(QStringLiteral("Shot_20240102_030405_006_")));
    EXPECT_NE(first, second);
    const int n = first.mid(25).chopped(4).toInt();
    EXPECT_EQ(second, QStringLiteral("Shot_20240102_030405_006_%1.png").arg(n + 1));
}

namespace {

// A view that counts the keys it is given and how deep they nest.
class KeyCountingView : public QGraphicsView
{
public:
    using QGraphicsView::QGraphicsView;
    int presses = 0;
    int depth = 0;
    int deepest = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        ++presses;
        deepest = qMax(deepest, ++depth);
        // Past a few rounds the key would only go round until the stack ran out.
        if (depth < 4) {
            QGraphicsView::keyPressEvent(event);
        }
        --depth;
    }
};

} // namespace

// A bar shown in the view's scene gets its keys from that view: handing them back to the view
// sent them round again, without end, when the bar or one of its float panels had the focus.
TEST(ActionsBar, AKeyToAFocusedBarInTheViewsSceneReachesTheViewOnce)
{
    for (const bool inPanel : {false, true}) {
        SCOPED_TRACE(inPanel ? "a float panel of the bar" : "a control of the bar");
        QGraphicsScene scene;
        KeyCountingView view(&scene);
        auto* bar = new ActionsBar(1.0, ActionsBarModeGraphicsProxyWidget, nullptr, &view);
        auto* button = new QPushButton(QStringLiteral("B"));
        button->setFocusPolicy(Qt::StrongFocus);
        bar->addWidget(button, 0, nullptr, false);
        QGraphicsProxyWidget* proxy = scene.addWidget(bar);
        bar->show();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&scene, &activate);
        FloatPanel* panel = nullptr;
        if (inPanel) {
            panel = new FloatPanel;
            panel->setCentralWidget(new QLineEdit);
            panel->setAttachParentWidget(button);
            panel->show();
            ASSERT_NE(panel->graphicsProxyWidget(), nullptr)
                << "Qt shows a window of a shown widget in the scene";
            scene.setFocusItem(panel->graphicsProxyWidget());
        } else {
            scene.setFocusItem(proxy);
            button->setFocus();
        }
        ASSERT_NE(scene.focusItem(), nullptr);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &press);
        EXPECT_EQ(view.deepest, 1);
        EXPECT_EQ(view.presses, 1);
    }
}

namespace {

// A bar of two layers, each with a few buttons, set up to show at ratio 1.
std::unique_ptr<ActionsBar> twoLayerBar(ActionsBarMode mode, QWidget* parent)
{
    std::unique_ptr<ActionsBar> bar(ActionsBar::create(1.0, mode, parent));
    for (int i = 0; i < 6; ++i) {
        bar->addWidget(fixedWidget(nullptr, QSize(32, 32)), 0);
    }
    bar->addLayer();
    for (int i = 0; i < 3; ++i) {
        bar->addWidget(fixedWidget(nullptr, QSize(32, 32)), 1);
    }
    bar->updateLimitRefRectGlobal(QRect(0, 0, 1280, 720));
    bar->updatePrimaryRefRectGlobal(QRect(300, 100, 400, 200));
    return bar;
}

// Each layer's body with its one-pixel edge, in the bar's pixels.
QRegion edgedBodies(ActionsBar& bar)
{
    QRegion bodies;
    for (int i = 0; i < bar.getLayerCount(); ++i) {
        if (!layer(bar, i)->isHidden()) {
            bodies += layer(bar, i)->edgedBody().translated(layer(bar, i)->pos());
        }
    }
    return bodies;
}

} // namespace

// Without a compositing manager a bar window's shadow, margins and the gaps between its layers
// showed black: the window is cut to the layers' bodies and their edges, and follows its layers.
// A bar inside another widget or a scene is never cut; with a compositor no window is.
TEST(ActionsBar, WindowBarsAreCutToTheirBodiesOnlyWithoutACompositor)
{
    velmo::test::FakeWindowStateService windows;
    QWidget parent;
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    const struct
    {
        ActionsBarMode mode;
        bool isWindow;
    } modes[] = {{ActionsBarModeOwnedWindow, true},
                 {ActionsBarModeIndenpWindow, true},
                 {ActionsBarModeSubWidget, false}};
    for (const auto& m : modes) {
        for (const bool compositor : {false, true}) {
            SCOPED_TRACE(QStringLiteral("mode %1, %2")
                             .arg(m.mode)
                             .arg(compositor ? "compositor" : "none")
                             .toStdString());
            windows.setCompositorRunning(compositor);
            std::unique_ptr<ActionsBar> bar =
                twoLayerBar(m.mode, m.mode == ActionsBarModeIndenpWindow ? nullptr : &parent);
            const bool cut = m.isWindow && !compositor;
            EXPECT_EQ(ShadowMarginCut::isCut(bar.get()), cut);
            bar->show();
            bar->prepareReAdjustSize(true);
            QCoreApplication::processEvents();
            if (!cut) {
                EXPECT_TRUE(bar->mask().isEmpty());
                continue;
            }
            const QRegion two = edgedBodies(*bar);
            ASSERT_EQ(two.rectCount(), 2);
            EXPECT_EQ(bar->mask(), two);
            EXPECT_FALSE(bar->mask().contains(QPoint(0, 0)));
            bar->removeLayer();
            QCoreApplication::processEvents();
            bar->prepareReAdjustSize(true);
            QCoreApplication::processEvents();
            EXPECT_EQ(bar->mask(), edgedBodies(*bar));
            EXPECT_EQ(bar->mask().rectCount(), 1);
        }
    }
    std::unique_ptr<ActionsBar> inScene(
        ActionsBar::create(1.0, ActionsBarModeGraphicsProxyWidget, nullptr, &view));
    EXPECT_FALSE(ShadowMarginCut::isCut(inScene.get()));
}

// Cut, a layer is square and draws an edge in the theme's divider colour around its body, light
// and dark: its rounded corners and its shadow would show black. With a compositor its corners
// stay rounded over its see-through shadow.
TEST(ActionsBar, CutLayersAreSquareWithAnEdge)
{
    velmo::test::FakeWindowStateService windows;
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const JuxStyleTheme::ThemeMode before = theme->mode();
    QWidget parent;
    for (const JuxStyleTheme::ThemeMode mode : {JuxStyleTheme::Light, JuxStyleTheme::Dark}) {
        theme->setThemeMode(mode);
        const QColor divider = theme->getColor(QStringLiteral("divider"));
        const QColor surface = theme->getColor(QStringLiteral("surface/surface"));
        for (const bool compositor : {false, true}) {
            SCOPED_TRACE(
                QStringLiteral("%1, %2")
                    .arg(mode == JuxStyleTheme::Light ? "light" : "dark", compositor ? "compositor" : "none")
                    .toStdString());
            windows.setCompositorRunning(compositor);
            std::unique_ptr<ActionsBar> bar = twoLayerBar(ActionsBarModeOwnedWindow, &parent);
            bar->show();
            bar->prepareReAdjustSize(true);
            ActionsBarLayer* first = layer(*bar, 0);
            const QImage drawn = first->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            const QRect body = first->body();
            ASSERT_GT(first->shadowSize(), 1);
            EXPECT_EQ(drawn.pixelColor(body.topLeft()) == surface, !compositor);
            EXPECT_EQ(drawn.pixelColor(body.bottomRight()) == surface, !compositor);
            const QPoint edges[] = {{body.left() - 1, body.center().y()},
                                    {body.right() + 1, body.center().y()},
                                    {body.center().x(), body.top() - 1},
                                    {body.center().x(), body.bottom() + 1}};
            for (const QPoint& edge : edges) {
                EXPECT_EQ(drawn.pixelColor(edge) == divider, !compositor) << edge.x() << "," << edge.y();
            }
        }
    }
    theme->setThemeMode(before);
}
