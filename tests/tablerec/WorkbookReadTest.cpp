// Reading XLSX packages into sheet models: values, shared strings, formats, merges, widths,
// header stripping, and input that must be refused or cut.
#include "TableRecTestSupport.h"

#include "support/LogCapture.h"
#include "tablerec/JuxTableRecWorkbook.h"
#include "tablerec/XlsxPartReader.h"

#include <QFont>
#include <QStandardItemModel>

#include <gtest/gtest.h>

using namespace tablerectest;

namespace {

QVariant cellValue(JuxTableRecWorkbook& book, int row, int column, int role = Qt::EditRole)
{
    return book.currentModel()->index(row, column).data(role);
}

QByteArray patchDeclaredSize(QByteArray zip, quint32 size)
{
    // Local header: uncompressed size at 22; central directory entry: at 24.
    auto patch = [&zip, size](const QByteArray& signature, int offset) {
        for (int at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 4)) {
            for (int i = 0; i < 4; ++i) {
                zip[at + offset + i] = char((size >> (8 * i)) & 0xFF);
            }
        }
    };
    patch(QByteArray("PK\x03\x04", 4), 22);
    patch(QByteArray("PK\x01\x02", 4), 24);
    return zip;
}

} // namespace

TEST(WorkbookValues, EachCellTypeReadsAsItsValue)
{
    const QStringList shared = {QStringLiteral("s0"), QStringLiteral("s1"), QStringLiteral("s2"), QStringLiteral("s3"),
                                QStringLiteral("s4"), QStringLiteral("s5"), QStringLiteral("s6"), QStringLiteral("eighth")};
    struct Case
    {
        const char* type;
        const char* value;
        const char* inlineText;
        QVariant expected;
    };
    const Case cases[] = {
        {"s", "7", "", QStringLiteral("eighth")},
        {"s", "9", "", QStringLiteral("9")},
        {"s", "x", "", QStringLiteral("x")},
        {"b", "TRUE", "", true},
        {"b", "1", "", true},
        {"b", "0", "", false},
        {"inlineStr", "", "inline", QStringLiteral("inline")},
        {"str", "=text", "", QStringLiteral("=text")},
        {"", "42", "", qlonglong(42)},
        {"n", "42.5", "", 42.5},
        {"", "1E+3", "", qlonglong(1000)},
        {"", "-3", "", qlonglong(-3)},
        {"", "1e300", "", 1e300},
        {"e", "#DIV/0!", "", QStringLiteral("#DIV/0!")},
        {"d", "2024-01-02", "", QStringLiteral("2024-01-02")},
        {"", "", "", QVariant()},
    };
    for (const Case& c : cases) {
        const QVariant got = XlsxPartReader::convertCellValue(QLatin1String(c.type), QLatin1String(c.value),
                                                              QLatin1String(c.inlineText), shared);
        EXPECT_EQ(got.userType(), c.expected.userType()) << c.type << " " << c.value;
        EXPECT_EQ(got, c.expected) << c.type << " " << c.value;
    }
}

