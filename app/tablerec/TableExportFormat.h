#pragma once

#include "tablerec/TableRecTypes.h"

#include <QList>
#include <QString>

#include <functional>

class QAbstractItemModel;

// The clipboard forms of a table: tab-separated text and an HTML table that word processors
// and spreadsheets paste with its merged cells, widths, alignment and text cells.
namespace TableExportFormat {

// A cell's text: "true"/"false" for a check-box cell, else its value as text.
QString cellText(const QAbstractItemModel* model, int row, int column);
QString buildText(const QAbstractItemModel* model, const TableEditRange& range);
// `columnWidth` gives the view's width of a column in pixels.
QString buildHtml(const QAbstractItemModel* model, const TableEditRange& range, const QList<MergedRegion>& regions,
                  const std::function<int(int)>& columnWidth, int borderStyle, int contentAlignment);

} // namespace TableExportFormat
