#include "EditorTestKinds.h"

#include "editor/InitMarkEdit.h"
#include "editor/TrigerEditItemUnredo.h"

#include <QCoreApplication>
#include <QGraphicsSceneWheelEvent>
#include <QRegularExpression>

#include <gtest/gtest.h>

using velmo::test::TestBoxItem;
using velmo::test::TestCanvas;

namespace {

class EditItemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initMarkEdit();
        TestBoxItem::ensureRegistered();
    }
    TestBoxItem* box(QPointF at = QPointF(10, 10))
    {
        auto* item = static_cast<TestBoxItem*>(TestBoxItem::create(at, canvas.manage));
        canvas.manage->setupNewItem(item);
        return item;
    }
    TestCanvas canvas;
};

} // namespace

TEST_F(EditItemTest, IdentityBeforeAnyCommit)
{
    TestBoxItem* a = box();
    TestBoxItem* b = box();
    const QRegularExpression form(QStringLiteral("^TestBox\\.[0-9a-f]{32}$"));
    EXPECT_TRUE(form.match(a->itemId()).hasMatch()) << a->itemId().toStdString();
    EXPECT_NE(a->itemId(), b->itemId());
    EXPECT_EQ(a->editTypeName(), QStringLiteral("TestBox"));
    EXPECT_GT(a->creationTime(), 0);
    EXPECT_TRUE(a->changesMap().contains(QStringLiteral("ItemID"))) << "still pending";
}

TEST_F(EditItemTest, BringToFrontOnlyRaisesLowerItems)
{
    TestBoxItem* low = box();
    TestBoxItem* top = box();
    const double topZ = top->zValue();
    top->bringToFront();
    EXPECT_EQ(top->zValue(), topZ);
    low->bringToFront();
    EXPECT_EQ(low->zValue(), topZ + 1);
    EXPECT_FALSE(low->changesMap().contains(QStringLiteral("ZValue"))) << "committed at once, no undo step";
    EXPECT_EQ(low->getParam(QStringLiteral("ZValue")).toDouble(), topZ + 1);
}

TEST_F(EditItemTest, DeleteSelfTwiceRecordsOnceAndRemovesLater)
{
    TestBoxItem* item = box();
    canvas.manage->unredo()->commitAdd(item);
    const int removals = TestBoxItem::removals();
    item->deleteSelf();
    item->deleteSelf();
    EXPECT_EQ(canvas.manage->unredo()->records().size(), 2);
    EXPECT_FALSE(item->isVisible());
    EXPECT_EQ(canvas.manage->editItems().size(), 1) << "removed on the next turn of the loop";
    QCoreApplication::processEvents();
    EXPECT_TRUE(canvas.manage->editItems().isEmpty());
    EXPECT_EQ(TestBoxItem::removals(), removals + 1);
}

TEST_F(EditItemTest, EditingSwitchesOnceAndClearsHover)
{
    TestBoxItem* item = box();
    item->setEditEnabled(true);
    EXPECT_EQ(item->acceptedMouseButtons(), Qt::LeftButton | Qt::RightButton | Qt::MiddleButton | Qt::BackButton |
                                                Qt::ForwardButton);
    EXPECT_TRUE(item->flags() & QGraphicsItem::ItemIsFocusable);
    item->setCursor(Qt::CrossCursor);
    item->setEditEnabled(false);
    EXPECT_EQ(item->acceptedMouseButtons(), Qt::NoButton);
    EXPECT_FALSE(item->hasCursor());
    EXPECT_FALSE(item->isHovered());
    EXPECT_EQ(item->editEnabledState(), 0);
}

TEST(EditItemWheel, OpacityByWheel)
{
    struct Case
    {
        double alpha;
        int delta;
        bool changed;
        int percent;
    };
    const Case cases[] = {
        {0.5, 120, true, 60}, {1.0, 120, false, 100}, {0.1, -120, false, 10}, {0.15, -120, true, 10}, {0.5, 0, false, 50},
    };
    for (const Case& c : cases) {
        QColor color(10, 20, 30);
        color.setAlphaF(c.alpha);
        QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
        event.setDelta(c.delta);
        EXPECT_EQ(EditItem::adjustOpacityByWheel(&event, color, 10, 100, 10), c.changed) << c.alpha << " " << c.delta;
        EXPECT_EQ(qRound(color.alphaF() * 100), c.percent) << c.alpha << " " << c.delta;
    }
    QColor red(Qt::red);
    EXPECT_FALSE(EditItem::adjustOpacityByWheel(nullptr, red, 10, 100, 10));
    QGraphicsSceneWheelEvent down(QEvent::GraphicsSceneWheel);
    down.setDelta(-1);
    EXPECT_EQ(EditItem::wheelStep(&down), -1);
    EXPECT_EQ(EditItem::wheelStep(nullptr), 0);
}

TEST_F(EditItemTest, ScaleToSize)
{
    TestBoxItem* item = box();
    EXPECT_DOUBLE_EQ(item->scaledSize(), 20.0);
    int calls = 0;
    item->setSizeChangedCallback([&calls](double) { ++calls; });
    item->scaleToSize(20.005, QPointF(5, 5));
    EXPECT_EQ(calls, 0) << "within 0.01 nothing happens";
    item->setMinimumSize(30);
    item->scaleToSize(20, QPointF(5, 5));
    EXPECT_DOUBLE_EQ(item->scaledSize(), 30.0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(item->changesMap().contains(QStringLiteral("Transform")));
}
