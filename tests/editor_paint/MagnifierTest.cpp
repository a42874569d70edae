#include "PaintTestFixture.h"

#include "editor/items/magnifier/EditItemMagnifier.h"
#include "editor/items/magnifier/MagnifierActions.h"
#include "editor/items/magnifier/MagnifierImageItem.h"
#include "editor/items/magnifier/MagnifierLinkLineItem.h"
#include "editor/items/magnifier/MagnifierShapes.h"
#include "editor/items/magnifier/MarkMagnifierConfig.h"

#include <QSignalSpy>

#include <cmath>

using velmo::test::PaintTestFixture;

namespace {

class MagnifierTest : public PaintTestFixture
{
protected:
    void SetUp() override
    {
        PaintTestFixture::SetUp();
        resetMagnifier();
        QPixmap background(400, 300);
        background.fill(QColor(kRight));
        {
            QPainter painter(&background);
            painter.fillRect(QRectF(0, 0, 200, 300), QColor(kLeft));
        }
        canvas.scene->setBackgroundPixmap(background);
    }
    void TearDown() override
    {
        resetMagnifier();
        PaintTestFixture::TearDown();
    }
    static void resetMagnifier()
    {
        for (const char* param : {"PenWidth", "PathMode", "RectRoundRadius", "EraserMark", "ShowShadow",
                                  "StrokeColor", "MagnificationValue", "ZoomType", "LinkType"}) {
            ConfStorage::instance()->setToDefault(MarkMagnifierConfig::instance().key(param), false);
        }
    }
    static void setting(const char* param, const QVariant& value)
    {
        const QString key = MarkMagnifierConfig::instance().key(param);
        switch (value.userType()) {
        case QMetaType::Bool:
            ConfStorage::instance()->set(key, value.toBool());
            break;
        case QMetaType::Int:
            ConfStorage::instance()->set(key, value.toInt());
            break;
        default:
            ConfStorage::instance()->set(key, value.toDouble());
            break;
        }
    }

    // Made as the manager makes it: at the press, placed, then dragged and released.
    EditItemMagnifier* magnifier(const QRectF& source)
    {
        EditItem* item =
            EditItemMeta::get(QStringLiteral("Magnifier"))->create(source.topLeft(), canvas.manage);
        canvas.manage->setupNewItem(item);
        auto* m = dynamic_cast<EditItemMagnifier*>(item);
        m->simulateDragTo(source.bottomRight());
        m->clearFocus();
        now += 5000;
        return m;
    }
    static void mouse(EditItemMagnifier* m, QEvent::Type type, QPointF scenePos)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(scenePos);
        event.setPos(m->mapFromScene(scenePos));
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(Qt::LeftButton);
        switch (type) {
        case QEvent::GraphicsSceneMousePress:
            m->mousePressEvent(&event);
            break;
        case QEvent::GraphicsSceneMouseMove:
            m->mouseMoveEvent(&event);
            break;
        default:
            m->mouseReleaseEvent(&event);
            break;
        }
    }
    static bool graphicsWheel(EditItemMagnifier* m, int delta)
    {
        QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
        event.setDelta(delta);
        m->wheelEvent(&event);
        return event.isAccepted();
    }
    static bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }
};

TEST_F(MagnifierTest, ANewMagnifierShowsItsSourceEnlargedAroundIt)
{
    setting("PathMode", 2);
    EditItemMagnifier* m = magnifier(QRectF(150, 100, 100, 50));
    ASSERT_TRUE(m->isCreated());
    const QRectF display = m->mapRectToScene(m->displayRect());
    EXPECT_EQ(display.size(), QSizeF(150, 75));
    EXPECT_EQ(display.center(), QPointF(200, 125));
    EXPECT_EQ(m->getParam(QStringLiteral("MagnifierRect")).toRectF(), m->displayRect());
    EXPECT_TRUE(m->getParam(QStringLiteral("IsCreated")).toBool());
    EXPECT_EQ(m->getParam(QStringLiteral("MagnificationValue")).toDouble(), 1.5);

    // The display's edge left of the source maps back inside the source: still the left colour.
    const QImage image = exportImage();
    EXPECT_EQ(image.pixel(135, 125), kLeft);
    EXPECT_EQ(image.pixel(265, 125), kRight);
}

