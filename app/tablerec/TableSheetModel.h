#pragma once

#include <QStandardItemModel>

// A sheet's item model whose header labels are the sheet's own (A, B, ... over the columns,
// 1, 2, ... down the rows), worked out when asked instead of being stored per section: a sheet
// may have a million rows.
class TableSheetModel : public QStandardItemModel
{
public:
    TableSheetModel(int rows, int columns, QObject* parent);

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};
