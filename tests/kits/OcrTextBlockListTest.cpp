// A recognition result as the program reads it: rows in reading order, the text in each layout
// and punctuation, and the stream form kept with pins, which must survive damaged data.
#include "platform/kits/JuxOcrTextBlockList.h"

#include <QBuffer>
#include <QDataStream>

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
    const JuxOcr::TextBlockList list(
        {JuxOcr::TextBlock({line(" first line ", 0, 0), line("second", 0, 30)}),
         JuxOcr::TextBlock({line(QString::fromUtf8("中文"), 0, 100), line(QString::fromUtf8("文字，好"), 0, 130)})},
        "en-us");
    struct TextCase
    {
        int layout;
        int punctuation;
        QString text;
    };
    const TextCase cases[] = {
        {JuxOcr::LayoutAuto, 0, QString::fromUtf8("first line second\n中文文字，好")},
        {JuxOcr::LayoutRemoveLineBreaks, 0, QString::fromUtf8(" first line  second 中文 文字，好")},
        {JuxOcr::LayoutMultiLine, 0, QString::fromUtf8(" first line \nsecond\n中文\n文字，好")},
        {JuxOcr::LayoutAuto, JuxOcr::PunctuationEnglish, QString::fromUtf8("first line second\n中文文字,好")},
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
    turned.box = JuxOcr::TextBox(QPolygonF({QPointF(0, 0), QPointF(30, 10), QPointF(27, 19), QPointF(-3, 9)}));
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

} // namespace