TEST_F(MagnifierTest, EraseMarkHidesAnnotationsBelowAndLaterOnesStayOut)
{
    struct Case
    {
        bool eraseMark;
        bool lineInDisplay;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        canvas.manage->discardAllItems();
        setting("EraserMark", c.eraseMark);
        setting("PathMode", 2);
        drag("Arrow", QPointF(20, 110), QPointF(380, 110));
        EditItemMagnifier* m = magnifier(QRectF(150, 100, 100, 50));
        drag("Arrow", QPointF(20, 140), QPointF(380, 140)); // above the magnifier
        const QImage image = exportImage();
        // Source y 110 lands at display y 125 + (110 - 125) * 1.5 = 102.5; y 140 would land at 147.5.
        EXPECT_EQ(isRed(image.pixel(160, 102)), c.lineInDisplay) << c.eraseMark;
        EXPECT_FALSE(isRed(image.pixel(160, 147))) << c.eraseMark;
        EXPECT_TRUE(isRed(image.pixel(160, 140))) << "the later line itself is drawn";
        EXPECT_TRUE(m->isCreated());
    }
}

TEST_F(MagnifierTest, TheWheelStepsTheMagnificationBetweenOneAndEight)
{
    EditItemMagnifier* m = magnifier(QRectF(150, 100, 100, 50));
    const int before = recordCount();
    EXPECT_TRUE(graphicsWheel(m, 120));
    EXPECT_DOUBLE_EQ(m->magnification(), 1.6);
    EXPECT_DOUBLE_EQ(MarkMagnifierConfig::instance().magnification, 1.6);
    EXPECT_EQ(recordCount(), before + 1);
    for (int i = 0; i < 70; ++i) {
        graphicsWheel(m, 120);
    }
    EXPECT_DOUBLE_EQ(m->magnification(), 8.0);
    EXPECT_EQ(m->displayRect().size(), QSizeF(800, 400));
    for (int i = 0; i < 80; ++i) {
        graphicsWheel(m, -120);
    }
    EXPECT_DOUBLE_EQ(m->magnification(), 1.0);

    QGraphicsSceneWheelEvent shifted(QEvent::GraphicsSceneWheel);
    shifted.setDelta(120);
    shifted.setModifiers(Qt::ShiftModifier);
    m->wheelEvent(&shifted);
    EXPECT_FALSE(shifted.isAccepted()) << "Shift with the wheel belongs to the editor";
}

TEST_F(MagnifierTest, TheDisplayMovesOnlyPastAThreePixelDrag)
{
    EditItemMagnifier* m = magnifier(QRectF(150, 100, 100, 50));
    const QRectF start = m->displayRect();
    const QPointF grip = m->mapToScene(start.topLeft() + QPointF(10, 37));
    mouse(m, QEvent::GraphicsSceneMousePress, grip);
    mouse(m, QEvent::GraphicsSceneMouseMove, grip + QPointF(1, 1));
    mouse(m, QEvent::GraphicsSceneMouseRelease, grip + QPointF(1, 1));
    EXPECT_EQ(m->displayRect(), start);

    const int before = recordCount();
    mouse(m, QEvent::GraphicsSceneMousePress, grip);
    mouse(m, QEvent::GraphicsSceneMouseMove, grip + QPointF(2, 2));
    mouse(m, QEvent::GraphicsSceneMouseRelease, grip + QPointF(2, 2));
    EXPECT_EQ(m->displayRect(), start.translated(2, 2));
    EXPECT_EQ(recordCount(), before + 1);
    canvas.manage->unredo()->undo();
    EXPECT_EQ(m->displayRect(), start);
}

