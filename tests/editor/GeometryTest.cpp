#include "EditorTestKinds.h"

#include "base/GlobalSettings.h"
#include "base/seams/UsageTrackSeam.h"
#include "configuration/ConfStorage.h"
#include "core/Velmo.h"
#include "editor/EditActions.h"
#include "editor/InitMarkEdit.h"
#include "editor/ShapeRectSelection.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/items/geometry/EditItemGeometry.h"
#include "editor/items/geometry/GeometryActions.h"
#include "editor/items/geometry/MarkGeometryConfig.h"
#include "support/StoreFolder.h"
#include "utils/JuxCursor.h"
#include "utils/JuxLocalStorage.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QtMath>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using velmo::test::TestCanvas;

namespace {

// Focus only sticks in an active scene; a test scene has no window to activate it.
void activateSceneForFocus(QGraphicsScene* scene)
{
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(scene, &activate);
}

class RecordingUsage : public UsageTrackSeam
{
public:
    void trackEvent(const QString& name, const QJsonObject& properties) override
    {
        events.append({name, properties});
    }
    QList<QPair<QString, QJsonObject>> events;
};

class GeometryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initMarkEdit();
        LocalStorage.init(storeDir.filePath(QStringLiteral("LocalStorage.data")));
        restoreDefaults();
        UsageTrackSeam::install(&usage);
        canvas.manage->unredo()->setClock([this]() { return now; });
    }
    void TearDown() override
    {
        UsageTrackSeam::install(nullptr);
        restoreDefaults();
    }
    static void restoreDefaults()
    {
        const char* keys[] = {"PathMode", "PenWidth", "RectRoundRadius", "PenStyle", "Color", "Filling"};
        for (const char* key : keys) {
            ConfStorage::instance()->setToDefault(MarkGeometryConfig::instance().key(key), false);
        }
        ConfStorage::instance()->setToDefault(QStringLiteral("MarkBar.Common.Color"), false);
        GlobalSettings::instance().mark.useTheSameColorForAllTools = true;
        GlobalSettings::instance().mark.markSecondaryEditing = 1;
    }

    // As the configuration file or the bar writes it.
    template <class T> static void setDefault(const char* param, T value)
    {
        ConfStorage::instance()->set(MarkGeometryConfig::instance().key(param), value);
    }

    static void send(EditItem* item, QEvent::Type type, QPointF scenePos, Qt::KeyboardModifiers modifiers = {})
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(scenePos);
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(Qt::LeftButton);
        event.setModifiers(modifiers);
        if (type == QEvent::GraphicsSceneMousePress) {
            item->mousePressEvent(&event);
        } else if (type == QEvent::GraphicsSceneMouseMove) {
            item->mouseMoveEvent(&event);
        } else {
            item->mouseReleaseEvent(&event);
        }
    }

    // Drawn as the manager does: made at the first move, stretched, released.
    EditItemGeometry* draw(QPointF from, QPointF to)
    {
        EditItem* item = EditItemMeta::get(QStringLiteral("Geometry"))->create(from, canvas.manage);
        canvas.manage->setupNewItem(item);
        send(item, QEvent::GraphicsSceneMouseMove, (from + to) / 2);
        send(item, QEvent::GraphicsSceneMouseMove, to);
        send(item, QEvent::GraphicsSceneMouseRelease, to);
        now += 5000;
        return static_cast<EditItemGeometry*>(item);
    }

    static int wheel(EditItemGeometry* item, int delta, void (EditItem::*handler)(QGraphicsSceneWheelEvent*))
    {
        QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
        event.setDelta(delta);
        event.setAccepted(true);
        (item->*handler)(&event);
        return event.isAccepted() ? 1 : 0;
    }

    QImage render() const
    {
        QImage image(400, 300, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        canvas.scene->render(&painter, QRectF(0, 0, 400, 300), QRectF(0, 0, 400, 300));
        return image;
    }

    velmo::test::StoreFolder storeDir;
    TestCanvas canvas;
    RecordingUsage usage;
    qint64 now = 1700000000000;
};

} // namespace

