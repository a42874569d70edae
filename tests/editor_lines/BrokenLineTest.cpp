#include "LineTestFixture.h"

#include "editor/items/brokenline/BrokenLineActions.h"
#include "editor/items/brokenline/EditItemBrokenLine.h"
#include "editor/items/brokenline/MarkBrokenLineConfig.h"

#include <QApplication>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using velmo::test::LineTestFixture;

namespace {

class BrokenLineTest : public LineTestFixture
{
protected:
    template <class T> static void setDefault(const char* param, T value)
    {
        ConfStorage::instance()->set(MarkBrokenLineConfig::instance().key(param), value);
    }
    static int storedStart() { return MarkBrokenLineConfig::instance().startArrowType; }
    static int storedEnd() { return MarkBrokenLineConfig::instance().endArrowType; }
};

} // namespace

TEST_F(BrokenLineTest, TheRubberBandShowsOnlyPastTheEndHead)
{
    setDefault("EndArrowType", 12);
    setDefault("PenWidth", 10.0);
    auto* line = static_cast<EditItemBrokenLine*>(start("BrokenLine", QPointF(100, 100)));
    send(line, QEvent::GraphicsSceneMouseRelease, QPointF(100, 100));
    send(line, QEvent::GraphicsSceneMousePress, QPointF(200, 100));
    send(line, QEvent::GraphicsSceneMouseRelease, QPointF(200, 100));
    send(line, QEvent::GraphicsSceneMouseMove, QPointF(201, 100));
    const double withoutBand = line->linePath().boundingRect().right();

    send(line, QEvent::GraphicsSceneMouseMove, QPointF(221, 100));
    EXPECT_DOUBLE_EQ(line->linePath().boundingRect().right(), withoutBand) << "21 units: inside the head";
    send(line, QEvent::GraphicsSceneMouseMove, QPointF(223, 100));
    EXPECT_GT(line->linePath().boundingRect().right(), withoutBand) << "23 units: past 2.2 times the width";
}

TEST_F(BrokenLineTest, FilledAreasNeedThreePointsOnceFinished)
{
    setDefault("Fill", true);
    EditItemBrokenLine* two = static_cast<EditItemBrokenLine*>(drag("BrokenLine", QPointF(20, 20), QPointF(200, 20)));
    EXPECT_TRUE(two->fillPath().isEmpty());
    EXPECT_FALSE(two->linePath().isEmpty()) << "two finished points draw a line";

    auto* three = static_cast<EditItemBrokenLine*>(start("BrokenLine", QPointF(20, 100)));
    for (const QPointF& p : {QPointF(200, 100), QPointF(200, 250)}) {
        send(three, QEvent::GraphicsSceneMousePress, p);
        send(three, QEvent::GraphicsSceneMouseRelease, p);
    }
    send(three, QEvent::GraphicsSceneMouseDoubleClick, QPointF(200, 250));
    EXPECT_FALSE(three->fillPath().isEmpty());
    EXPECT_EQ(QColor(render().pixel(150, 150)), QColor(255, 15, 0)) << "inside the triangle";
}

TEST_F(BrokenLineTest, HeadTypesOutsideTheTableReadAsNone)
{
    QMap<QString, QVariant> map;
    map.insert(QStringLiteral("EditTypeName"), QStringLiteral("BrokenLine"));
    map.insert(QStringLiteral("ItemID"), EditItem::newItemId(QStringLiteral("BrokenLine")));
    map.insert(QStringLiteral("PtList"), QVariant::fromValue(QVector<QPointF>{QPointF(10, 10), QPointF(300, 10)}));
    map.insert(QStringLiteral("Pen"), QPen(QColor(0, 0, 255), 6));
    map.insert(QStringLiteral("StartArrowType"), 999);
    map.insert(QStringLiteral("EndArrowType"), QStringLiteral("not a type"));
    auto* line = static_cast<EditItemBrokenLine*>(canvas.manage->addItemByData(map));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->startArrowType(), 0);
    EXPECT_EQ(line->endArrowType(), 0);
    EXPECT_EQ(QColor(render().pixel(150, 10)), QColor(0, 0, 255));
}

TEST_F(BrokenLineTest, NewLinesTakeCapAndJoinFromTheMarkSettings)
{
    struct Case
    {
        int cap;
        int join;
        Qt::PenCapStyle expectedCap;
        Qt::PenJoinStyle expectedJoin;
    };
    const Case cases[] = {{1, 1, Qt::RoundCap, Qt::RoundJoin}, {0, 0, Qt::SquareCap, Qt::MiterJoin}};
    GlobalSettings::Mark& mark = GlobalSettings::instance().mark;
    const int cap = mark.brokenLineCapStyle;
    const int join = mark.brokenLineJoinStyle;
    for (const Case& c : cases) {
        mark.brokenLineCapStyle = c.cap;
        mark.brokenLineJoinStyle = c.join;
        EditItemLine* line = drag("BrokenLine", QPointF(20, 20), QPointF(200, 20));
        EXPECT_EQ(line->penParam().capStyle(), c.expectedCap);
        EXPECT_EQ(line->penParam().joinStyle(), c.expectedJoin);
    }
    mark.brokenLineCapStyle = cap;
    mark.brokenLineJoinStyle = join;
}

