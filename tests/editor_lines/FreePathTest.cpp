#include "LineTestFixture.h"

#include "editor/EditItemCustom.h"

#include <QLineF>

#include <cmath>

using velmo::test::LineTestFixture;

namespace {

// The smallest free-path kind.
class TestStroke : public EditItemCustom
{
public:
    TestStroke(QPointF p, TrigerGraphicEditManage* m) : EditItemCustom(p, QStringLiteral("TestStroke"), m)
    {
        setParam(kPenKey, QPen(Qt::blue, 4));
    }
    void initParams() override {}
    void saveParamsToConfig() override {}
};

class EditItemCustomTest : public LineTestFixture
{
protected:
    void TearDown() override
    {
        GlobalSettings::instance().mark.pencilSmoothHandwriting = true;
        GlobalSettings::instance().mark.pencilShiftMode = 0;
        LineTestFixture::TearDown();
    }
    TestStroke* begin(QPointF p)
    {
        auto* item = new TestStroke(p, canvas.manage);
        canvas.manage->setupNewItem(item);
        return item;
    }
};

bool hasCurves(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).type == QPainterPath::CurveToElement) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST_F(EditItemCustomTest, AClickStoresAStartPointAndRecordsOnce)
{
    TestStroke* item = begin(QPointF(50, 60));
    send(item, QEvent::GraphicsSceneMouseMove, QPointF(51, 60)); // within 1.1: jitter
    send(item, QEvent::GraphicsSceneMouseRelease, QPointF(51, 60));
    EXPECT_EQ(item->getParam(QStringLiteral("StartPt")).toPointF(), QPointF(50, 60));
    EXPECT_FALSE(item->hasParam(QStringLiteral("Path")));
    EXPECT_FALSE(item->flags() & QGraphicsItem::ItemIsFocusable);
    EXPECT_EQ(recordCount(), 1);
    EXPECT_EQ(QColor(render().pixel(50, 60)), QColor(Qt::blue));
}

TEST_F(EditItemCustomTest, MovesBeyondTheThresholdAreTaken)
{
    TestStroke* item = begin(QPointF(10, 10));
    send(item, QEvent::GraphicsSceneMouseMove, QPointF(11.1, 10));
    EXPECT_EQ(item->gesturePoints().size(), 1);
    send(item, QEvent::GraphicsSceneMouseMove, QPointF(11.2, 10));
    EXPECT_EQ(item->gesturePoints().size(), 2);
    send(item, QEvent::GraphicsSceneMouseRelease, QPointF(11.2, 10));
    EXPECT_TRUE(item->hasStoredPath());
    EXPECT_FALSE(item->supportsAltDragCopy());
}

TEST_F(EditItemCustomTest, SmoothingStartsAtSixPoints)
{
    QVector<QPointF> points;
    for (int i = 0; i < 5; ++i) {
        points.append(QPointF(i * 10, (i % 2) * 10));
    }
    EXPECT_FALSE(hasCurves(smoothPath(points)));
    points.append(QPointF(50, 10));
    EXPECT_TRUE(hasCurves(smoothPath(points)));
    EXPECT_TRUE(smoothPath({QPointF(1, 1)}).isEmpty());
}

TEST_F(EditItemCustomTest, ShiftDrawsAStraightSnappedSegment)
{
    GlobalSettings::instance().mark.pencilShiftMode = 1;
    TestStroke* item = begin(QPointF(100, 100));
    const QPointF at40 = QPointF(100, 100) + QPointF(std::cos(40 * M_PI / 180), std::sin(40 * M_PI / 180)) * 100;
    send(item, QEvent::GraphicsSceneMouseMove, QPointF(101.5, 100), Qt::LeftButton, Qt::ShiftModifier);
    send(item, QEvent::GraphicsSceneMouseMove, at40, Qt::LeftButton, Qt::ShiftModifier);
    const QLineF segment(QPointF(101.5, 100), item->gesturePoints().last());
    EXPECT_NEAR(segment.angle(), 315, 1e-6);
    EXPECT_NEAR(segment.length(), QLineF(QPointF(101.5, 100), at40).length(), 1e-6);
    EXPECT_EQ(item->gesturePoints().size(), 6) << "press point, then five copies for the straight segment";
}

TEST_F(EditItemCustomTest, APathThatIsNoPathDrawsNothing)
{
    QMap<QString, QVariant> map;
    map.insert(QStringLiteral("EditTypeName"), QStringLiteral("Eraser"));
    map.insert(QStringLiteral("ItemID"), EditItem::newItemId(QStringLiteral("Eraser")));
    map.insert(QStringLiteral("Path"), QStringLiteral("M 0 0 L 10 10"));
    map.insert(QStringLiteral("Pen"), 42);
    EditItem* item = canvas.manage->addItemByData(map);
    ASSERT_NE(item, nullptr);
    auto* custom = dynamic_cast<EditItemCustom*>(item);
    ASSERT_NE(custom, nullptr);
    EXPECT_TRUE(custom->storedPath().isEmpty());
    EXPECT_TRUE(custom->shape().isEmpty()) << "it must not catch clicks over the whole canvas";
    render();
}
