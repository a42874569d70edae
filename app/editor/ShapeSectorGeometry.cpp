#include "editor/ShapeSectorGeometry.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace ShapeSectorGeometry {

namespace {

QPointF ellipseAt(const QRectF& rect, double t)
{
    if (!(rect.width() > 0 && rect.height() > 0)) {
        return QPointF(0, 0);
    }
    const double radians = qDegreesToRadians(t);
    return rect.center() + QPointF(rect.width() / 2 * std::cos(radians), rect.height() / 2 * std::sin(radians));
}

QPointF midpoint(QPointF a, QPointF b)
{
    return (a + b) / 2;
}

QRectF scaledAboutCentre(const QRectF& rect, double factor)
{
    QRectF inner(0, 0, rect.width() * factor, rect.height() * factor);
    inner.moveCenter(rect.center());
    return inner;
}

bool nearlyQuarter(double angle)
{
    for (double q : {0.0, 90.0, 180.0, 270.0, 360.0}) {
        if (std::abs(angle - q) <= 1e-12 * std::max(std::abs(angle), std::abs(q))) {
            return true;
        }
    }
    return false;
}

double normalised(double angle)
{
    double a = std::fmod(angle, 360.0);
    return a < 0 ? a + 360.0 : a;
}

} // namespace

double parameterOfDirection(const QRectF& rect, double angle)
{
    if (nearlyQuarter(angle)) {
        return normalised(angle);
    }
    const double radians = qDegreesToRadians(angle);
    return normalised(qRadiansToDegrees(std::atan2(std::sin(radians) * rect.width(), std::cos(radians) * rect.height())));
}

QPointF pointInDirection(const QRectF& rect, double angle)
{
    return ellipseAt(rect, -parameterOfDirection(rect, angle));
}

bool isBetween(QPointF c, QPointF a, QPointF b, QPointF p)
{
    double lo = QLineF(c, a).angle();
    double hi = QLineF(c, b).angle();
    if (lo > hi) {
        std::swap(lo, hi);
    }
    const double at = QLineF(c, p).angle();
    return at > lo && at < hi;
}

SectorHandles sectorHandles(const QRectF& rect, double start, double sweep, double innerRadius,
                            double fullHandleInset)
{
    SectorHandles h;
    const QPointF c = rect.center();
    h.fullEllipse = innerRadius <= 0 && sweep == 1;
    const QPointF p = ellipseAt(rect, start);
    h.startHandle = midpoint(c, p);
    h.innerHandle = c;
    if (h.fullEllipse) {
        QLineF toEdge(c, p);
        toEdge.setLength(std::max(0.0, toEdge.length() - fullHandleInset));
        h.sweepHandle = toEdge.p2();
        return h;
    }
    const QPointF e = ellipseAt(rect, sweep * 360 + start);
    h.sweepHandle = midpoint(c, e);
    const double a = innerRadius == 0 ? 0.005 : innerRadius;
    const QLineF startLine(c, h.startHandle);
    const QLineF sweepLine(c, h.sweepHandle);
    const double m = sweep > 0 ? -sweepLine.angleTo(startLine) : startLine.angleTo(sweepLine);
    const QRectF inner = scaledAboutCentre(rect, a);
    h.innerHandle = pointInDirection(inner, normalised(startLine.angle() + m / 2));
    h.sweepHandle = midpoint(e, ellipseAt(inner, sweep * 360 + start));
    h.startHandle = midpoint(p, ellipseAt(inner, start));
    return h;
}

double sweepFor(const QRectF& rect, const SectorHandles& pressHandles, QPointF pointer, bool snap, SweepDrag& drag)
{
    const QPointF c = rect.center();
    const QLineF startLine(c, pressHandles.startHandle);
    const QLineF pointerLine(c, pointer);
    const double e = startLine.angleTo(pointerLine);
    if ((drag.lastRelativeAngle > 270 && e < 90) || (drag.lastRelativeAngle < 90 && e > 270)) {
        drag.positiveWinding = !drag.positiveWinding;
    }
    const double s = startLine.angle();
    const double p = pointerLine.angle();
    const double ps = parameterOfDirection(rect, s);
    const double pp = parameterOfDirection(rect, p);
    double t = (p < s ? -(360 - (ps - pp)) : ps - pp) / 360;
    if (drag.positiveWinding) {
        t += 1;
    }
    if (snap) {
        t = std::round(t * 16) / 16;
    } else if (std::abs(t) < 0.005) {
        t = 0;
    } else if (std::abs(t) > 0.995) {
        t = 1;
    }
    drag.lastRelativeAngle = e;
    return t;
}

double startFor(const QRectF& rect, QPointF pointer, bool snap)
{
    const double direction = QLineF(rect.center(), pointer).angle();
    const double u = parameterOfDirection(rect, direction);
    double start = u <= 180 ? -u : 360 - u;
    if (snap) {
        start = std::round(start / 15) * 15;
    } else if (direction < 3 || direction > 357) {
        start = 0;
    }
    return start;
}

double innerRadiusFor(const QRectF& rect, const SectorHandles& pressHandles, double pressSweep, QPointF pointer,
                      bool snap, double* sweep)
{
    const QPointF c = rect.center();
    const double outer = QLineF(c, pointInDirection(rect, QLineF(c, pointer).angle())).length();
    const double d = QLineF(c, pointer).length();
    double ratio = outer > 0 ? std::min(d, outer) / outer : 0;
    if (ratio < 0.05) {
        ratio = 0;
    } else if (snap) {
        ratio = std::round(ratio * 10) / 10;
    }
    double s = pressSweep;
    const bool pointerBetween = isBetween(c, pressHandles.startHandle, pressHandles.sweepHandle, pointer);
    const bool innerBetween =
        isBetween(c, pressHandles.startHandle, pressHandles.sweepHandle, pressHandles.innerHandle);
    if (pointerBetween != innerBetween) {
        s = s > 0 ? -(1 - s) : 1 + s;
    }
    if (sweep) {
        *sweep = s;
    }
    return ratio;
}

} // namespace ShapeSectorGeometry
