#include "LineTestFixture.h"

#include "editor/EditItemCustom.h"
#include "editor/items/eraser/EditItemEraserCustom.h"
#include "editor/items/eraser/EditItemRectEraser.h"
#include "editor/items/eraser/EraserActions.h"
#include "editor/items/eraser/EraserKind.h"
#include "editor/items/eraser/MarkEraserConfig.h"

#include <QGraphicsRectItem>
#include <QPixmap>

using velmo::test::LineTestFixture;

namespace {

const QColor kBackground(40, 160, 90);

class EraserTest : public LineTestFixture
{
protected:
    void SetUp() override
    {
        LineTestFixture::SetUp();
        resetEraser();
        // The canvas below the annotations: one colour, also as the erasers' texture.
        auto* back = new QGraphicsRectItem(QRectF(0, 0, 400, 300));
        back->setBrush(kBackground);
        back->setPen(Qt::NoPen);
        back->setZValue(-1);
        canvas.scene->addItem(back);
        QPixmap pixmap(400, 300);
        pixmap.fill(kBackground);
        canvas.scene->setBackgroundPixmap(pixmap);
    }
    void TearDown() override
    {
        resetEraser();
        EraserActions::setConfirmFunc(nullptr);
        LineTestFixture::TearDown();
    }
    static void resetEraser()
    {
        for (const char* key : {"PathMode", "PenWidth", "RectRoundRadius"}) {
            ConfStorage::instance()->setToDefault(MarkEraserConfig::instance().key(key), false);
        }
        GlobalSettings::instance().mark.pencilSmoothHandwriting = true;
        GlobalSettings::instance().mark.pencilShiftMode = 0;
        GlobalSettings::instance().mark.eraserReEditing = false;
    }
    static void setMode(int mode)
    {
        ConfStorage::instance()->set(MarkEraserConfig::instance().key("PathMode"), mode);
    }

    // A free-hand stroke made at its first move, as the manager makes erasers.
    EditItem* stroke(const QVector<QPointF>& points, Qt::KeyboardModifiers modifiers = {})
    {
        EditItem* item = EditItemMeta::get(QStringLiteral("Eraser"))->create(points.first(), canvas.manage);
        canvas.manage->setupNewItem(item);
        for (int i = 1; i < points.size(); ++i) {
            send(item, QEvent::GraphicsSceneMouseMove, points.at(i), Qt::LeftButton, modifiers);
        }
        send(item, QEvent::GraphicsSceneMouseRelease, points.last(), Qt::LeftButton, modifiers);
        now += 5000;
        return item;
    }
    static QVector<QPointF> verticalStroke(double x)
    {
        QVector<QPointF> points;
        for (double y = 20; y <= 280; y += 10) {
            points.append(QPointF(x, y));
        }
        return points;
    }
};

} // namespace

TEST_F(EraserTest, AStrokeHidesWhatLiesBelowAndNotWhatComesLater)
{
    drag("Arrow", QPointF(40, 100), QPointF(360, 100));
    EditItem* eraser = stroke(verticalStroke(200));
    EXPECT_NE(dynamic_cast<EditItemEraserCustom*>(eraser), nullptr);
    EXPECT_FALSE(eraser->isCreating());
    drag("Arrow", QPointF(40, 200), QPointF(360, 200));
    drag("Arrow", QPointF(60, 40), QPointF(300, 160)); // across the stroke at (200, 110), above it

    const QImage image = render();
    EXPECT_EQ(QColor(image.pixel(200, 100)), kBackground) << "the stroke crosses the first arrow";
    EXPECT_EQ(QColor(image.pixel(120, 100)), QColor(255, 15, 0)) << "the first arrow away from the stroke";
    EXPECT_EQ(QColor(image.pixel(200, 110)), QColor(255, 15, 0)) << "the later arrow stays whole";
    EXPECT_EQ(recordCount(), 4);
}

TEST_F(EraserTest, OnATransparentCanvasErasedPixelsAreClear)
{
    canvas.scene->setTransparentBackground(true);
    drag("Arrow", QPointF(40, 100), QPointF(360, 100));
    stroke(verticalStroke(200));
    const QImage image = render(Qt::transparent);
    EXPECT_EQ(qAlpha(image.pixel(200, 100)), 0);
    EXPECT_EQ(qAlpha(image.pixel(120, 100)), 255);
}

// Saved erasers used to take their class from the current path mode: after a switch a
// free-hand eraser came back as an empty rectangle and the erased content showed again.
TEST_F(EraserTest, ASavedEraserKeepsItsClassAfterAModeSwitch)
{
    drag("Arrow", QPointF(40, 100), QPointF(360, 100));
    stroke(verticalStroke(200));
    setMode(MarkEraserConfig::Rectangle);
    EditItem* rect = EditItemMeta::get(QStringLiteral("Eraser"))->create(QPointF(20, 200), canvas.manage);
    canvas.manage->setupNewItem(rect);
    static_cast<EditItemRectEraser*>(rect)->simulateDragTo(QPointF(80, 260));
    now += 5000;

    const QByteArray saved = canvas.manage->saveToBytes();
    setMode(MarkEraserConfig::FreeHand);
    velmo::test::TestCanvas restored;
    ASSERT_TRUE(restored.manage->loadFromBytes(saved));
    int freeHand = 0;
    int rectangles = 0;
    for (EditItem* item : restored.manage->editItems()) {
        freeHand += dynamic_cast<EditItemEraserCustom*>(item) ? 1 : 0;
        rectangles += dynamic_cast<EditItemRectEraser*>(item) ? 1 : 0;
    }
    EXPECT_EQ(freeHand, 1);
    EXPECT_EQ(rectangles, 1);

    setMode(MarkEraserConfig::Rectangle);
    velmo::test::TestCanvas again;
    ASSERT_TRUE(again.manage->loadFromBytes(saved));
    QPixmap pixmap(400, 300);
    pixmap.fill(kBackground);
    again.scene->setBackgroundPixmap(pixmap);
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    again.scene->render(&painter, QRectF(0, 0, 400, 300), QRectF(0, 0, 400, 300));
    painter.end();
    EXPECT_EQ(QColor(image.pixel(200, 100)), kBackground) << "the free-hand eraser still hides the arrow";
}

