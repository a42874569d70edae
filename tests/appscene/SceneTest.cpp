#include "SceneTestItems.h"

#include "editor/TrigerGraphicImageItem.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/TrigerGraphicView.h"
#include "editor/TrigerGraphicsProxyWidget.h"
#include "saving/PaintFlags.h"
#include "saving/PixmapUtils.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>

#include <gtest/gtest.h>

Q_DECLARE_METATYPE(QGraphicsSceneMouseEvent*)

using velmo::test::activateScene;
using velmo::test::FakeAnnotation;
using velmo::test::FakeEditManager;

namespace {

// A 40 x 30 canvas whose background has a distinct colour in every pixel.
QPixmap gradientPixmap(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image.setPixelColor(x, y, QColor(x * 6, y * 8, 100));
        }
    }
    return QPixmap::fromImage(image);
}

class SceneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view = new TrigerGraphicView(nullptr);
        scene = view->graphicScene();
        scene->setProperty("SceneRect", QRectF(0, 0, 40, 30));
        background = gradientPixmap(40, 30);
        imageItem = new TrigerGraphicImageItem(&background, scene, 1);
    }
    void TearDown() override { delete view; }

    TrigerGraphicView* view = nullptr;
    TrigerGraphicScene* scene = nullptr;
    QPixmap background;
    TrigerGraphicImageItem* imageItem = nullptr;
};

TEST(TrigerGraphicSceneZ, TopZValueOnlyGrows)
{
    TrigerGraphicView view(nullptr);
    TrigerGraphicScene* scene = view.graphicScene();
    EXPECT_DOUBLE_EQ(scene->nextTopZValue(), 65537.0);
    scene->raiseTopZValue(70000.0);
    EXPECT_DOUBLE_EQ(scene->nextTopZValue(), 70001.0);
    scene->raiseTopZValue(100.0);
    EXPECT_DOUBLE_EQ(scene->topZValue(), 70001.0);
    EXPECT_DOUBLE_EQ(scene->renderZLimit(), 99999999.0);
    EXPECT_EQ(scene->parent(), &view);
}

struct ColourCase
{
    QPointF point;
    bool valid;
    QPoint pixel;
};

class ColorAtTest : public SceneTest, public ::testing::WithParamInterface<ColourCase>
{
};

TEST_P(ColorAtTest, LooksUpTheBackgroundPixel)
{
    const ColourCase& c = GetParam();
    const QColor colour = scene->colorAt(c.point);
    ASSERT_EQ(colour.isValid(), c.valid);
    if (c.valid) {
        EXPECT_EQ(colour, background.toImage().pixelColor(c.pixel));
    }
}

INSTANTIATE_TEST_SUITE_P(Points, ColorAtTest,
                         ::testing::Values(ColourCase{{0, 0}, true, {0, 0}},
                                           ColourCase{{12.7, 3.2}, true, {12, 3}},
                                           // The bottom-right corner gives the last pixel.
                                           ColourCase{{40, 30}, true, {39, 29}},
                                           ColourCase{{-0.5, 3}, false, {}}, ColourCase{{41, 3}, false, {}},
                                           ColourCase{{5, 31}, false, {}}));

TEST_F(SceneTest, ColorAtWorksOnTheImageGridOfAPresetBackground)
{
    // A preset background twice as fine as the canvas: lookups scale into its pixels.
    QImage fine(80, 60, QImage::Format_ARGB32);
    fine.fill(Qt::black);
    fine.setPixelColor(21, 41, Qt::yellow);
    scene->setBackgroundPixmap(QPixmap::fromImage(fine));
    EXPECT_EQ(scene->colorAt(QPointF(10.6, 20.6)), QColor(Qt::yellow));
}

TEST_F(SceneTest, BackgroundPixmapIgnoresOtherPixelRatiosAndClears)
{
    const QPixmap rendered = scene->backgroundPixmap();
    ASSERT_EQ(rendered.size(), QSize(40, 30));
    QPixmap doubled(10, 10);
    doubled.fill(Qt::green);
    doubled.setDevicePixelRatio(2.0);
    scene->setBackgroundPixmap(doubled);
    EXPECT_EQ(scene->backgroundPixmap().cacheKey(), rendered.cacheKey());

    QPixmap plain(10, 10);
    plain.fill(Qt::green);
    scene->setBackgroundPixmap(plain);
    EXPECT_EQ(scene->backgroundPixmap().cacheKey(), plain.cacheKey());

    scene->clearBackgroundPixmap();
    EXPECT_EQ(scene->backgroundPixmap().size(), QSize(40, 30));
    EXPECT_EQ(scene->colorAt(QPointF(1, 1)), background.toImage().pixelColor(1, 1));
}

