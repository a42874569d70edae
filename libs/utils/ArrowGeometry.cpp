#include "utils/ArrowGeometry.h"

#include <QLineF>
#include <QPainterPathStroker>
#include <QTransform>

#include <cmath>

namespace {

constexpr double kRadToDeg = 57.29577951308232;
constexpr double kCurveStep = 0.01;

QVector<qreal> dashPattern(int penStyle)
{
    switch (penStyle) {
    case Qt::DashLine:
        return {4, 2};
    case Qt::DotLine:
        return {1, 2};
    case Qt::DashDotLine:
        return {4, 2, 1, 2};
    case Qt::DashDotDotLine:
        return {4, 2, 1, 2, 1, 2};
    default:
        return {};
    }
}

QPainterPath outline(const QPainterPath& path, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join,
                     int penStyle = Qt::SolidLine)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(join);
    const QVector<qreal> dashes = dashPattern(penStyle);
    if (!dashes.isEmpty()) {
        stroker.setDashPattern(dashes);
    }
    return stroker.createStroke(path);
}

QPainterPath polyline(std::initializer_list<QPointF> points, bool closed = false)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& p : points) {
        if (first) {
            path.moveTo(p);
            first = false;
        } else {
            path.lineTo(p);
        }
    }
    if (closed) {
        path.closeSubpath();
    }
    return path;
}

QPainterPath segment(QPointF a, QPointF b)
{
    return polyline({a, b});
}

// The head in its own frame: tip at the origin, pointing towards +u.
QPainterPath localHead(int type, double w)
{
    switch (type) {
    case 1: {
        QPainterPath path = polyline({{-2.5 * w, -1.5 * w}, {0, 0}, {-2.5 * w, 1.5 * w}});
        path.addPath(segment({0, 0}, {-2.5 * w, 0}));
        return outline(path, w, Qt::RoundCap, Qt::RoundJoin);
    }
    case 2: {
        const QPainterPath triangle = polyline({{-3 * w, -1.5 * w}, {0, 0}, {-3 * w, 1.5 * w}}, true);
        return triangle.united(outline(triangle, 0.5 * w, Qt::SquareCap, Qt::RoundJoin));
    }
    case 3:
        return outline(polyline({{-3 * w, -1.5 * w}, {0, 0}, {-3 * w, 1.5 * w}}, true), w, Qt::SquareCap,
                       Qt::RoundJoin);
    case 4: {
        QPainterPath path;
        path.addEllipse(QPointF(0, 0), 1.5 * w, 1.5 * w);
        return path;
    }
    case 5: {
        QPainterPath circle;
        circle.addEllipse(QPointF(0, 0), 1.5 * w, 1.5 * w);
        return outline(circle, w, Qt::SquareCap, Qt::BevelJoin);
    }
    case 6: {
        QPainterPath path =
            polyline({{0, 0}, {-2.5 * w, 1.75 * w}, {-5 * w, 0}, {-2.5 * w, -1.75 * w}}, true);
        path.setFillRule(Qt::WindingFill);
        return path;
    }
    case 7:
        return outline(polyline({{0, 0}, {-2 * w, -1.25 * w}, {-4 * w, 0}, {-2 * w, 1.25 * w}}, true), w,
                       Qt::SquareCap, Qt::MiterJoin);
    case 9: {
        const QPainterPath along = outline(segment({-4 * w, 0}, {0, 0}), w, Qt::RoundCap, Qt::BevelJoin);
        const QPainterPath across =
            outline(segment({-2 * w, -2 * w}, {-2 * w, 2 * w}), w, Qt::RoundCap, Qt::BevelJoin);
        return along.united(across);
    }
    case 10:
        return outline(polyline({{-2.5 * w, -1.8 * w}, {0, 0}, {-2.5 * w, 1.8 * w}}), 0.5 * w, Qt::RoundCap,
                       Qt::MiterJoin);
    case 11:
        return polyline({{-3 * w, -1.5 * w}, {0, 0}, {-3 * w, 1.5 * w}, {-4 * w, 0}}, true);
    case 12:
        return polyline({{0, 0}, {-3.3 * w, 1.65 * w}, {-2.2 * w, 0}, {-3.3 * w, -1.65 * w}, {0, 0}});
    default:
        return {};
    }
}

QTransform headFrame(const QPointF& tip, double angleDegrees)
{
    QTransform t;
    t.translate(tip.x(), tip.y());
    t.rotate(angleDegrees);
    return t;
}

