#include "LineTestFixture.h"

#include "editor/EditItemCtrlRect.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneHoverEvent>

#include <cmath>

using velmo::test::LineTestFixture;

namespace {

// A small rotatable item that carries a control box, as the serial and text kinds will.
class BoxedItem : public EditItem, public QGraphicsRectItem
{
public:
    BoxedItem(QRectF box, TrigerGraphicEditManage* m)
        : EditItem(QStringLiteral("TestBox"), m), QGraphicsRectItem(box, m), ctrl(this)
    {
        setFlag(QGraphicsItem::ItemIsFocusable, true);
        ctrl.setRect(box);
    }
    void applyParams(bool, const QMap<QString, QVariant>&) override {}
    void initParams() override {}
    void saveParamsToConfig() override {}
    EditItemCtrlRect ctrl;
};

class EditItemCtrlRectTest : public LineTestFixture
{
protected:
    BoxedItem* boxed(QRectF box = QRectF(0, 0, 100, 60))
    {
        auto* item = new BoxedItem(box, canvas.manage);
        item->setFocus();
        return item;
    }
    static int hover(EditItemCtrlRect& ctrl, QPointF itemPos)
    {
        QGraphicsSceneHoverEvent event(QEvent::GraphicsSceneHoverMove);
        event.setPos(itemPos);
        ctrl.hoverMove(&event);
        return ctrl.part();
    }
    static bool mouse(EditItemCtrlRect& ctrl, QEvent::Type type, QPointF scenePos, Qt::KeyboardModifiers mods = {})
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(scenePos);
        event.setModifiers(mods);
        event.setButton(Qt::LeftButton);
        if (type == QEvent::GraphicsSceneMousePress) {
            return ctrl.mousePress(&event);
        }
        if (type == QEvent::GraphicsSceneMouseMove) {
            return ctrl.mouseMove(&event);
        }
        return ctrl.mouseRelease(&event);
    }
};

} // namespace

TEST_F(EditItemCtrlRectTest, ASmallBoxIsLaidOutAtTheMinimumAroundItsCentre)
{
    BoxedItem* item = boxed(QRectF(0, 0, 10, 10));
    item->ctrl.addHandle(0, 0);
    item->ctrl.addRotateHandle(-1, 0);
    // Screen pixels are item units times the screen's pixel ratio r at view scale 1.
    const double r = item->ctrl.pixelRatio();
    const QRectF layout = item->ctrl.layoutRect();
    EXPECT_NEAR(layout.width(), 22 * r, 1e-6);
    EXPECT_NEAR(layout.height(), 22 * r, 1e-6);
    EXPECT_EQ(layout.center(), QPointF(5, 5));
    EXPECT_EQ(item->ctrl.handleRect(*item->ctrl.handles().at(0)).center(), layout.topLeft());
    EXPECT_EQ(item->ctrl.handleRect(*item->ctrl.handles().at(1)).center(), layout.topRight());
}

TEST_F(EditItemCtrlRectTest, HandlesOnOneEdgeWidenTheLayout)
{
    BoxedItem* item = boxed(QRectF(0, 0, 10, 10));
    item->ctrl.addHandle(0, 0);
    item->ctrl.addHandle(1, 0);
    item->ctrl.addHandle(-1, 0);
    EXPECT_NEAR(item->ctrl.layoutRect().width(), 40.0 * item->ctrl.pixelRatio(), 1e-6);
}

TEST_F(EditItemCtrlRectTest, TheBandMovesTheInsideBelongsToTheOwner)
{
    BoxedItem* item = boxed();
    item->ctrl.addHandle(-1, 0); // delete, on the top-right corner
    struct Case
    {
        const char* name;
        QPointF at;
        bool focused;
        int part;
    };
    const Case cases[] = {
        {"inside the box", QPointF(50, 30), true, EditItemCtrlRect::PartNone},
        {"on the band", QPointF(50, 2), true, EditItemCtrlRect::PartMove},
        {"on the delete handle", QPointF(100, 0), true, EditItemCtrlRect::PartDelete},
        {"a handle of an unfocused item hides the band", QPointF(100, 0), false, EditItemCtrlRect::PartNone},
        {"far outside", QPointF(200, 200), true, EditItemCtrlRect::PartNone},
    };
    for (const Case& c : cases) {
        if (c.focused) {
            item->setFocus();
        } else {
            item->clearFocus();
        }
        EXPECT_EQ(hover(item->ctrl, c.at), c.part) << c.name;
    }
}

