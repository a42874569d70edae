#include "tablerec/JuxTableRecWorkbook.h"

#include "tablerec/TableRemovedLines.h"

#include <QStandardItem>
#include <QStandardItemModel>
#include <QTableView>

#include <cmath>

namespace {

constexpr double kDefaultColumnWidth = 8.43;
// Excel's width unit (one character) in pixels at scale 1.
constexpr double kPixelsPerWidthUnit = 7.5;

int& along(MergedRegion& region, Qt::Orientation orientation)
{
    return orientation == Qt::Vertical ? region.row : region.column;
}

int& spanAlong(MergedRegion& region, Qt::Orientation orientation)
{
    return orientation == Qt::Vertical ? region.rowSpan : region.columnSpan;
}

int& keyAlong(CellKey& key, Qt::Orientation orientation)
{
    return orientation == Qt::Vertical ? key.row : key.column;
}

// Sets the held cells into the block where they were taken from; the model owns them afterwards.
void setTakenCells(QStandardItemModel* model, TableRemovedLines* removed)
{
    const bool rows = removed->orientation == Qt::Vertical;
    const int width = rows ? model->columnCount() : removed->count;
    const int firstRow = rows ? removed->position : 0;
    const int firstColumn = rows ? 0 : removed->position;
    for (int i = 0; i < removed->items.size(); ++i) {
        if (QStandardItem* item = removed->items.at(i)) {
            model->setItem(firstRow + i / width, firstColumn + i % width, item);
        }
    }
    removed->items.clear();
}

} // namespace

bool JuxTableRecWorkbook::insertRows(int position, int count)
{
    return insertLines(Qt::Vertical, position, count);
}

bool JuxTableRecWorkbook::insertColumns(int position, int count)
{
    return insertLines(Qt::Horizontal, position, count);
}

bool JuxTableRecWorkbook::removeRows(int position, int count)
{
    return removeLines(Qt::Vertical, position, count, nullptr);
}

bool JuxTableRecWorkbook::removeColumns(int position, int count)
{
    return removeLines(Qt::Horizontal, position, count, nullptr);
}

bool JuxTableRecWorkbook::removeRows(int position, int count, TableRemovedLines* removed)
{
    return removeLines(Qt::Vertical, position, count, removed);
}

bool JuxTableRecWorkbook::removeColumns(int position, int count, TableRemovedLines* removed)
{
    return removeLines(Qt::Horizontal, position, count, removed);
}

void JuxTableRecWorkbook::takeOutLines(Qt::Orientation orientation, int position, int count,
                                       TableRemovedLines* removed)
{
    QStandardItemModel* model = currentModel();
    const bool rows = orientation == Qt::Vertical;
    removed->reset();
    removed->orientation = orientation;
    removed->position = position;
    removed->count = count;
    removed->model = model;
    removed->sheet = mCurrentSheet;
    removed->hadStyles = mCellStyles.contains(mCurrentSheet);
    removed->styles = mCellStyles.value(mCurrentSheet);
    removed->hadMerges = mMerges.contains(mCurrentSheet);
    removed->merges = mMerges.value(mCurrentSheet);
    removed->hadWidths = mColumnWidths.contains(mCurrentSheet);
    removed->widths = mColumnWidths.value(mCurrentSheet);
    const int lastRow = rows ? position + count - 1 : model->rowCount() - 1;
    const int firstColumn = rows ? 0 : position;
    const int lastColumn = rows ? model->columnCount() - 1 : position + count - 1;
    removed->items.reserve((lastRow - (rows ? position : 0) + 1) * (lastColumn - firstColumn + 1));
    for (int r = rows ? position : 0; r <= lastRow; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            removed->items.append(model->item(r, c) ? model->takeItem(r, c) : nullptr);
        }
    }
}

bool JuxTableRecWorkbook::canPutBackLines(const TableRemovedLines& removed) const
{
    QStandardItemModel* model = currentModel();
    return model && !removed.isEmpty() && removed.model == model && removed.sheet == mCurrentSheet &&
           model->rowCount() == removed.rowsAfter && model->columnCount() == removed.columnsAfter;
}

