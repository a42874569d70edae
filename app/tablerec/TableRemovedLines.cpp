#include "tablerec/TableRemovedLines.h"

#include <QStandardItem>

TableRemovedLines::~TableRemovedLines()
{
    reset();
}

void TableRemovedLines::reset()
{
    qDeleteAll(items);
    items.clear();
    count = 0;
    model.clear();
    styles.clear();
    merges.clear();
    widths.clear();
    hadStyles = hadMerges = hadWidths = false;
}
