#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QTransform>

class QScreen;

// The screen under a global position; a point outside every screen maps to the nearest one (the
// earlier screen wins a tie), so a point left of the leftmost monitor still gets that monitor.
JUXUTILS_EXPORT QScreen* JuxScreenAt(const QPoint& pos);

// Index of the rectangle nearest to pos (distance 0 inside), -1 for an empty list; on equal
// distances the earlier rectangle wins. JuxScreenAt applies it to the screens' geometries.
JUXUTILS_EXPORT int nearestRectIndex(const QPoint& pos, const QList<QRect>& rects);

// "(   5 ,  -12)": each coordinate right-aligned in 4 characters.
JUXUTILS_EXPORT QString PointToString(QPoint p);

// Snaps value to the nearest multiple of |step| and moves it one step in step's direction,
// then keeps it within [minimum, maximum].
JUXUTILS_EXPORT double adjustParamsFByStep(double value, double step, double minimum, double maximum);

// point moved onto the nearest multiple of angleStep (degrees) around origin, keeping its distance.
JUXUTILS_EXPORT QPointF adjustPointToNearestAngle(const QPointF& origin, const QPointF& point,
                                                  double angleStep);

// The rotation of t in degrees, -180 to 180.
JUXUTILS_EXPORT double calcTransformAngle(QTransform t);

JUXUTILS_EXPORT double calculateDistance(QPointF a, QPointF b);

// low is tested first: with low > high a value below low still gives low.
JUXUTILS_EXPORT double clamp(double value, double low, double high);

// The area a polygon encloses (shoelace formula over its points, the last joined to the first);
// 0 for fewer than three points.
JUXUTILS_EXPORT double polygonArea(const QPolygonF& polygon);