bool JuxTableRecWorkbook::putBackLines(TableRemovedLines* removed)
{
    if (!removed || !canPutBackLines(*removed)) {
        return false;
    }
    QStandardItemModel* model = currentModel();
    const bool rows = removed->orientation == Qt::Vertical;
    const bool inserted = rows ? model->insertRows(removed->position, removed->count)
                               : model->insertColumns(removed->position, removed->count);
    if (!inserted) {
        return false;
    }
    setTakenCells(model, removed);
    auto restore = [this](auto& store, bool had, const auto& value) {
        if (had) {
            store.insert(mCurrentSheet, value);
        } else {
            store.remove(mCurrentSheet);
        }
    };
    restore(mCellStyles, removed->hadStyles, removed->styles);
    restore(mMerges, removed->hadMerges, removed->merges);
    restore(mColumnWidths, removed->hadWidths, removed->widths);
    removed->reset();
    relabelHeaders(model);
    return true;
}

bool JuxTableRecWorkbook::insertLines(Qt::Orientation orientation, int position, int count)
{
    QStandardItemModel* model = currentModel();
    if (!model) {
        return false;
    }
    const bool rows = orientation == Qt::Vertical;
    const int current = rows ? model->rowCount() : model->columnCount();
    const int limit = rows ? SheetLimits::kMaxRows : SheetLimits::kMaxColumns;
    if (count <= 0 || position < 0 || position > current || qint64(current) + count > limit) {
        return false;
    }
    const bool inserted = rows ? model->insertRows(position, count) : model->insertColumns(position, count);
    if (!inserted) {
        return false;
    }
    QMap<CellKey, QString> moved;
    const QMap<CellKey, QString> keys = mCellStyles.value(mCurrentSheet);
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it) {
        CellKey key = it.key();
        if (keyAlong(key, orientation) >= position) {
            keyAlong(key, orientation) += count;
        }
        moved.insert(key, it.value());
    }
    if (mCellStyles.contains(mCurrentSheet)) {
        mCellStyles.insert(mCurrentSheet, moved);
    }
    if (mMerges.contains(mCurrentSheet)) {
        for (MergedRegion& region : mMerges[mCurrentSheet]) {
            const int start = along(region, orientation);
            const int span = spanAlong(region, orientation);
            if (start < position && position < start + span) {
                spanAlong(region, orientation) += count;
            } else if (start >= position) {
                along(region, orientation) += count;
            }
        }
    }
    if (!rows && !mColumnWidths.value(mCurrentSheet).isEmpty()) {
        QList<double>& widths = mColumnWidths[mCurrentSheet];
        while (widths.size() < current) {
            widths.append(kDefaultColumnWidth);
        }
        for (int i = 0; i < count; ++i) {
            widths.insert(position, kDefaultColumnWidth);
        }
    }
    relabelHeaders(model);
    return true;
}

bool JuxTableRecWorkbook::removeLines(Qt::Orientation orientation, int position, int count,
                                      TableRemovedLines* removed)
{
    QStandardItemModel* model = currentModel();
    if (!model) {
        return false;
    }
    const bool rows = orientation == Qt::Vertical;
    const int current = rows ? model->rowCount() : model->columnCount();
    if (count <= 0 || position < 0 || qint64(position) + count > current || count >= current) {
        return false;
    }
    if (removed) {
        takeOutLines(orientation, position, count, removed);
    }
    if (!(rows ? model->removeRows(position, count) : model->removeColumns(position, count))) {
        if (removed) {
            setTakenCells(model, removed);
            removed->reset();
        }
        return false;
    }
    if (removed) {
        removed->rowsAfter = model->rowCount();
        removed->columnsAfter = model->columnCount();
    }
    const int last = position + count - 1;
    QMap<CellKey, QString> moved;
    const QMap<CellKey, QString> keys = mCellStyles.value(mCurrentSheet);
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it) {
        CellKey key = it.key();
        int& at = keyAlong(key, orientation);
        if (at >= position && at <= last) {
            continue;
        }
        if (at > last) {
            at -= count;
        }
        moved.insert(key, it.value());
    }
    if (mCellStyles.contains(mCurrentSheet)) {
        mCellStyles.insert(mCurrentSheet, moved);
    }
    if (mMerges.contains(mCurrentSheet)) {
        QList<MergedRegion> kept;
        for (MergedRegion region : mMerges.value(mCurrentSheet)) {
            int& start = along(region, orientation);
            int& span = spanAlong(region, orientation);
            if (start > last) {
                start -= count;
            } else if (start + span - 1 >= position) {
                span -= qMin(start + span, position + count) - qMax(start, position);
                if (start >= position) {
                    start = position;
                }
            }
            if (region.rowSpan >= 1 && region.columnSpan >= 1 && region.rowSpan * qint64(region.columnSpan) > 1) {
                kept.append(region);
            }
        }
        mMerges.insert(mCurrentSheet, kept);
    }
    if (!rows && mColumnWidths.contains(mCurrentSheet)) {
        QList<double>& widths = mColumnWidths[mCurrentSheet];
        const int n = qMin(count, qMax(0, widths.size() - position));
        if (n > 0) {
            widths.erase(widths.begin() + position, widths.begin() + position + n);
        }
    }
    relabelHeaders(model);
    return true;
}