TEST_F(MagnifierTest, SavedMagnificationsAreHeldToTheirBounds)
{
    EditItemMagnifier* m = magnifier(QRectF(150, 100, 100, 50));
    QMap<QString, QVariant> saved = m->dumpSaveParams();
    struct Case
    {
        QVariant value;
        double expected;
    };
    for (const Case& c : {Case{0.0, 1.5}, Case{1e9, 8.0}, Case{0.5, 1.0}, Case{QStringLiteral("x"), 1.5}}) {
        saved[QStringLiteral("MagnificationValue")] = c.value;
        velmo::test::TestCanvas other;
        EditItem* item = other.manage->addItemByData(saved);
        auto* rebuilt = dynamic_cast<EditItemMagnifier*>(item);
        ASSERT_NE(rebuilt, nullptr);
        EXPECT_DOUBLE_EQ(rebuilt->magnification(), c.expected) << c.value.toString().toStdString();
    }
}

TEST_F(MagnifierTest, HugeSavedRectanglesAllocateNoHugePictures)
{
    EditItemMagnifier* m = magnifier(QRectF(150, 100, 100, 50));
    QMap<QString, QVariant> saved = m->dumpSaveParams();
    saved[QStringLiteral("SelectionRect")] = QRectF(0, 0, 1e7, 1e7);
    saved[QStringLiteral("MagnifierRect")] = QRectF(-4e7, -4e7, 8e7, 8e7);
    saved[QStringLiteral("EraserMark")] = false;
    velmo::test::TestCanvas other;
    auto* rebuilt = dynamic_cast<EditItemMagnifier*>(other.manage->addItemByData(saved));
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_TRUE(rebuilt->prerenderedDisplay().isNull());
    EXPECT_LE(rebuilt->sourcePixmap().width(), 400) << "the source stops at the canvas";
    EXPECT_FALSE(exportImage(other).isNull());
}

// A rebuilt magnifier used to take the current pen, shape and corner radius, so reloading it or
// undoing its deletion changed it.
TEST_F(MagnifierTest, ARebuiltMagnifierKeepsItsSavedPenAndShape)
{
    setting("PathMode", 3);
    magnifier(QRectF(150, 100, 100, 50));
    const QByteArray saved = canvas.manage->saveToBytes();
    const QImage before = exportImage();

    setting("PathMode", 2);
    setting("PenWidth", 9.0);
    velmo::test::TestCanvas restored;
    addBackground(restored);
    restored.scene->setBackgroundPixmap(canvas.scene->backgroundPixmap());
    ASSERT_TRUE(restored.manage->loadFromBytes(saved));
    ASSERT_EQ(restored.manage->editItems().size(), 1);
    auto* m = dynamic_cast<EditItemMagnifier*>(restored.manage->editItems().first());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->pathMode(), 3);
    EXPECT_EQ(m->getParam(QStringLiteral("Pen")).value<QPen>().widthF(), 2.0);
    EXPECT_EQ(savedMaps(restored.manage), savedMaps(canvas.manage));
    EXPECT_EQ(differingPixels(exportImage(restored), before), 0);
}

TEST_F(MagnifierTest, OnlyTheShapeLinkOutlinesTheSource)
{
    setting("PathMode", 2);
    setting("PenWidth", 4.0);
    for (int link : {0, 1, 2, 3}) {
        canvas.manage->discardAllItems();
        setting("LinkType", link);
        EditItemMagnifier* m = magnifier(QRectF(40, 200, 40, 40));
        m->setParam(QStringLiteral("MagnifierRect"), m->displayRect().translated(200, -150));
        m->applyParams(true, {{QStringLiteral("MagnifierRect"), m->displayRect().translated(200, -150)}});
        const QImage image = exportImage();
        EXPECT_EQ(isRed(image.pixel(40, 220)), link == EditItemMagnifier::LinkShape) << link;
        EXPECT_EQ(m->linkPart()->isVisible(), link != EditItemMagnifier::LinkHide) << link;
    }
}

