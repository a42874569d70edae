#pragma once

#include "tablerec/TableRecTypes.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStandardItemModel>

class QStandardItem;

// What removing rows or columns took out of a sheet: the cells themselves and the sheet's
// formats, merges and widths as they were before, so that undo can put the lines back in place
// instead of reading the whole workbook again. Holds the removed cells until they go back.
struct TableRemovedLines
{
    TableRemovedLines() = default;
    ~TableRemovedLines();
    TableRemovedLines(const TableRemovedLines&) = delete;
    TableRemovedLines& operator=(const TableRemovedLines&) = delete;

    // Drops what is held (deleting cells that never went back).
    void reset();
    bool isEmpty() const { return count <= 0; }

    Qt::Orientation orientation = Qt::Vertical;
    int position = 0;
    int count = 0;
    // The sheet's shape right after the removal: putting back needs exactly that shape.
    int rowsAfter = 0;
    int columnsAfter = 0;
    QPointer<QStandardItemModel> model;
    QString sheet;
    // The removed block row by row; null where a cell had no item.
    QList<QStandardItem*> items;
    QMap<CellKey, QString> styles;
    bool hadStyles = false;
    QList<MergedRegion> merges;
    bool hadMerges = false;
    QList<double> widths;
    bool hadWidths = false;
};
