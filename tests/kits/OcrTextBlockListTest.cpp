// A recognition result as the program reads it: rows in reading order, the text in each layout
// and punctuation, and the stream form kept with pins, which must survive damaged data.
#include "platform/kits/JuxOcrTextBlockList.h"

#include <QBuffer>
#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace OcrTextBlockListTest {

// A horizontal line at (x, y) with characters 10 pixels wide.
JuxOcr::TextLine line(const QString& text, double x, double y, double height = 20)
{
    JuxOcr::TextLine l;
    l.text = text;
    l.box = JuxOcr::TextBox::fromRect(QRectF(x, y, 10.0 * text.size(), height), false);
    for (int i = 0; i < text.size(); ++i) {
        l.charLefts << float(i * 10);
        l.charCenters << float(i * 10 + 5);
        l.charRights << float(i * 10 + 10);
    }
    return l;
}

JuxOcr::TextLine verticalLine(const QString& text, double x, double y)
{
    JuxOcr::TextLine l = line(text, 0, 0);
    l.vertical = true;
    l.box = JuxOcr::TextBox::fromRect(QRectF(x, y, 20, 10.0 * text.size()), true);
    return l;
}

QStringList rowTexts(const JuxOcr::TextBlock& block, int order)
{
    QStringList rows;
    for (const JuxOcr::TextLineRow& row : block.getTextLineRowsInReadingOrder(order)) {
        QStringList texts;
        for (const JuxOcr::TextLine& l : row) {
            texts << l.text;
        }
        rows << texts.join('|');
    }
    return rows;
}

TEST(OcrTextBlockList, RowsInReadingOrder)
{
    // Given out of order: the second row first, and the right half of the first row first.
    const JuxOcr::TextBlock horizontal({line("c", 0, 40), line("b", 100, 2), line("a", 0, 0)});
    EXPECT_EQ(rowTexts(horizontal, 0), QStringList({"a|b", "c"}));
    const JuxOcr::TextBlock vertical({verticalLine("left", 0, 0), verticalLine("right", 40, 0)});
    EXPECT_TRUE(vertical.isVertical());
    EXPECT_EQ(rowTexts(vertical, JuxOcr::VerticalRightToLeft), QStringList({"right", "left"}));
    EXPECT_EQ(rowTexts(vertical, JuxOcr::VerticalLeftToRight), QStringList({"left", "right"}));
    EXPECT_EQ(vertical.boundingRect(), QRectF(0, 0, 60, 50));
}

TEST(OcrTextBlockList, VerticalBoxesRunDownwards)
{
    const JuxOcr::RotatedRect r = verticalLine("abc", 10, 20).box.toRotatedRect();
    EXPECT_NEAR(r.angle, 90.0, 1e-9);
    EXPECT_EQ(r.size, QSizeF(30, 20));
    EXPECT_EQ(r.center, QPointF(20, 35));
}

TEST(OcrTextBlockList, TextByLayoutAndPunctuation)
{
    const JuxOcr::TextBlockList list({JuxOcr::TextBlock({line(" first line ", 0, 0), line("second", 0, 30)}),
                                      JuxOcr::TextBlock({line(QString::fromUtf8("中文文字"), 0, 100),
                                                         line(QString::fromUtf8("，好"), 0, 130)})},
                                     "en-us");
    struct TextCase
    {
        int layout;
        int punctuation;
        QString text;
    };
    const TextCase cases[] = {
        {JuxOcr::LayoutAuto, 0, QString::fromUtf8("first line\nsecond\n中文文字\n，好")},
        {JuxOcr::LayoutRemoveLineBreaks, 0, QString::fromUtf8(" first line  second 中文文字 ，好")},
        {JuxOcr::LayoutMultiLine, 0, QString::fromUtf8(" first line \nsecond\n中文文字\n，好")},
        {JuxOcr::LayoutAuto, JuxOcr::PunctuationEnglish,
         QString::fromUtf8("first line\nsecond\n中文文字\n,好")},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(list.getText(c.layout, c.punctuation, 0), c.text) << c.layout << " " << c.punctuation;
    }
    EXPECT_EQ(JuxOcr::convertPunctuation(QString::fromUtf8("好,a 3.14"), JuxOcr::PunctuationChinese),
              QString::fromUtf8("好，a 3.14"));
}