TEST_F(SceneTest, BackgroundLeavesOutAnnotations)
{
    auto* manager = new FakeEditManager(QRectF(0, 0, 40, 30));
    scene->addItem(manager);
    new FakeAnnotation(QRectF(0, 0, 10, 10), Qt::magenta, true, manager);
    EXPECT_EQ(scene->colorAt(QPointF(5, 5)), background.toImage().pixelColor(5, 5));
}

struct MosaicCase
{
    double cell;
    QRectF region;
    QSize texture; // empty: no brush
};

class MosaicBrushTest : public SceneTest, public ::testing::WithParamInterface<MosaicCase>
{
};

TEST_P(MosaicBrushTest, TextureHasOneTexelPerCell)
{
    const MosaicCase& c = GetParam();
    const QBrush brush = scene->mosaicBrush(c.cell, 99999999.0, c.region);
    if (c.texture.isEmpty()) {
        EXPECT_EQ(brush.style(), Qt::NoBrush);
        return;
    }
    ASSERT_EQ(brush.style(), Qt::TexturePattern);
    EXPECT_EQ(brush.textureImage().size(), c.texture);
    EXPECT_EQ(brush.transform(), QTransform::fromScale(c.cell, c.cell));
}

INSTANTIATE_TEST_SUITE_P(Cells, MosaicBrushTest,
                         ::testing::Values(MosaicCase{0.5, {0, 0, 10, 10}, {}},
                                           MosaicCase{10, {0, 0, 5, 5}, {1, 1}},
                                           MosaicCase{10, {0, 0, 40, 30}, {4, 3}},
                                           MosaicCase{4, {}, {10, 8}}, // empty region: the canvas
                                           MosaicCase{1, {0, 0, 7, 3}, {7, 3}}));

TEST_F(SceneTest, MosaicCellIsTheAverageOfItsArea)
{
    QPixmap halves(20, 10);
    halves.fill(Qt::black);
    {
        QPainter p(&halves);
        p.fillRect(0, 0, 10, 10, Qt::white);
    }
    imageItem->mPixmap = nullptr;
    delete imageItem;
    scene->addPixmap(halves);
    scene->setProperty("SceneRect", QRectF(0, 0, 20, 10));
    const QImage texels = scene->mosaicBrush(20, 99999999.0, QRectF(0, 0, 20, 10)).textureImage();
    ASSERT_EQ(texels.size(), QSize(1, 1));
    EXPECT_NEAR(texels.pixelColor(0, 0).red(), 128, 3);
}

TEST_F(SceneTest, BlurBrushNeedsAPositiveRadius)
{
    EXPECT_EQ(scene->blurBrush(0, 99999999.0, QRectF(0, 0, 10, 10)).style(), Qt::NoBrush);
    EXPECT_EQ(scene->blurBrush(-2, 99999999.0, QRectF(0, 0, 10, 10)).style(), Qt::NoBrush);
    const QBrush brush = scene->blurBrush(3, 99999999.0, QRectF(0, 0, 20, 10));
    ASSERT_EQ(brush.style(), Qt::TexturePattern);
    EXPECT_EQ(brush.textureImage().size(), QSize(20, 10));
}

TEST_F(SceneTest, BlurBrushSmoothsAHardEdge)
{
    QPixmap halves(20, 10);
    halves.fill(Qt::black);
    {
        QPainter p(&halves);
        p.fillRect(0, 0, 10, 10, Qt::white);
    }
    background = halves;
    scene->setProperty("SceneRect", QRectF(0, 0, 20, 10));
    const QImage blurred = scene->blurBrush(3, 99999999.0, QRectF(0, 0, 20, 10)).textureImage();
    const int left = blurred.pixelColor(9, 5).red();
    const int right = blurred.pixelColor(10, 5).red();
    EXPECT_LT(left, 255);
    EXPECT_GT(right, 0);
    EXPECT_EQ(blurred.pixelColor(0, 5).red(), 255);
}

