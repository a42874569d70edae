// Writing workbooks back: the loaded package part for part, cells as literal values, borders
// and alignment through extended formats, ranges rebased to A1, widths, snapshots, and files
// replaced whole or not at all.
#include "TableRecTestSupport.h"

#include "support/FullDisk.h"
#include "support/TestEnvironment.h"
#include "tablerec/JuxTableRecWorkbook.h"
#include "tablerec/XlsxZipPackage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardItemModel>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace tablerectest;

namespace {

QMap<QString, QByteArray> partsOf(const QByteArray& package)
{
    QMap<QString, QByteArray> files;
    XlsxZipPackage::read(package, &files);
    return files;
}

QByteArray written(JuxTableRecWorkbook& book, int borderStyle, int alignment)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(book.writeToDevice(&buffer, borderStyle, alignment, false));
    return buffer.data();
}

QString sheetOf(const QByteArray& package)
{
    return QString::fromUtf8(partsOf(package).value(QStringLiteral("xl/worksheets/sheet1.xml")));
}

SheetSpec threeByThree()
{
    SheetSpec spec;
    spec.sharedStrings = QStringList{QStringLiteral("shared")};
    spec.sheetData = QStringLiteral(
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\"><f>1+2</f><v>3</v></c><c r=\"C1\" t=\"b\"><v>1</v></c></row>"
        "<row r=\"2\"><c r=\"A2\"><v>0.1</v></c><c r=\"B2\" t=\"inlineStr\"><is><t>007</t></is></c><c r=\"C2\"><v>5</v></c></row>"
        "<row r=\"3\"><c r=\"A3\"><v>7</v></c><c r=\"B3\"><v>8</v></c><c r=\"C3\"><v>9</v></c></row>");
    spec.tail = QStringLiteral("<mergeCells><mergeCell ref=\"B2:C3\"/></mergeCells>");
    return spec;
}

// What openpyxl reads of a saved file: per cell its border sides and colours, the merges and
// the widths.
QJsonObject openpyxlView(const QString& path)
{
    const QString script = QStringLiteral(
        "import json, sys\n"
        "from openpyxl import load_workbook\n"
        "ws = load_workbook(sys.argv[1]).worksheets[0]\n"
        "cells = {}\n"
        "for row in ws.iter_rows():\n"
        "    for c in row:\n"
        "        b = c.border\n"
        "        cells[c.coordinate] = {'value': c.value, 'sides': [s.style or '' for s in (b.left, b.right, b.top, b.bottom)],\n"
        "            'colours': [(s.color.rgb if s.color is not None else '') for s in (b.left, b.right, b.top, b.bottom)],\n"
        "            'align': c.alignment.horizontal or ''}\n"
        "widths = {k: v.width for k, v in ws.column_dimensions.items()}\n"
        "print(json.dumps({'cells': cells, 'merges': sorted(str(r) for r in ws.merged_cells.ranges), 'widths': widths},\n"
        "                 default=str))\n");
    QString error;
    const QString out = runPython(script, {path}, &error);
    EXPECT_FALSE(out.isEmpty()) << qPrintable(error);
    return QJsonDocument::fromJson(out.toUtf8()).object();
}

} // namespace

