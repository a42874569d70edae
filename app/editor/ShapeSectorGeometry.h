#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>

// The geometry of an elliptic sector inscribed in a rectangle (item coordinates, y down): its
// three drag handles and what dragging each one makes of the sector's parameters. Angles are in
// degrees; a direction angle is counter-clockwise as QLineF gives it, the sector's start and
// sweep run clockwise on screen.
namespace ShapeSectorGeometry {

struct SectorHandles
{
    QPointF sweepHandle;
    bool fullEllipse = false;
    QPointF startHandle;
    QPointF innerHandle;
};

// The parameter of the ellipse point that lies in the direction `angle` from the centre,
// counter-clockwise, in [0, 360).
double parameterOfDirection(const QRectF& rect, double angle);
// The ellipse point at a counter-clockwise direction from the centre.
QPointF pointInDirection(const QRectF& rect, double angle);
// P lies strictly between the directions of A and B seen from C.
bool isBetween(QPointF c, QPointF a, QPointF b, QPointF p);

// `fullHandleInset`: how far inside the ellipse the sweep handle of a whole ellipse sits.
SectorHandles sectorHandles(const QRectF& rect, double start, double sweep, double innerRadius,
                            double fullHandleInset);

// The state of a sweep drag: the sweep's direction of winding follows the pointer round.
struct SweepDrag
{
    double lastRelativeAngle = 0;
    bool positiveWinding = true;
};
double sweepFor(const QRectF& rect, const SectorHandles& pressHandles, QPointF pointer, bool snap, SweepDrag& drag);
double startFor(const QRectF& rect, QPointF pointer, bool snap);
// The inner radius for the pointer; `sweep` becomes its complement when the pointer crossed to
// the other side of the press-time handles.
double innerRadiusFor(const QRectF& rect, const SectorHandles& pressHandles, double pressSweep, QPointF pointer,
                      bool snap, double* sweep);

} // namespace ShapeSectorGeometry
