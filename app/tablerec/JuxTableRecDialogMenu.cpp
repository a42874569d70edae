#include "tablerec/JuxTableRecDialog.h"

#include "ocr/OcrPopupPlacement.h"
#include "style/JuxStyleTheme.h"
#include "tablerec/JuxTableRecExcelTableView.h"
#include "tablerec/JuxTableRecWorkbook.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>

#include <cmath>
#include <memory>

QMenu* JuxTableRecDialog::buildTableContextMenu()
{
    if (!mTableView->selectionModel() || mTableView->selectionModel()->selection().isEmpty()) {
        return nullptr;
    }
    auto* menu = new QMenu(mTableView);
    JuxStyleTheme::instance()->preProcess(menu, false);
    const TableEditRange range = selectedRange(mTableView, true);
    const bool overlapsMerge =
        range.isValid() && mWorkbook &&
        mWorkbook->intersectsMergedRegion(range.firstRow, range.lastRow, range.firstColumn, range.lastColumn);
    const bool oneRectangle = mTableView->singleSelectionRange().isValid();
    QAbstractItemModel* model = mTableView->model();
    const int rows = model ? model->rowCount() : 0;
    const int columns = model ? model->columnCount() : 0;

    connect(menu->addAction(tr("Clear Contents")), &QAction::triggered, this, [this] { clearCells(false); });
    QAction* merge = menu->addAction(tr("Merge Cells"));
    merge->setEnabled(range.isValid() && oneRectangle && !overlapsMerge && qint64(range.rowCount()) * range.columnCount() > 1);
    connect(merge, &QAction::triggered, this, [this] { mergeSelectedCells(); });
    QAction* split = menu->addAction(tr("Split Cells"));
    split->setEnabled(overlapsMerge);
    connect(split, &QAction::triggered, this, [this] { splitSelectedCells(); });
    menu->addSeparator();

    QMenu* rowMenu = menu->addMenu(tr("Rows"));
    connect(rowMenu->addAction(tr("Insert Row Above")), &QAction::triggered, this, [this] { insertRowAtSelection(false); });
    connect(rowMenu->addAction(tr("Insert Row Below")), &QAction::triggered, this, [this] { insertRowAtSelection(true); });
    QAction* deleteRows = rowMenu->addAction(tr("Delete Selected Rows"));
    deleteRows->setEnabled(range.isValid() && range.rowCount() < rows);
    connect(deleteRows, &QAction::triggered, this, [this] { removeSelectedRows(); });

    QMenu* columnMenu = menu->addMenu(tr("Columns"));
    connect(columnMenu->addAction(tr("Insert Column Left")), &QAction::triggered, this,
            [this] { insertColumnAtSelection(false); });
    connect(columnMenu->addAction(tr("Insert Column Right")), &QAction::triggered, this,
            [this] { insertColumnAtSelection(true); });
    QAction* deleteColumns = columnMenu->addAction(tr("Delete Selected Columns"));
    deleteColumns->setEnabled(range.isValid() && range.columnCount() < columns);
    connect(deleteColumns, &QAction::triggered, this, [this] { removeSelectedColumns(); });
    menu->addSeparator();

    connect(menu->addAction(tr("Copy Current Selection")), &QAction::triggered, this,
            [this] { copyTableToClipboard(true); });
    connect(menu->addAction(tr("Save Current Selection")), &QAction::triggered, this, [this] { saveSelectionAs(); });
    connect(menu->addAction(tr("Print Current Selection")), &QAction::triggered, this, [this] { printSelection(); });
    connect(menu->addAction(tr("Open Current Selection in Excel").replace(QLatin1String("Excel"), mSpreadsheetName)),
            &QAction::triggered, this, [this] { openSelectionInSpreadsheet(); });
    applyTableRecStyle(menu, mPixelRatio);
    return menu;
}

void JuxTableRecDialog::showTableContextMenu(const QPoint& globalPos)
{
    std::unique_ptr<QMenu> menu(buildTableContextMenu());
    if (!menu) {
        return;
    }
    QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    menu->exec(OcrPopupPlacement::popupTopLeftOnScreen(globalPos, menu->sizeHint(), screen));
}

bool JuxTableRecDialog::zoomTable(double scaleFactor, const QPoint& viewportPos)
{
    Q_UNUSED(viewportPos)
    if (!mTableView || !mTableView->model() || scaleFactor <= 0) {
        return false;
    }
    const double current = qBound(0.2, mTableZoom, 5.0);
    const double target = qBound(0.2, current * scaleFactor, 5.0);
    if (std::fabs(target - current) < 0.001) {
        return false;
    }
    const double ratio = target / current;
    const int horizontal = mTableView->horizontalScrollBar()->value();
    const int vertical = mTableView->verticalScrollBar()->value();
    mTableZoom = target;
    applyTableZoom();
    mTableView->horizontalScrollBar()->setValue(int(std::floor(horizontal * ratio + 0.5)));
    mTableView->verticalScrollBar()->setValue(int(std::floor(vertical * ratio + 0.5)));
    mTableView->viewport()->update();
    updateHeaderViewports();
    return true;
}
