#include "widget2/FolderTreeGeometry.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace JuxWidget2::Internal {

double FolderTreeGeometry::hidden() const
{
    return animating ? (1.0 - rowsProgress) * animRowCount : 0.0;
}

QRectF FolderTreeGeometry::rowRect(int row) const
{
    const double offset = animating && row >= animStartRow + animRowCount ? hidden() : 0.0;
    return QRectF(0.0, (row - offset) * rowHeight() + labelH - scroll, width - scrollBarWidth, rowHeight());
}

QRectF FolderTreeGeometry::selectionRect(int row, int depth) const
{
    const QRectF base = rowRect(row);
    const double x0 = (16.0 * depth + 16.0) * r;
    return QRectF(x0, base.top() + 2.0 * r, std::max(base.width() - x0, 0.0), rowHeight() - 4.0 * r);
}

int FolderTreeGeometry::rowIndexAt(double y) const
{
    const double v = (scroll + y - labelH) / rowHeight();
    if (v < 0.0 || v >= rowCount - hidden()) {
        return -1;
    }
    if (animating && v >= animRowCount * rowsProgress + animStartRow) {
        return int(std::floor(v + hidden()));
    }
    return int(std::floor(v));
}

int FolderTreeGeometry::rowAt(const QPointF& pos) const
{
    if (!rowsVisible || pos.y() < labelH || pos.y() >= height || pos.x() < 0.0 ||
        pos.x() >= width - scrollBarWidth) {
        return -1;
    }
    const int row = rowIndexAt(pos.y());
    if (animating && row >= animStartRow && row < animStartRow + animRowCount) {
        return -1;
    }
    return row;
}

bool FolderTreeGeometry::isDisclosureHit(int depth, const QPointF& pos) const
{
    return pos.x() >= 16.0 * depth * r && pos.x() < (16.0 * depth + 16.0) * r;
}

FolderDropPosition FolderTreeGeometry::dropZone(double dy, double r, bool hierarchyChangesAllowed,
                                                bool sameParent)
{
    FolderDropPosition zone = FolderDropPosition::Inside;
    if (dy < 8.0 * r) {
        zone = FolderDropPosition::Before;
    } else if (dy > 24.0 * r) {
        zone = FolderDropPosition::After;
    }
    if (hierarchyChangesAllowed) {
        return zone;
    }
    return zone != FolderDropPosition::Inside && sameParent ? zone : FolderDropPosition::None;
}

QRectF FolderTreeGeometry::deleteTargetRect(const QRectF& area, const QRectF& widgetRect, double labelH,
                                            double scrollBarWidth, double r)
{
    const QRectF below(widgetRect.left(), widgetRect.top() + labelH, widgetRect.width(),
                       std::max(widgetRect.height() - labelH, 0.0));
    const QRectF a = area.intersected(below);
    const double aw = std::max(a.width() - scrollBarWidth, 0.0);
    const double s = std::min(aw, std::max(a.height(), 0.0));
    const double m = std::min(8.0 * r, s / 4.0);
    const double side = std::min(36.0 * r, s - 2.0 * m);
    if (side <= 0.0) {
        return QRectF();
    }
    const double right = a.left() + aw - m;
    const double bottom = a.top() + a.height() - m;
    return QRectF(right - side, bottom - side, side, side);
}

} // namespace JuxWidget2::Internal