TEST_F(GeometryTest, DrawingMakesOneRecordedRectangle)
{
    QSignalSpy features(Velmo::instance(), &Velmo::sigFeatureUsed);
    EditItemGeometry* item = draw(QPointF(10, 20), QPointF(110, 70));
    EXPECT_EQ(item->selectionRect(), QRectF(10, 20, 100, 50));
    EXPECT_FALSE(item->isCreating());
    ASSERT_EQ(canvas.manage->unredo()->records().size(), 1);
    EXPECT_EQ(canvas.manage->unredo()->records().first().type, int(TrigerEditItemUnredo::Add));
    ASSERT_EQ(features.count(), 1);
    EXPECT_EQ(features.first().at(0).toInt(), 13);
    ASSERT_EQ(usage.events.size(), 1);
    EXPECT_EQ(usage.events.first().first, QStringLiteral("CreateEditItem"));
    EXPECT_EQ(usage.events.first().second.value("Type").toString(), QStringLiteral("Geometry"));
    EXPECT_EQ(usage.events.first().second.value("CanvasType").toString(), QStringLiteral("PinWindow"));
    EXPECT_TRUE(item->itemId().startsWith(QStringLiteral("Geometry.")));
    EXPECT_EQ(item->itemId().size(), 9 + 32);
}

TEST_F(GeometryTest, AClickWithoutMoveStaysOnePixel)
{
    EditItem* item = EditItemMeta::get(QStringLiteral("Geometry"))->create(QPointF(40, 40), canvas.manage);
    send(item, QEvent::GraphicsSceneMouseRelease, QPointF(40, 40));
    EXPECT_EQ(static_cast<EditItemGeometry*>(item)->selectionRect(), QRectF(40, 40, 1, 1));
}

TEST_F(GeometryTest, ToolDefaultsReachNewItems)
{
    struct Case
    {
        const char* name;
        bool shared;
        int pathMode;
        double width;
        bool hasPen;
        QColor color;
        double expectedWidth;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"shared colour", true, 2, 12, true, QColor(216, 74, 47), 12},
        {"own colour", false, 2, 12, true, QColor(255, 15, 0), 12},
        {"ellipse, width 3", false, 3, 3, true, QColor(255, 15, 0), 3},
        {"unknown shape", false, 7, 12, false, QColor(), 0},
        {"width not a number", false, 2, nan, true, QColor(255, 15, 0), 12},
    };
    for (const Case& c : cases) {
        GlobalSettings::instance().mark.useTheSameColorForAllTools = c.shared;
        setDefault("PathMode", c.pathMode);
        setDefault("PenWidth", c.width);
        auto* item = static_cast<EditItemGeometry*>(
            EditItemMeta::get(QStringLiteral("Geometry"))->create(QPointF(5, 5), canvas.manage));
        EXPECT_EQ(item->hasParam(QStringLiteral("Pen")), c.hasPen) << c.name;
        if (c.hasPen) {
            EXPECT_EQ(item->pen().color(), c.color) << c.name;
            EXPECT_EQ(item->pen().widthF(), c.expectedWidth) << c.name;
            EXPECT_EQ(item->pathMode(), c.pathMode) << c.name;
            EXPECT_EQ(item->pen().capStyle(), Qt::RoundCap) << c.name;
        } else {
            EXPECT_TRUE(item->outlinePath().isEmpty()) << c.name;
        }
        restoreDefaults();
    }
}

TEST_F(GeometryTest, ItemStyleGoesBackToTheDefaultsOnlyWhenDifferent)
{
    GlobalSettings::instance().mark.useTheSameColorForAllTools = false;
    EditItemGeometry* item = draw(QPointF(10, 10), QPointF(60, 60));
    ConfStorage* store = ConfStorage::instance();
    const QString widthKey = MarkGeometryConfig::instance().key("PenWidth");
    item->saveParamsToConfig();
    EXPECT_TRUE(store->isDefault(widthKey)) << "the same width writes nothing";
    QPen pen = item->pen();
    pen.setWidthF(5);
    pen.setColor(Qt::blue);
    item->setParam(QStringLiteral("Pen"), pen);
    item->saveParamsToConfig();
    EXPECT_EQ(store->get<double>(widthKey), 5.0);
    EXPECT_EQ(MarkGeometryConfig::instance().color, QColor(Qt::blue));
    EXPECT_TRUE(store->isDefault(MarkConfigBase::kCommonColorKey)) << "the own colour while not shared";
    EXPECT_TRUE(store->isDefault(MarkGeometryConfig::instance().key("PenStyle"))) << "style only while filling";
}