TEST_F(SceneTest, RenderBelowLeavesOutItemsAboveTheZLimitAndRestoresIt)
{
    // An item that, like annotations, paints only within the scene's render z-limit.
    struct LimitedItem : QGraphicsRectItem
    {
        using QGraphicsRectItem::QGraphicsRectItem;
        void paint(QPainter* p, const QStyleOptionGraphicsItem* o, QWidget* w) override
        {
            auto* s = static_cast<TrigerGraphicScene*>(scene());
            if (zValue() <= s->renderZLimit()) {
                QGraphicsRectItem::paint(p, o, w);
            }
        }
    };
    auto* item = new LimitedItem(0, 0, 10, 10);
    item->setBrush(Qt::green);
    item->setPen(Qt::NoPen);
    item->setZValue(65540);
    scene->addItem(item);
    const QImage below = scene->renderMosaicSource(65539.99, QSize(), QRectF(0, 0, 10, 10), 0).toImage();
    EXPECT_EQ(below.pixelColor(5, 5), background.toImage().pixelColor(5, 5));
    const QImage all = scene->renderMagnifierSource(99999999.0, QSize(), QRectF(0, 0, 10, 10)).toImage();
    EXPECT_EQ(all.pixelColor(5, 5), QColor(Qt::green));
    EXPECT_DOUBLE_EQ(scene->renderZLimit(), 99999999.0);
}

TEST_F(SceneTest, ImageItemBoundsFollowThePixmapRatio)
{
    struct Case
    {
        QSize pixels;
        double ratio;
        QRectF bounds;
    };
    const Case cases[] = {{{40, 30}, 1.0, {0, 0, 40, 30}},
                          {{40, 30}, 2.0, {0, 0, 20, 15}},
                          {{40, 30}, 0.5, {0, 0, 40, 30}}}; // a ratio below 1 counts as 1
    for (const Case& c : cases) {
        QPixmap pixmap(c.pixels);
        pixmap.setDevicePixelRatio(c.ratio);
        TrigerGraphicImageItem item(&pixmap, nullptr, 0);
        EXPECT_EQ(item.boundingRect(), c.bounds) << c.ratio;
        EXPECT_EQ(item.cacheMode(), QGraphicsItem::ItemCoordinateCache);
    }
    EXPECT_EQ(imageItem->cacheMode(), QGraphicsItem::NoCache);
    EXPECT_TRUE(imageItem->mSmooth);
    EXPECT_EQ(imageItem->scene(), scene);
}

TEST_F(SceneTest, ImageItemPaintsTheWholePixmapIntoItsBounds)
{
    // Two by two pixels of one colour, so that any sampling of a block gives that colour.
    QImage blocks(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            blocks.setPixelColor(x, y, QColor((x / 2) * 12, (y / 2) * 16, 100));
        }
    }
    QPixmap fine = QPixmap::fromImage(blocks);
    fine.setDevicePixelRatio(2.0);
    delete imageItem;
    imageItem = new TrigerGraphicImageItem(&fine, scene, 1);
    imageItem->mSmooth = false;
    const QImage out = RenderSceneImage(scene, QSize(20, 15), QRectF(0, 0, 20, 15), 0).toImage();
    EXPECT_EQ(out.pixelColor(19, 14), blocks.pixelColor(38, 28));
    EXPECT_EQ(out.pixelColor(7, 3), blocks.pixelColor(14, 6));
    EXPECT_EQ(out.pixelColor(0, 0), blocks.pixelColor(0, 0));
}

class RenderFilterTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        manager = new FakeEditManager(QRectF(0, 0, 40, 30));
        scene->addItem(manager);
        new FakeAnnotation(QRectF(0, 0, 10, 10), Qt::magenta, true, manager);
        auto* label = new QLabel;
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::cyan);
        label->setPalette(palette);
        label->resize(10, 10);
        proxy = createTrigerGraphicsProxyWidget(scene, label, Qt::WindowFlags());
        proxy->setPos(20, 0);
        // A tool tip that belongs to the background item: a child on the tool-tip layer.
        auto* tip = new QGraphicsRectItem(QRectF(30, 20, 10, 10), imageItem);
        tip->setBrush(Qt::darkGreen);
        tip->setPen(Qt::NoPen);
        tip->setZValue(262144);
    }

    QImage render(int flags) { return RenderSceneImage(scene, QSize(), QRectF(), flags).toImage(); }
    QColor backgroundAt(int x, int y) const { return background.toImage().pixelColor(x, y); }

    FakeEditManager* manager = nullptr;
    TrigerGraphicsProxyWidget* proxy = nullptr;
};