TEST_F(EditItemCtrlRectTest, ShiftMovesAlongOneAxisAndRecordsOnce)
{
    BoxedItem* item = boxed();
    canvas.manage->unredo()->commitAdd(item);
    ASSERT_EQ(hover(item->ctrl, QPointF(50, 2)), int(EditItemCtrlRect::PartMove));
    EXPECT_TRUE(mouse(item->ctrl, QEvent::GraphicsSceneMousePress, QPointF(50, 2)));
    mouse(item->ctrl, QEvent::GraphicsSceneMouseMove, QPointF(90, 10), Qt::ShiftModifier);
    EXPECT_NEAR(item->pos().y(), 0, 1e-9);
    EXPECT_NEAR(item->pos().x(), std::hypot(40, 8), 1e-9);
    now += 5000;
    mouse(item->ctrl, QEvent::GraphicsSceneMouseRelease, QPointF(90, 10));
    EXPECT_EQ(recordCount(), 2);
    EXPECT_EQ(item->ctrl.part(), int(EditItemCtrlRect::PartNone));
}

TEST_F(EditItemCtrlRectTest, ShiftSnapsTheRotationToMultiplesOf45)
{
    BoxedItem* item = boxed();
    item->ctrl.addRotateHandle(-1, 0);
    ASSERT_EQ(hover(item->ctrl, QPointF(100, 0)), int(EditItemCtrlRect::PartRotate));
    mouse(item->ctrl, QEvent::GraphicsSceneMousePress, QPointF(100, 0));
    // About 30 degrees further round the centre (50, 30).
    const QLineF from(QPointF(50, 30), QPointF(100, 0));
    QLineF to = from;
    to.setAngle(from.angle() - 30);
    mouse(item->ctrl, QEvent::GraphicsSceneMouseMove, to.p2(), Qt::ShiftModifier);
    const QTransform snapped = item->transform();
    const double angle = std::atan2(snapped.m12(), snapped.m11()) * 180 / M_PI;
    EXPECT_NEAR(std::fmod(std::abs(angle), 45.0), 0, 1e-6) << angle;
    mouse(item->ctrl, QEvent::GraphicsSceneMouseMove, to.p2(), Qt::ShiftModifier | Qt::ControlModifier);
    const double free = std::atan2(item->transform().m12(), item->transform().m11()) * 180 / M_PI;
    EXPECT_NEAR(free, 30, 1e-6);
}

TEST_F(EditItemCtrlRectTest, HandlesKeepTheirScreenSizeAtAnyZoom)
{
    BoxedItem* item = boxed();
    const double r = item->ctrl.pixelRatio();
    item->ctrl.updateScale();
    EXPECT_NEAR(item->ctrl.effectiveScale(), r, 1e-6);
    canvas.view->scale(2, 2);
    item->ctrl.updateScale();
    EXPECT_NEAR(item->ctrl.effectiveScale(), r / 2, 1e-6);
}

TEST_F(EditItemCtrlRectTest, TheDeleteHandleDeletesAtThePressOnly)
{
    BoxedItem* item = boxed();
    canvas.manage->unredo()->commitAdd(item);
    item->ctrl.addHandle(-1, 0);
    ASSERT_EQ(hover(item->ctrl, QPointF(100, 0)), int(EditItemCtrlRect::PartDelete));
    mouse(item->ctrl, QEvent::GraphicsSceneMousePress, QPointF(100, 0));
    EXPECT_TRUE(item->isDeletePending());
    EXPECT_FALSE(item->isVisible());
    now += 5000;
    mouse(item->ctrl, QEvent::GraphicsSceneMouseRelease, QPointF(100, 0));
    EXPECT_EQ(recordCount(), 2) << "one add, one delete";
}

TEST_F(EditItemCtrlRectTest, CustomHandlesRunTheirCallbackAtTheRelease)
{
    BoxedItem* item = boxed();
    int clicks = 0;
    EditItemCtrlHandle custom;
    custom.x = 0;
    custom.y = -1;
    custom.glyph = QChar(0xE700);
    custom.onClicked = [&clicks]() { ++clicks; };
    item->ctrl.addHandle(custom);
    ASSERT_EQ(hover(item->ctrl, QPointF(0, 60)), int(EditItemCtrlRect::PartCustom));
    mouse(item->ctrl, QEvent::GraphicsSceneMousePress, QPointF(0, 60));
    EXPECT_EQ(clicks, 0);
    mouse(item->ctrl, QEvent::GraphicsSceneMouseRelease, QPointF(0, 60));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EditItemCtrlRectTest, WithoutAHoverThePressBelongsToTheOwner)
{
    BoxedItem* item = boxed();
    EXPECT_FALSE(mouse(item->ctrl, QEvent::GraphicsSceneMousePress, QPointF(50, 2)));
}