TEST_F(GeometryTest, CtrlWheelChangesOpacity)
{
    EditItemGeometry* item = draw(QPointF(10, 10), QPointF(60, 60));
    EXPECT_EQ(wheel(item, 120, &EditItem::ctrlWheelEvent), 0) << "already opaque";
    EXPECT_EQ(wheel(item, -120, &EditItem::ctrlWheelEvent), 1);
    EXPECT_EQ(qRound(item->pen().color().alphaF() * 100), 95);
    for (int i = 0; i < 30; ++i) {
        wheel(item, -120, &EditItem::ctrlWheelEvent);
    }
    EXPECT_EQ(qRound(item->pen().color().alphaF() * 100), 10);
    canvas.manage->unredo()->undo();
    EXPECT_EQ(item->pen().color().alpha(), 255) << "the wheel steps merged into one record";
}

TEST_F(GeometryTest, ShiftAndAltWheel)
{
    EditItemGeometry* small = draw(QPointF(10, 10), QPointF(22, 22));
    EXPECT_EQ(wheel(small, -120, &EditItem::shiftWheelEvent), 1);
    EXPECT_EQ(small->selectionRect().size(), QSizeF(12, 12)) << "8 x 8 is too small";
    EXPECT_EQ(wheel(small, 120, &EditItem::shiftWheelEvent), 1);
    EXPECT_EQ(small->selectionRect(), QRectF(8, 8, 16, 16));
    for (int i = 0; i < 10; ++i) {
        wheel(small, 120, &EditItem::altWheelEvent);
    }
    EXPECT_EQ(small->roundRadius(), 8.0) << "never above half the shorter side";
    setDefault("PathMode", 3);
    EditItemGeometry* ellipse = draw(QPointF(100, 100), QPointF(150, 150));
    EXPECT_EQ(wheel(ellipse, 120, &EditItem::altWheelEvent), 0);
}

TEST_F(GeometryTest, KeyboardNudge)
{
    struct Case
    {
        QPoint offset;
        bool resize;
        QRectF expected;
    };
    const Case cases[] = {
        {{3, -2}, false, QRectF(13, 8, 40, 30)},
        {{-4, 0}, true, QRectF(6, 10, 44, 30)},
        {{0, 5}, true, QRectF(10, 10, 40, 35)},
    };
    for (const Case& c : cases) {
        EditItemGeometry* item = draw(QPointF(10, 10), QPointF(50, 40));
        EXPECT_TRUE(item->offsetBy(c.offset, c.resize));
        EXPECT_EQ(item->selectionRect(), c.expected) << c.offset.x() << "," << c.offset.y();
    }
}

TEST_F(GeometryTest, RotationByTheRingOutsideTheRectangle)
{
    EditItemGeometry* item = draw(QPointF(100, 100), QPointF(200, 160));
    activateSceneForFocus(canvas.scene);
    item->setFocus();
    ASSERT_TRUE(item->hasFocus());
    // Straight above the centre, then to its right: a quarter turn clockwise.
    send(item, QEvent::GraphicsSceneMousePress, QPointF(150, 60));
    EXPECT_EQ(item->selection()->grabbedPart(), int(ShapeRectSelection::PartRotate));
    send(item, QEvent::GraphicsSceneMouseMove, QPointF(250, 130), Qt::ShiftModifier);
    send(item, QEvent::GraphicsSceneMouseRelease, QPointF(250, 130));
    EXPECT_DOUBLE_EQ(item->angle(), 90.0);
    EXPECT_EQ(item->mapToScene(item->selectionRect().center()), QPointF(150, 130));
}

