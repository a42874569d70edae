#include "tablerec/JuxTableRecDialog.h"

#include "notification/JuxMsgBox.h"
#include "tablerec/JuxTableRecExcelTableView.h"
#include "tablerec/JuxTableRecWorkbook.h"
#include "tablerec/TableRemovedLines.h"

#include <QDebug>
#include <QItemSelectionModel>
#include <QPointer>
#include <QStandardItem>
#include <QStandardItemModel>

TableEditRange JuxTableRecDialog::selectedRange(QTableView* view, bool useSelection)
{
    QAbstractItemModel* model = view ? view->model() : nullptr;
    if (!model || model->rowCount() <= 0 || model->columnCount() <= 0) {
        return {};
    }
    const TableEditRange whole{0, model->rowCount() - 1, 0, model->columnCount() - 1};
    if (!useSelection || !view->selectionModel() || view->selectionModel()->selection().isEmpty()) {
        return whole;
    }
    int top = INT_MAX, bottom = -1, left = INT_MAX, right = -1;
    for (const QItemSelectionRange& range : view->selectionModel()->selection()) {
        if (!range.isValid() || range.model() != model) {
            continue;
        }
        top = qMin(top, range.top());
        bottom = qMax(bottom, range.bottom());
        left = qMin(left, range.left());
        right = qMax(right, range.right());
    }
    if (bottom < 0) {
        return whole;
    }
    auto clamp = [](int value, int count) { return qBound(0, value, count - 1); };
    return {clamp(top, model->rowCount()), clamp(bottom, model->rowCount()), clamp(left, model->columnCount()),
            clamp(right, model->columnCount())};
}

void JuxTableRecDialog::selectTableRange(QTableView* view, int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    QAbstractItemModel* model = view ? view->model() : nullptr;
    if (!model || !view->selectionModel() || model->rowCount() <= 0 || model->columnCount() <= 0) {
        return;
    }
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    const int top = qBound(0, firstRow, rows - 1);
    const int left = qBound(0, firstColumn, columns - 1);
    const int bottom = qMax(qBound(0, lastRow, rows - 1), top);
    const int right = qMax(qBound(0, lastColumn, columns - 1), left);
    const QModelIndex topLeft = model->index(top, left);
    view->selectionModel()->select(QItemSelection(topLeft, model->index(bottom, right)),
                                   QItemSelectionModel::ClearAndSelect);
    view->selectionModel()->setCurrentIndex(topLeft, QItemSelectionModel::NoUpdate);
    if (auto* sheet = qobject_cast<JuxTableRecExcelTableView*>(view)) {
        sheet->setAnchorIndex(topLeft);
    }
}

bool JuxTableRecDialog::applyClear(const QVector<CellContentSnapshot>& cells, bool restore, const TableEditRange& range)
{
    const bool previous = mApplyingTableEdit;
    mApplyingTableEdit = true;
    auto* model = mTableView ? qobject_cast<QStandardItemModel*>(mTableView->model()) : nullptr;
    bool ok = model != nullptr;
    for (const CellContentSnapshot& cell : cells) {
        if (!ok || cell.row < 0 || cell.column < 0 || cell.row >= model->rowCount() || cell.column >= model->columnCount()) {
            ok = false;
            break;
        }
    }
    if (ok) {
        for (const CellContentSnapshot& cell : cells) {
            QStandardItem* item = model->item(cell.row, cell.column);
            if (!item) {
                item = new QStandardItem;
                model->setItem(cell.row, cell.column, item);
            }
            if (restore) {
                item->setData(cell.value, Qt::EditRole);
                item->setCheckable(cell.checkable);
                item->setData(cell.checkState, Qt::CheckStateRole);
            } else {
                item->setData(QVariant(), Qt::EditRole);
                item->setData(QVariant(), Qt::CheckStateRole);
                item->setCheckable(false);
            }
        }
        if (range.isValid()) {
            selectTableRange(mTableView, range.firstRow, range.lastRow, range.firstColumn, range.lastColumn);
        }
        mTableView->viewport()->update();
        mTableView->setFocus(Qt::OtherFocusReason);
    }
    mApplyingTableEdit = previous;
    return ok;
}

