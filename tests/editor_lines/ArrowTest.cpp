#include "LineTestFixture.h"

#include "editor/items/arrow/ArrowActions.h"
#include "editor/items/arrow/EditItemArrow.h"
#include "editor/items/arrow/MarkArrowConfig.h"

#include <QLineF>
#include <QSignalSpy>

#include <limits>

using velmo::test::LineTestFixture;

namespace {

class ArrowTest : public LineTestFixture
{
protected:
    EditItemArrow* arrow(QPointF from = QPointF(50, 100), QPointF to = QPointF(250, 100))
    {
        return static_cast<EditItemArrow*>(drag("Arrow", from, to));
    }
};

} // namespace

TEST_F(ArrowTest, ANewArrowTakesTheToolDefaults)
{
    struct Case
    {
        const char* name;
        bool shared;
        QColor expected;
    };
    const Case cases[] = {
        {"own colour", false, QColor(255, 15, 0)},
        {"shared colour", true, QColor(216, 74, 47)},
    };
    for (const Case& c : cases) {
        GlobalSettings::instance().mark.useTheSameColorForAllTools = c.shared;
        EditItemArrow* item = arrow();
        EXPECT_EQ(item->penParam().widthF(), 12.0) << c.name;
        EXPECT_EQ(item->penParam().style(), Qt::SolidLine) << c.name;
        EXPECT_EQ(item->lineShape(), 1) << c.name;
        EXPECT_EQ(item->penParam().color(), c.expected) << c.name;
        // Away from the middle, where the focused arrow shows its control point.
        EXPECT_EQ(QColor(render().pixel(100, 100)), c.expected) << c.name;
    }
}

TEST_F(ArrowTest, StyleThreeIsStrokedThinAndOtherStylesAreFilled)
{
    for (int style = 1; style <= 10; ++style) {
        ConfStorage::instance()->set(QStringLiteral("MarkBar.Arrow.LineShape"), style);
        EditItemArrow* item = arrow();
        if (style == 3) {
            EXPECT_FALSE(item->linePath().isEmpty());
            EXPECT_TRUE(item->fillPath().isEmpty());
            EXPECT_DOUBLE_EQ(item->pen().widthF(), 12.0 * 0.382);
        } else {
            EXPECT_TRUE(item->linePath().isEmpty()) << style;
            EXPECT_FALSE(item->fillPath().isEmpty()) << style;
            EXPECT_DOUBLE_EQ(item->pen().widthF(), 12.0) << style;
        }
    }
}

// A style that no entry carries used to be stored as 0 by the style box, and an arrow of style
// 0 drew nothing.
TEST_F(ArrowTest, StylesOutsideTheTenReadAsTheFirstAndAreNeverStored)
{
    ArrowActions actions(canvas.manage);
    QSignalSpy updated(&actions, &EditActions::sigConfigUpdated);
    for (int shown : {0, -1, 11, 255}) {
        actions.onLineShapeChanged(shown);
        EXPECT_EQ(MarkArrowConfig::instance().lineShape, 1) << shown;
    }
    EXPECT_EQ(updated.count(), 4);

    ConfStorage::instance()->set(QStringLiteral("MarkBar.Arrow.LineShape"), 42);
    EXPECT_EQ(actions.shownLineShape(), 1);
    EditItemArrow* fresh = arrow(QPointF(50, 50), QPointF(250, 50));
    EXPECT_EQ(fresh->lineShape(), 1);

    for (int stored : {0, 11, -3}) {
        QMap<QString, QVariant> map = fresh->dumpSaveParams();
        map.insert(QStringLiteral("ItemID"), EditItem::newItemId(QStringLiteral("Arrow")));
        map.insert(QStringLiteral("LineShape"), stored);
        map.insert(QStringLiteral("PtList"), QVariant::fromValue(QVector<QPointF>{QPointF(50, 200), QPointF(250, 200)}));
        auto* loaded = static_cast<EditItemArrow*>(canvas.manage->addItemByData(map));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->arrowStyle(), 1) << stored;
        EXPECT_FALSE(loaded->fillPath().isEmpty()) << stored;
        EXPECT_EQ(QColor(render().pixel(150, 200)), QColor(255, 15, 0)) << stored;
        canvas.manage->deleteItem(loaded);
    }
}

TEST_F(ArrowTest, DraggingTheMiddleBendsTheArrow)
{
    EditItemArrow* item = arrow();
    EXPECT_FALSE(item->hasMidCtrlPoint());
    send(item, QEvent::GraphicsSceneMousePress, QPointF(152, 101));
    EXPECT_TRUE(item->isMidPointDragging());
    send(item, QEvent::GraphicsSceneMouseMove, QPointF(150, 40));
    send(item, QEvent::GraphicsSceneMouseRelease, QPointF(150, 40));
    EXPECT_EQ(item->midCtrlPoint(), QPointF(150, 40));
    EXPECT_FALSE(item->isMidPointDragging());
    EXPECT_EQ(recordCount(), 2);
    EXPECT_LT(item->fillPath().boundingRect().top(), 80) << "the outline follows the curve";
}

