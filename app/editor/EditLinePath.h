#pragma once

#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QVector>

// Outlines of annotation lines and arrows in the line-shape styles 0-10 (see BuildEditLinePath).
// Heads scale with the pen width w: a head is 3.3 w long and wide.

// Hit-test shape of a path drawn with the pen: its stroke outline alone.
QPainterPath StrokeShapeFromPath(const QPainterPath& path, const QPen& pen);

// Two points give a straight line, more (with `curved`) a line bent through the inner points.
QPainterPath BuildEditLinePath(const QVector<QPointF>& points, int style, const QPen& pen, bool curved);
QPainterPath GenerateLineShapePath(const QPointF& p1, const QPointF& p2, int style, QPen pen);
QPainterPath GenerateCurveLineShapePath(const QVector<QPointF>& points, int style, QPen pen);

// A head placed at `tip`, rotated by `rotation` degrees and scaled by `scale`. `a` and `b` come
// in as head coordinates and leave mapped; `disc` gets the placed tip disc and `polygon` the
// placed outline, when given.
QPainterPath GenerateNotchedArrowHead(const QPointF& tip, double scale, double rotation, QPointF* a,
                                      QPointF* b, QPainterPath* disc, QPolygonF* polygon);
QPainterPath GenerateTriangleArrowHead(const QPointF& tip, double scale, double rotation, QPointF* a,
                                       QPointF* b, QPainterPath* disc);

// Appends a rectangle `thickness` wide whose centre line is a-b.
void AppendSegmentRect(QPainterPath& path, const QPointF& a, const QPointF& b, double thickness);

// Arc length of the quadratic Bezier p0, c, p2 between the parameters t0 and t1.
double QuadBezierArcLength(const QPointF& p0, const QPointF& c, const QPointF& p2, double t0, double t1);

// A band from `start` through `middle` to `end` that widens from startWidth to endWidth and
// ends in the head polygon; endParameter is the curve parameter of `end`.
QPainterPath GenerateTaperedCurveArrow(const QPointF& start, const QPointF& middle, const QPointF& end,
                                       const QPointF& startTangent, const QPointF& middleTangent,
                                       const QPointF& endTangent, double startWidth, double endWidth,
                                       double endParameter, const QPolygonF* headPolygon);