void JuxTableRecDialog::clearCells(bool currentCellOnly)
{
    auto* model = mTableView ? qobject_cast<QStandardItemModel*>(mTableView->model()) : nullptr;
    if (!model || !mTableView->selectionModel()) {
        return;
    }
    QList<QItemSelectionRange> ranges;
    if (currentCellOnly) {
        QModelIndex cell = mTableView->anchorIndex();
        if (!cell.isValid()) {
            cell = mTableView->currentIndex();
        }
        if (!cell.isValid()) {
            return;
        }
        ranges << QItemSelectionRange(cell);
    } else {
        for (const QItemSelectionRange& range : mTableView->selectionModel()->selection()) {
            ranges << range;
        }
    }
    QVector<CellContentSnapshot> cells;
    for (const QItemSelectionRange& range : qAsConst(ranges)) {
        if (range.model() != model) {
            continue;
        }
        for (int r = range.top(); r <= range.bottom(); ++r) {
            for (int c = range.left(); c <= range.right(); ++c) {
                const QStandardItem* item = model->item(r, c);
                if (!item) {
                    continue;
                }
                const QVariant value = item->data(Qt::EditRole);
                const QVariant check = item->data(Qt::CheckStateRole);
                if (value.isValid() || check.isValid() || item->isCheckable()) {
                    cells.append({r, c, value, check, item->isCheckable()});
                }
            }
        }
    }
    if (cells.isEmpty()) {
        return;
    }
    const TableEditRange reselect = selectedRange(mTableView, true).normalized();
    if (!applyClear(cells, false, reselect)) {
        qWarning() << "[JuxTableRecDialog::clearCells] Failed to clear selected cells";
        return;
    }
    QPointer<JuxTableRecDialog> self(this);
    TableEditCommand command;
    command.undo = [self, cells, reselect] { return self && self->applyClear(cells, true, reselect); };
    command.redo = [self, cells, reselect] { return self && self->applyClear(cells, false, reselect); };
    mEditHistory.push(command);
}

void JuxTableRecDialog::beginStructureEdit()
{
    auto* model = mTableView ? qobject_cast<QStandardItemModel*>(mTableView->model()) : nullptr;
    if (model && mContentAlignment >= 1 && mContentAlignment <= 3) {
        for (int r = 0; r < model->rowCount(); ++r) {
            for (int c = 0; c < model->columnCount(); ++c) {
                if (QStandardItem* item = model->item(r, c)) {
                    item->setData(mOriginalAlignments.value({r, c}), Qt::TextAlignmentRole);
                }
            }
        }
    }
    if (mTableView) {
        mTableView->clearSpans();
    }
}

void JuxTableRecDialog::endStructureEdit()
{
    mWorkbook->applySpans(mTableView);
    captureOriginalAlignments();
    applyContentAlignment();
    applyTableZoom();
}

bool JuxTableRecDialog::removeRowsOrColumns(LineKind kind, int first, int count, TableRemovedLines* removed)
{
    if (!mWorkbook || !mTableView || !mTableView->model() || first < 0 || count <= 0) {
        return false;
    }
    const bool previous = mApplyingTableEdit;
    mApplyingTableEdit = true;
    beginStructureEdit();
    const bool ok = kind == LineKind::Rows ? mWorkbook->removeRows(first, count, removed)
                                           : mWorkbook->removeColumns(first, count, removed);
    endStructureEdit();
    if (ok) {
        QAbstractItemModel* model = mTableView->model();
        if (kind == LineKind::Rows) {
            const int row = qMin(first, model->rowCount() - 1);
            selectTableRange(mTableView, row, row, 0, model->columnCount() - 1);
        } else {
            const int column = qMin(first, model->columnCount() - 1);
            selectTableRange(mTableView, 0, model->rowCount() - 1, column, column);
        }
        mTableView->setFocus(Qt::OtherFocusReason);
    }
    mApplyingTableEdit = previous;
    return ok;
}