QByteArray streamed(const JuxOcr::TextBlockList& list)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << list;
    return bytes;
}

JuxOcr::TextBlockList readBack(const QByteArray& bytes, QDataStream::Status* status)
{
    QDataStream in(bytes);
    JuxOcr::TextBlockList list = JuxOcr::TextBlockList({JuxOcr::TextBlock({line("old", 0, 0)})}, "x");
    in >> list;
    *status = in.status();
    return list;
}

TEST(OcrTextBlockList, StreamRoundTrip)
{
    JuxOcr::TextLine turned = line("turned", 5, 5);
    turned.box =
        JuxOcr::TextBox(QPolygonF({QPointF(0, 0), QPointF(30, 10), QPointF(27, 19), QPointF(-3, 9)}));
    const JuxOcr::TextBlockList list({JuxOcr::TextBlock({line("a b", 0, 0), turned}),
                                      JuxOcr::TextBlock({verticalLine(QString::fromUtf8("縦書き"), 50, 50)})},
                                     "ja-jp", true);
    QDataStream::Status status;
    EXPECT_EQ(readBack(streamed(list), &status), list);
    EXPECT_EQ(status, QDataStream::Ok);
    EXPECT_EQ(readBack(streamed(JuxOcr::TextBlockList()), &status), JuxOcr::TextBlockList());
}

TEST(OcrTextBlockList, DamagedStreamsReadAsEmpty)
{
    const QByteArray good =
        streamed(JuxOcr::TextBlockList({JuxOcr::TextBlock({line("abc", 0, 0), line("de", 0, 30)})}, "en-us"));
    QByteArray hugeBlocks = good;
    // The block count follows magic, version, the language and the logical-pixel flag.
    const int blockCountAt = 4 + 2 + 4 + 5 + 1;
    hugeBlocks[blockCountAt] = char(0x7f);
    QByteArray hugeText = good;
    hugeText[blockCountAt + 4 + 4] = char(0x7f);
    QByteArray badMagic = good;
    badMagic[0] = 'X';
    struct DamageCase
    {
        const char* name;
        QByteArray bytes;
    };
    const DamageCase cases[] = {
        {"empty", QByteArray()},
        {"wrong magic", badMagic},
        {"huge block count", hugeBlocks},
        {"huge text length", hugeText},
        {"cut before the end", good.left(good.size() - 3)},
        {"cut in the header", good.left(5)},
    };
    for (const DamageCase& c : cases) {
        QDataStream::Status status;
        EXPECT_TRUE(readBack(c.bytes, &status).isEmpty()) << c.name;
        EXPECT_NE(status, QDataStream::Ok) << c.name;
    }
}