TEST(WorkbookWriting, APlainSaveGivesBackEveryOtherPartAndLiteralCells)
{
    const QMap<QString, QByteArray> loaded = sheetParts(threeByThree());
    JuxTableRecWorkbook book;
    ASSERT_TRUE(book.restoreSnapshot(zipParts(loaded)));
    const QByteArray package = written(book, 0, 0);
    const QMap<QString, QByteArray> parts = partsOf(package);
    EXPECT_EQ(parts.keys(), loaded.keys());
    for (const QString& path : loaded.keys()) {
        if (path != QLatin1String("xl/worksheets/sheet1.xml")) {
            EXPECT_EQ(parts.value(path), loaded.value(path)) << qPrintable(path);
        }
    }
    const QString sheet = sheetOf(package);
    struct Case
    {
        const char* fragment;
        bool present;
    };
    const Case cases[] = {
        {"<c r=\"A1\" t=\"inlineStr\"><is><t>shared</t></is></c>", true},
        {"<c r=\"B1\"><v>3</v></c>", true},
        {"<f>", false},
        {"<c r=\"C1\" t=\"b\"><v>1</v></c>", true},
        {"<c r=\"A2\"><v>0.1</v></c>", true},
        {"<c r=\"B2\" t=\"inlineStr\"><is><t>007</t></is></c>", true},
        {"<mergeCell ref=\"B2:C3\"/>", true},
        {"<dimension ref=\"A1:C3\"/>", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sheet.contains(QLatin1String(c.fragment)), c.present) << c.fragment << "\n" << qPrintable(sheet);
    }
    JuxTableRecWorkbook again;
    ASSERT_TRUE(again.restoreSnapshot(package));
    EXPECT_EQ(again.currentModel()->index(0, 1).data(), QVariant(qlonglong(3)));
    EXPECT_EQ(again.currentModel()->index(1, 1).data(), QVariant(QStringLiteral("007")));
    EXPECT_EQ(again.mergedRegions(), book.mergedRegions());
}

TEST(WorkbookWriting, AllCellBordersAreThinGreyOnEveryWrittenCellAsOpenpyxlReadsThem)
{
    QTemporaryDir dir;
    for (int alignment : {0, 2}) {
        JuxTableRecWorkbook book;
        ASSERT_TRUE(book.restoreSnapshot(sheetPackage(threeByThree())));
        // An empty cell inside the range is written for its border too.
        book.currentModel()->item(2, 0)->setData(QVariant(), Qt::EditRole);
        const QString path = dir.filePath(QStringLiteral("all%1.xlsx").arg(alignment));
        ASSERT_TRUE(book.saveToFile(path, 2, alignment));
        const QJsonObject view = openpyxlView(path);
        const QJsonObject cells = view.value(QStringLiteral("cells")).toObject();
        // openpyxl gives the cells a merge covers only the block's outer sides, so those are
        // checked in the file: they carry the same format as the block's first cell.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString sheet = sheetOf(file.readAll());
        const QRegularExpression styleOf(QStringLiteral("<c r=\"(B2|C2|B3|C3)\" s=\"(\\d+)\""));
        QSet<QString> coveredStyles;
        int covered = 0;
        for (auto it = styleOf.globalMatch(sheet); it.hasNext(); ++covered) {
            coveredStyles.insert(it.next().captured(2));
        }
        EXPECT_EQ(covered, 4) << qPrintable(sheet);
        EXPECT_EQ(coveredStyles.size(), 1) << qPrintable(sheet);
        for (const QString ref : {"A1", "B1", "C1", "A2", "B2", "A3"}) {
            const QJsonObject cell = cells.value(ref).toObject();
            EXPECT_EQ(cell.value(QStringLiteral("sides")).toArray(),
                      (QJsonArray{QStringLiteral("thin"), QStringLiteral("thin"), QStringLiteral("thin"), QStringLiteral("thin")}))
                << qPrintable(ref);
            EXPECT_EQ(cell.value(QStringLiteral("colours")).toArray().first().toString(), QStringLiteral("FF808080"));
            EXPECT_EQ(cell.value(QStringLiteral("align")).toString(), alignment ? QStringLiteral("center") : QString())
                << qPrintable(ref);
        }
        EXPECT_EQ(view.value(QStringLiteral("merges")).toArray(), QJsonArray{QStringLiteral("B2:C3")});
    }
}