bool JuxTableRecWorkbook::intersectsMergedRegion(int firstRow, int lastRow, int firstColumn, int lastColumn) const
{
    if (lastRow < firstRow || lastColumn < firstColumn) {
        return false;
    }
    for (const MergedRegion& region : mMerges.value(mCurrentSheet)) {
        if (region.row <= lastRow && region.lastRow() >= firstRow && region.column <= lastColumn &&
            region.lastColumn() >= firstColumn) {
            return true;
        }
    }
    return false;
}

bool JuxTableRecWorkbook::mergeCells(int row, int column, int rowSpan, int columnSpan)
{
    QStandardItemModel* model = currentModel();
    if (!model || row < 0 || column < 0 || rowSpan < 1 || columnSpan < 1 || (rowSpan == 1 && columnSpan == 1)) {
        return false;
    }
    if (qint64(row) + rowSpan > model->rowCount() || qint64(column) + columnSpan > model->columnCount()) {
        return false;
    }
    if (intersectsMergedRegion(row, row + rowSpan - 1, column, column + columnSpan - 1)) {
        return false;
    }
    for (int r = row; r < row + rowSpan; ++r) {
        for (int c = column; c < column + columnSpan; ++c) {
            QStandardItem* item = (r == row && c == column) ? nullptr : model->item(r, c);
            if (!item) {
                continue;
            }
            item->setData(QVariant(), Qt::EditRole);
            item->setData(QVariant(), Qt::CheckStateRole);
            item->setCheckable(false);
        }
    }
    mMerges[mCurrentSheet].append({row, column, rowSpan, columnSpan});
    return true;
}

bool JuxTableRecWorkbook::unmergeCells(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    if (!currentModel() || !intersectsMergedRegion(firstRow, lastRow, firstColumn, lastColumn)) {
        return false;
    }
    QList<MergedRegion> kept;
    for (const MergedRegion& region : mMerges.value(mCurrentSheet)) {
        const bool meets = region.row <= lastRow && region.lastRow() >= firstRow && region.column <= lastColumn &&
                           region.lastColumn() >= firstColumn;
        if (!meets) {
            kept.append(region);
        }
    }
    mMerges.insert(mCurrentSheet, kept);
    return true;
}

void JuxTableRecWorkbook::applySpans(QTableView* view) const
{
    if (!view) {
        return;
    }
    view->clearSpans();
    for (const MergedRegion& region : mMerges.value(mCurrentSheet)) {
        if (region.rowSpan > 1 || region.columnSpan > 1) {
            view->setSpan(region.row, region.column, region.rowSpan, region.columnSpan);
        }
    }
}

void JuxTableRecWorkbook::applyColumnWidths(QTableView* view, double scale) const
{
    QStandardItemModel* model = currentModel();
    if (!view || !model || view->model() != model) {
        return;
    }
    const QList<double> widths = mColumnWidths.value(mCurrentSheet);
    const double factor = kPixelsPerWidthUnit * qMax(scale, 0.01);
    const int count = qMin(widths.size(), model->columnCount());
    for (int i = 0; i < count; ++i) {
        if (widths.at(i) > 0) {
            view->setColumnWidth(i, int(std::floor(widths.at(i) * factor + 0.5)));
        }
    }
}
