// The text layer over an image: a drag selects text and opens the bubble menu, a tool marks the
// selection, the marks go out as JSON and come back on a fresh layer, and the menu ends with the
// layer.
#include "ocr/OcrTextBlockItem.h"
#include "ocr/OcrTextLayerItem.h"
#include "ocr/OcrTextLineItem.h"
#include "widget/JuxBubbleMenu.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QApplication>
#include <QJsonDocument>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace OcrTextLayerTest {

JuxOcr::TextLine layerLine(const QString& text, double x, double y)
{
    JuxOcr::TextLine l;
    l.text = text;
    l.box = JuxOcr::TextBox::fromRect(QRectF(x, y, 10.0 * text.size(), 20), false);
    for (int i = 0; i < text.size(); ++i) {
        l.charLefts << float(i * 10);
        l.charCenters << float(i * 10 + 5);
        l.charRights << float(i * 10 + 10);
    }
    return l;
}

JuxOcr::TextBlockList twoBlocks()
{
    return JuxOcr::TextBlockList({JuxOcr::TextBlock({layerLine("hello", 20, 20), layerLine("world", 20, 50)}),
                                  JuxOcr::TextBlock({layerLine("other", 20, 200)})},
                                 QStringLiteral("en-us"));
}

class OcrTextLayer : public ::testing::Test
{
protected:
    OcrTextLayer()
    {
        image = scene.addRect(QRectF(0, 0, 400, 300));
        layer = new OcrTextLayerItem(image);
        layer->setTextBlockList(twoBlocks());
        view.setScene(&scene);
        view.setSceneRect(0, 0, 400, 300);
        view.resize(420, 320);
        view.show();
        (void)QTest::qWaitForWindowExposed(&view);
    }

    void drag(QPointF from, QPointF to)
    {
        QWidget* viewport = view.viewport();
        const QPoint a = view.mapFromScene(from);
        const QPoint b = view.mapFromScene(to);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, a);
        QMouseEvent move(QEvent::MouseMove, (a + b) / 2, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QMouseEvent end(QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &end);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, b);
    }

    QGraphicsScene scene;
    QGraphicsView view;
    QGraphicsRectItem* image = nullptr;
    OcrTextLayerItem* layer = nullptr;
};

TEST_F(OcrTextLayer, ADragSelectsAndTheMenuMarksTheSelection)
{
    int changes = 0;
    layer->highlightChangedCallback = [&] { ++changes; };
    drag(QPointF(36, 30), QPointF(47, 62));
    EXPECT_EQ(layer->selectedText(0), QStringLiteral("llo\nwor"));
    ASSERT_NE(layer->bubbleMenu(), nullptr);
    layer->applyTool(OcrTextLayerItem::ToolHighlighter);
    EXPECT_EQ(changes, 1);
    OcrTextLineItem* first = layer->blocks().first()->lines().first();
    QColor color;
    EXPECT_TRUE(first->highlightColor(2, 1, &color));
    EXPECT_EQ(color, OcrTextLayerItem::toolColor(OcrTextLayerItem::ToolHighlighter));
    EXPECT_FALSE(first->highlightColor(1, 1, nullptr));
    // The same tool over a fully marked selection clears it.
    layer->applyTool(OcrTextLayerItem::ToolHighlighter);
    EXPECT_TRUE(layer->highlightData().isEmpty());
}

TEST_F(OcrTextLayer, MarksRoundTripThroughJsonToAFreshLayer)
{
    drag(QPointF(36, 30), QPointF(47, 62));
    layer->applyTool(OcrTextLayerItem::ToolWavyLine);
    const QJsonObject data = layer->highlightData();
    ASSERT_FALSE(data.isEmpty());
    EXPECT_TRUE(data.contains(QStringLiteral("0")));
    EXPECT_FALSE(data.contains(QStringLiteral("1")));

    OcrTextLayerItem fresh(image);
    fresh.setTextBlockList(twoBlocks());
    QJsonObject withBadKeys = data;
    withBadKeys.insert(QStringLiteral("7"), QJsonObject{{"0", QJsonObject{{"0", QJsonObject{{"mask", "#ff0000"}}}}}});
    withBadKeys.insert(QStringLiteral("block"), QJsonObject());
    withBadKeys.insert(QStringLiteral("1"), QJsonObject{{"9", QJsonObject{{"0", QJsonObject{{"mask", "red"}}}}}});
    fresh.setHighlightData(withBadKeys);
    EXPECT_EQ(QJsonDocument(fresh.highlightData()).toJson(), QJsonDocument(data).toJson());
}

TEST_F(OcrTextLayer, AClickOffTheTextClearsTheSelectionAndTheMenuEndsWithTheLayer)
{
    layer->selectAll();
    EXPECT_EQ(layer->selectedText(1), QStringLiteral("hello world other"));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.mapFromScene(QPointF(300, 280)));
    EXPECT_FALSE(layer->hasSelection());

    drag(QPointF(21, 30), QPointF(60, 31));
    QPointer<JuxBubbleMenu> menu = layer->bubbleMenu();
    ASSERT_FALSE(menu.isNull());
    delete layer;
    layer = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu.isNull() || !menu->isVisible(); }, 2000));
}

TEST_F(OcrTextLayer, ADoubleClickSelectsTheBlockOrTheLine)
{
    const QPoint onWorld = view.mapFromScene(QPointF(30, 60));
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onWorld);
    EXPECT_EQ(layer->selectedText(2), QStringLiteral("hello\nworld"));
    layer->clearSelection();
    layer->doubleClickSelectsLine = [] { return true; };
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onWorld);
    EXPECT_EQ(layer->selectedText(2), QStringLiteral("world"));
}

} // namespace OcrTextLayerTest