TEST(WorkbookWriting, AnOuterBorderGoesOnlyRoundTheRange)
{
    JuxTableRecWorkbook book;
    ASSERT_TRUE(book.restoreSnapshot(sheetPackage(threeByThree())));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("outer.xlsx"));
    ASSERT_TRUE(book.saveToFile(path, 1, 0));
    const QJsonObject cells = openpyxlView(path).value(QStringLiteral("cells")).toObject();
    // left, right, top, bottom
    const QPair<const char*, QStringList> cases[] = {
        {"A1", {"thin", "", "thin", ""}}, {"B1", {"", "", "thin", ""}}, {"C1", {"", "thin", "thin", ""}},
        {"A2", {"thin", "", "", ""}},     {"C3", {"", "thin", "", "thin"}},
        // The merged block B2:C3 reaches the right and bottom edges: its first cell carries them,
        // as spreadsheet programs draw a merged cell from its first cell's format.
        {"B2", {"", "thin", "", "thin"}},
    };
    for (const auto& c : cases) {
        QJsonArray expected;
        for (const QString& side : c.second) {
            expected.append(side);
        }
        EXPECT_EQ(cells.value(QLatin1String(c.first)).toObject().value(QStringLiteral("sides")).toArray(), expected)
            << c.first << " " << QJsonDocument(cells.value(QLatin1String(c.first)).toObject()).toJson().constData();
    }
}

TEST(WorkbookWriting, ARangeIsWrittenFromA1WithItsMergesCut)
{
    SheetSpec spec;
    spec.sheetData = numberGrid(4, 4);
    spec.tail = QStringLiteral("<mergeCells><mergeCell ref=\"B1:B3\"/><mergeCell ref=\"C3:D4\"/></mergeCells>");
    JuxTableRecWorkbook book;
    ASSERT_TRUE(book.restoreSnapshot(sheetPackage(spec)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("range.xlsx"));
    ASSERT_TRUE(book.saveCurrentRangeToFile(path, 1, 2, 1, 2, 0, 0));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString sheet = sheetOf(file.readAll());
    EXPECT_TRUE(sheet.contains(QStringLiteral("<dimension ref=\"A1:B2\"/>")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"A1\"><v>22</v></c>")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"B2\"><v>33</v></c>")));
    EXPECT_FALSE(sheet.contains(QStringLiteral("<v>11</v>")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<mergeCells count=\"1\"><mergeCell ref=\"A1:A2\"/></mergeCells>")));
}

TEST(WorkbookWriting, ColumnsAreAsWideAsTheirLongestLine)
{
    struct Case
    {
        QString text;
        double stored;
        double width;
    };
    const Case cases[] = {
        {QString(20, QLatin1Char('a')), 0, 22},
        {QString(40, QChar(0x4E2D)), 0, 80},
        {QString(), 0, 8.43},
        {QStringLiteral("short\n%1").arg(QString(30, QLatin1Char('b'))), 0, 32},
        {QStringLiteral("abc"), 100, 80},
        {QStringLiteral("abc"), 3, 8.43},
        {QString(20, QLatin1Char('a')), 40, 40},
    };
    for (const Case& c : cases) {
        SheetSpec spec;
        spec.sheetData = c.text.isEmpty() ? QStringLiteral("<row r=\"1\"><c r=\"B1\"><v>1</v></c></row>")
                                          : QStringLiteral("<row r=\"1\">%1</row>").arg(textCell(QStringLiteral("A1"), c.text));
        if (c.stored > 0) {
            spec.cols = QStringLiteral("<cols><col min=\"1\" max=\"1\" width=\"%1\"/></cols>").arg(c.stored);
        }
        JuxTableRecWorkbook book;
        ASSERT_TRUE(book.restoreSnapshot(sheetPackage(spec)));
        const QString sheet = sheetOf(written(book, 0, 0));
        const QString expected = QStringLiteral("<col min=\"1\" max=\"1\" width=\"%1\" customWidth=\"1\"/>")
                                     .arg(QString::number(c.width, 'g', 15));
        EXPECT_TRUE(sheet.contains(expected)) << qPrintable(c.text.left(10)) << " " << c.stored << "\n" << qPrintable(sheet);
    }
}

