#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QGraphicsItem;

// The geometry the magnifier and its parts share.
namespace MagnifierShapes {

// Path mode 2: the rectangle, rounded when radius > 0; path mode 3: the ellipse.
QPainterPath shapePath(const QRectF& rect, bool ellipse, double radius);
// Where the line from the rectangle's centre towards target leaves the shape.
QPointF borderPoint(const QRectF& rect, bool ellipse, double radius, QPointF target);
// A point in a rounded corner zone moved onto the corner's arc; others unchanged.
QPointF roundCornerPoint(QPointF p, const QRectF& rect, double radius);
// The scene's paint flags hold the flag (an export or a source rendering runs).
bool sceneHasPaintFlag(const QGraphicsItem* item, int flag);

} // namespace MagnifierShapes