TEST_F(RenderFilterTest, TableOfFlagsAndWhatStays)
{
    struct Case
    {
        int flags;
        QColor annotation; // at (5, 5)
        QColor proxyArea;  // at (25, 5)
        QColor tipArea;    // at (35, 25)
    };
    const QColor none(0, 0, 0, 0);
    const Case cases[] = {
        {0, Qt::magenta, backgroundAt(25, 5), backgroundAt(35, 25)}, // NoToolTips is always added
        {QPainterFlag::NoEditItem, backgroundAt(5, 5), backgroundAt(25, 5), backgroundAt(35, 25)},
        {QPainterFlag::OnlyEditItem, Qt::magenta, none, none},
        {QPainterFlag::NoItemBoard, Qt::magenta, backgroundAt(25, 5), backgroundAt(35, 25)},
    };
    for (const Case& c : cases) {
        const QImage image = render(c.flags);
        EXPECT_EQ(image.pixelColor(5, 5), c.annotation) << "flags " << c.flags;
        EXPECT_EQ(image.pixelColor(25, 5), c.proxyArea) << "flags " << c.flags;
        EXPECT_EQ(image.pixelColor(35, 25), c.tipArea) << "flags " << c.flags;
    }
}

TEST_F(RenderFilterTest, ProxyPaintsNothingWhileInfoIsLeftOut)
{
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QStyleOptionGraphicsItem option;
    option.exposedRect = QRectF(0, 0, 10, 10);
    {
        scene->setPaintFlags(QPainterFlag::NoRectSelectionInfo);
        QPainter painter(&image);
        proxy->paint(&painter, &option, nullptr);
    }
    scene->setPaintFlags(0);
    EXPECT_EQ(image.pixelColor(5, 5).alpha(), 0);
    {
        QPainter painter(&image);
        proxy->paint(&painter, &option, nullptr);
    }
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::cyan));
}

TEST_F(SceneTest, TabGoesToTheEditManagerAndNeverMovesFocus)
{
    activateScene(scene);
    auto* manager = new FakeEditManager(QRectF(0, 0, 40, 30));
    scene->addItem(manager);
    auto* first = new FakeAnnotation(QRectF(0, 0, 10, 10), Qt::magenta, true, manager);
    new FakeAnnotation(QRectF(10, 0, 10, 10), Qt::magenta, true, manager);
    first->setFocus();
    ASSERT_EQ(scene->focusItem(), first);

    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    EXPECT_TRUE(QCoreApplication::sendEvent(scene, &tab));
    EXPECT_EQ(manager->tabs, 1);
    EXPECT_EQ(scene->focusItem(), first);

    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(scene, &repeat);
    EXPECT_EQ(manager->tabs, 1);
    EXPECT_EQ(scene->focusItem(), first);
}

TEST_F(SceneTest, TabWithoutAManagerStaysOnTheFocusItem)
{
    activateScene(scene);
    auto* first = new FakeAnnotation(QRectF(0, 0, 10, 10), Qt::magenta, true);
    auto* second = new FakeAnnotation(QRectF(10, 0, 10, 10), Qt::magenta, true);
    scene->addItem(first);
    scene->addItem(second);
    first->setFocus();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    EXPECT_TRUE(QCoreApplication::sendEvent(scene, &tab));
    EXPECT_EQ(scene->focusItem(), first);
}

TEST_F(SceneTest, KeyStatesFollowPressAndRelease)
{
    struct Case
    {
        int key;
        bool autoRepeat;
        bool alt, shift, space;
    };
    const Case presses[] = {{Qt::Key_Alt, false, true, false, false},
                            {Qt::Key_Shift, false, true, true, false},
                            {Qt::Key_Space, true, true, true, false}, // auto-repeat does not count
                            {Qt::Key_Space, false, true, true, true}};
    for (const Case& c : presses) {
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString(), c.autoRepeat);
        QCoreApplication::sendEvent(scene, &press);
        EXPECT_EQ(scene->isAltPressed(), c.alt);
        EXPECT_EQ(scene->isShiftPressed(), c.shift);
        EXPECT_EQ(scene->isSpacePressed(), c.space);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QCoreApplication::sendEvent(scene, &release);
    EXPECT_FALSE(scene->isShiftPressed());
    scene->resetKeyStates();
    EXPECT_FALSE(scene->isAltPressed());
    EXPECT_FALSE(scene->isSpacePressed());
}

