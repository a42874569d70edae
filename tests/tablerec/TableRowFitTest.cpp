// The table window fits its rows to their contents as they come into sight: whatever the user
// scrolls to has the heights that fitting the whole table at once gives, after opening, after a
// deletion and after its undo.
#include "TableRecTestSupport.h"

#include "tablerec/JuxTableRecDialog.h"
#include "tablerec/JuxTableRecExcelTableView.h"
#include "tablerec/JuxTableRecWorkbook.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace tablerectest;

namespace {

// 300 rows. Column B is stored narrower than its longest text, which wraps there but not at the
// width the column's contents ask for; some cells of C hold three lines.
QByteArray unevenSheet()
{
    SheetSpec spec;
    spec.cols = QStringLiteral("<cols><col min=\"2\" max=\"2\" width=\"6\"/></cols>");
    for (int r = 1; r <= 300; ++r) {
        spec.sheetData += QStringLiteral("<row r=\"%1\">").arg(r);
        spec.sheetData += textCell(QStringLiteral("A%1").arg(r), QStringLiteral("r%1").arg(r));
        if (r % 37 == 0) {
            spec.sheetData += textCell(QStringLiteral("B%1").arg(r), QStringLiteral("several words that wrap"));
        } else {
            spec.sheetData += numberCell(QStringLiteral("B%1").arg(r), QString::number(r));
        }
        if (r % 53 == 0) {
            spec.sheetData += QStringLiteral("<c r=\"C%1\" t=\"inlineStr\"><is><t>one\ntwo\nthree</t></is></c>").arg(r);
        }
        spec.sheetData += QStringLiteral("</row>");
    }
    return sheetPackage(spec);
}

// Every row's height once the view has been scrolled from top to bottom.
QVector<int> heightsAfterScrollingThrough(QTableView* view)
{
    QScrollBar* bar = view->verticalScrollBar();
    for (int value = 0;; value += qMax(1, bar->pageStep() / 2)) {
        bar->setValue(value);
        QApplication::processEvents();
        if (value >= bar->maximum()) {
            break;
        }
    }
    QVector<int> heights;
    for (int r = 0; r < view->model()->rowCount(); ++r) {
        heights << view->rowHeight(r);
    }
    bar->setValue(0);
    return heights;
}

// The table fitted whole as the window's zoom asks: columns and rows to their contents, then the
// stored widths and the least width and height.
QVector<int> heightsOfAWholeFit(JuxTableRecDialog& dialog, QVector<int>* widths)
{
    QTableView* view = dialog.tableView();
    const double scale = dialog.tableZoom() * dialog.pixelRatio();
    view->verticalScrollBar()->setValue(0);
    view->resizeColumnsToContents();
    view->resizeRowsToContents();
    dialog.workbook()->applyColumnWidths(view, scale);
    QVector<int> heights;
    for (int r = 0; r < view->model()->rowCount(); ++r) {
        heights << qMax(view->rowHeight(r), qRound(20 * scale));
    }
    for (int c = 0; c < view->model()->columnCount(); ++c) {
        *widths << qMax(view->columnWidth(c), qRound(72 * scale));
    }
    return heights;
}

} // namespace

TEST(TableRowFit, EveryRowScrolledToHasTheHeightAWholeFitGives)
{
    QTemporaryDir dir;
    TableRecParams params;
    params.tableData = unevenSheet();
    params.tableFilePath = dir.filePath(QStringLiteral("kept.xlsx"));
    JuxTableRecDialog dialog(params);
    dialog.resize(900, 600);
    dialog.show();
    QApplication::processEvents();
    QTableView* view = dialog.tableView();
    struct Moment
    {
        const char* name;
        std::function<void()> reach;
    };
    const Moment moments[] = {
        {"opened", [] {}},
        {"after deleting rows 2 and 3",
         [&] {
             JuxTableRecDialog::selectTableRange(view, 1, 2, 0, view->model()->columnCount() - 1);
             dialog.removeSelectedRows();
         }},
        {"after the undo", [&] { dialog.undoLastTableEdit(); }},
        {"zoomed in", [&] { dialog.zoomTable(1.15, QPoint()); }},
    };
    for (const Moment& moment : moments) {
        moment.reach();
        QApplication::processEvents();
        QVector<int> widths;
        for (int c = 0; c < view->model()->columnCount(); ++c) {
            widths << view->columnWidth(c);
        }
        const QVector<int> seen = heightsAfterScrollingThrough(view);
        QVector<int> wholeWidths;
        const QVector<int> whole = heightsOfAWholeFit(dialog, &wholeWidths);
        EXPECT_EQ(widths, wholeWidths) << moment.name;
        ASSERT_EQ(seen.size(), whole.size()) << moment.name;
        for (int r = 0; r < seen.size(); ++r) {
            EXPECT_EQ(seen[r], whole[r]) << moment.name << ", row " << r + 1;
        }
        if (&moment == &moments[0]) {
            // So that the comparison has something to find: row 53 holds three lines, and row 37
            // would wrap (and grow) if it were fitted at the width its column is shown at.
            EXPECT_GT(whole[52], whole[0]);
            view->resizeRowToContents(36);
            EXPECT_GT(view->rowHeight(36), whole[36]);
        }
    }
}