TEST_F(GeometryTest, RoundedCornerPaintsTheEdgesInThePenColour)
{
    GlobalSettings::instance().mark.useTheSameColorForAllTools = false;
    EditItemGeometry* item = draw(QPointF(100, 100), QPointF(300, 200));
    item->clearFocus();
    const QImage image = render();
    EXPECT_EQ(image.pixelColor(100, 150), QColor(255, 15, 0));
    EXPECT_EQ(image.pixelColor(200, 200), QColor(255, 15, 0));
    EXPECT_EQ(image.pixelColor(200, 150), QColor(Qt::white));
    canvas.manage->unredo()->undo();
    EXPECT_EQ(render().pixelColor(100, 150), QColor(Qt::white));
    canvas.manage->unredo()->redo();
    EXPECT_EQ(render().pixelColor(100, 150), QColor(255, 15, 0));
}

TEST_F(GeometryTest, OutlineByPathMode)
{
    struct Case
    {
        const char* name;
        int mode;
        double radius;
        double sweep;
        double inner;
        QPointF inside;
        QPointF outside;
    };
    const Case cases[] = {
        {"rectangle corner", 2, 0, 1, 0, {1, 1}, {-1, -1}},
        {"rounded corner cut", 2, 20, 1, 0, {20, 20}, {1, 1}},
        {"ellipse", 3, 0, 1, 0, {50, 25}, {2, 2}},
        {"quarter sector", 3, 0, 0.25, 0, {75, 35}, {25, 15}},
        {"ring hole", 3, 0, 1, 0.5, {5, 25}, {50, 25}},
        {"unknown mode", 5, 0, 1, 0, {-100, -100}, {50, 25}},
    };
    for (const Case& c : cases) {
        QMap<QString, QVariant> params{{"EditTypeName", QStringLiteral("Geometry")},
                                       {"ItemID", QStringLiteral("Geometry.1")},
                                       {"SelectionRect", QRectF(0, 0, 100, 50)},
                                       {"PathMode", c.mode},
                                       {"RoundRadius", c.radius},
                                       {"SectorSweep", c.sweep},
                                       {"SectorInnerRadius", c.inner}};
        auto* item = static_cast<EditItemGeometry*>(canvas.manage->addItemByData(params));
        ASSERT_NE(item, nullptr) << c.name;
        const QPainterPath path = item->outlinePath();
        if (c.mode == 5) {
            EXPECT_TRUE(path.isEmpty()) << c.name;
        } else {
            EXPECT_TRUE(path.contains(c.inside)) << c.name;
            EXPECT_FALSE(path.contains(c.outside)) << c.name;
        }
        canvas.manage->deleteItem(item);
    }
}