TEST_F(EraserTest, TheMapChoosesTheClass)
{
    struct Case
    {
        const char* name;
        const char* key;
        QVariant value;
        int mode;
        bool rect;
    };
    QPainterPath path;
    path.moveTo(10, 10);
    path.lineTo(50, 50);
    const Case cases[] = {
        {"path in rectangle mode", "Path", EditItemCustom::pathToVariant(path), 2, false},
        {"start point in rectangle mode", "StartPt", QPointF(5, 5), 2, false},
        {"rectangle in free-hand mode", "SelectionRect", QRectF(10, 10, 50, 40), 1, true},
        {"neither follows the mode", "Unrelated", 1, 2, true},
    };
    for (const Case& c : cases) {
        setMode(c.mode);
        QMap<QString, QVariant> map;
        map.insert(QStringLiteral("EditTypeName"), QStringLiteral("Eraser"));
        map.insert(QStringLiteral("ItemID"), EditItem::newItemId(QStringLiteral("Eraser")));
        map.insert(QStringLiteral("Pen"), QPen(Qt::white, 12));
        map.insert(QString::fromLatin1(c.key), c.value);
        EditItem* item = canvas.manage->addItemByData(map);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(dynamic_cast<EditItemRectEraser*>(item) != nullptr, c.rect) << c.name;
    }
}

TEST_F(EraserTest, ARectangleFromAWindowNeedsTheRectangleMode)
{
    EXPECT_EQ(EraserKind::createInRect(QRectF(10, 10, 50, 50), canvas.manage), nullptr);
    setMode(MarkEraserConfig::Rectangle);
    EditItem* item = EraserKind::createInRect(QRectF(10, 10, 50, 50), canvas.manage);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(static_cast<EditItemRectEraser*>(item)->selectionRect(), QRectF(10, 10, 50, 50));
    EXPECT_TRUE(static_cast<EditItemRectEraser*>(item)->isFilling());
}

TEST_F(EraserTest, RectangleErasersAreEditableOnlyWithReEditing)
{
    setMode(MarkEraserConfig::Rectangle);
    auto* item = static_cast<EditItemRectEraser*>(EraserKind::createInRect(QRectF(10, 10, 50, 50), canvas.manage));
    EXPECT_FALSE(item->isEditable());
    GlobalSettings::instance().mark.eraserReEditing = true;
    EXPECT_TRUE(item->isEditable());
}

TEST_F(EraserTest, TheSizeControlAppliesToTheFreeHandEraserOnly)
{
    EraserActions actions(canvas.manage);
    EXPECT_TRUE(actions.isSizeEnabled());
    actions.onPathModeSelected(MarkEraserConfig::Rectangle);
    EXPECT_FALSE(actions.isSizeEnabled());
    EXPECT_EQ(MarkEraserConfig::instance().pathMode, 2);
}

// Free-hand, the cursor is a round outline of the eraser's width; a rectangle eraser crosses.
TEST_F(EraserTest, TheCursorShowsTheBrushOnlyForTheFreeHandEraser)
{
    EraserActions actions(canvas.manage);
    actions.onPathModeSelected(MarkEraserConfig::Rectangle);
    EXPECT_EQ(actions.brushCursor().size(), -1);
    actions.onPathModeSelected(MarkEraserConfig::FreeHand);
    actions.onPenWidthChanged(24);
    EXPECT_EQ(actions.brushCursor().size(), 24);
    EXPECT_FALSE(actions.cursor()->pixmap().isNull());
    EXPECT_GE(actions.cursor()->pixmap().width(), 24);
    const int builds = actions.brushCursor().buildCount();
    actions.onPenWidthChanged(24);
    EXPECT_EQ(actions.brushCursor().buildCount(), builds);
}

TEST_F(EraserTest, ClearAllAsksUnlessToldNotTo)
{
    int asked = 0;
    bool answer = false;
    bool tick = false;
    EraserActions::setConfirmFunc([&](QObject*, bool* notAskAgain) {
        ++asked;
        *notAskAgain = tick;
        return answer;
    });
    EraserActions actions(canvas.manage);
    LocalStorage.remove(QString::fromLatin1(EraserActions::kConfirmKey));

    actions.onClearAllClicked();
    EXPECT_EQ(asked, 0) << "an empty canvas asks nothing";

    drag("Arrow", QPointF(40, 100), QPointF(360, 100));
    tick = true;
    actions.onClearAllClicked();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(canvas.manage->editItems().size(), 1) << "cancelled, even with the box ticked";
    EXPECT_FALSE(LocalStorage.contains(QString::fromLatin1(EraserActions::kConfirmKey)));

    answer = true;
    actions.onClearAllClicked();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(LocalStorage.get(QString::fromLatin1(EraserActions::kConfirmKey), true).toBool(), false);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(canvas.manage->editItems().isEmpty());
    EXPECT_FALSE(canvas.manage->unredo()->canUndo());

    drag("Arrow", QPointF(40, 100), QPointF(360, 100));
    actions.onClearAllClicked();
    EXPECT_EQ(asked, 2) << "no second question";
    QCoreApplication::processEvents();
    EXPECT_TRUE(canvas.manage->editItems().isEmpty());
}
