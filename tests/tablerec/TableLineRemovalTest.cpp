// Rows and columns removed from a sheet and put back in place (the table window's undo of a
// deletion): the sheet comes back with the same cells, formats, merges and widths, and nothing
// goes back into a sheet that has changed since.
#include "TableRecTestSupport.h"

#include "tablerec/JuxTableRecDialog.h"
#include "tablerec/JuxTableRecExcelTableView.h"
#include "tablerec/JuxTableRecWorkbook.h"
#include "tablerec/TableRemovedLines.h"

#include <QStandardItem>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tablerectest;

namespace {

// Everything of the current sheet that a save or the view shows.
struct SheetState
{
    int rows = 0;
    int columns = 0;
    QList<QVariantList> cells;
    QMap<CellKey, QString> styles;
    bool hasMerges = false;
    QList<MergedRegion> merges;
    bool hasWidths = false;
    QList<double> widths;

    bool operator==(const SheetState& other) const
    {
        return rows == other.rows && columns == other.columns && cells == other.cells && styles == other.styles &&
               hasMerges == other.hasMerges && merges == other.merges && hasWidths == other.hasWidths &&
               widths == other.widths;
    }
};

SheetState stateOf(const JuxTableRecWorkbook& book)
{
    SheetState state;
    QStandardItemModel* model = book.currentModel();
    const QString sheet = book.currentSheet();
    state.rows = model->rowCount();
    state.columns = model->columnCount();
    for (int r = 0; r < state.rows; ++r) {
        for (int c = 0; c < state.columns; ++c) {
            const QStandardItem* item = model->item(r, c);
            QVariantList roles{r, c, item != nullptr};
            if (item) {
                for (int role : {int(Qt::EditRole), int(Qt::CheckStateRole), int(Qt::FontRole), int(Qt::ForegroundRole),
                                 int(Qt::BackgroundRole), int(Qt::TextAlignmentRole)}) {
                    roles << item->data(role);
                }
                roles << item->isCheckable();
            }
            state.cells << roles;
        }
    }
    state.styles = book.cellStyles(sheet);
    state.hasMerges = book.hasMergeEntry(sheet);
    state.merges = book.merges(sheet);
    state.hasWidths = book.hasWidthEntry(sheet);
    state.widths = book.columnWidths(sheet);
    return state;
}

// Six rows of five columns: text, numbers, a bold and a filled format, a check box, gaps, the
// merges A1:B2 and C4:D5 and a width for every column.
QByteArray formattedSheet()
{
    SheetSpec spec;
    spec.styles = QStringLiteral(
        "<styleSheet><fonts><font/><font><b/></font></fonts><fills><fill/><fill/>"
        "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFFFFF00\"/></patternFill></fill></fills>"
        "<cellXfs><xf/><xf fontId=\"1\"><alignment horizontal=\"right\"/></xf><xf fillId=\"2\"/></cellXfs></styleSheet>");
    spec.cols = QStringLiteral("<cols><col min=\"1\" max=\"1\" width=\"9\"/><col min=\"2\" max=\"3\" width=\"14\"/>"
                               "<col min=\"4\" max=\"5\" width=\"20\"/></cols>");
    for (int r = 1; r <= 6; ++r) {
        spec.sheetData += QStringLiteral("<row r=\"%1\">").arg(r);
        for (int c = 1; c <= 5; ++c) {
            const QString ref = JuxTableRecWorkbook::columnName(c) + QString::number(r);
            if ((r + c) % 4 == 0) {
                continue;
            }
            if (r == 3 && c == 5) {
                spec.sheetData += QStringLiteral("<c r=\"%1\" t=\"b\"><v>1</v></c>").arg(ref);
            } else if (c % 2 == 1) {
                spec.sheetData += QStringLiteral("<c r=\"%1\" s=\"%2\" t=\"inlineStr\"><is><t>t%3</t></is></c>")
                                      .arg(ref)
                                      .arg(r % 3)
                                      .arg(r * 10 + c);
            } else {
                spec.sheetData += QStringLiteral("<c r=\"%1\" s=\"%2\"><v>%3.5</v></c>").arg(ref).arg((r + 1) % 3).arg(r * c);
            }
        }
        spec.sheetData += QStringLiteral("</row>");
    }
    spec.tail = QStringLiteral("<mergeCells><mergeCell ref=\"A1:B2\"/><mergeCell ref=\"C4:D5\"/></mergeCells>");
    return sheetPackage(spec);
}

struct RemovalCase
{
    const char* name;
    Qt::Orientation orientation;
    int position;
    int count;
};

const RemovalCase kRemovals[] = {
    {"the first row, cutting A1:B2", Qt::Vertical, 0, 1},
    {"rows 3 to 5, through C4:D5", Qt::Vertical, 2, 3},
    {"the last row", Qt::Vertical, 5, 1},
    {"all rows but one", Qt::Vertical, 0, 5},
    {"columns B and C, through both merges", Qt::Horizontal, 1, 2},
    {"the last column, with the check box", Qt::Horizontal, 4, 1},
    {"all columns but the last", Qt::Horizontal, 0, 4},
};

bool removeLines(JuxTableRecWorkbook& book, const RemovalCase& c, TableRemovedLines* removed)
{
    return c.orientation == Qt::Vertical ? book.removeRows(c.position, c.count, removed)
                                         : book.removeColumns(c.position, c.count, removed);
}

} // namespace