// A view zoomed in on a magnifier, its display painted in the view's device pixels.
class MagnifierDeviceCacheTest : public MagnifierTest
{
protected:
    void SetUp() override
    {
        MagnifierTest::SetUp();
        canvas.view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        canvas.view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        canvas.view->resize(800, 600);
        canvas.view->scale(2, 2);
        setting("PathMode", 2);
        made = magnifier(QRectF(150, 100, 100, 50));
        QCoreApplication::processEvents(); // the cache comes back after the first pictures
    }
    QImage grabView()
    {
        return canvas.view->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }
    int builds() const { return made->imagePart()->deviceCacheBuilds(); }
    // The display's area in the view.
    QRect displayInView() const
    {
        return canvas.view->mapFromScene(made->mapRectToScene(made->displayRect())).boundingRect();
    }

    EditItemMagnifier* made = nullptr;
};

TEST_F(MagnifierDeviceCacheTest, AZoomedViewBuildsTheDisplayOnceAndRepaintsItUnchanged)
{
    made->imagePart()->repaintUncached();
    const QImage direct = grabView();
    EXPECT_EQ(builds(), 0) << "right after a change the display is painted directly";
    QCoreApplication::processEvents();

    const QImage first = grabView();
    const QImage second = grabView();
    EXPECT_EQ(builds(), 1);
    EXPECT_EQ(differingPixels(first, second), 0);
    // The cached display lies exactly where the direct painting put it.
    const QRect area = displayInView().adjusted(-6, -6, 6, 6);
    EXPECT_EQ(differingPixels(first.copy(area), direct.copy(area)), 0);

    canvas.view->scale(1.5, 1.5);
    grabView();
    grabView();
    EXPECT_EQ(builds(), 2) << "a new zoom builds the display once more";
}

TEST_F(MagnifierDeviceCacheTest, ADragPaintsDirectlyUntilTheNextEventLoopTurn)
{
    grabView();
    const int before = builds();
    const QPointF grip = made->mapToScene(made->selectionRect().center());
    mouse(made, QEvent::GraphicsSceneMousePress, grip);
    mouse(made, QEvent::GraphicsSceneMouseMove, grip + QPointF(20, 10));
    grabView();
    EXPECT_EQ(builds(), before);
    mouse(made, QEvent::GraphicsSceneMouseRelease, grip + QPointF(20, 10));
    QCoreApplication::processEvents();
    grabView();
    EXPECT_EQ(builds(), before + 1);
}

TEST_F(MagnifierDeviceCacheTest, RenderingsWithoutTheDisplayLeaveItOutAfterTheViewCachedIt)
{
    grabView();
    ASSERT_EQ(builds(), 1);
    // The display's left edge carries the outline in the magnifier's colour.
    const QPoint edge = made->mapToScene(made->displayRect().topLeft() + QPointF(0, 37)).toPoint();
    EXPECT_TRUE(isRed(exportImage().pixel(edge)));
    QImage loupe(400, 300, QImage::Format_ARGB32);
    loupe.fill(Qt::transparent);
    QPainterFlag::SetPaintFlags(canvas.scene, QPainterFlag::NoMagnifierSubItems);
    {
        QPainter painter(&loupe);
        canvas.scene->render(&painter, QRectF(0, 0, 400, 300), QRectF(0, 0, 400, 300));
    }
    QPainterFlag::SetPaintFlags(canvas.scene, 0);
    EXPECT_EQ(loupe.pixel(edge), kLeft);
}

