#include "tablerec/TableSheetModel.h"

#include "tablerec/JuxTableRecWorkbook.h"

TableSheetModel::TableSheetModel(int rows, int columns, QObject* parent) : QStandardItemModel(rows, columns, parent)
{
}

QVariant TableSheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        return QStandardItemModel::headerData(section, orientation, role);
    }
    if (section < 0 || section >= (orientation == Qt::Horizontal ? columnCount() : rowCount())) {
        return {};
    }
    return orientation == Qt::Horizontal ? JuxTableRecWorkbook::columnName(section + 1) : QString::number(section + 1);
}