TEST_F(BrokenLineTest, TheFillingEntryClearsAndDisablesTheHeads)
{
    BrokenLineActions actions(canvas.manage);
    actions.onEndArrowTypeChanged(2);
    actions.onPenStyleChanged(BrokenLineActions::kFillingEntry);
    EXPECT_TRUE(MarkBrokenLineConfig::instance().fill);
    EXPECT_EQ(MarkBrokenLineConfig::instance().penStyle, 1);
    EXPECT_EQ(storedEnd(), 0);
    EXPECT_FALSE(actions.headControls().startEnabled);
    EXPECT_FALSE(actions.headControls().endEnabled);
    EXPECT_FALSE(actions.headControls().checkEnabled);
    EXPECT_EQ(actions.headControls().endType, 0);

    actions.onPenStyleChanged(Qt::DashLine);
    EXPECT_FALSE(MarkBrokenLineConfig::instance().fill);
    EXPECT_EQ(MarkBrokenLineConfig::instance().penStyle, int(Qt::DashLine));
    EXPECT_TRUE(actions.headControls().startEnabled);
    EXPECT_TRUE(actions.headControls().checkEnabled);
}

TEST_F(BrokenLineTest, WithTheBoxUncheckedOnlyOneEndHasAHead)
{
    BrokenLineActions actions(canvas.manage);
    actions.onArrowCheckClicked(true);
    actions.onStartArrowTypeChanged(3);
    EXPECT_EQ(storedStart(), 3);
    EXPECT_EQ(storedEnd(), 12) << "checked: both ends keep their heads";
    actions.onArrowCheckClicked(false);
    EXPECT_EQ(storedStart(), 0);
    EXPECT_EQ(storedEnd(), 0);

    actions.onEndArrowTypeChanged(5);
    EXPECT_TRUE(actions.headControls().checked);
    EXPECT_EQ(storedEnd(), 5);
    EXPECT_EQ(storedStart(), 0);
    EXPECT_EQ(actions.pairStart(), 0);
    EXPECT_EQ(actions.pairEnd(), 5);
}

TEST_F(BrokenLineTest, UncheckingKeepsThePairAndCheckingBringsItBack)
{
    BrokenLineActions fresh(canvas.manage);
    fresh.onArrowCheckClicked(true);
    EXPECT_EQ(storedStart(), 0);
    EXPECT_EQ(storedEnd(), 12) << "with no earlier choice checking gives an end head of type 12";

    fresh.onStartArrowTypeChanged(4);
    fresh.onEndArrowTypeChanged(2);
    fresh.onArrowCheckClicked(false);
    EXPECT_EQ(storedStart(), 0);
    EXPECT_EQ(storedEnd(), 0);
    fresh.onArrowCheckClicked(true);
    EXPECT_EQ(storedStart(), 4);
    EXPECT_EQ(storedEnd(), 2);
}

// Tab used to be an application-wide shortcut: it was taken from every window of the program,
// and with two canvases showing the options it was ambiguous and toggled nothing.
TEST_F(BrokenLineTest, TabTogglesTheArrowBoxOnlyInItsOwnCanvasWindow)
{
    QWidget first;
    QWidget second;
    QWidget other;
    BrokenLineActions a(canvas.manage);
    velmo::test::TestCanvas secondCanvas;
    BrokenLineActions b(secondCanvas.manage);
    a.installTabShortcut(&first);
    b.installTabShortcut(&second);
    ASSERT_NE(a.tabShortcut(), nullptr);
    EXPECT_EQ(a.tabShortcut()->context(), Qt::WindowShortcut);
    for (QWidget* w : {&first, &second, &other}) {
        w->show();
    }

    QApplication::setActiveWindow(&first);
    QTest::keyClick(&first, Qt::Key_Tab);
    EXPECT_TRUE(a.headControls().checked);
    EXPECT_FALSE(b.headControls().checked);

    QApplication::setActiveWindow(&other);
    QTest::keyClick(&other, Qt::Key_Tab);
    EXPECT_TRUE(a.headControls().checked) << "another window keeps its Tab";
    EXPECT_FALSE(b.headControls().checked);

    // Disabled while filling: Tab does nothing.
    b.onPenStyleChanged(BrokenLineActions::kFillingEntry);
    QApplication::setActiveWindow(&second);
    QTest::keyClick(&second, Qt::Key_Tab);
    EXPECT_FALSE(b.headControls().checked);
}

TEST_F(BrokenLineTest, TheRegistryMakesBrokenLinesAndTheirOptions)
{
    EditItemMeta* meta = EditItemMeta::get(QStringLiteral("BrokenLine"));
    ASSERT_NE(meta, nullptr);
    ASSERT_NE(meta->createActions, nullptr);
    std::unique_ptr<EditActions> actions(meta->createActions(canvas.manage));
    EXPECT_NE(dynamic_cast<BrokenLineActions*>(actions.get()), nullptr);
    EXPECT_EQ(meta->shortcutId, 50);
}