struct CurveControls
{
    QVector<QPointF> in;
    QVector<QPointF> out;
};

// Control points of the smooth curve at every inner point.
CurveControls curveControls(const QVector<QPointF>& p, double tension)
{
    CurveControls c;
    c.in = p;
    c.out = p;
    for (int i = 1; i + 1 < p.size(); ++i) {
        const double d1 = QLineF(p[i - 1], p[i]).length();
        const double d2 = QLineF(p[i], p[i + 1]).length();
        if (d1 + d2 <= 0) {
            continue; // coincident points: the curve passes straight through
        }
        const QPointF m = (p[i + 1] - p[i - 1]) * tension;
        c.in[i] = p[i] - m * (d1 / (d1 + d2));
        c.out[i] = p[i] + m * (d2 / (d1 + d2));
    }
    return c;
}

QPainterPath smoothCurve(const QVector<QPointF>& p, double* startAngle = nullptr, double* endAngle = nullptr,
                         double tension = 0.5)
{
    QPainterPath path(p.first());
    const int n = p.size();
    if (n == 2) {
        path.lineTo(p[1]);
        if (startAngle) {
            *startAngle = std::atan2(p[0].y() - p[1].y(), p[0].x() - p[1].x()) * kRadToDeg;
        }
        if (endAngle) {
            *endAngle = std::atan2(p[1].y() - p[0].y(), p[1].x() - p[0].x()) * kRadToDeg;
        }
        return path;
    }
    const CurveControls c = curveControls(p, tension);
    path.quadTo(c.in[1], p[1]);
    for (int i = 2; i <= n - 2; ++i) {
        path.cubicTo(c.out[i - 1], c.in[i], p[i]);
    }
    path.quadTo(c.out[n - 2], p[n - 1]);
    if (startAngle) {
        *startAngle = std::atan2(c.in[1].y() - p[0].y(), c.in[1].x() - p[0].x()) * kRadToDeg - 180;
    }
    if (endAngle) {
        *endAngle = std::atan2(p[n - 1].y() - c.out[n - 2].y(), p[n - 1].x() - c.out[n - 2].x()) * kRadToDeg;
    }
    return path;
}

QPainterPath straightPath(const QVector<QPointF>& points)
{
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i) {
        path.lineTo(points[i]);
    }
    return path;
}

double totalLength(const QVector<QPointF>& points)
{
    double length = 0;
    for (int i = 1; i < points.size(); ++i) {
        length += QLineF(points[i - 1], points[i]).length();
    }
    return length;
}

QPointF moveTowards(const QPointF& from, const QPointF& to, double distance)
{
    QLineF line(from, to);
    if (line.length() <= 0) {
        return from;
    }
    line.setLength(distance);
    return line.p2();
}

// Both ends moved in so that the heads sit in front of the line, but at least 2w of line stays.
void shortenStraight(QVector<QPointF>& p, double hs, double he, double w)
{
    const double length = totalLength(p);
    double k = 1;
    const double room = qMax(length - 2 * w, 0.0);
    if (length > 0 && hs + he > 0 && hs + he > room) {
        k = room / (hs + he);
    }
    if (k <= 0) {
        return;
    }
    const int last = p.size() - 1;
    const QPointF first = p[0];
    const QPointF lastPoint = p[last];
    if (hs > 0) {
        p[0] = moveTowards(first, p[1], k * hs);
    }
    if (he > 0) {
        p[last] = moveTowards(lastPoint, p[last - 1], k * he);
    }
}

// The curve with hs cut from its start and he from its end, resampled as a polyline.
QPainterPath trimCurve(const QPainterPath& curve, double hs, double he, double w)
{
    if (hs == 0 && he == 0) {
        return curve;
    }
    const double length = curve.length();
    if (length - hs - he < 2 * w && length > 0) {
        const double k = qMax(length - 2 * w, 0.0) / (hs + he);
        if (k <= 0) {
            return curve;
        }
        hs *= k;
        he *= k;
    }
    if (hs <= 0 && he <= 0) {
        return curve;
    }
    double o = length > 0 ? curve.percentAtLength(hs) : 0;
    const double t = length > 0 ? curve.percentAtLength(length - he) : 1;
    if (!(o < t)) {
        return curve;
    }
    QPainterPath trimmed(curve.pointAtPercent(o));
    while (o < t) {
        o = qMin(o + kCurveStep, t);
        trimmed.lineTo(curve.pointAtPercent(o));
    }
    return trimmed;
}

} // namespace