TEST_F(ArrowTest, RightClickOnTheControlPointStraightensAsOneUndoStep)
{
    EditItemArrow* item = arrow();
    send(item, QEvent::GraphicsSceneMousePress, QPointF(150, 100));
    send(item, QEvent::GraphicsSceneMouseMove, QPointF(150, 40));
    send(item, QEvent::GraphicsSceneMouseRelease, QPointF(150, 40));
    now += 5000;
    const int before = recordCount();

    send(item, QEvent::GraphicsSceneMousePress, QPointF(153, 42), Qt::RightButton);
    EXPECT_FALSE(item->hasMidCtrlPoint());
    send(item, QEvent::GraphicsSceneMouseRelease, QPointF(153, 42), Qt::RightButton);
    EXPECT_EQ(recordCount(), before + 1);

    canvas.manage->unredo()->undo();
    auto* restored = static_cast<EditItemArrow*>(canvas.manage->findItemById(item->itemId()));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->midCtrlPoint(), QPointF(150, 40));
}

TEST_F(ArrowTest, HiddenControlPointLetsAPressMoveTheArrow)
{
    GlobalSettings::instance().mark.arrowDisableCurveControlPoint = true;
    EditItemArrow* item = arrow();
    EXPECT_FALSE(item->isControlPointEnabled());
    send(item, QEvent::GraphicsSceneMousePress, QPointF(150, 100));
    EXPECT_FALSE(item->isMidPointDragging());
    EXPECT_EQ(item->hitIndex(), int(EditItemLine::HitBody));
    send(item, QEvent::GraphicsSceneMouseMove, QPointF(150, 130));
    send(item, QEvent::GraphicsSceneMouseRelease, QPointF(150, 130));
    EXPECT_EQ(item->points(), (QVector<QPointF>{QPointF(50, 130), QPointF(250, 130)}));
    EXPECT_FALSE(item->hasMidCtrlPoint());
}

TEST_F(ArrowTest, ACurvedArrowAnchorsItsCommentAtTheMiddleOfTheCurve)
{
    EditItemArrow* item = arrow();
    send(item, QEvent::GraphicsSceneMousePress, QPointF(150, 100));
    send(item, QEvent::GraphicsSceneMouseMove, QPointF(150, 40));
    send(item, QEvent::GraphicsSceneMouseRelease, QPointF(150, 40));
    QPointF anchor;
    double angle = -1;
    item->segmentTextAnchor(0, &anchor, &angle);
    EXPECT_NEAR(anchor.x(), 150, 0.5);
    EXPECT_NEAR(anchor.y(), 40, 0.5);
    EXPECT_NEAR(std::fmod(angle + 360, 360), 0, 0.5) << "the curve runs level at its apex";
}

TEST_F(ArrowTest, ANonFiniteControlPointDrawsAStraightArrow)
{
    EditItemArrow* item = arrow();
    QMap<QString, QVariant> map = item->dumpSaveParams();
    map.insert(QStringLiteral("ItemID"), EditItem::newItemId(QStringLiteral("Arrow")));
    map.insert(QStringLiteral("MidCtrlPoint"), QPointF(std::numeric_limits<double>::quiet_NaN(), 5));
    auto* loaded = static_cast<EditItemArrow*>(canvas.manage->addItemByData(map));
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->hasMidCtrlPoint());
    EXPECT_FALSE(loaded->fillPath().isEmpty());
}

TEST_F(ArrowTest, ItsOwnStyleGoesBackToTheDefaults)
{
    EditItemArrow* item = arrow();
    QPen p = item->penParam();
    p.setWidthF(5);
    p.setColor(QColor(1, 2, 3));
    item->setParam(QStringLiteral("Pen"), p);
    item->setParam(QStringLiteral("LineShape"), 7);
    item->saveParamsToConfig();
    EXPECT_EQ(MarkArrowConfig::instance().penWidth, 5.0);
    EXPECT_EQ(MarkArrowConfig::instance().color, QColor(1, 2, 3));
    EXPECT_EQ(MarkArrowConfig::instance().lineShape, 7);
}

TEST_F(ArrowTest, TheRegistryMakesArrowsAndTheirOptions)
{
    EditItemMeta* meta = EditItemMeta::get(QStringLiteral("Arrow"));
    ASSERT_NE(meta, nullptr);
    ASSERT_NE(meta->createActions, nullptr);
    std::unique_ptr<EditActions> actions(meta->createActions(canvas.manage));
    EXPECT_NE(dynamic_cast<ArrowActions*>(actions.get()), nullptr);
    EXPECT_EQ(meta->createMode, int(EditItemMeta::CreateOnPress));
    EXPECT_EQ(meta->shortcutId, 51);
}