TEST_F(GeometryTest, CreatedFromARectangleAndSavedAndLoaded)
{
    EditItem* item = EditItemMeta::get(QStringLiteral("Geometry"))
                         ->createInRect(QRectF(20, 30, 80, 40), canvas.manage);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(static_cast<EditItemGeometry*>(item)->selectionRect(), QRectF(20, 30, 80, 40));
    const QByteArray bytes = canvas.manage->saveToBytes();
    TestCanvas other;
    ASSERT_TRUE(other.manage->loadFromBytes(bytes));
    auto* copy = static_cast<EditItemGeometry*>(other.manage->findItemById(item->itemId()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->selectionRect(), QRectF(20, 30, 80, 40));
    EXPECT_EQ(copy->pen(), static_cast<EditItemGeometry*>(item)->pen());
    EXPECT_EQ(copy->creationTime(), 0);
    other.manage->unredo()->undo();
    EXPECT_EQ(other.manage->findItemById(item->itemId()), nullptr);
}

TEST_F(GeometryTest, OptionsWriteOnlyChangesAndAlwaysAnnounce)
{
    canvas.manage->switchEditTypeTo(QStringLiteral("Geometry"));
    auto* options = qobject_cast<GeometryActions*>(canvas.manage->currentActions());
    ASSERT_NE(options, nullptr);
    QSignalSpy updates(options, &EditActions::sigConfigUpdated);
    ConfStorage* store = ConfStorage::instance();
    const QString widthKey = MarkGeometryConfig::instance().key("PenWidth");
    options->onPenWidthChanged(12);
    EXPECT_TRUE(store->isDefault(widthKey)) << "the same width writes nothing";
    options->onPenWidthChanged(7);
    EXPECT_FALSE(store->isDefault(widthKey));
    EXPECT_EQ(store->get<double>(widthKey), 7.0);
    EXPECT_EQ(updates.count(), 2) << "announced either way";

    options->onShapeSelected(3);
    EXPECT_FALSE(options->isRoundRadiusEnabled());
    options->onFillingClicked(true);
    EXPECT_FALSE(options->isPenEnabled());
}

TEST_F(GeometryTest, OptionChangesRestyleTheFocusedShapeUndoably)
{
    activateSceneForFocus(canvas.scene);
    canvas.manage->switchEditTypeTo(QStringLiteral("Geometry"));
    EditItemGeometry* item = draw(QPointF(10, 10), QPointF(60, 60));
    item->setFocus();
    ASSERT_TRUE(item->hasFocus());
    auto* options = qobject_cast<GeometryActions*>(canvas.manage->currentActions());
    ASSERT_NE(options, nullptr);
    const int records = canvas.manage->unredo()->records().size();
    options->onPenWidthChanged(4);
    EXPECT_EQ(item->pen().widthF(), 4.0);
    EXPECT_EQ(canvas.manage->unredo()->records().size(), records + 1);
    canvas.manage->unredo()->undo();
    EXPECT_EQ(item->pen().widthF(), 12.0);
}

TEST_F(GeometryTest, CommonColourRule)
{
    struct Case
    {
        bool shared;
        bool commonWritten;
        bool ownWritten;
    };
    for (const Case& c : {Case{true, true, false}, Case{false, false, true}}) {
        GlobalSettings::instance().mark.useTheSameColorForAllTools = c.shared;
        MarkGeometryConfig::instance().setColor(QColor(1, 2, 3));
        ConfStorage* store = ConfStorage::instance();
        EXPECT_EQ(!store->isDefault(MarkConfigBase::kCommonColorKey), c.commonWritten) << c.shared;
        EXPECT_EQ(!store->isDefault(MarkGeometryConfig::instance().key("Color")), c.ownWritten) << c.shared;
        restoreDefaults();
    }
}

TEST_F(GeometryTest, SectorHandlesCutTheEllipseTurnItAndHollowIt)
{
    setDefault("PathMode", 3);
    EditItemGeometry* item = draw(QPointF(100, 100), QPointF(200, 200));
    activateSceneForFocus(canvas.scene);
    item->setFocus();
    ASSERT_TRUE(item->hasFocus());
    const QPointF centre(150, 150);
    const auto onCircle = [&](double degrees, double radius) {
        const double r = qDegreesToRadians(degrees);
        return centre + QPointF(radius * std::cos(r), -radius * std::sin(r));
    };

    // The whole ellipse shows one handle; dragging it round clockwise cuts the swept quarter off.
    ShapeSectorGeometry::SectorHandles h = item->sectorHandles();
    ASSERT_TRUE(h.fullEllipse);
    send(item, QEvent::GraphicsSceneMousePress, item->mapToScene(h.sweepHandle));
    EXPECT_EQ(item->selection()->grabbedPart(), int(ShapeRectSelection::PartSectorSweep));
    send(item, QEvent::GraphicsSceneMouseMove, onCircle(-1, 40));
    send(item, QEvent::GraphicsSceneMouseMove, onCircle(-90, 40));
    send(item, QEvent::GraphicsSceneMouseRelease, onCircle(-90, 40));
    EXPECT_NEAR(item->sectorSweep(), -0.75, 1e-9);
    now += 5000;

    h = item->sectorHandles();
    ASSERT_FALSE(h.fullEllipse);
    send(item, QEvent::GraphicsSceneMousePress, item->mapToScene(h.startHandle));
    EXPECT_EQ(item->selection()->grabbedPart(), int(ShapeRectSelection::PartSectorStart));
    send(item, QEvent::GraphicsSceneMouseMove, onCircle(90, 30));
    send(item, QEvent::GraphicsSceneMouseRelease, onCircle(90, 30));
    EXPECT_NEAR(item->sectorStart(), -90, 1e-9) << "twelve o'clock";
    now += 5000;

    h = item->sectorHandles();
    send(item, QEvent::GraphicsSceneMousePress, item->mapToScene(h.innerHandle));
    EXPECT_EQ(item->selection()->grabbedPart(), int(ShapeRectSelection::PartSectorInnerRadius));
    send(item, QEvent::GraphicsSceneMouseMove, onCircle(225, 25));
    send(item, QEvent::GraphicsSceneMouseRelease, onCircle(225, 25));
    EXPECT_NEAR(item->sectorInnerRadius(), 0.5, 1e-6);
    EXPECT_NEAR(item->sectorSweep(), -0.75, 1e-9) << "the pointer stayed inside the sector";
    canvas.manage->unredo()->undo();
    EXPECT_NEAR(item->sectorInnerRadius(), 0, 1e-9) << "each drag is one undo step";
    EXPECT_NEAR(item->sectorStart(), -90, 1e-9);
}

TEST_F(GeometryTest, TheRotationRingShowsTheCursorOfItsDirection)
{
    EditItemGeometry* item = draw(QPointF(100, 100), QPointF(200, 160));
    activateSceneForFocus(canvas.scene);
    item->setFocus();
    struct Case
    {
        QPointF at;
        JuxCursor::CursorType cursor;
    };
    const Case cases[] = {
        {{260, 130}, JuxCursor::RotateAngle0},  {{230, 50}, JuxCursor::RotateAngle45},
        {{150, 40}, JuxCursor::RotateAngle90},  {{40, 130}, JuxCursor::RotateAngle180},
        {{150, 230}, JuxCursor::RotateAngle270}, {{230, 210}, JuxCursor::RotateAngle315},
    };
    ASSERT_NE(JuxCursor::getJuxCursor(JuxCursor::RotateAngle0, 0).pixmap().toImage(),
              JuxCursor::getJuxCursor(JuxCursor::RotateAngle90, 0).pixmap().toImage());
    for (const Case& c : cases) {
        QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverMove);
        hover.setScenePos(c.at);
        hover.setPos(item->mapFromScene(c.at));
        canvas.scene->sendEvent(item, &hover);
        EXPECT_EQ(item->cursor().pixmap().toImage(), JuxCursor::getJuxCursor(c.cursor, 0).pixmap().toImage())
            << c.at.x() << "," << c.at.y();
    }
}

