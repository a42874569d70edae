// Recognised lines over an image: hit tests, selections snapped to whole characters by their
// centres, drags across lines and turned lines, and the selected text of a block by layout.
#include "ocr/OcrTextBlockItem.h"
#include "ocr/OcrTextLineItem.h"

#include <QGraphicsScene>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace OcrTextItemsTest {

// A horizontal line at (x, y), 20 high, characters 10 wide; `turned` rotates it by 90 degrees
// about its top-left corner so it runs downwards.
JuxOcr::TextLine textLine(const QString& text, double x, double y, bool turned = false)
{
    JuxOcr::TextLine l;
    l.text = text;
    const double w = 10.0 * text.size();
    l.box = turned ? JuxOcr::TextBox(QPolygonF({QPointF(x, y), QPointF(x, y + w), QPointF(x - 20, y + w),
                                                QPointF(x - 20, y)}))
                   : JuxOcr::TextBox::fromRect(QRectF(x, y, w, 20), false);
    for (int i = 0; i < text.size(); ++i) {
        l.charLefts << float(i * 10);
        l.charCenters << float(i * 10 + 5);
        l.charRights << float(i * 10 + 10);
    }
    return l;
}

class OcrTextItems : public ::testing::Test
{
protected:
    OcrTextBlockItem* addBlock(const QList<JuxOcr::TextLine>& lines)
    {
        auto* block = new OcrTextBlockItem(JuxOcr::TextBlock(lines), nullptr);
        scene.addItem(block);
        return block;
    }
    QGraphicsScene scene;
};

TEST_F(OcrTextItems, DragsWithinOneLineSelectCharactersByTheirCentres)
{
    OcrTextBlockItem* block = addBlock({textLine("abcdef", 100, 100)});
    struct DragCase
    {
        const char* name;
        QPointF from;
        QPointF to;
        QString text;
    };
    const DragCase cases[] = {
        {"just left of b's centre to just right of d's", {114, 105}, {136, 110}, "bcd"},
        {"right of the last centre, further right", {157, 105}, {190, 110}, "f"},
        {"left of the first centre, further left", {104, 105}, {60, 110}, "a"},
        {"from the centre of b: b is left out", {115, 105}, {136, 110}, "cd"},
        {"same y: an empty rectangle", {110, 105}, {150, 105}, ""},
        {"between two centres only", {106, 105}, {114, 110}, ""},
    };
    OcrTextLineItem* line = block->lines().first();
    for (const DragCase& c : cases) {
        block->selectRange(c.from, c.to);
        EXPECT_EQ(block->selectedText(0), c.text) << c.name;
        EXPECT_EQ(line->hasSelection(), !c.text.isEmpty()) << c.name;
    }
}

TEST_F(OcrTextItems, ADragDownSelectsTheRestTheLinesBetweenAndTheStartOfTheLast)
{
    OcrTextBlockItem* block = addBlock({textLine("first", 0, 0), textLine("second", 0, 30), textLine("third", 0, 60)});
    OcrTextBlockItem* other = addBlock({textLine("elsewhere", 0, 300)});
    block->selectRange(QPointF(22, 10), QPointF(26, 70));
    EXPECT_EQ(block->selectedText(JuxOcr::LayoutAuto), QStringLiteral("rst\nsecond\nthi"));
    EXPECT_EQ(block->selectedText(JuxOcr::LayoutRemoveLineBreaks), QStringLiteral("rst second thi"));
    EXPECT_FALSE(other->hasSelection());
    const QRectF rect = block->lines().first()->selectionSceneRect();
    EXPECT_EQ(rect, QRectF(20, 0, 30, 20));
}

