#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

// The outline of a text box's arrow, in item coordinates.

// Of the crossings of the segment a-b with the edges of r, the one nearest a that is more than
// 0.01 from it; b when there is none.
QPointF nearestRectBorderPoint(const QRectF& r, const QPointF& a, const QPointF& b);
// A triangle from its base (the border point towards the tip when base is (0, 0)) to the tip.
QPainterPath arrowTrianglePath(const QRectF& r, const QPointF& tip, double width, const QPointF& base);
// Empty when the tip is too close to the box; a triangle while short, else the line shape. While
// `cheap` (the tip is being dragged) the long path is not simplified.
QPainterPath textArrowPath(const QRectF& r, const QPointF& tip, double width, int shape, bool cheap);
