#include "editor/EditLinePath.h"

#include "utils/ArrowGeometry.h"

#include <QtMath>
#include <QLineF>
#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kHeadScale = 1.1;
constexpr double kBarHalf = 2.5;
constexpr double kBarThickness = 1.25;
constexpr double kWedgeStartWidth = 0.01;
constexpr double kTiny = 1e-6;

const QPolygonF& notchedUnit()
{
    static const QPolygonF p({{0, 0}, {-1.5, -3}, {0, -2}, {1.5, -3}, {0, 0}});
    return p;
}

const QPolygonF& triangleUnit()
{
    static const QPolygonF p({{0, 0}, {-1.5, -3}, {1.5, -3}, {0, 0}});
    return p;
}

QTransform headTransform(const QPointF& tip, double scale, double rotation)
{
    QTransform t;
    t.translate(tip.x(), tip.y());
    t.rotate(rotation);
    t.scale(scale, scale);
    return t;
}

QPainterPath placeHead(const QPolygonF& unit, const QPointF& tip, double scale, double rotation, QPointF* a,
                       QPointF* b, QPainterPath* disc, QPolygonF* polygon)
{
    const QTransform t = headTransform(tip, scale, rotation);
    const QPolygonF placed = t.map(unit);
    QPainterPath path;
    path.addPolygon(placed);
    path.closeSubpath();
    if (a) {
        *a = t.map(*a);
    }
    if (b) {
        *b = t.map(*b);
    }
    if (polygon) {
        *polygon = placed;
    }
    if (disc) {
        QPainterPath unitDisc;
        unitDisc.addEllipse(QPointF(0, 0), 2, 2);
        *disc = t.map(unitDisc);
    }
    return path;
}

QPainterPath strokeOf(const QPainterPath& path, const QPen& pen)
{
    return QPainterPathStroker(pen).createStroke(path);
}

QPointF unit(const QPointF& v)
{
    const double len = std::hypot(v.x(), v.y());
    return len > kTiny ? v / len : QPointF();
}

QPointF normalOf(const QPointF& t)
{
    return {-t.y(), t.x()};
}

// A bar across the line at `at`, perpendicular to the unit direction `u`.
void appendBar(QPainterPath& path, const QPointF& at, const QPointF& n, double w)
{
    AppendSegmentRect(path, at + kBarHalf * w * n, at - kBarHalf * w * n, kBarThickness * w);
}

QPainterPath brokenLine(const QVector<QPointF>& points, int style, const QPen& pen, int shape)
{
    GenerateBrokenLinePathParams params;
    params.points = points;
    params.startArrowType = style == 10 ? 1 : 0;
    params.endArrowType = 1;
    params.penStyle = int(pen.style());
    params.width = pen.widthF();
    params.straightCurveMode = shape;
    params.windingCombine = false;
    params.capStyle = Qt::RoundCap;
    params.joinStyle = Qt::RoundJoin;
    return GenerateBrokenLinePath(params);
}

QPointF bezierPoint(const QPointF& p0, const QPointF& c, const QPointF& p2, double t)
{
    const double u = 1 - t;
    return u * u * p0 + 2 * u * t * c + t * t * p2;
}

QPointF bezierDerivative(const QPointF& p0, const QPointF& c, const QPointF& p2, double t)
{
    return 2 * ((1 - t) * (c - p0) + t * (p2 - c));
}

QPainterPath taperedCurve(const QVector<QPointF>& points, double w)
{
    const QPointF s = points.first();
    const QPointF m = points.at(1);
    const QPointF e = points.last();
    const QPointF c = 2 * m - (s + e) / 2;
    const double arc = QuadBezierArcLength(s, c, e, 0, 1);
    const double r = kHeadScale * 2 * w;
    double d = 0;
    if (r < arc && arc > kTiny) {
        d = 1 - r / arc;
        for (int i = 0; i < 3; ++i) {
            const QPointF db = bezierDerivative(s, c, e, d);
            const double g = std::hypot(db.x(), db.y());
            if (g <= kTiny) {
                break;
            }
            d = std::clamp(d + (QuadBezierArcLength(s, c, e, d, 1) - r) / g, 0.0, 1.0);
        }
    }
    const QPointF p = bezierPoint(s, c, e, d);
    QPointF left(-0.6, -2), right(0.6, -2);
    QPolygonF head;
    placeHead(notchedUnit(), e, kHeadScale * w, -QLineF(p, e).angle() - 90, &left, &right, nullptr, &head);
    const double k = QLineF(left, right).length();
    return GenerateTaperedCurveArrow(s, m, p, unit(c - s), unit(((c - s) + (e - c)) / 2),
                                     unit((1 - d) * (c - s) + d * (e - c)), kWedgeStartWidth, k, d, &head);
}

} // namespace

