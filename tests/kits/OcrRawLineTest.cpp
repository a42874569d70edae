// A closing mark that the page layout cut off its word goes back to the line it closes; marks
// that start a line for good reasons, and lines of other rows, stay where they are.
#include "platform/kits/JuxOcrRawLine.h"

#include <gtest/gtest.h>

namespace OcrRawLineTest {

// A horizontal line of the given block whose words start at the given x positions; every
// character is 8 pixels wide with 2 pixels between characters and 13 pixels high at `top`.
JuxOcr::RawLine rawLine(int block, int top, const QList<QPair<int, QString>>& words)
{
    JuxOcr::RawLine line;
    line.block = block;
    for (const auto& word : words) {
        for (int i = 0; i < word.second.size(); ++i) {
            const QRect box(word.first + i * 10, top, 8, 13);
            line.symbols << JuxOcr::RawSymbol{word.second.mid(i, 1), box, i == 0};
            line.box |= box;
        }
    }
    return line;
}

// The line with one symbol's box replaced (-1: the last symbol), its own box made anew.
JuxOcr::RawLine withBox(JuxOcr::RawLine line, int index, const QRect& box)
{
    line.symbols[index < 0 ? line.symbols.size() - 1 : index].box = box;
    line.box = QRect();
    for (const JuxOcr::RawSymbol& symbol : line.symbols) {
        line.box |= symbol.box;
    }
    return line;
}

QString textOf(const JuxOcr::RawLine& line)
{
    QString text;
    for (const JuxOcr::RawSymbol& symbol : line.symbols) {
        if (symbol.startsWord && !text.isEmpty()) {
            text += QLatin1Char(' ');
        }
        text += symbol.text;
    }
    return text;
}

struct Case
{
    const char* name;
    QList<JuxOcr::RawLine> lines;
    QStringList texts; // the lines' texts afterwards, in order
};

TEST(OcrRawLine, ClosingMarksReturnToTheWordTheyWereCutFrom)
{
    // "Line 118" spans x 40..115 with a word gap of 10 pixels; a mark at 120 lies 4 pixels from it.
    const auto label = [](int top) { return rawLine(0, top, {{40, QStringLiteral("Line")}, {88, QStringLiteral("118")}}); };
    const Case cases[] = {
        {"a colon cut off its label",
         {label(0), rawLine(1, 2, {{120, QStringLiteral(":")}, {134, QStringLiteral("the")}, {172, QStringLiteral("fox")}})},
         {QStringLiteral("Line 118:"), QStringLiteral("the fox")}},
        {"a closing bracket and full stop as one word",
         {label(0), rawLine(1, 2, {{120, QStringLiteral(").")}, {150, QStringLiteral("the")}})},
         {QStringLiteral("Line 118)."), QStringLiteral("the")}},
        {"a line that was only the mark goes",
         {label(0), rawLine(1, 0, {{120, QStringLiteral(":")}})},
         {QStringLiteral("Line 118:")}},
        {"a mark read twice, at the end of its word and in the next line, is dropped",
         {rawLine(0, 0, {{40, QStringLiteral("Line")}, {88, QStringLiteral("118:")}}),
          rawLine(1, 2, {{118, QStringLiteral(":")}, {134, QStringLiteral("the")}})},
         {QStringLiteral("Line 118:"), QStringLiteral("the")}},
        {"the lower dot of a colon whose upper dot ended its word is dropped",
         {withBox(rawLine(0, 0, {{40, QStringLiteral("Line")}, {88, QStringLiteral("118:")}}), -1, QRect(118, 3, 3, 2)),
          withBox(rawLine(1, 2, {{118, QStringLiteral(":")}, {134, QStringLiteral("the")}}), 0, QRect(118, 9, 3, 2))},
         {QStringLiteral("Line 118:"), QStringLiteral("the")}},
        {"a mark overlapping a line that ends otherwise is neither dropped nor moved",
         {label(0), rawLine(1, 2, {{112, QStringLiteral(":")}, {134, QStringLiteral("the")}})},
         {QStringLiteral("Line 118"), QStringLiteral(": the")}},
        {"a mark the engine guessed over the last digit gives way to the one cut off",
         {withBox(rawLine(0, 0, {{40, QStringLiteral("Line")}, {88, QStringLiteral("125.")}}), -1, QRect(112, 0, 4, 13)),
          rawLine(1, 2, {{120, QStringLiteral(":")}, {134, QStringLiteral("the")}})},
         {QStringLiteral("Line 125:"), QStringLiteral("the")}},
        {"a mark with room of its own before the one cut off stays",
         {rawLine(0, 0, {{40, QStringLiteral("Line")}, {88, QStringLiteral("12)")}}),
          rawLine(1, 2, {{120, QStringLiteral(":")}, {134, QStringLiteral("the")}})},
         {QStringLiteral("Line 12):"), QStringLiteral("the")}},
        {"a mark a word gap away stays",
         {label(0), rawLine(1, 2, {{126, QStringLiteral(":")}, {140, QStringLiteral("the")}})},
         {QStringLiteral("Line 118"), QStringLiteral(": the")}},
        {"a word that starts with a letter stays",
         {label(0), rawLine(1, 2, {{120, QStringLiteral("the")}})},
         {QStringLiteral("Line 118"), QStringLiteral("the")}},
        {"an opening bracket stays",
         {label(0), rawLine(1, 2, {{120, QStringLiteral("(")}, {134, QStringLiteral("the")}})},
         {QStringLiteral("Line 118"), QStringLiteral("( the")}},
        {"a mark with a letter stays",
         {label(0), rawLine(1, 2, {{120, QStringLiteral(":a")}})},
         {QStringLiteral("Line 118"), QStringLiteral(":a")}},
        {"a mark of the next row stays",
         {label(0), rawLine(1, 30, {{120, QStringLiteral(":")}, {134, QStringLiteral("the")}})},
         {QStringLiteral("Line 118"), QStringLiteral(": the")}},
        {"a mark left of the line stays",
         {label(0), rawLine(1, 2, {{20, QStringLiteral(":")}, {300, QStringLiteral("the")}})},
         {QStringLiteral("Line 118"), QStringLiteral(": the")}},
        {"the nearer of two lines takes it",
         {rawLine(0, 0, {{0, QStringLiteral("a")}, {60, QStringLiteral("b")}}),
          rawLine(2, 0, {{70, QStringLiteral("cd")}}), rawLine(1, 0, {{92, QStringLiteral(",")}})},
         {QStringLiteral("a b"), QStringLiteral("cd,")}},
        {"a one-word line glues within 0.4 of its height",
         {rawLine(0, 0, {{40, QStringLiteral("118")}}), rawLine(1, 0, {{72, QStringLiteral(":")}})},
         {QStringLiteral("118:")}},
        {"a one-word line does not glue beyond it",
         {rawLine(0, 0, {{40, QStringLiteral("118")}}), rawLine(1, 0, {{74, QStringLiteral(":")}})},
         {QStringLiteral("118"), QStringLiteral(":")}},
    };
    for (const Case& c : cases) {
        QList<JuxOcr::RawLine> lines = c.lines;
        JuxOcr::rejoinDetachedPunctuation(lines);
        QStringList texts;
        for (const JuxOcr::RawLine& line : lines) {
            texts << textOf(line);
        }
        EXPECT_EQ(texts, c.texts) << c.name;
    }
}

TEST(OcrRawLine, BoxesFollowTheMovedMark)
{
    QList<JuxOcr::RawLine> lines{
        rawLine(0, 0, {{40, QStringLiteral("Line")}, {88, QStringLiteral("118")}}),
        rawLine(1, 2, {{120, QStringLiteral(":")}, {134, QStringLiteral("the")}}),
    };
    JuxOcr::rejoinDetachedPunctuation(lines);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].box, QRect(QPoint(40, 0), QPoint(127, 14)));
    EXPECT_EQ(lines[0].block, 0);
    EXPECT_FALSE(lines[0].symbols.last().startsWord);
    EXPECT_EQ(lines[1].box, QRect(QPoint(134, 2), QPoint(161, 14)));
    EXPECT_TRUE(lines[1].symbols.first().startsWord);
}

} // namespace OcrRawLineTest
