#include "LineTestFixture.h"

#include "editor/items/brokenline/EditItemBrokenLine.h"
#include "saving/PaintFlags.h"

#include <QLineF>

#include <cmath>
#include <limits>

using velmo::test::LineTestFixture;

namespace {

class EditItemLineTest : public LineTestFixture
{
};

QMap<QString, QVariant> savedLine(const QVariant& ptList)
{
    QMap<QString, QVariant> map;
    map.insert(QStringLiteral("EditTypeName"), QStringLiteral("BrokenLine"));
    map.insert(QStringLiteral("ItemID"), QStringLiteral("BrokenLine.0123456789abcdef0123456789abcdef"));
    map.insert(QStringLiteral("PtList"), ptList);
    map.insert(QStringLiteral("Pen"), QPen(QColor(0, 0, 255), 4));
    map.insert(QStringLiteral("ZValue"), 65537.0);
    return map;
}

} // namespace

TEST_F(EditItemLineTest, PressDragReleaseDrawsARecordedTwoPointLine)
{
    EditItemLine* line = drag("BrokenLine", QPointF(20, 30), QPointF(120, 30));
    EXPECT_EQ(line->points(), (QVector<QPointF>{QPointF(20, 30), QPointF(120, 30)}));
    EXPECT_EQ(line->state(), int(EditItemLine::StateFinished));
    ASSERT_EQ(recordCount(), 1);
    EXPECT_EQ(canvas.manage->unredo()->records().first().type, int(TrigerEditItemUnredo::Add));
}

TEST_F(EditItemLineTest, ClicksPlaceAPolylineThatADoubleClickEnds)
{
    EditItemLine* line = start("BrokenLine", QPointF(10, 10));
    send(line, QEvent::GraphicsSceneMouseRelease, QPointF(10, 10));
    EXPECT_TRUE(line->isCreating()) << "a click that did not drag keeps drawing";
    send(line, QEvent::GraphicsSceneMousePress, QPointF(11, 11));
    EXPECT_EQ(line->points().size(), 1) << "a click within 2 units of the last point adds nothing";
    send(line, QEvent::GraphicsSceneMousePress, QPointF(100, 10));
    send(line, QEvent::GraphicsSceneMouseRelease, QPointF(100, 10));
    send(line, QEvent::GraphicsSceneMousePress, QPointF(100, 80));
    send(line, QEvent::GraphicsSceneMouseRelease, QPointF(100, 80));
    EXPECT_TRUE(line->isCreating());
    send(line, QEvent::GraphicsSceneMouseDoubleClick, QPointF(100, 80));
    EXPECT_EQ(line->points(), (QVector<QPointF>{QPointF(10, 10), QPointF(100, 10), QPointF(100, 80)}));
    EXPECT_FALSE(line->isCreating());
    EXPECT_EQ(recordCount(), 1);
}

TEST_F(EditItemLineTest, AnArrowEndsAtItsSecondPoint)
{
    EditItemLine* arrow = start("Arrow", QPointF(10, 10));
    send(arrow, QEvent::GraphicsSceneMouseRelease, QPointF(10, 10));
    send(arrow, QEvent::GraphicsSceneMousePress, QPointF(90, 40));
    EXPECT_FALSE(arrow->isCreating());
    EXPECT_EQ(arrow->points().size(), 2);
    EXPECT_EQ(recordCount(), 1);
}

TEST_F(EditItemLineTest, ASinglePointLineGoesAwayWithoutARecord)
{
    EditItemLine* line = start("BrokenLine", QPointF(50, 50));
    send(line, QEvent::GraphicsSceneMouseRelease, QPointF(50, 50));
    line->clearFocus();
    EXPECT_TRUE(line->isDeletePending());
    EXPECT_EQ(recordCount(), 0);
}

TEST_F(EditItemLineTest, ShiftSnapsTheRubberBandTo45Degrees)
{
    EditItemLine* line = start("BrokenLine", QPointF(100, 100));
    const QPointF at30 = QPointF(100, 100) + QPointF(std::cos(M_PI / 6), std::sin(M_PI / 6)) * 80;
    send(line, QEvent::GraphicsSceneMouseMove, at30, Qt::LeftButton, Qt::ShiftModifier);
    const QLineF band(QPointF(100, 100), line->movePoint());
    EXPECT_NEAR(band.length(), 80, 1e-6);
    EXPECT_NEAR(band.angle(), 315, 1e-6); // 45 degrees below the x axis, y pointing down
}

