#pragma once

#include <QtGlobal>

// A cell of a sheet model, 0-based.
struct CellKey
{
    int row = 0;
    int column = 0;

    bool operator<(const CellKey& other) const
    {
        return row != other.row ? row < other.row : column < other.column;
    }
    bool operator==(const CellKey& other) const { return row == other.row && column == other.column; }
};

// Merged cells: the first cell (0-based) and the spans, each at least 1.
struct MergedRegion
{
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;

    int lastRow() const { return row + rowSpan - 1; }
    int lastColumn() const { return column + columnSpan - 1; }
    bool operator==(const MergedRegion& other) const
    {
        return row == other.row && column == other.column && rowSpan == other.rowSpan &&
               columnSpan == other.columnSpan;
    }
};

// A rectangle of cells, all bounds inclusive; valid when last >= first both ways.
struct TableEditRange
{
    int firstRow = 0;
    int lastRow = -1;
    int firstColumn = 0;
    int lastColumn = -1;

    bool isValid() const { return lastRow >= firstRow && lastColumn >= firstColumn; }
    int rowCount() const { return isValid() ? lastRow - firstRow + 1 : 0; }
    int columnCount() const { return isValid() ? lastColumn - firstColumn + 1 : 0; }
    // An invalid range in its one normal form.
    TableEditRange normalized() const { return isValid() ? *this : TableEditRange{}; }
    bool operator==(const TableEditRange& other) const
    {
        return firstRow == other.firstRow && lastRow == other.lastRow && firstColumn == other.firstColumn &&
               lastColumn == other.lastColumn;
    }
};

// The grid of a spreadsheet.
namespace SheetLimits {
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
// More cells than this in one sheet are refused when reading.
constexpr qint64 kMaxCells = 16777216;
} // namespace SheetLimits