double ArrowHeadSetback(int type, double w)
{
    switch (type) {
    case 1:
    case 6:
    case 10:
        return 2.5 * w;
    case 2:
    case 3:
        return 3 * w;
    case 5:
        return 1.5 * w;
    case 7:
    case 11:
        return 3.5 * w;
    case 9:
        return 4 * w;
    case 12:
        return 2.2 * w;
    default:
        return 0;
    }
}

QPainterPath GenArrowHeadContour(const ArrowHeadParams& params)
{
    const double w = params.width;
    if (params.type == 8) {
        const QPainterPath bar =
            outline(segment({-1.5 * w, -1.5 * w}, {1.5 * w, 1.5 * w}), w, Qt::RoundCap, Qt::BevelJoin);
        return headFrame(params.tip, params.angle + 45).map(bar);
    }
    const QPainterPath local = localHead(params.type, w);
    if (local.isEmpty()) {
        return {};
    }
    return headFrame(params.tip, params.angle).map(local);
}

QPainterPath GenArrowShaftContour(const ShaftParams& params)
{
    if (params.points.size() < 2) {
        return {};
    }
    const QPainterPath line = params.straightCurveMode == 1 && params.points.size() > 2
                                  ? smoothCurve(params.points)
                                  : straightPath(params.points);
    return outline(line, params.width, Qt::FlatCap, Qt::RoundJoin, params.penStyle);
}

QPainterPath GenerateBrokenLinePath(const GenerateBrokenLinePathParams& params)
{
    const QVector<QPointF>& given = params.points;
    const int n = given.size();
    if (n < 2) {
        return {};
    }
    const bool curved = params.straightCurveMode == 1 && n > 2;
    if (params.penStyle == BrokenLineFillStyle) {
        QPainterPath area = curved ? smoothCurve(given) : straightPath(given);
        area.closeSubpath();
        return area;
    }

    const double w = params.width;
    double startAngle = 0;
    double endAngle = 0;
    QPainterPath curve;
    if (curved) {
        curve = smoothCurve(given, &startAngle, &endAngle);
    } else {
        startAngle = std::atan2(given[0].y() - given[1].y(), given[0].x() - given[1].x()) * kRadToDeg;
        endAngle =
            std::atan2(given[n - 1].y() - given[n - 2].y(), given[n - 1].x() - given[n - 2].x()) * kRadToDeg;
    }

    const double hs = ArrowHeadSetback(params.startArrowType, w);
    const double he = ArrowHeadSetback(params.endArrowType, w);
    QVector<QPointF> points = given;
    if (params.straightCurveMode == 0 || n == 2) {
        shortenStraight(points, hs, he, w);
    }

    QPainterPath line;
    if (curved) {
        line = trimCurve(curve, hs, he, w);
    } else {
        line = straightPath(points);
    }

    QPainterPath result;
    if (!line.isEmpty()) {
        result = outline(line, w, static_cast<Qt::PenCapStyle>(params.capStyle),
                         static_cast<Qt::PenJoinStyle>(params.joinStyle), params.penStyle);
    }
    if (params.windingCombine) {
        result.setFillRule(Qt::WindingFill);
    }

    const ArrowHeadParams heads[] = {{params.startArrowType, given.first(), w, startAngle},
                                     {params.endArrowType, given.last(), w, endAngle}};
    for (const ArrowHeadParams& head : heads) {
        const QPainterPath contour = GenArrowHeadContour(head);
        if (contour.isEmpty()) {
            continue;
        }
        if (params.windingCombine) {
            result.addPath(contour);
            result.setFillRule(Qt::WindingFill);
        } else {
            result = result.united(contour);
        }
    }
    return result;
}

QPainterPath GeneratePullOutTrianglePath(const QPointF& base, const QPointF& tip, double halfWidth)
{
    const QPointF delta = tip - base;
    const double length = std::sqrt(QPointF::dotProduct(delta, delta));
    if (length <= 0.1) {
        return {};
    }
    const QPointF d = delta / length;
    const QPointF normal(-d.y(), d.x());
    QPainterPath path(base + normal * halfWidth);
    path.lineTo(tip);
    path.lineTo(base - normal * halfWidth);
    path.closeSubpath();
    return path;
}

QPainterPath GenerateCurvePath(const QVector<QPointF>& points, double tension, double* startAngle,
                               double* endAngle)
{
    if (points.size() < 2) {
        return {};
    }
    return smoothCurve(points, startAngle, endAngle, tension);
}