TEST(OcrTextBlockList, BlockTextAgreesWithTheListText)
{
    const QList<JuxOcr::TextBlock> blocks = {
        JuxOcr::TextBlock({line(" first line ", 0, 0), line("second", 0, 30)}),
        JuxOcr::TextBlock({line(QString::fromUtf8("中文"), 0, 100), line(QString::fromUtf8("文字"), 0, 130)}),
        JuxOcr::TextBlock({line("right", 100, 2), line("left", 0, 0), line("below", 0, 40)}),
        JuxOcr::TextBlock(
            {verticalLine(QString::fromUtf8("一列"), 0, 0), verticalLine(QString::fromUtf8("二列"), 40, 0)}),
        JuxOcr::TextBlock({line("   ", 0, 0), line("only", 0, 30)}),
    };
    for (int order : {0, 1}) {
        for (const JuxOcr::TextBlock& block : blocks) {
            const JuxOcr::TextBlockList single({block}, "en-us");
            EXPECT_EQ(block.getConcatenatedTextInReadingOrder(true, order),
                      single.getText(JuxOcr::LayoutAuto, JuxOcr::PunctuationNone, order));
            EXPECT_EQ(block.getConcatenatedTextInReadingOrder(false, order),
                      single.getText(JuxOcr::LayoutMultiLine, JuxOcr::PunctuationNone, order));
            QStringList rows;
            for (const JuxOcr::TextLineRow& row : block.getTextLineRowsInReadingOrder(order)) {
                for (const JuxOcr::TextLine& l : row) {
                    rows << l.text;
                }
            }
            QStringList flat;
            for (const JuxOcr::TextLine& l : block.getTextLinesInReadingOrder(order)) {
                flat << l.text;
            }
            EXPECT_EQ(flat, rows);
        }
    }
    // "below" stands a row apart: a line of its own.
    EXPECT_EQ(blocks[2].getConcatenatedTextInReadingOrder(true, 0), QStringLiteral("left right\nbelow"));
    EXPECT_EQ(blocks[3].getConcatenatedTextInReadingOrder(false, 0), QString::fromUtf8("二列\n一列"));
}

// "Auto" keeps every row a line, however the rows stand: a paragraph's wrapped lines, a list's
// rows, a viewer's rows as wide as the block; only the pieces of one row run on.
TEST(OcrTextBlockList, AutoLayoutKeepsEveryRowALine)
{
    const struct
    {
        const char* name;
        QList<JuxOcr::TextLine> lines;
        QString text;
    } cases[] = {
        {"wrapped paragraph",
         {line("the quick brown fox", 0, 0), line("jumps over the dog", 0, 24)},
         "the quick brown fox\njumps over the dog"},
        {"rows of a list",
         {line("item 143", 0, 0, 16), line("item 144", 0, 30, 16), line("item 145", 0, 60, 16)},
         "item 143\nitem 144\nitem 145"},
        {"rows of a viewer, each as wide as the block, a paragraph's spacing apart",
         {line("Row 10 of the text", 0, 0), line("Row 11 of the text", 0, 24),
          line("Row 12 of the text", 0, 48)},
         "Row 10 of the text\nRow 11 of the text\nRow 12 of the text"},
        {"short line at a paragraph's spacing",
         {line("Title", 0, 0), line("a longer line of text", 0, 24)},
         "Title\na longer line of text"},
        {"wrapped Chinese",
         {line(QString::fromUtf8("中文文字"), 0, 0), line(QString::fromUtf8("好的"), 0, 24)},
         QString::fromUtf8("中文文字\n好的")},
        {"two pieces of one row", {line("left", 0, 0), line("right", 100, 2)}, "left right"},
        {"two Chinese pieces of one row",
         {line(QString::fromUtf8("中文"), 0, 0), line(QString::fromUtf8("文字"), 100, 2)},
         QString::fromUtf8("中文文字")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JuxOcr::TextBlock(c.lines).getConcatenatedTextInReadingOrder(true, 0), c.text) << c.name;
    }
}

TEST(OcrTextBlockList, BlocksMadeFromLinesTakeTheirFrame)
{
    const JuxOcr::TextBlock horizontal({line("ab", 10, 20), line("cde", 10, 50)});
    EXPECT_EQ(horizontal.outline(),
              QPolygonF({QPointF(10, 20), QPointF(40, 20), QPointF(40, 70), QPointF(10, 70)}));
    EXPECT_EQ(horizontal.textDirection(), JuxOcr::TextHorizontal);
    EXPECT_TRUE(horizontal.isTextRegion());
    EXPECT_EQ(horizontal.textAlignment(), JuxOcr::AlignStart);
    EXPECT_FALSE(horizontal.textColor().isValid());
    EXPECT_FALSE(horizontal.backgroundColor().isValid());
    // Vertical text starts reading at the top right and runs down.
    const JuxOcr::TextBlock vertical({verticalLine(QString::fromUtf8("縦"), 0, 0)});
    EXPECT_EQ(vertical.textDirection(), JuxOcr::TextVertical);
    EXPECT_EQ(vertical.outline(),
              QPolygonF({QPointF(20, 0), QPointF(20, 10), QPointF(0, 10), QPointF(0, 0)}));
}

