// From a selection in the shown text back to the characters in the image: normalisation,
// space removal and the rebuilt block text, which has to match the text the result shows.
#include "ocr/OcrStartup.h"
#include "ocr/OcrTextMapping.h"
#include "platform/kits/JuxOcrTextBlockList.h"

#include <QDataStream>
#include <QVariant>

#include <gtest/gtest.h>

namespace OcrTextMappingTest {

// Lines of one block; each character's polygon is its running number, spaces have none when
// `spacesWithoutBox`.
OcrCharacterMap mapOf(const QList<QStringList>& blocks, bool spacesWithoutBox = false)
{
    OcrCharacterMap map;
    int polygon = 0;
    int lineIndex = 0;
    for (int b = 0; b < blocks.size(); ++b) {
        for (const QString& line : blocks[b]) {
            for (QChar c : line) {
                const bool noBox = spacesWithoutBox && c.isSpace();
                appendCharacterEntry(&map, c, noBox ? -1 : polygon, lineIndex, b);
                ++polygon;
            }
            ++lineIndex;
        }
    }
    return map;
}

TEST(OcrTextMapping, RemoveSpacesKeepsLineBreaks)
{
    EXPECT_EQ(removeSpacesFromText(QString::fromUtf8("a b\tc\u00a0d\ne\r\nf")), QStringLiteral("abcd\ne\r\nf"));
}

TEST(OcrTextMapping, NormalisationOfSelections)
{
    struct NormCase
    {
        QString in;
        bool removeSpaces;
        QString out;
    };
    const NormCase cases[] = {
        {QString::fromUtf8("ＡＢＣ１２３"), false, QStringLiteral("ABC123")},
        {QStringLiteral("a\r\nb\rc"), false, QStringLiteral("a\nb\nc")},
        {QString::fromUtf8("a\u2028b\u2029c"), false, QStringLiteral("a\nb\nc")},
        {QStringLiteral("a b\r\nc"), true, QStringLiteral("ab\nc")},
    };
    for (const NormCase& c : cases) {
        EXPECT_EQ(normalizeOcrText(c.in, c.removeSpaces), c.out) << c.in.toStdString();
    }
}

TEST(OcrTextMapping, SelectionsFindTheirCharacters)
{
    struct MapCase
    {
        const char* name;
        OcrCharacterMap map;
        QString selection;
        int layout;
        bool removeSpaces;
        QList<int> polygons;
    };
    const OcrCharacterMap twoLines = mapOf({{"ab", "cd"}});
    const MapCase cases[] = {
        {"a word twice in a block", mapOf({{"to be or", "not to be"}}), "be", 2, false, {3, 4, 15, 16}},
        {"layout 1 joins lines with a space", twoLines, "b c", 1, false, {1, 2}},
        {"layout 1 without spaces joins lines directly", twoLines, "bc", 1, true, {1, 2}},
        {"multi-line keeps the line feed", twoLines, "b\nc", 2, false, {1, 2}},
        {"auto joins words of two lines with a space", twoLines, "b c", 0, false, {1, 2}},
        {"auto joins CJK lines directly", mapOf({{QString::fromUtf8("中文"), QString::fromUtf8("字")}}),
         QString::fromUtf8("文字"), 0, false, {1, 2}},
        {"auto trims each line", mapOf({{" ab ", " cd"}}), "b c", 0, false, {2, 5}},
        {"characters without a box are left out", mapOf({{"a b"}}, true), "a b", 2, false, {0, 2}},
        {"a selection across two blocks finds nothing", mapOf({{"ab"}, {"cd"}}), "b\nc", 2, false, {}},
        {"the second block is searched too", mapOf({{"ab"}, {"cd"}}), "d", 2, false, {3}},
        {"an empty selection", twoLines, "", 2, false, {}},
        {"full-width selection matches", mapOf({{"A1"}}), QString::fromUtf8("Ａ１"), 2, false, {0, 1}},
    };
    for (const MapCase& c : cases) {
        EXPECT_EQ(mapSelectionToCharacters(c.map, c.selection, c.layout, c.removeSpaces), c.polygons) << c.name;
    }
}

// What the result shows and what the mapping rebuilds agree: every line of the shown text of a
// block, selected as a whole, finds all its characters.
TEST(OcrTextMapping, AgreesWithTheResultText)
{
    auto line = [](const QString& text, double y) {
        JuxOcr::TextLine l;
        l.text = text;
        l.box = JuxOcr::TextBox::fromRect(QRectF(0, y, 10.0 * text.size(), 20), false);
        for (int i = 0; i < text.size(); ++i) {
            l.charLefts << float(i * 10);
            l.charCenters << float(i * 10 + 5);
            l.charRights << float(i * 10 + 10);
        }
        return l;
    };
    const JuxOcr::TextBlockList list({JuxOcr::TextBlock({line("Hello there", 0), line("general Kenobi", 30)})}, "");
    OcrCharacterMap map;
    int polygon = 0;
    int lineIndex = 0;
    for (const JuxOcr::TextLineRow& row : list.blocks().first().getTextLineRowsInReadingOrder(0)) {
        for (const JuxOcr::TextLine& l : row) {
            for (QChar c : l.text) {
                appendCharacterEntry(&map, c, polygon++, lineIndex, 0);
            }
            ++lineIndex;
        }
    }
    for (int layout = 0; layout < 3; ++layout) {
        const QString shown = list.getText(layout, 0, 0);
        EXPECT_EQ(mapSelectionToCharacters(map, shown, layout, false).size(), 25) << layout;
    }
    clearCharacterMap(&map);
    EXPECT_TRUE(map.isEmpty());
}

} // namespace

namespace OcrMetaTypeTest {

// A result stored as a variant (as pin data keeps it) reads back whole.
TEST(OcrMetaType, ResultsTravelAsVariants)
{
    OcrStartup::registerMetaTypes();
    JuxOcr::TextLine line;
    line.text = QStringLiteral("ab");
    line.box = JuxOcr::TextBox::fromRect(QRectF(1, 2, 20, 10), false);
    line.charLefts = {0, 10};
    line.charCenters = {5, 15};
    line.charRights = {10, 20};
    const JuxOcr::TextBlockList result({JuxOcr::TextBlock({line})}, QStringLiteral("en-us"));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QVariant::fromValue(result);
    }
    QDataStream in(bytes);
    QVariant back;
    in >> back;
    EXPECT_EQ(back.value<JuxOcr::TextBlockList>(), result);
}

} // namespace OcrMetaTypeTest