// The display moved by whole pixels to an offset a hair off (what a zoom back to one to one and a
// pan leave in a view's offset): the display kept in device pixels is put down where a direct
// painting puts it, not a pixel beside, though its area rounds out a pixel further.
TEST(MagnifierImageCacheTest, AViewAHairOffWholePixelsPutsTheKeptDisplayWhereItBelongs)
{
    QGraphicsScene scene(0, 0, 200, 120);
    QGraphicsView view(&scene);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.resize(240, 160);
    view.show();
    auto* display = new MagnifierImageItem(nullptr);
    scene.addItem(display);
    MagnifierImageItem::State state;
    // The display's area, its outline's width and 4 more around it, starts at x = 5.25.
    state.displayRect = QRectF(10.25, 20, 60, 40);
    state.pen = QPen(Qt::blue, 1);
    state.live = false;
    QPixmap picture(60, 40);
    picture.fill(Qt::red);
    state.prerendered = picture;
    state.prerenderedRect = QRect(10, 20, 60, 40);
    display->setState(state);
    const auto at = [&](double dx) {
        display->setPos(dx, 0);
        return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QCoreApplication::processEvents(); // the device picture is made from the next turn on
    at(0.75);
    const int built = display->deviceCacheBuilds();
    ASSERT_GT(built, 0);
    const QImage kept = at(1.75 - 1e-9);
    ASSERT_EQ(display->deviceCacheBuilds(), built) << "the kept display is used";
    display->repaintUncached();
    const QImage direct = at(1.75 - 1e-9);
    int differing = 0;
    for (int y = 0; y < kept.height(); ++y) {
        for (int x = 0; x < kept.width(); ++x) {
            differing += kept.pixel(x, y) != direct.pixel(x, y);
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(MagnifierShapesTest, LinkEndsFollowTheShapes)
{
    const QRectF rect(0, 0, 100, 50);
    struct Case
    {
        bool ellipse;
        double radius;
        QPointF target;
        QPointF expected;
    };
    const Case cases[] = {
        {false, 0, QPointF(200, 25), QPointF(100, 25)},
        {false, 0, QPointF(50, -100), QPointF(50, 0)},
        {true, 0, QPointF(50, 200), QPointF(50, 50)},
        {true, 0, QPointF(-300, 25), QPointF(0, 25)},
        // Into the top-right corner of a rounded rectangle: (100, 2.5) moves onto the arc about (90, 10).
        {false, 10, QPointF(150, -20), QPointF(98, 4)},
    };
    for (const Case& c : cases) {
        const QPointF p = MagnifierShapes::borderPoint(rect, c.ellipse, c.radius, c.target);
        EXPECT_NEAR(p.x(), c.expected.x(), 0.5) << c.target.x() << "," << c.target.y();
        EXPECT_NEAR(p.y(), c.expected.y(), 0.5) << c.target.x() << "," << c.target.y();
    }
    const QPointF corner = MagnifierShapes::roundCornerPoint(QPointF(1, 1), rect, 10);
    EXPECT_NEAR(corner.x(), 10 - 10 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(corner.y(), 10 - 10 / std::sqrt(2.0), 1e-9);
    EXPECT_EQ(MagnifierShapes::roundCornerPoint(QPointF(50, 25), rect, 10), QPointF(50, 25));
}

TEST_F(MagnifierTest, ThePanelShowsAndWritesTheDefaults)
{
    ActionsBar bar;
    MagnifierActions actions(canvas.manage);
    actions.setActionsBar(&bar, 0);
    QSignalSpy updated(&actions, &EditActions::sigConfigUpdated);
    actions.refreshWidgets();
    EXPECT_EQ(updated.count(), 0);
    EXPECT_TRUE(actions.eraseMarkBox()->isChecked());
    EXPECT_TRUE(actions.antiAliasBox()->isChecked());
    EXPECT_FALSE(actions.shadowBox()->isChecked());

    actions.onLinkTypeChanged(3);
    EXPECT_EQ(MarkMagnifierConfig::instance().linkType, 3);
    actions.onAntiAliasClicked(false);
    EXPECT_EQ(MarkMagnifierConfig::instance().zoomType, 0);
    actions.onAntiAliasClicked(false);
    EXPECT_EQ(updated.count(), 3) << "an unchanged value still announces";

    GlobalSettings::instance().mark.useTheSameColorForAllTools = true;
    const QColor stroke = MarkMagnifierConfig::instance().strokeColor;
    actions.onColorChanged(QColor(Qt::blue));
    EXPECT_EQ(MarkConfigBase::commonColor(), QColor(Qt::blue));
    EXPECT_EQ(MarkMagnifierConfig::instance().strokeColor, stroke);
}

} // namespace