TEST(TableLineRemoval, RemovedLinesPutBackGiveTheSheetAsItWas)
{
    for (const RemovalCase& c : kRemovals) {
        JuxTableRecWorkbook book;
        ASSERT_TRUE(book.loadFromData(formattedSheet())) << c.name;
        const SheetState before = stateOf(book);
        TableRemovedLines removed;
        ASSERT_TRUE(removeLines(book, c, &removed)) << c.name;
        const SheetState after = stateOf(book);
        EXPECT_EQ(c.orientation == Qt::Vertical ? after.rows : after.columns,
                  (c.orientation == Qt::Vertical ? before.rows : before.columns) - c.count)
            << c.name;
        // Twice: what goes back can be taken out and put back again (undo, redo, undo).
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(book.canPutBackLines(removed)) << c.name;
            ASSERT_TRUE(book.putBackLines(&removed)) << c.name;
            EXPECT_TRUE(removed.isEmpty()) << c.name;
            EXPECT_TRUE(stateOf(book) == before) << c.name << " round " << round;
            ASSERT_TRUE(removeLines(book, c, &removed)) << c.name;
            EXPECT_TRUE(stateOf(book) == after) << c.name << " round " << round;
        }
    }
}

TEST(TableLineRemoval, NothingGoesBackIntoASheetThatChangedSince)
{
    struct Change
    {
        const char* name;
        std::function<void(JuxTableRecWorkbook&)> apply;
    };
    const Change changes[] = {
        {"a row inserted", [](JuxTableRecWorkbook& book) { book.insertRows(1, 1); }},
        {"a column removed", [](JuxTableRecWorkbook& book) { book.removeColumns(0, 1); }},
        {"another table read", [](JuxTableRecWorkbook& book) { book.loadFromData(formattedSheet()); }},
    };
    for (const Change& change : changes) {
        JuxTableRecWorkbook book;
        ASSERT_TRUE(book.loadFromData(formattedSheet())) << change.name;
        TableRemovedLines removed;
        ASSERT_TRUE(book.removeRows(1, 2, &removed)) << change.name;
        change.apply(book);
        const SheetState changed = stateOf(book);
        EXPECT_FALSE(book.canPutBackLines(removed)) << change.name;
        EXPECT_FALSE(book.putBackLines(&removed)) << change.name;
        EXPECT_TRUE(stateOf(book) == changed) << change.name;
    }
}

// In the window: undo brings deleted lines back as they were, with their merges as spans and the
// zoom kept; redo deletes them again, as often as the user goes back and forth.
TEST(TableLineRemoval, TheWindowsUndoAndRedoOfADeletionGoBackAndForth)
{
    for (const RemovalCase& c : kRemovals) {
        QTemporaryDir dir;
        TableRecParams params;
        params.tableData = formattedSheet();
        params.tableFilePath = dir.filePath(QStringLiteral("kept.xlsx"));
        JuxTableRecDialog dialog(params);
        dialog.show();
        dialog.setTableZoom(1.3);
        dialog.applyTableZoom();
        QTableView* view = dialog.tableView();
        const SheetState before = stateOf(*dialog.workbook());
        const int rows = view->model()->rowCount();
        const int columns = view->model()->columnCount();
        if (c.orientation == Qt::Vertical) {
            JuxTableRecDialog::selectTableRange(view, c.position, c.position + c.count - 1, 0, columns - 1);
            dialog.removeSelectedRows();
        } else {
            JuxTableRecDialog::selectTableRange(view, 0, rows - 1, c.position, c.position + c.count - 1);
            dialog.removeSelectedColumns();
        }
        ASSERT_TRUE(dialog.editHistory().canUndo()) << c.name;
        const SheetState after = stateOf(*dialog.workbook());
        for (int round = 0; round < 2; ++round) {
            dialog.undoLastTableEdit();
            EXPECT_TRUE(stateOf(*dialog.workbook()) == before) << c.name << " round " << round;
            EXPECT_EQ(view->rowSpan(3, 2), 2) << c.name;
            EXPECT_EQ(view->columnSpan(0, 0), 2) << c.name;
            EXPECT_DOUBLE_EQ(dialog.tableZoom(), 1.3) << c.name;
            dialog.redoLastTableEdit();
            EXPECT_TRUE(stateOf(*dialog.workbook()) == after) << c.name << " round " << round;
        }
    }
}