bool JuxTableRecDialog::restoreWorkbookSnapshot(const QByteArray& bytes, const TableEditRange& range)
{
    if (!mWorkbook || bytes.isEmpty()) {
        return false;
    }
    const double zoom = mTableZoom;
    const bool previous = mApplyingTableEdit;
    mApplyingTableEdit = true;
    const bool ok = mWorkbook->restoreSnapshot(bytes);
    if (ok) {
        attachWorkbookModel();
        markEdited();
        mTableZoom = zoom;
        applyTableZoom();
        if (range.isValid()) {
            selectTableRange(mTableView, range.firstRow, range.lastRow, range.firstColumn, range.lastColumn);
        }
        mTableView->setFocus(Qt::OtherFocusReason);
    }
    mApplyingTableEdit = previous;
    return ok;
}

bool JuxTableRecDialog::putBackRemovedLines(TableRemovedLines* removed, const QByteArray& snapshot,
                                            const TableEditRange& range)
{
    // Putting the removed lines back gives the same workbook as reading the snapshot, without
    // reading the whole sheet again; the snapshot stays for a sheet the removal no longer fits.
    if (!mWorkbook || !mTableView || !removed || !mWorkbook->canPutBackLines(*removed)) {
        return restoreWorkbookSnapshot(snapshot, range);
    }
    const bool previous = mApplyingTableEdit;
    mApplyingTableEdit = true;
    beginStructureEdit();
    const bool ok = mWorkbook->putBackLines(removed);
    endStructureEdit();
    if (ok) {
        if (range.isValid()) {
            selectTableRange(mTableView, range.firstRow, range.lastRow, range.firstColumn, range.lastColumn);
        }
        mTableView->setFocus(Qt::OtherFocusReason);
    }
    mApplyingTableEdit = previous;
    return ok;
}

void JuxTableRecDialog::removeSelectedLines(LineKind kind)
{
    const TableEditRange range = selectedRange(mTableView, true);
    if (!range.isValid() || !mWorkbook) {
        return;
    }
    const QByteArray snapshot = mWorkbook->takeSnapshot();
    if (snapshot.isEmpty()) {
        qWarning() << "[JuxTableRecDialog::removeSelectedLines] Failed to capture undo state";
        return;
    }
    const TableEditRange reselect = selectedRange(mTableView, true).normalized();
    const int first = kind == LineKind::Rows ? range.firstRow : range.firstColumn;
    const int count = kind == LineKind::Rows ? range.rowCount() : range.columnCount();
    const auto removed = std::make_shared<TableRemovedLines>();
    if (!removeRowsOrColumns(kind, first, count, removed.get())) {
        return;
    }
    QPointer<JuxTableRecDialog> self(this);
    TableEditCommand command;
    command.undo = [self, removed, snapshot, reselect] {
        return self && self->putBackRemovedLines(removed.get(), snapshot, reselect);
    };
    command.redo = [self, removed, kind, first, count] {
        return self && self->removeRowsOrColumns(kind, first, count, removed.get());
    };
    command.bytes = snapshot.size();
    mEditHistory.push(command);
}

void JuxTableRecDialog::removeSelectedRows()
{
    removeSelectedLines(LineKind::Rows);
}

void JuxTableRecDialog::removeSelectedColumns()
{
    removeSelectedLines(LineKind::Columns);
}

void JuxTableRecDialog::deleteSelectedRowsOrColumns()
{
    QAbstractItemModel* model = mTableView ? mTableView->model() : nullptr;
    if (!model) {
        return;
    }
    const QItemSelectionRange range = mTableView->singleSelectionRange();
    if (!range.isValid()) {
        return;
    }
    const bool wholeRows = range.left() == 0 && range.right() == model->columnCount() - 1;
    const bool wholeColumns = range.top() == 0 && range.bottom() == model->rowCount() - 1;
    if (wholeRows && !wholeColumns) {
        removeSelectedRows();
    } else if (wholeColumns && !wholeRows) {
        removeSelectedColumns();
    }
}