TEST_F(OcrTextItems, RowsJoinByLayout)
{
    OcrTextBlockItem* block =
        addBlock({textLine("a", 0, 0), textLine("b", 50, 0), textLine("c", 0, 30), textLine("d", 50, 30)});
    block->selectAll();
    EXPECT_EQ(block->selectedText(0), QStringLiteral("a b\nc d"));
    EXPECT_EQ(block->selectedText(1), QStringLiteral("a b c d"));
    EXPECT_EQ(block->selectedText(2), QStringLiteral("a\nb\nc\nd"));
    block->selectLine(block->lines().at(2));
    EXPECT_EQ(block->selectedText(0), QStringLiteral("c"));
    block->clearSelection();
    EXPECT_TRUE(block->selectedText(0).isEmpty());
}

TEST_F(OcrTextItems, HitsIncludeTheEdgesAndReportTheSelection)
{
    OcrTextBlockItem* block = addBlock({textLine("abcd", 10, 10), textLine("ef", 10, 40)});
    bool onSelection = true;
    EXPECT_EQ(block->lineAt(QPointF(10, 10), &onSelection), block->lines().first());
    EXPECT_FALSE(onSelection);
    EXPECT_EQ(block->lineAt(QPointF(50, 30)), block->lines().first());
    EXPECT_EQ(block->lineAt(QPointF(15, 35)), nullptr);
    EXPECT_EQ(block->lineAt(QPointF(500, 500)), nullptr);
    block->lines().first()->selectAll();
    EXPECT_EQ(block->lineAt(QPointF(25, 15), &onSelection), block->lines().first());
    EXPECT_TRUE(onSelection);
}

TEST_F(OcrTextItems, ATurnedLineIsSelectedAlongItsText)
{
    // Runs downwards from (100, 100): its characters lie at y 100..140.
    OcrTextBlockItem* block = addBlock({textLine("wxyz", 100, 100, true)});
    block->selectRange(QPointF(85, 112), QPointF(95, 128));
    EXPECT_EQ(block->selectedText(0), QStringLiteral("xy"));
}

TEST_F(OcrTextItems, LinesWithoutOrWithDamagedCharactersTakeNoSelection)
{
    JuxOcr::TextLine empty = textLine("", 0, 0);
    empty.box = JuxOcr::TextBox::fromRect(QRectF(0, 0, 50, 20), false);
    JuxOcr::TextLine damaged = textLine("abc", 0, 40);
    damaged.charRights.removeLast();
    damaged.text = QStringLiteral("a");
    OcrTextBlockItem* block = addBlock({empty, damaged});
    block->selectAll();
    EXPECT_FALSE(block->lines().at(0)->hasSelection());
    // Its text is shorter than its character edges: the range is not read past the text.
    EXPECT_TRUE(block->selectedText(0).isEmpty());
}

} // namespace OcrTextItemsTest