TEST_F(EditItemLineTest, ClampToRectKeepsPointsInside)
{
    struct Case
    {
        const char* name;
        QPointF anchor;
        QPointF point;
        QPointF expected;
    };
    const QRectF rect(0, 0, 100, 100);
    const Case cases[] = {
        {"inside stays", QPointF(10, 10), QPointF(50, 60), QPointF(50, 60)},
        {"on the right edge stays", QPointF(10, 10), QPointF(100, 50), QPointF(100, 50)},
        {"stops on the edge along the segment", QPointF(50, 50), QPointF(150, 50), QPointF(100, 50)},
        {"diagonal stops at the nearer edge", QPointF(50, 50), QPointF(250, 150), QPointF(100, 75)},
        {"anchor outside clamps each coordinate", QPointF(-20, -20), QPointF(150, -30), QPointF(100, 0)},
    };
    for (const Case& c : cases) {
        const QPointF got = clampToRect(c.anchor, c.point, rect);
        EXPECT_NEAR(got.x(), c.expected.x(), 1e-9) << c.name;
        EXPECT_NEAR(got.y(), c.expected.y(), 1e-9) << c.name;
    }
}

TEST_F(EditItemLineTest, NearestSegmentFindsTheClosestSegment)
{
    const QVector<QPointF> polyline{QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)};
    struct Case
    {
        const char* name;
        QVector<QPointF> points;
        QPointF pos;
        int expected;
    };
    const Case cases[] = {
        {"above the first segment", polyline, QPointF(50, -5), 0},
        {"beside the second segment", polyline, QPointF(110, 60), 1},
        {"beyond the end of the last segment", polyline, QPointF(100, 300), 1},
        {"tie at the shared corner answers the first", polyline, QPointF(100, 0), 0},
        {"one point", {QPointF(5, 5)}, QPointF(5, 5), -1},
        {"no points", {}, QPointF(5, 5), -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nearestSegment(c.points, c.pos), c.expected) << c.name;
    }
}

TEST_F(EditItemLineTest, PointDragStopsOnTheClampRectangle)
{
    canvas.manage->setContentLimitRect(QRectF(0, 0, 200, 200));
    EditItemLine* line = drag("BrokenLine", QPointF(50, 100), QPointF(150, 100));
    send(line, QEvent::GraphicsSceneMousePress, QPointF(150, 100));
    EXPECT_EQ(line->hitIndex(), 1);
    send(line, QEvent::GraphicsSceneMouseMove, QPointF(350, 100));
    send(line, QEvent::GraphicsSceneMouseRelease, QPointF(350, 100));
    EXPECT_EQ(line->points().at(1), QPointF(200, 100));
    EXPECT_EQ(recordCount(), 2);

    canvas.manage->setContentLimitRect(QRectF());
    send(line, QEvent::GraphicsSceneMousePress, QPointF(200, 100));
    send(line, QEvent::GraphicsSceneMouseMove, QPointF(350, 120));
    send(line, QEvent::GraphicsSceneMouseRelease, QPointF(350, 120));
    EXPECT_EQ(line->points().at(1), QPointF(350, 120)) << "an empty clamp rectangle lets the point go anywhere";
}

TEST_F(EditItemLineTest, BodyDragWithShiftMovesAlongOneAxis)
{
    EditItemLine* line = drag("BrokenLine", QPointF(50, 50), QPointF(150, 50));
    send(line, QEvent::GraphicsSceneMousePress, QPointF(100, 50));
    ASSERT_EQ(line->hitIndex(), int(EditItemLine::HitBody));
    send(line, QEvent::GraphicsSceneMouseMove, QPointF(140, 58), Qt::LeftButton, Qt::ShiftModifier);
    send(line, QEvent::GraphicsSceneMouseRelease, QPointF(140, 58), Qt::LeftButton, Qt::ShiftModifier);
    const QVector<QPointF> pts = line->points();
    EXPECT_NEAR(pts.at(0).y(), 50, 1e-9);
    EXPECT_NEAR(pts.at(0).x(), 50 + std::hypot(40, 8), 1e-9);
    EXPECT_EQ(recordCount(), 2);
}

