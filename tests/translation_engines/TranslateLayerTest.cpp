// The translated blocks over a picture under a stand-in owner (a parent item and the two
// callbacks): what clicks, double-clicks and drags select, and what reaches the owner.
#include "translation/TranslateBlockItem.h"
#include "translation/TranslateLayerItem.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

TranslateBlock block(int x, int y, const char* text)
{
    TranslateBlock b;
    b.pt0 = QPoint(x, y);
    b.pt1 = QPoint(x + 60, y);
    b.pt2 = QPoint(x + 60, y + 20);
    b.pt3 = QPoint(x, y + 20);
    b.text = QLatin1String(text);
    b.srcText = QStringLiteral("source ") + QLatin1String(text);
    return b;
}

// Blocks A at (10, 10), B at (100, 10), C at (10, 100), each 60 by 20.
class TranslateLayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        picture = new QGraphicsRectItem(0, 0, 400, 300);
        picture->setPen(Qt::NoPen);
        scene.addItem(picture);
        layer = new TranslateLayerItem(picture);
        TranslateBlockList list;
        list.lang = QStringLiteral("de-de");
        list.blocks = {block(10, 10, "A"), block(100, 10, "B"), block(10, 100, "C")};
        layer->setBlocks(list);
    }
    // Sends one mouse event to the layer; true when the layer accepted it.
    bool send(QEvent::Type type, QPointF pos, Qt::MouseButton button = Qt::LeftButton,
              Qt::MouseButtons held = Qt::LeftButton)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(pos);
        event.setPos(pos);
        event.setButton(button);
        event.setButtons(held);
        event.setAccepted(true);
        scene.sendEvent(layer, &event);
        return event.isAccepted();
    }
    bool press(QPointF pos, Qt::MouseButton button = Qt::LeftButton)
    {
        return send(QEvent::GraphicsSceneMousePress, pos, button, button);
    }
    bool move(QPointF pos) { return send(QEvent::GraphicsSceneMouseMove, pos, Qt::NoButton, Qt::LeftButton); }
    bool release(QPointF pos) { return send(QEvent::GraphicsSceneMouseRelease, pos, Qt::LeftButton, Qt::NoButton); }
    bool doubleClick(QPointF pos) { return send(QEvent::GraphicsSceneMouseDoubleClick, pos); }
    QString selection() const { return layer->selectedText(); }

    QGraphicsScene scene;
    QGraphicsRectItem* picture = nullptr;
    TranslateLayerItem* layer = nullptr;
};

TEST_F(TranslateLayer, TextsAndBlockReplacement)
{
    EXPECT_EQ(layer->allText(), QStringLiteral("A\nB\nC"));
    EXPECT_EQ(layer->language(), QStringLiteral("de-de"));
    EXPECT_EQ(layer->boundingRect(), QRectF(0, 0, 400, 300));
    EXPECT_FALSE(layer->hasSelection());
    layer->blockItems()[2]->setBlockSelected(true);
    layer->blockItems()[0]->setBlockSelected(true);
    EXPECT_EQ(selection(), QStringLiteral("A\nC")) << "block order, not selection order";
    layer->selectAll();
    EXPECT_EQ(selection(), QStringLiteral("A\nB\nC"));
    layer->clearSelection();
    EXPECT_FALSE(layer->hasSelection());

    TranslateBlockList one;
    one.blocks = {block(0, 0, "Z")};
    layer->setBlocks(one);
    EXPECT_EQ(layer->blockItems().size(), 1);
    EXPECT_EQ(layer->childItems().size(), 1) << "the first set is gone";
    EXPECT_EQ(layer->allText(), QStringLiteral("Z"));
    layer->setBlocks(TranslateBlockList());
    EXPECT_EQ(layer->allText(), QString());
}

TEST_F(TranslateLayer, MouseSelectionRules)
{
    struct Step
    {
        char what; // p press, m move, r release, d double-click, R right press
        QPointF pos;
    };
    struct SelectionCase
    {
        const char* name;
        QList<int> selectedBefore;
        QList<Step> steps;
        QString selected;
    };
    const SelectionCase cases[] = {
        {"drag of 31 from a block clears", {1}, {{'p', {20, 20}}, {'m', {51, 20}}, {'r', {51, 20}}}, ""},
        {"drag of 41 across two blocks", {}, {{'p', {65, 15}}, {'m', {105, 25}}, {'r', {105, 25}}}, "A\nB"},
        {"click on a selected block clears", {0, 1}, {{'p', {20, 20}}, {'r', {20, 20}}}, ""},
        {"double-click adds", {2}, {{'d', {110, 20}}, {'r', {110, 20}}}, "B\nC"},
        {"right press keeps", {0}, {{'R', {200, 200}}}, "A"},
        {"left press outside clears", {0}, {{'p', {200, 200}}}, ""},
    };
    for (const SelectionCase& c : cases) {
        layer->clearSelection();
        for (int index : c.selectedBefore) {
            layer->blockItems()[index]->setBlockSelected(true);
        }
        for (const Step& step : c.steps) {
            switch (step.what) {
            case 'p':
                press(step.pos);
                break;
            case 'R':
                EXPECT_FALSE(press(step.pos, Qt::RightButton)) << c.name;
                break;
            case 'm':
                move(step.pos);
                break;
            case 'r':
                release(step.pos);
                break;
            case 'd':
                EXPECT_TRUE(doubleClick(step.pos)) << c.name;
                break;
            }
        }
        EXPECT_EQ(selection(), c.selected) << c.name;
    }
    EXPECT_FALSE(press({200, 200})) << "a press outside every block goes on to the pin";
    EXPECT_FALSE(doubleClick({200, 200}));
}

TEST_F(TranslateLayer, DragsFromTheSelectionGoToTheOwner)
{
    int drags = 0;
    layer->blockItems()[0]->setBlockSelected(true);
    EXPECT_TRUE(press({20, 20}));
    move({80, 80}); // without a handler nothing happens
    EXPECT_EQ(selection(), QStringLiteral("A"));
    release({80, 80});

    layer->setSelectionDragHandler([&drags] { ++drags; });
    press({20, 20});
    move({100, 80});
    move({150, 150});
    release({150, 150});
    EXPECT_EQ(drags, 2);
    EXPECT_EQ(selection(), QStringLiteral("A")) << "a drag of the selection selects nothing else";

    layer->setMouseEventFilter([](QGraphicsSceneMouseEvent*) { return true; });
    EXPECT_FALSE(press({20, 20}));
    EXPECT_FALSE(press({200, 200}));
    EXPECT_EQ(selection(), QStringLiteral("A")) << "events the pin takes leave the selection";
}

TEST_F(TranslateLayer, OnlySelectedBlocksArePainted)
{
    QImage canvas(400, 300, QImage::Format_ARGB32_Premultiplied);
    auto render = [&] {
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        picture->setPen(Qt::NoPen);
        scene.render(&painter, QRectF(0, 0, 400, 300), QRectF(0, 0, 400, 300));
    };
    render();
    EXPECT_EQ(canvas.pixelColor(40, 20), QColor(Qt::white));
    layer->blockItems()[1]->setBlockSelected(true);
    render();
    EXPECT_EQ(canvas.pixelColor(40, 20), QColor(Qt::white));
    const QColor highlighted = canvas.pixelColor(130, 20);
    EXPECT_LT(highlighted.red(), 200);
    EXPECT_GT(highlighted.blue(), 250);
}

} // namespace