namespace OcrTextMarksTest {

using OcrTextItemsTest::textLine;

class OcrTextMarks : public ::testing::Test
{
protected:
    OcrTextMarks() : line(textLine("abcdef", 0, 0), nullptr) {}
    QColor at(int index, int kind) const
    {
        QColor c;
        return line.highlightColor(index, kind, &c) ? c : QColor();
    }
    OcrTextLineItem line;
};

TEST_F(OcrTextMarks, DecorationsReplaceEachOtherAndKeepTheHighlighter)
{
    line.applyHighlight(0, 3, OcrTextLineItem::HighlightWavyLine, Qt::red);
    line.applyHighlight(0, 5, OcrTextLineItem::HighlightMask, Qt::yellow);
    line.applyHighlight(1, 2, OcrTextLineItem::HighlightUnderline, Qt::blue);
    EXPECT_EQ(at(0, OcrTextLineItem::HighlightWavyLine), QColor(Qt::red));
    EXPECT_FALSE(at(1, OcrTextLineItem::HighlightWavyLine).isValid());
    EXPECT_EQ(at(1, OcrTextLineItem::HighlightUnderline), QColor(Qt::blue));
    EXPECT_EQ(at(1, OcrTextLineItem::HighlightMask), QColor(Qt::yellow));
    line.applyHighlight(1, 1, OcrTextLineItem::HighlightUnderline, Qt::green);
    EXPECT_EQ(at(1, OcrTextLineItem::HighlightUnderline), QColor(Qt::green));
    line.clearHighlight(4, 5, OcrTextLineItem::HighlightStrikeThrough);
    EXPECT_EQ(at(5, OcrTextLineItem::HighlightMask), QColor(Qt::yellow));
    line.clearHighlight(0, 5, OcrTextLineItem::HighlightMask);
    EXPECT_FALSE(at(4, OcrTextLineItem::HighlightMask).isValid());
    EXPECT_TRUE(line.highlightJson().contains(QStringLiteral("0")));
    EXPECT_FALSE(line.highlightJson().contains(QStringLiteral("4")));
}

TEST_F(OcrTextMarks, RangesThatDoNotFitAreRefused)
{
    for (const QPair<int, int>& range : {qMakePair(3, 2), qMakePair(-1, 2), qMakePair(0, 6)}) {
        line.applyHighlight(range.first, range.second, OcrTextLineItem::HighlightMask, Qt::red);
        line.clearHighlight(range.first, range.second, OcrTextLineItem::HighlightMask);
    }
    EXPECT_TRUE(line.highlightJson().isEmpty());
    EXPECT_FALSE(line.highlightColor(6, OcrTextLineItem::HighlightMask, nullptr));
}

TEST_F(OcrTextMarks, RunsMergeNeighboursOfOneColour)
{
    line.applyHighlight(0, 1, OcrTextLineItem::HighlightMask, Qt::red);
    line.applyHighlight(2, 2, OcrTextLineItem::HighlightMask, Qt::blue);
    line.applyHighlight(4, 5, OcrTextLineItem::HighlightMask, Qt::blue);
    line.applyHighlight(0, 5, OcrTextLineItem::HighlightStrikeThrough, Qt::black);
    QStringList runs;
    for (const OcrTextLineItem::HighlightRun& r : line.highlightRuns()) {
        runs << QStringLiteral("%1-%2:%3").arg(r.start).arg(r.end).arg(r.kind);
    }
    EXPECT_EQ(runs, QStringList({"0-1:1", "2-2:1", "4-5:1", "0-5:4"}));
}

TEST_F(OcrTextMarks, JsonRoundTripKeepsAlphaAndSkipsBadMembers)
{
    line.applyHighlight(1, 2, OcrTextLineItem::HighlightMask, QColor(0x74, 0xb4, 0xff, 0x80));
    line.applyHighlight(2, 3, OcrTextLineItem::HighlightWavyLine, QColor("#74b4ff"));
    const QJsonObject json = line.highlightJson();
    EXPECT_EQ(json.value("3").toObject().value("wavyLine").toString(), QStringLiteral("#ff74b4ff"));
    OcrTextLineItem fresh(textLine("abcdef", 0, 0), nullptr);
    fresh.setHighlightJson(json);
    EXPECT_EQ(fresh.highlightJson(), json);

    QJsonObject bad = json;
    bad.insert("x", QJsonObject{{"mask", "#ff0000"}});
    bad.insert("6", QJsonObject{{"mask", "#ff0000"}});
    bad.insert("-1", QJsonObject{{"mask", "#ff0000"}});
    bad.insert("0", QJsonObject{{"mask", "not a colour"}, {"glow", "#ff0000"}, {"underline", 5}});
    bad.insert("4", QJsonObject{{"underline", "#ff0000"}, {"wavyLine", "#00ff00"}});
    bad.insert("5", "not an object");
    fresh.setHighlightJson(bad);
    QJsonObject expected = json;
    expected.insert("4", QJsonObject{{"underline", "#ffff0000"}, {"wavyLine", "#ff00ff00"}});
    EXPECT_EQ(fresh.highlightJson(), expected);
}

} // namespace OcrTextMarksTest