TEST(WorkbookWriting, SnapshotsKeepStyledEmptyCellsAndAnEmptyWorkbookRestoresToNothing)
{
    SheetSpec spec;
    spec.sheetData = QStringLiteral("<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\" s=\"0\"/></row>");
    JuxTableRecWorkbook book;
    ASSERT_TRUE(book.restoreSnapshot(sheetPackage(spec)));
    EXPECT_TRUE(sheetOf(book.takeSnapshot()).contains(QStringLiteral("<c r=\"B1\" s=\"0\"/>")));
    EXPECT_FALSE(sheetOf(written(book, 0, 0)).contains(QStringLiteral("<c r=\"B1\"")));

    JuxTableRecWorkbook empty;
    const QByteArray snapshot = empty.takeSnapshot();
    ASSERT_FALSE(snapshot.isEmpty());
    EXPECT_TRUE(partsOf(snapshot).contains(QStringLiteral("xl/workbook.xml")));
    EXPECT_FALSE(empty.restoreSnapshot(snapshot));
}

TEST(WorkbookWriting, SnapshotsAndSavesKeepTheTableShapeWhenItsLastRowOrColumnIsEmpty)
{
    // An undo restores a snapshot: a table that came back with another shape would lose rows.
    struct Case
    {
        const char* name;
        QString sheetData;
        bool loadedFromService; // letter row and number column stripped
        std::function<void(JuxTableRecWorkbook&)> edit;
        int rows;
        int columns;
    };
    const QString twoByTwo = QStringLiteral("<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\"><v>2</v></c></row>"
                                            "<row r=\"2\"><c r=\"A2\"><v>3</v></c><c r=\"B2\"><v>4</v></c></row>");
    // The numbered last row has no cell once its number is stripped.
    const QString headedWithEmptyLastRow = QStringLiteral(
        "<row r=\"1\"><c r=\"B1\" t=\"inlineStr\"><is><t>A</t></is></c><c r=\"C1\" t=\"inlineStr\"><is><t>B</t></is></c></row>"
        "<row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"B2\"><v>5</v></c><c r=\"C2\"><v>6</v></c></row>"
        "<row r=\"3\"><c r=\"A3\"><v>2</v></c></row>");
    const auto nothing = [](JuxTableRecWorkbook&) {};
    const Case cases[] = {
        {"stripped sheet with an empty last row", headedWithEmptyLastRow, true, nothing, 2, 2},
        {"row inserted at the end", twoByTwo, false, [](JuxTableRecWorkbook& b) { b.insertRows(2, 2); }, 4, 2},
        {"column inserted at the end", twoByTwo, false, [](JuxTableRecWorkbook& b) { b.insertColumns(2, 1); }, 2, 3},
        {"last row cleared", twoByTwo, false,
         [](JuxTableRecWorkbook& b) {
             b.currentModel()->setItem(1, 0, nullptr);
             b.currentModel()->setItem(1, 1, nullptr);
         },
         2, 2},
        {"row and column inserted before an empty corner", twoByTwo, false,
         [](JuxTableRecWorkbook& b) {
             b.insertRows(2, 1);
             b.insertColumns(2, 1);
         },
         3, 3},
    };
    for (const Case& c : cases) {
        SheetSpec spec;
        spec.sheetData = c.sheetData;
        JuxTableRecWorkbook book;
        ASSERT_TRUE(c.loadedFromService ? book.loadFromData(sheetPackage(spec)) : book.restoreSnapshot(sheetPackage(spec)))
            << c.name;
        c.edit(book);
        ASSERT_EQ(book.currentModel()->rowCount(), c.rows) << c.name;
        ASSERT_EQ(book.currentModel()->columnCount(), c.columns) << c.name;

        JuxTableRecWorkbook restored;
        ASSERT_TRUE(restored.restoreSnapshot(book.takeSnapshot())) << c.name;
        EXPECT_EQ(restored.currentModel()->rowCount(), c.rows) << c.name;
        EXPECT_EQ(restored.currentModel()->columnCount(), c.columns) << c.name;

        JuxTableRecWorkbook saved;
        ASSERT_TRUE(saved.restoreSnapshot(written(book, 0, 0))) << c.name;
        EXPECT_EQ(saved.currentModel()->rowCount(), c.rows) << c.name;
        EXPECT_EQ(saved.currentModel()->columnCount(), c.columns) << c.name;
    }
}