QPainterPath StrokeShapeFromPath(const QPainterPath& path, const QPen& pen)
{
    if (path == QPainterPath() || pen == QPen(Qt::NoPen)) {
        return path;
    }
    QPainterPathStroker stroker;
    stroker.setCapStyle(pen.capStyle());
    // A cosmetic pen still needs a thin outline to be hit.
    stroker.setWidth(pen.widthF() <= 0 ? 1e-8 : pen.widthF());
    stroker.setJoinStyle(pen.joinStyle());
    stroker.setMiterLimit(pen.miterLimit());
    return stroker.createStroke(path);
}

void AppendSegmentRect(QPainterPath& path, const QPointF& a, const QPointF& b, double thickness)
{
    const QLineF line(a, b);
    const double len = line.length();
    const QPointF m = (a + b) / 2;
    const double t = thickness / 2;
    QTransform rot;
    rot.translate(m.x(), m.y());
    rot.rotate(90 - line.angle());
    rot.translate(-m.x(), -m.y());
    const QPointF corners[] = {{m.x() - t, m.y() - len / 2},
                               {m.x() + t, m.y() - len / 2},
                               {m.x() + t, m.y() + len / 2},
                               {m.x() - t, m.y() + len / 2}};
    path.moveTo(rot.map(corners[0]));
    for (int i = 1; i < 4; ++i) {
        path.lineTo(rot.map(corners[i]));
    }
    path.lineTo(rot.map(corners[0]));
}

QPainterPath GenerateNotchedArrowHead(const QPointF& tip, double scale, double rotation, QPointF* a,
                                      QPointF* b, QPainterPath* disc, QPolygonF* polygon)
{
    return placeHead(notchedUnit(), tip, scale, rotation, a, b, disc, polygon);
}

QPainterPath GenerateTriangleArrowHead(const QPointF& tip, double scale, double rotation, QPointF* a,
                                       QPointF* b, QPainterPath* disc)
{
    return placeHead(triangleUnit(), tip, scale, rotation, a, b, disc, nullptr);
}

QPainterPath BuildEditLinePath(const QVector<QPointF>& points, int style, const QPen& pen, bool curved)
{
    if (points.size() < 2) {
        return {};
    }
    if (points.size() == 2) {
        return GenerateLineShapePath(points[0], points[1], style, pen);
    }
    return curved ? GenerateCurveLineShapePath(points, style, pen) : QPainterPath();
}

QPainterPath GenerateLineShapePath(const QPointF& p1, const QPointF& p2, int style, QPen pen)
{
    const double theta = QLineF(p1, p2).angle();
    const double w = pen.widthF();
    const double s = kHeadScale * w;
    const double endRotation = -theta - 90;
    const double startRotation = 90 - theta;
    const QPointF u = unit(p2 - p1);

    switch (style) {
    case 1: {
        QPointF notch(0, -2);
        const QPainterPath head =
            GenerateNotchedArrowHead(p2, s, endRotation, &notch, nullptr, nullptr, nullptr);
        QPainterPath shaft(p1);
        shaft.lineTo(notch);
        return strokeOf(shaft, pen).united(head);
    }
    case 2:
    case 8: {
        QPointF n2(0, -2), n1(0, -2);
        const QPainterPath endHead =
            GenerateNotchedArrowHead(p2, s, endRotation, &n2, nullptr, nullptr, nullptr);
        const QPainterPath startHead =
            GenerateNotchedArrowHead(p1, s, startRotation, &n1, nullptr, nullptr, nullptr);
        QPainterPath shaft(n1);
        shaft.lineTo(n2);
        QPainterPath result = strokeOf(shaft, pen).united(endHead).united(startHead);
        if (style == 8) {
            QPainterPath bars;
            appendBar(bars, p1, normalOf(u), w);
            appendBar(bars, p2, normalOf(-u), w);
            result = result.united(bars);
        }
        return result;
    }
    case 3:
    case 4: {
        QPointF l(-0.6, -2), r(0.6, -2);
        const QPainterPath head = GenerateNotchedArrowHead(p2, s, endRotation, &l, &r, nullptr, nullptr);
        QPainterPath wedge;
        wedge.addPolygon(QPolygonF({p1, l, r, p1}));
        wedge.closeSubpath();
        return wedge.united(head);
    }
    case 5: {
        pen.setCapStyle(Qt::FlatCap);
        QPainterPath shaft(p1);
        shaft.lineTo(p2);
        QPainterPath bars;
        appendBar(bars, p1, normalOf(u), w);
        appendBar(bars, p2, normalOf(-u), w);
        return strokeOf(shaft, pen).united(bars);
    }
    case 6:
    case 7: {
        QPointF m2(0, -2), m1(0, -2);
        const QPainterPath endHead = GenerateTriangleArrowHead(p2, s, endRotation, &m2, nullptr, nullptr);
        QPainterPath result;
        QPointF from = p1;
        QPainterPath startHead;
        if (style == 7) {
            startHead = GenerateTriangleArrowHead(p1, s, startRotation, &m1, nullptr, nullptr);
            from = m1;
        }
        QPainterPath shaft(from);
        shaft.lineTo(m2);
        result = strokeOf(shaft, pen).united(endHead);
        return style == 7 ? result.united(startHead) : result;
    }
    case 9:
    case 10:
        return brokenLine({p1, p2}, style, pen, 0);
    default:
        return {};
    }
}