TEST_F(EditItemLineTest, OffsetMovesAFinishedLineOnly)
{
    EditItemLine* creating = start("BrokenLine", QPointF(10, 10));
    EXPECT_FALSE(creating->offsetBy(QPoint(5, 5), false));
    EXPECT_EQ(creating->points(), QVector<QPointF>{QPointF(10, 10)});

    EditItemLine* line = drag("BrokenLine", QPointF(50, 50), QPointF(150, 50));
    EXPECT_TRUE(line->offsetBy(QPoint(3, -4), false));
    EXPECT_EQ(line->points(), (QVector<QPointF>{QPointF(53, 46), QPointF(153, 46)}));
}

TEST_F(EditItemLineTest, SavedLinesOfAnySizeLoadWithoutHarm)
{
    QVector<QPointF> many;
    many.reserve(100000);
    for (int i = 0; i < 100000; ++i) {
        many.append(QPointF(i % 400, (i / 400) % 300));
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* name;
        QVariant ptList;
        int expectedPoints;
        bool deleted;
    };
    const Case cases[] = {
        {"no points", QVariant::fromValue(QVector<QPointF>()), 0, false},
        {"one point", QVariant::fromValue(QVector<QPointF>{QPointF(5, 5)}), 1, true},
        {"100,000 points", QVariant::fromValue(many), 100000, false},
        {"a string", QVariant(QStringLiteral("no points")), 0, false},
        {"non-finite points are left out",
         QVariant::fromValue(QVector<QPointF>{QPointF(5, 5), QPointF(nan, 3), QPointF(50, 60)}), 2, false},
    };
    for (const Case& c : cases) {
        EditItem* item = canvas.manage->addItemByData(savedLine(c.ptList));
        auto* line = dynamic_cast<EditItemLine*>(item);
        ASSERT_NE(line, nullptr) << c.name;
        EXPECT_EQ(line->points().size(), c.expectedPoints) << c.name;
        EXPECT_EQ(line->isDeletePending(), c.deleted) << c.name;
        EXPECT_FALSE(line->isCreating()) << c.name;
        render();
    }
}

TEST_F(EditItemLineTest, TheEmbeddedTextOfASavedMapIsKept)
{
    QMap<QString, QVariant> map = savedLine(QVariant::fromValue(QVector<QPointF>{QPointF(5, 5), QPointF(90, 90)}));
    const QByteArray text("\x01\x02 not parsed here");
    map.insert(QStringLiteral("EmbedText"), text);
    EditItem* item = canvas.manage->addItemByData(map);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->dumpSaveParams().value(QStringLiteral("EmbedText")).toByteArray(), text);
}

TEST_F(EditItemLineTest, PaintsInThePenColourAndKeepsHandlesOutOfExports)
{
    drag("BrokenLine", QPointF(40, 100), QPointF(300, 100));
    EXPECT_EQ(QColor(render().pixel(170, 100)), QColor(255, 15, 0));

    // A thin focused line: only its point handles reach a few pixels above it.
    ConfStorage::instance()->set(QStringLiteral("MarkBar.BrokenLine.PenWidth"), 1.0);
    drag("BrokenLine", QPointF(40, 200), QPointF(300, 200));
    const auto whiteAboveStart = [this]() {
        const QImage image = render(Qt::black);
        int count = 0;
        for (int y = 190; y < 198; ++y) {
            for (int x = 30; x < 52; ++x) {
                count += QColor(image.pixel(x, y)) == QColor(Qt::white) ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_GT(whiteAboveStart(), 0);
    canvas.scene->setPaintFlags(QPainterFlag::NoItemBoard);
    EXPECT_EQ(whiteAboveStart(), 0);
}

TEST_F(EditItemLineTest, SecondaryEditingOffLeavesAFinishedLineUnfocused)
{
    GlobalSettings::instance().mark.markSecondaryEditing = 2;
    EditItemLine* line = drag("BrokenLine", QPointF(40, 100), QPointF(300, 100));
    EXPECT_FALSE(line->hasFocus());
}

TEST_F(EditItemLineTest, IdleLinesAreCachedAndHoveredOnesAreNot)
{
    EditItemLine* line = drag("BrokenLine", QPointF(40, 100), QPointF(300, 100));
    line->clearFocus();
    EXPECT_EQ(line->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    canvas.scene->sendEvent(line, &enter);
    EXPECT_EQ(line->cacheMode(), QGraphicsItem::NoCache);
    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    canvas.scene->sendEvent(line, &leave);
    EXPECT_EQ(line->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
}