TEST(WorkbookWriting, ASheetWithoutAModelKeepsItsPartAsLoaded)
{
    QMap<QString, QByteArray> parts = sheetParts(threeByThree());
    parts.insert(QStringLiteral("xl/workbook.xml"),
                 "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                 "<sheet name=\"Data\" r:id=\"rId1\"/><sheet name=\"Chart\" r:id=\"rId7\"/></sheets></workbook>");
    parts.insert(QStringLiteral("xl/_rels/workbook.xml.rels"),
                 "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
                 "<Relationship Id=\"rId7\" Target=\"worksheets/sheet2.xml\"/></Relationships>");
    // A sheet part that declares a DTD is not read, so the sheet has no model.
    const QByteArray dtdSheet = "<?xml version=\"1.0\"?><!DOCTYPE worksheet><worksheet><sheetData/></worksheet>";
    parts.insert(QStringLiteral("xl/worksheets/sheet2.xml"), dtdSheet);
    JuxTableRecWorkbook book;
    ASSERT_TRUE(book.loadFromData(zipParts(parts)));
    ASSERT_EQ(book.model(QStringLiteral("Chart")), nullptr);
    EXPECT_EQ(partsOf(written(book, 0, 0)).value(QStringLiteral("xl/worksheets/sheet2.xml")), dtdSheet);
    EXPECT_EQ(partsOf(written(book, 2, 1)).value(QStringLiteral("xl/worksheets/sheet2.xml")), dtdSheet);
}

TEST(WorkbookWriting, CharactersXmlForbidsAreDroppedFromWrittenText)
{
    JuxTableRecWorkbook book;
    ASSERT_TRUE(book.restoreSnapshot(sheetPackage(threeByThree())));
    const QString text = QStringLiteral("a\x01" "b") + QChar(0xFFFF) + QChar(0xD800) + QStringLiteral("c\td");
    book.currentModel()->item(0, 0)->setData(text, Qt::EditRole);
    const QByteArray package = written(book, 0, 0);
    JuxTableRecWorkbook again;
    ASSERT_TRUE(again.restoreSnapshot(package)) << "the written sheet must be well-formed XML";
    EXPECT_EQ(again.currentModel()->index(0, 0).data(), QVariant(QStringLiteral("abc\td")));
}

// A small table is written in one piece that a full disk refuses only when it is flushed.
TEST(WorkbookWriting, OnAFullDiskTheFormerFileStaysAndTheFailureNamesIt)
{
    velmo::test::FullDisk disk;
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    const QByteArray before = "the table the user saved before";
    ASSERT_TRUE(disk.put(QStringLiteral("kept.xlsx"), before));
    JuxTableRecWorkbook book;
    ASSERT_TRUE(book.restoreSnapshot(sheetPackage(threeByThree())));
    ASSERT_TRUE(disk.fill());
    const QString path = disk.filePath(QStringLiteral("kept.xlsx"));
    QString whole;
    QString range;
    const bool saved = book.saveToFile(path, 2, 0, &whole);
    const bool rangeSaved = book.saveCurrentRangeToFile(path, 0, 1, 0, 1, 0, 0, &range);
    disk.release();

    EXPECT_FALSE(saved);
    EXPECT_FALSE(rangeSaved);
    for (const QString& failure : {whole, range}) {
        EXPECT_TRUE(failure.contains(QStringLiteral("out of space"))) << failure.toStdString();
        EXPECT_TRUE(failure.contains(path)) << failure.toStdString();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("kept.xlsx")}) << "no leftovers";
}