TEST(OcrTextBlockList, ScalingMovesEveryCoordinate)
{
    JuxOcr::TextBlock block({line("ab", 10, 20), verticalLine("c", 100, 40)});
    block.setOutline(QPolygonF({QPointF(8, 18), QPointF(200, 18), QPointF(200, 90), QPointF(8, 90)}));
    JuxOcr::TextBlockList list({block}, "en-us", false);
    list.scaleCoordinates(0.5);
    const JuxOcr::TextBlock& scaled = list.blocks().first();
    EXPECT_EQ(scaled.outline(),
              QPolygonF({QPointF(4, 9), QPointF(100, 9), QPointF(100, 45), QPointF(4, 45)}));
    EXPECT_EQ(scaled.lines()[0].box.corners().first(), QPointF(5, 10));
    EXPECT_EQ(scaled.lines()[0].charLefts, QList<float>({0.f, 5.f}));
    EXPECT_EQ(scaled.lines()[0].charRights, QList<float>({5.f, 10.f}));
    EXPECT_EQ(scaled.lines()[1].charCenters, QList<float>({2.5f}));
    EXPECT_EQ(scaled.boundingRect(), QRectF(5, 10, 55, 15));
}

TEST(OcrTextBlockList, LineJsonRoundTrip)
{
    JuxOcr::TextLine turned = line(QString::fromUtf8("Grüße"), 5, 5);
    turned.box =
        JuxOcr::TextBox(QPolygonF({QPointF(0, 0), QPointF(30.5, 10), QPointF(27, 19), QPointF(-3, 9)}));
    const JuxOcr::TextLine cases[] = {line("a b", 0, 0), turned,
                                      verticalLine(QString::fromUtf8("縦書き"), 50, 50), JuxOcr::TextLine()};
    for (const JuxOcr::TextLine& l : cases) {
        const QJsonObject json = l.toJson();
        EXPECT_EQ(JuxOcr::TextLine::fromJson(json), l) << l.text.toStdString();
        EXPECT_EQ(json.value("leftPos").toArray().size(), l.charLefts.size());
        EXPECT_EQ(json.value("rightPos").toArray().size(), l.charRights.size());
        EXPECT_EQ(json.value("centerPos").toArray().size(), l.charCenters.size());
    }
    const QJsonObject box = line("ab", 10, 20).toJson();
    EXPECT_EQ(box.value("box").toArray().at(2).toArray(), QJsonArray({30.0, 40.0}));
    // Damaged forms read as empty parts, never as stray values.
    struct DamagedCase
    {
        const char* name;
        QJsonObject json;
        int corners;
        int lefts;
    };
    const DamagedCase damaged[] = {
        {"nothing", QJsonObject(), 0, 0},
        {"three corners",
         QJsonObject{{"box", QJsonArray{QJsonArray{0, 0}, QJsonArray{1, 0}, QJsonArray{1, 1}}}}, 0, 0},
        {"box not an array", QJsonObject{{"box", "0,0"}, {"leftPos", QJsonArray{1, "x"}}}, 0, 2},
        {"short points",
         QJsonObject{{"box", QJsonArray{QJsonArray{0}, QJsonArray{1, 0}, QJsonArray{1, 1}, QJsonArray{0, 1},
                                        QJsonArray{0, 0}}}},
         4, 0},
    };
    for (const DamagedCase& c : damaged) {
        const JuxOcr::TextLine read = JuxOcr::TextLine::fromJson(c.json);
        EXPECT_EQ(read.box.corners().size(), c.corners) << c.name;
        EXPECT_EQ(read.charLefts.size(), c.lefts) << c.name;
    }
}