QPainterPath GenerateCurveLineShapePath(const QVector<QPointF>& points, int style, QPen pen)
{
    if (style <= 0 || style > 10 || points.size() < 2) {
        return {};
    }
    if (style == 9 || style == 10) {
        return brokenLine(points, style, pen, 1);
    }
    const double w = pen.widthF();
    if (style == 3 || style == 4) {
        return taperedCurve(points, w);
    }
    const QPointF s = points.first();
    const QPointF e = points.last();
    double startAngle = 0, endAngle = 0;
    const QPainterPath centre = GenerateCurvePath(points, 0.5, &startAngle, &endAngle);
    const double aS = qDegreesToRadians(startAngle);
    const double aE = qDegreesToRadians(endAngle);

    QPainterPath bars;
    if (style == 5 || style == 8) {
        appendBar(bars, s, {-std::sin(aS), std::cos(aS)}, w);
        appendBar(bars, e, {-std::sin(aE), std::cos(aE)}, w);
    }
    if (style == 5) {
        pen.setCapStyle(Qt::FlatCap);
        return strokeOf(centre, pen).united(bars);
    }

    const bool triangle = style == 6 || style == 7;
    const bool bothEnds = style == 2 || style == 7 || style == 8;
    const double setBack = (triangle ? 3 : 2) * kHeadScale * w;
    const double total = centre.length();
    const double sHead = kHeadScale * w;
    auto head = [&](const QPointF& tip, double rotation, QPainterPath* disc) {
        return triangle ? GenerateTriangleArrowHead(tip, sHead, rotation, nullptr, nullptr, disc)
                        : GenerateNotchedArrowHead(tip, sHead, rotation, nullptr, nullptr, disc, nullptr);
    };

    QPainterPath result = strokeOf(centre, pen);
    const QPointF q = centre.pointAtPercent(centre.percentAtLength(std::max(0.0, total - setBack)));
    QPainterPath endDisc;
    const QPainterPath endHead = head(e, -QLineF(q, e).angle() - 90, &endDisc);
    result = result.subtracted(endDisc).united(endHead);
    if (bothEnds) {
        const QPointF q2 = centre.pointAtPercent(centre.percentAtLength(std::min(total, setBack)));
        QPainterPath startDisc;
        const QPainterPath startHead = head(s, -QLineF(q2, s).angle() - 90, &startDisc);
        result = result.subtracted(startDisc).united(startHead);
    }
    if (style == 8) {
        result = result.united(bars);
    }
    return result;
}

double QuadBezierArcLength(const QPointF& p0, const QPointF& c, const QPointF& p2, double t0, double t1)
{
    static const double nodes[] = {0, -0.5384693101056831, 0.5384693101056831, -0.906179845938664,
                                   0.906179845938664};
    static const double weights[] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                     0.2369268850561891, 0.2369268850561891};
    const double half = (t1 - t0) / 2;
    const double mid = (t0 + t1) / 2;
    double sum = 0;
    for (int i = 0; i < 5; ++i) {
        const QPointF d = bezierDerivative(p0, c, p2, mid + half * nodes[i]);
        sum += weights[i] * std::hypot(d.x(), d.y());
    }
    return sum * half;
}

QPainterPath GenerateTaperedCurveArrow(const QPointF& start, const QPointF& middle, const QPointF& end,
                                       const QPointF& startTangent, const QPointF& middleTangent,
                                       const QPointF& endTangent, double startWidth, double endWidth,
                                       double endParameter, const QPolygonF* headPolygon)
{
    // The width grows linearly in the curve parameter up to the head's base.
    const double middleWidth =
        endParameter <= 0.5 ? endWidth : (endWidth - startWidth) * 0.5 / endParameter + startWidth;
    const QPointF n0 = normalOf(startTangent);
    const QPointF nM = normalOf(middleTangent);
    const QPointF nD = normalOf(endTangent);

    auto edge = [&](double side, QPointF* from, QPointF* control, QPointF* to) {
        *from = start + side * (startWidth / 2) * n0;
        *to = end + side * (endWidth / 2) * nD;
        *control = 2 * (middle + side * (middleWidth / 2) * nM) - (*from + *to) / 2;
    };
    QPointF l0, lc, l1, r0, rc, r1;
    edge(1, &l0, &lc, &l1);
    edge(-1, &r0, &rc, &r1);

    QPainterPath path(l0);
    path.quadTo(lc, l1);
    if (headPolygon && headPolygon->size() >= 4) {
        path.lineTo(headPolygon->at(1));
        path.lineTo(headPolygon->at(0));
        path.lineTo(headPolygon->at(3));
    }
    path.lineTo(r1);
    path.quadTo(rc, r0);
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    return path;
}