void JuxTableRecDialog::insertRowAtSelection(bool below)
{
    const TableEditRange range = selectedRange(mTableView, true);
    if (!range.isValid() || !mWorkbook) {
        return;
    }
    const int position = below ? range.lastRow + 1 : range.firstRow;
    beginStructureEdit();
    const bool ok = mWorkbook->insertRows(position, 1);
    endStructureEdit();
    if (ok) {
        selectTableRange(mTableView, position, position, 0, mTableView->model()->columnCount() - 1);
    }
}

void JuxTableRecDialog::insertColumnAtSelection(bool after)
{
    const TableEditRange range = selectedRange(mTableView, true);
    if (!range.isValid() || !mWorkbook) {
        return;
    }
    const int position = after ? range.lastColumn + 1 : range.firstColumn;
    beginStructureEdit();
    const bool ok = mWorkbook->insertColumns(position, 1);
    endStructureEdit();
    if (ok) {
        selectTableRange(mTableView, 0, mTableView->model()->rowCount() - 1, position, position);
    }
}

void JuxTableRecDialog::mergeSelectedCells()
{
    const TableEditRange range = selectedRange(mTableView, true);
    if (!range.isValid() || !mWorkbook) {
        return;
    }
    QAbstractItemModel* model = mTableView->model();
    bool hasOtherText = false;
    for (int r = range.firstRow; r <= range.lastRow && !hasOtherText; ++r) {
        for (int c = range.firstColumn; c <= range.lastColumn && !hasOtherText; ++c) {
            if (r == range.firstRow && c == range.firstColumn) {
                continue;
            }
            const QModelIndex index = model->index(r, c);
            const QVariant check = index.data(Qt::CheckStateRole);
            const QString text = check.isValid() ? QVariant(check.toInt() == Qt::Checked).toString()
                                                 : index.data(Qt::EditRole).toString();
            hasOtherText = !text.isEmpty();
        }
    }
    if (hasOtherText) {
        JuxMsgBox box(this);
        box.setTitle(tr("Merge Cells"));
        box.setMessage(tr("Only the upper-left cell's content will be kept. Continue?"));
        box.setButton(JuxMsgBox::ButtonCancel, tr("Cancel"), JuxMsgBox::ButtonColorNone);
        box.setButton(JuxMsgBox::ButtonConfirm, tr("Merge"), JuxMsgBox::ButtonColorDanger);
        box.setDefaultButton(JuxMsgBox::ButtonCancel);
        if (box.exec() != JuxMsgBox::ButtonConfirm) {
            return;
        }
    }
    beginStructureEdit();
    const bool ok = mWorkbook->mergeCells(range.firstRow, range.firstColumn, range.rowCount(), range.columnCount());
    endStructureEdit();
    if (ok) {
        mEditHistory.clear();
        markEdited();
        selectTableRange(mTableView, range.firstRow, range.lastRow, range.firstColumn, range.lastColumn);
    }
}

void JuxTableRecDialog::splitSelectedCells()
{
    const TableEditRange range = selectedRange(mTableView, true);
    if (!range.isValid() || !mWorkbook) {
        return;
    }
    beginStructureEdit();
    const bool ok = mWorkbook->unmergeCells(range.firstRow, range.lastRow, range.firstColumn, range.lastColumn);
    endStructureEdit();
    if (ok) {
        mEditHistory.clear();
        markEdited();
        selectTableRange(mTableView, range.firstRow, range.lastRow, range.firstColumn, range.lastColumn);
    }
}

void JuxTableRecDialog::undoLastTableEdit()
{
    if (mEditHistory.canUndo() && !mEditHistory.undo()) {
        qWarning() << "[JuxTableRecDialog::undoLastTableEdit] Failed to undo table operation";
    }
}

void JuxTableRecDialog::redoLastTableEdit()
{
    if (mEditHistory.canRedo() && !mEditHistory.redo()) {
        qWarning() << "[JuxTableRecDialog::redoLastTableEdit] Failed to redo table operation";
    }
}