TEST_F(GeometryTest, RoundedCornerHandlesFollowTheirDisplaySetting)
{
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(canvas.scene, &activate);
    GlobalSettings::Mark& mark = GlobalSettings::instance().mark;
    const int keep = mark.geometryControlPointDisplay;
    EditItemGeometry* item = draw(QPointF(100, 100), QPointF(300, 200));
    item->setFocus();
    ASSERT_TRUE(item->hasFocus());
    QPointF corners[4];
    ASSERT_TRUE(item->roundHandlePositions(&corners[0], &corners[1], &corners[2], &corners[3]));
    const QPoint handle = corners[0].toPoint();

    struct Case
    {
        int display;
        bool hovered;
        bool shown;
    };
    const Case cases[] = {
        {0, true, false}, {1, false, true}, {1, true, true}, {2, false, false}, {2, true, true}};
    for (const Case& c : cases) {
        mark.geometryControlPointDisplay = c.display;
        QGraphicsSceneHoverEvent hover(c.hovered ? QEvent::GraphicsSceneHoverEnter
                                                 : QEvent::GraphicsSceneHoverLeave);
        canvas.scene->sendEvent(item, &hover);
        const QColor centre = render().pixelColor(handle);
        // The handle is a white disc with a theme-coloured dot; without it the canvas is white.
        EXPECT_EQ(centre != QColor(Qt::white), c.shown) << "display " << c.display << " hovered " << c.hovered;
    }
    mark.geometryControlPointDisplay = keep;
}