TEST(WorkbookReading, SharedStringsCellsAndSheetsComeFromThePackage)
{
    SheetSpec spec;
    spec.sharedStrings = QStringList{QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two"),
                                     QStringLiteral("three"), QStringLiteral("four")};
    spec.sheetData = QStringLiteral("<row r=\"3\"><c r=\"B3\" t=\"s\"><v>1</v></c><c r=\"C3\" t=\"b\"><v>1</v></c>"
                                    "<c><v>5</v></c><c r=\"D3\"><f>A1*2</f><v>8</v></c></row>");
    QMap<QString, QByteArray> parts = sheetParts(spec);
    // A second sheet, and a third that the package does not hold.
    parts.insert(QStringLiteral("xl/workbook.xml"),
                 "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                 "<sheet name=\"First\" r:id=\"rId1\"/><sheet name=\"Second\" r:id=\"rId9\"/>"
                 "<sheet name=\"Missing\" r:id=\"rId8\"/></sheets></workbook>");
    parts.insert(QStringLiteral("xl/_rels/workbook.xml.rels"),
                 "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
                 "<Relationship Id=\"rId9\" Target=\"/xl/worksheets/other.xml\"/>"
                 "<Relationship Id=\"rId8\" Target=\"worksheets/gone.xml\"/></Relationships>");
    parts.insert(QStringLiteral("xl/worksheets/other.xml"),
                 "<worksheet><sheetData><row><c r=\"A1\"><v>9</v></c></row></sheetData></worksheet>");
    JuxTableRecWorkbook book;
    ASSERT_TRUE(book.loadFromData(zipParts(parts)));
    EXPECT_EQ(book.sheetNames(), (QStringList{QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Missing")}));
    EXPECT_EQ(book.currentSheet(), QStringLiteral("First"));
    EXPECT_FALSE(book.isEmpty());
    EXPECT_NE(book.model(QStringLiteral("Second")), nullptr);
    EXPECT_EQ(book.model(QStringLiteral("Missing")), nullptr);
    EXPECT_EQ(book.sheetPaths().value(QStringLiteral("Second")), QStringLiteral("xl/worksheets/other.xml"));

    QStandardItemModel* model = book.currentModel();
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->columnCount(), 4);
    EXPECT_EQ(cellValue(book, 2, 1), QVariant(QStringLiteral("one")));
    EXPECT_EQ(cellValue(book, 2, 2), QVariant(true));
    EXPECT_EQ(cellValue(book, 2, 2, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_TRUE(model->item(2, 2)->isCheckable());
    // A formula keeps its cached value; a cell without reference is not read.
    EXPECT_EQ(cellValue(book, 2, 3), QVariant(qlonglong(8)));
    EXPECT_EQ(model->headerData(3, Qt::Horizontal), QVariant(QStringLiteral("D")));
    EXPECT_EQ(model->headerData(2, Qt::Vertical), QVariant(QStringLiteral("3")));
}

TEST(WorkbookReading, FormatsGiveFontsColoursFillsAndAlignment)
{
    SheetSpec spec;
    spec.styles = QStringLiteral(
        "<styleSheet><fonts>"
        "<font><b/><i/><sz val=\"15\"/><name val=\"DejaVu Serif\"/><color rgb=\"FF0000FF\"/></font>"
        "<font><b val=\"0\"/><i val=\"false\"/><color rgb=\"00FF00\"/></font>"
        "<font><b val=\"1\"/><color theme=\"1\"/></font>"
        "</fonts><fills><fill><patternFill patternType=\"none\"/></fill>"
        "<fill><patternFill><fgColor rgb=\"FFFF0000\"/></patternFill></fill>"
        "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFFFFF00\"/></patternFill></fill></fills>"
        "<cellXfs><xf fontId=\"0\" fillId=\"2\"><alignment horizontal=\"right\" vertical=\"top\"/></xf>"
        "<xf fontId=\"1\" fillId=\"1\"/><xf fontId=\"2\"><alignment horizontal=\"justify\"/></xf></cellXfs></styleSheet>");
    spec.sheetData = QStringLiteral("<row r=\"1\"><c r=\"A1\" s=\"0\"><v>1</v></c><c r=\"B1\" s=\"1\"><v>2</v></c>"
                                    "<c r=\"C1\" s=\"2\"><v>3</v></c><c r=\"D1\" s=\"7\"><v>4</v></c></row>");
    JuxTableRecWorkbook book;
    ASSERT_TRUE(book.loadFromData(sheetPackage(spec)));
    const QFont first = cellValue(book, 0, 0, Qt::FontRole).value<QFont>();
    EXPECT_TRUE(first.bold());
    EXPECT_TRUE(first.italic());
    EXPECT_EQ(first.pointSizeF(), 15.0);
    EXPECT_EQ(first.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(cellValue(book, 0, 0, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::blue));
    EXPECT_EQ(cellValue(book, 0, 0, Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
    EXPECT_EQ(cellValue(book, 0, 0, Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignTop));

    // "b" and "i" with val 0 or false switch the style off.
    const QFont second = cellValue(book, 0, 1, Qt::FontRole).value<QFont>();
    EXPECT_FALSE(second.bold());
    EXPECT_FALSE(second.italic());
    EXPECT_EQ(cellValue(book, 0, 1, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::green));
    EXPECT_FALSE(cellValue(book, 0, 1, Qt::BackgroundRole).isValid()) << "fills 0 and 1 never colour a cell";

    EXPECT_TRUE(cellValue(book, 0, 2, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(cellValue(book, 0, 2, Qt::ForegroundRole).isValid()) << "theme colours are not honoured";
    EXPECT_FALSE(cellValue(book, 0, 2, Qt::TextAlignmentRole).isValid());
    EXPECT_FALSE(cellValue(book, 0, 3, Qt::FontRole).isValid()) << "an unknown format leaves the cell plain";
    EXPECT_EQ(book.cellStyles(book.currentSheet()).value({0, 3}), QStringLiteral("7"));
}

TEST(WorkbookReading, MergesAndWidthsKeepTheLastListOfEachKind)
{
    SheetSpec spec;
    spec.sheetData = QStringLiteral("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>");
    spec.cols = QStringLiteral("<cols><col min=\"1\" max=\"1\" width=\"30\"/></cols>"
                               "<cols><col min=\"2\" max=\"3\" width=\"12.5\"/><col min=\"0\" max=\"4\" width=\"9\"/>"
                               "<col min=\"5\" max=\"4\" width=\"9\"/></cols>");
    spec.tail = QStringLiteral("<mergeCells><mergeCell ref=\"E5:F6\"/></mergeCells>"
                               "<mergeCells><mergeCell ref=\"A1:C2\"/><mergeCell ref=\"C2:A1\"/><mergeCell ref=\"B4\"/>"
                               "<mergeCell ref=\"A1:B2:C3\"/></mergeCells>");
    JuxTableRecWorkbook book;
    ASSERT_TRUE(book.loadFromData(sheetPackage(spec)));
    EXPECT_EQ(book.mergedRegions(), (QList<MergedRegion>{{0, 0, 2, 3}, {1, 2, 1, 1}}));
    EXPECT_EQ(book.columnWidths(book.currentSheet()), (QList<double>{0.0, 12.5, 12.5}));
    EXPECT_EQ(book.currentModel()->columnCount(), 3);
}

TEST(WorkbookReading, TheLetterRowAndNumberColumnOfAPhotographedSheetGo)
{
    struct Case
    {
        const char* name;
        QStringList rows; // cells separated by '|'
        bool strip;
    };
    const Case cases[] = {
        {"empty corner", {"|A|B|C", "1|x|y|z", "2|u|v|w"}, true},
        {"lettered corner", {"A|B|C", "1|x|y", "2|u|v"}, true},
        {"lower-case letters", {"|a|b", "1|x|y", "2|u|v"}, true},
        {"one numbered row", {"|A|B", "1|x|y", "|u|v"}, false},
        {"letters out of order", {"|A|C", "1|x|y", "2|u|v"}, false},
        {"numbers out of order", {"|A|B", "1|x|y", "3|u|v"}, false},
    };
    for (const Case& c : cases) {
        QString data;
        for (int r = 0; r < c.rows.size(); ++r) {
            data += QStringLiteral("<row r=\"%1\">").arg(r + 1);
            const QStringList cells = c.rows.at(r).split(QLatin1Char('|'));
            for (int col = 0; col < cells.size(); ++col) {
                if (!cells.at(col).isEmpty()) {
                    data += textCell(JuxTableRecWorkbook::columnName(col + 1) + QString::number(r + 1), cells.at(col));
                }
            }
            data += QStringLiteral("</row>");
        }
        SheetSpec spec;
        spec.sheetData = data;
        spec.tail = QStringLiteral("<mergeCells><mergeCell ref=\"B2:C2\"/><mergeCell ref=\"A1:B1\"/></mergeCells>");
        const QByteArray package = sheetPackage(spec);
        JuxTableRecWorkbook stripped;
        ASSERT_TRUE(stripped.loadFromData(package)) << c.name;
        JuxTableRecWorkbook snapshot;
        ASSERT_TRUE(snapshot.restoreSnapshot(package)) << c.name;
        const int columns = c.rows.first().split(QLatin1Char('|')).size();
        EXPECT_EQ(snapshot.currentModel()->columnCount(), columns) << c.name;
        if (c.strip) {
            EXPECT_EQ(stripped.currentModel()->rowCount(), c.rows.size() - 1) << c.name;
            EXPECT_EQ(stripped.currentModel()->columnCount(), columns - 1) << c.name;
            EXPECT_EQ(cellValue(stripped, 0, 0), QVariant(QStringLiteral("x"))) << c.name;
            // The region in the header row goes; the other moves up and left.
            EXPECT_EQ(stripped.mergedRegions(), (QList<MergedRegion>{{0, 0, 1, 2}})) << c.name;
        } else {
            EXPECT_EQ(stripped.currentModel()->rowCount(), c.rows.size()) << c.name;
            EXPECT_EQ(stripped.currentModel()->columnCount(), columns) << c.name;
        }
    }
}

TEST(WorkbookBadInput, WhatCannotBeReadIsRefusedOrCutAndNothingOverflows)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool loads;
        int rows;
        int columns;
    };
    SheetSpec beyond;
    beyond.sheetData = QStringLiteral("<row><c r=\"A1\"><v>1</v></c><c r=\"XFE1\"><v>2</v></c><c r=\"A1048577\"><v>3</v></c>"
                                      "<c r=\"ZZZZZZZZZZZZZZ1\"><v>4</v></c><c r=\"B99999999999999999999\"><v>5</v></c></row>");
    beyond.cols = QStringLiteral("<cols><col min=\"3\" max=\"16385\" width=\"9\"/></cols>");
    beyond.tail = QStringLiteral("<mergeCells><mergeCell ref=\"A1:XFE2\"/></mergeCells>");
    SheetSpec edge;
    edge.sheetData = QStringLiteral("<row><c r=\"A1048576\"><v>1</v></c></row>");
    SheetSpec huge;
    huge.sheetData = QStringLiteral("<row><c r=\"XFD1048576\"><v>1</v></c></row>");
    SheetSpec malformed;
    malformed.sheetData = QStringLiteral("<row><c r=\"A1\"><v>1</v></c><c r=\"B1\"><v>2</v></c></row><row r=\"2\"><c r=\"C2\"<<<");
    QMap<QString, QByteArray> dtd = sheetParts(malformed);
    dtd.insert(QStringLiteral("xl/worksheets/sheet1.xml"),
               "<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaa\">]><worksheet><sheetData><row>"
               "<c r=\"A1\" t=\"inlineStr\"><is><t>&a;</t></is></c></row></sheetData></worksheet>");
    QMap<QString, QByteArray> many;
    for (int i = 0; i <= 10000; ++i) {
        many.insert(QStringLiteral("f%1").arg(i), QByteArray("x"));
    }
    const QByteArray small = sheetPackage(edge);
    const Case cases[] = {
        {"not a zip", QByteArray("this is no package at all"), false, 0, 0},
        {"empty", QByteArray(), false, 0, 0},
        {"cut short", small.left(small.size() / 2), false, 0, 0},
        {"beyond the grid", sheetPackage(beyond), true, 1, 1},
        {"at the grid's edge", small, true, 1048576, 1},
        {"more cells than a sheet may hold", sheetPackage(huge), false, 0, 0},
        {"malformed XML keeps what came before", sheetPackage(malformed), true, 1, 2},
        {"a DTD refuses the part", zipParts(dtd), false, 0, 0},
        {"over 10,000 entries", zipParts(many), false, 0, 0},
        {"an entry declared over 256 MB", patchDeclaredSize(small, 300u * 1024 * 1024), false, 0, 0},
    };
    for (const Case& c : cases) {
        velmo::test::LogCapture log;
        JuxTableRecWorkbook book;
        EXPECT_EQ(book.loadFromData(c.bytes), c.loads) << c.name;
        if (c.loads) {
            EXPECT_EQ(book.currentModel()->rowCount(), c.rows) << c.name;
            EXPECT_EQ(book.currentModel()->columnCount(), c.columns) << c.name;
            EXPECT_TRUE(book.mergedRegions().isEmpty()) << c.name;
        } else {
            EXPECT_TRUE(book.isEmpty()) << c.name;
            EXPECT_TRUE(book.packageFiles().isEmpty()) << c.name;
        }
    }
}

TEST(WorkbookBadInput, RefusalsAreLogged)
{
    SheetSpec huge;
    huge.sheetData = QStringLiteral("<row><c r=\"XFD1048576\"><v>1</v></c></row>");
    velmo::test::LogCapture log;
    JuxTableRecWorkbook book;
    EXPECT_FALSE(book.loadFromData(sheetPackage(huge)));
    EXPECT_TRUE(log.contains(QStringLiteral("Refused sheet")));
    EXPECT_FALSE(book.loadFromData(QByteArray("junk")));
    EXPECT_TRUE(log.contains(QStringLiteral("[JuxTableRecWorkbook::readPackage] Invalid xlsx zip package")));
    EXPECT_FALSE(book.loadFromFile(QStringLiteral("/nonexistent/velmo/table.xlsx")));
    EXPECT_TRUE(log.contains(QStringLiteral("[JuxTableRecWorkbook::loadFromFile] Failed to open xlsx file")));
    EXPECT_FALSE(log.contains(QStringLiteral("/nonexistent/velmo"))) << "paths reach the log only described";
}

TEST(WorkbookReading, ColumnNamesAndReferencesAreBijectiveBase26)
{
    const QPair<int, const char*> names[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {703, "AAA"}, {16384, "XFD"},
                                             {0, "A"}, {-4, "A"}};
    for (const auto& n : names) {
        EXPECT_EQ(JuxTableRecWorkbook::columnName(n.first), QLatin1String(n.second)) << n.first;
    }
    int row = 0, column = 0;
    EXPECT_TRUE(JuxTableRecWorkbook::parseCellReference(QStringLiteral("ab12"), &row, &column));
    EXPECT_EQ(row, 12);
    EXPECT_EQ(column, 28);
    for (const char* bad : {"A0", "12", "A", "A1B", " A1", "XFE1", "A1048577", ""}) {
        EXPECT_FALSE(JuxTableRecWorkbook::parseCellReference(QLatin1String(bad), &row, &column)) << bad;
    }
}