// The first stream version, as results kept with pins before blocks had fields of their own.
QByteArray linesOnlyStream(const QList<QList<JuxOcr::TextLine>>& blocks)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const auto text = [&out](const QString& s) {
        const QByteArray utf8 = s.toUtf8();
        out << quint32(utf8.size());
        out.writeRawData(utf8.constData(), utf8.size());
    };
    out << quint32(0x4A4F4352) << quint16(1);
    text("en-us");
    out << quint8(0) << quint32(blocks.size());
    for (const auto& lines : blocks) {
        out << quint32(lines.size());
        for (const JuxOcr::TextLine& l : lines) {
            text(l.text);
            out << quint8(l.vertical ? 1 : 0);
            for (const QPointF& p : l.box.corners()) {
                out << p.x() << p.y();
            }
            out << quint32(l.charCenters.size());
            for (const QList<float>* values : {&l.charLefts, &l.charCenters, &l.charRights}) {
                for (float v : *values) {
                    out << v;
                }
            }
        }
    }
    return bytes;
}

TEST(OcrTextBlockList, StreamsOfTheFirstVersionStillRead)
{
    const QList<JuxOcr::TextLine> first = {line("kept", 0, 0), line("with a pin", 0, 30)};
    const QList<JuxOcr::TextLine> second = {verticalLine(QString::fromUtf8("縦"), 50, 50)};
    QDataStream::Status status;
    const JuxOcr::TextBlockList read = readBack(linesOnlyStream({first, second}), &status);
    EXPECT_EQ(status, QDataStream::Ok);
    EXPECT_EQ(read, JuxOcr::TextBlockList({JuxOcr::TextBlock(first), JuxOcr::TextBlock(second)}, "en-us"));
    EXPECT_EQ(read.blocks()[1].textDirection(), JuxOcr::TextVertical);
    EXPECT_EQ(readBack(linesOnlyStream({first}).left(30), &status), JuxOcr::TextBlockList());
    EXPECT_NE(status, QDataStream::Ok);
}

TEST(OcrTextBlockList, BlockFieldsSurviveTheStream)
{
    JuxOcr::TextBlock block({line("a b", 0, 0)});
    block.setOutline(QPolygonF({QPointF(1, 2), QPointF(3, 4), QPointF(5, 6), QPointF(7, 8)}));
    block.setTextRegion(false);
    block.setTextDirection(JuxOcr::TextVertical);
    block.setTextAlignment(JuxOcr::AlignEnd);
    block.setTextColor(QColor(10, 20, 30, 40));
    block.setBackgroundColor(QColor(250, 240, 230));
    JuxOcr::TextBlock plain({line("c", 0, 50)});
    plain.setBackgroundColor(QColor(1, 2, 3));
    const JuxOcr::TextBlockList list({block, plain}, "en-us");
    QDataStream::Status status;
    const JuxOcr::TextBlockList read = readBack(streamed(list), &status);
    EXPECT_EQ(status, QDataStream::Ok);
    EXPECT_EQ(read, list);
    EXPECT_FALSE(read.blocks()[1].textColor().isValid());
}

