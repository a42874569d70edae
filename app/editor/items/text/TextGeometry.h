#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QFont;
class QGraphicsItem;
class QPainter;
class QTextDocument;

// Geometry shared by the text box, its outline cache, the watermark and the marker label.

// How far the item's text may run along its own x axis before it leaves the rectangle, in item
// units; -1 when there is no such edge ahead (or no item, an empty rectangle, a degenerate axis).
double availableTextWidth(const QGraphicsItem* item, const QRectF& sceneRect);
// The width a wrapping text takes towards the rectangle's edge: the room there, but no narrower than
// the document's widest word (so a box near the edge does not break after every letter) unless
// the rectangle itself is narrower; -1 as availableTextWidth gives it.
double wrapTextWidth(const QGraphicsItem* item, const QTextDocument* document, const QRectF& sceneRect);
// The move that brings `box` inside `canvas`: none where it lies inside; along an axis where it is
// larger than the canvas, its left (top) edge meets the canvas's.
QPointF moveInside(const QRectF& box, const QRectF& canvas);
// The widest word of the document as it lays out unwrapped, margins included.
double widestWordWidth(const QTextDocument* document);
// Where the ray from origin through `through` leaves the rectangle (the far edge when the origin
// lies outside it); (+inf, +inf) when the ray misses it.
QPointF rayExitPoint(const QPointF& origin, const QPointF& through, const QRectF& rect);
// The outline width belonging to a font: a tenth of its pixel size.
double fontOutlineWidth(const QFont& font);
// The band of the given width around the path; the path itself for an empty path or width <= 0.
QPainterPath strokeOutlinePath(const QPainterPath& path, double width);
// The glyph outlines of every block of the document, at document coordinates, winding fill.
QPainterPath textDocumentToPath(QTextDocument* doc);
// Fills the band of the given width around the path in the colour.
void fillPathOutline(QPainter* painter, const QPainterPath& path, double width, const QColor& color);