TEST_F(SceneTest, PressOnEmptyCanvasIsReportedAndPressOnAnAnnotationIsNot)
{
    struct Accepting : FakeAnnotation
    {
        using FakeAnnotation::FakeAnnotation;
        void mousePressEvent(QGraphicsSceneMouseEvent* e) override { e->accept(); }
    };
    scene->addItem(new Accepting(QRectF(0, 0, 10, 10), Qt::magenta, true));
    qRegisterMetaType<QGraphicsSceneMouseEvent*>();
    QSignalSpy spy(scene, &TrigerGraphicScene::sigSceneMousePress);
    auto press = [&](QPointF at, Qt::KeyboardModifiers modifiers) {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
        event.setScenePos(at);
        event.setButton(Qt::LeftButton);
        event.setButtons(Qt::LeftButton);
        event.setModifiers(modifiers);
        QCoreApplication::sendEvent(scene, &event);
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        release.setScenePos(at);
        release.setButton(Qt::LeftButton);
        release.setModifiers(modifiers);
        QCoreApplication::sendEvent(scene, &release);
    };
    press(QPointF(5, 5), Qt::NoModifier);
    EXPECT_EQ(spy.count(), 0);
    press(QPointF(30, 20), Qt::ShiftModifier);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(scene->isShiftPressed());
    EXPECT_EQ(scene->mouseButtons(), Qt::NoButton);
}

TEST_F(SceneTest, MoveUpdatesTheMousePositionAndTellsBothPoints)
{
    QSignalSpy spy(scene, &TrigerGraphicScene::sigSceneMouseUpdate);
    QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
    move.setScenePos(QPointF(12, 13));
    move.setLastScenePos(QPointF(10, 11));
    QCoreApplication::sendEvent(scene, &move);
    EXPECT_EQ(scene->mousePos(), QPointF(12, 13));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toPointF(), QPointF(12, 13));
    EXPECT_EQ(spy.at(0).at(1).toPointF(), QPointF(10, 11));
}

TEST_F(SceneTest, FocusChangesAreForwarded)
{
    activateScene(scene);
    QList<QGraphicsItem*> newFocus;
    QList<Qt::FocusReason> reasons;
    QObject context; // ends the connection before the lists go
    QObject::connect(scene, &TrigerGraphicScene::sigFocusItemChanged, &context,
                     [&](QGraphicsItem* now, QGraphicsItem*, Qt::FocusReason reason) {
                         newFocus << now;
                         reasons << reason;
                     });
    auto* item = new FakeAnnotation(QRectF(0, 0, 10, 10), Qt::magenta, true);
    scene->addItem(item);
    item->setFocus(Qt::MouseFocusReason);
    ASSERT_FALSE(newFocus.isEmpty());
    EXPECT_EQ(newFocus.last(), item);
    EXPECT_EQ(reasons.last(), Qt::MouseFocusReason);
}

TEST_F(SceneTest, AltSwitchesTheCursorOfAMovableAnnotationOnly)
{
    view->resize(40, 30);
    view->setFrameShape(QFrame::NoFrame);
    view->show();
    auto* movable = new FakeAnnotation(QRectF(0, 0, 10, 10), Qt::magenta, true);
    auto* stroke = new FakeAnnotation(QRectF(20, 0, 10, 10), Qt::magenta, false);
    scene->addItem(movable);
    scene->addItem(stroke);
    stroke->setCursor(Qt::CrossCursor);

    QCursor::setPos(view->viewport()->mapToGlobal(QPoint(5, 5)));
    if (view->viewport()->mapFromGlobal(QCursor::pos()) != QPoint(5, 5)) {
        GTEST_SKIP() << "this platform cannot place the cursor";
    }
    QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(scene, &altDown);
    EXPECT_NE(movable->cursor().shape(), Qt::SizeAllCursor);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(scene, &altUp);
    EXPECT_EQ(movable->cursor().shape(), Qt::SizeAllCursor);

    QCursor::setPos(view->viewport()->mapToGlobal(QPoint(25, 5)));
    QCoreApplication::sendEvent(scene, &altDown);
    EXPECT_EQ(stroke->cursor().shape(), Qt::CrossCursor);
}

} // namespace