// The JSON form image pins keep: whatever the recogniser gives comes back equal, marks beside the
// result are ignored by the reader.
TEST(OcrTextBlockList, JsonRoundTrip)
{
    JuxOcr::TextBlock block({line("a b", 0, 0), verticalLine(QString::fromUtf8("縦書き"), 50, 50)});
    block.setOutline(QPolygonF({QPointF(1, 2), QPointF(3, 4), QPointF(5, 6), QPointF(7, 8)}));
    block.setTextRegion(false);
    block.setTextAlignment(JuxOcr::AlignCentre);
    block.setTextColor(QColor(10, 20, 30, 40));
    JuxOcr::TextBlock plain({line("c", 0.25, 50.5)});
    plain.setBackgroundColor(QColor(1, 2, 3));
    const JuxOcr::TextBlockList cases[] = {
        JuxOcr::TextBlockList({block, plain}, "ja-jp", true),
        JuxOcr::TextBlockList({}, "en-us", true),
        JuxOcr::TextBlockList({plain}, "", false),
    };
    for (const JuxOcr::TextBlockList& list : cases) {
        QJsonObject object = list.toJson().object();
        object.insert("highlightData", QJsonObject{{"0", QJsonObject{{"1", "mark"}}}});
        bool ok = false;
        const JuxOcr::TextBlockList read = JuxOcr::TextBlockList::fromJson(QJsonDocument(object), &ok);
        EXPECT_TRUE(ok) << list.getLanguage().toStdString();
        EXPECT_EQ(read, list) << list.getLanguage().toStdString();
        EXPECT_EQ(read.isLogicalPixel(), list.isLogicalPixel());
        EXPECT_EQ(read.blocks().value(0).textColor(), list.blocks().value(0).textColor());
    }
}

// A stored document of another shape must count as no result at all, never as a partial one
// that the text layer would then index past its characters.
TEST(OcrTextBlockList, JsonOfAnotherShapeReadsAsNothing)
{
    const QJsonObject good =
        JuxOcr::TextBlockList({JuxOcr::TextBlock({line("ab", 0, 0)})}, "en-us", true).toJson().object();
    const QJsonObject goodBlock = good["blocks"].toArray()[0].toObject();
    const QJsonObject goodLine = goodBlock["lines"].toArray()[0].toObject();
    auto withLine = [&](const char* key, const QJsonValue& value) {
        QJsonObject l = goodLine;
        l[key] = value;
        QJsonObject b = goodBlock;
        b["lines"] = QJsonArray{l};
        QJsonObject root = good;
        root["blocks"] = QJsonArray{b};
        return QJsonDocument(root);
    };
    auto withBlock = [&](const char* key, const QJsonValue& value) {
        QJsonObject b = goodBlock;
        b[key] = value;
        QJsonObject root = good;
        root["blocks"] = QJsonArray{b};
        return QJsonDocument(root);
    };
    auto withRoot = [&](const char* key, const QJsonValue& value) {
        QJsonObject root = good;
        root[key] = value;
        return QJsonDocument(root);
    };
    const struct
    {
        const char* name;
        QJsonDocument document;
    } cases[] = {
        {"an array", QJsonDocument(QJsonArray{good})},
        {"no document", QJsonDocument()},
        {"blocks not a list", withRoot("blocks", "x")},
        {"language a number", withRoot("language", 3)},
        {"no pixel flag", withRoot("logicalPixel", QJsonValue())},
        {"a block that is text", withRoot("blocks", QJsonArray{"x"})},
        {"lines missing", withBlock("lines", QJsonValue())},
        {"outline of strings", withBlock("outline", QJsonArray{"a", "b"})},
        {"colour not a colour", withBlock("textColor", "no colour")},
        {"direction a text", withBlock("direction", "down")},
        {"more positions than characters", withLine("centerPos", QJsonArray{1, 2, 3})},
        {"a position that is text", withLine("leftPos", QJsonArray{"0", 10})},
        {"a position beyond a float", withLine("rightPos", QJsonArray{10, 1e300})},
        {"a box of three corners",
         withLine("box", QJsonArray{QJsonArray{0, 0}, QJsonArray{1, 0}, QJsonArray{1, 1}})},
        {"text a number", withLine("text", 12)},
    };
    for (const auto& c : cases) {
        bool ok = true;
        const JuxOcr::TextBlockList read = JuxOcr::TextBlockList::fromJson(c.document, &ok);
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(read, JuxOcr::TextBlockList()) << c.name;
    }
    bool ok = false;
    EXPECT_EQ(JuxOcr::TextBlockList::fromJson(QJsonDocument(good), &ok).size(), 1);
    EXPECT_TRUE(ok);
}

} // namespace OcrTextBlockListTest
