#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QPointF>
#include <QRectF>

namespace JuxWidget2::Internal {

// Where a dragged folder would land relative to the row under the pointer.
enum class FolderDropPosition
{
    None = 0,
    Before = 1,
    Inside = 2,
    After = 3,
    OnDeleteTarget = 4,
};

// The row arithmetic of the folder tree for one moment: rows are rowHeight = 32r high below the
// section label, moved up by the scroll offset; while an expand animation runs the rows after the
// animated range slide up by the hidden part. Hit testing is arithmetic on the row index.
struct JUXWIDGET2_EXPORT FolderTreeGeometry
{
    double r = 1.0;
    double width = 0.0;
    double height = 0.0;
    double labelH = 0.0;
    double scroll = 0.0;
    double scrollBarWidth = 0.0;
    int rowCount = 0;
    // False while a shown section label has its group collapsed.
    bool rowsVisible = true;
    bool animating = false;
    int animStartRow = 0;
    int animRowCount = 0;
    double rowsProgress = 1.0;

    double rowHeight() const { return 32.0 * r; }
    double hidden() const;
    double visibleRowCount() const { return rowCount - hidden(); }
    QRectF rowRect(int row) const;
    QRectF selectionRect(int row, int depth) const;
    // -1 when no row lies at that height.
    int rowIndexAt(double y) const;
    // -1 over the label, outside the rows, over the scroll bar or inside a running animation.
    int rowAt(const QPointF& pos) const;
    bool isDisclosureHit(int depth, const QPointF& pos) const;

    // The zone by the height within the row: the upper quarter before, the lower quarter after,
    // the middle inside; only before and after among siblings when hierarchy changes are off.
    static FolderDropPosition dropZone(double dy, double r, bool hierarchyChangesAllowed, bool sameParent);
    // The delete target square in the bottom-right corner of `area` (the visible part of the
    // widget), left of the scroll bar and below the label.
    static QRectF deleteTargetRect(const QRectF& area, const QRectF& widgetRect, double labelH,
                                   double scrollBarWidth, double r);
};

} // namespace JuxWidget2::Internal
