#include "screenshot/SelectPathGeometry.h"

#include <QLineF>
#include <QRectF>

#include <cmath>

namespace SelectPathGeometry {

namespace {

struct ChordCrossing
{
    int index;
    QPointF point;
    double t;
};

QRectF grownBox(const QPointF& a, const QPointF& b)
{
    return QRectF(a, b).normalized().adjusted(-0.1, -0.1, 0.1, 0.1);
}

// Position of `p` along the chord from b to a, by the chord's longer axis.
double chordParameter(const QPointF& p, const QPointF& b, const QPointF& a)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    if (std::abs(dx) >= std::abs(dy) && std::abs(dx) > 1e-12) {
        return (p.x() - b.x()) / dx;
    }
    if (std::abs(dy) > 1e-12) {
        return (p.y() - b.y()) / dy;
    }
    return 0;
}

} // namespace

QPainterPath buildSmoothPath(const QVector<QPointF>& points, bool closed)
{
    const int n = points.size();
    if (n == 0) {
        return QPainterPath();
    }
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(points.first());
    if (n == 1) {
        return path;
    }
    if (n == 2) {
        path.lineTo(points.last());
        if (closed) {
            path.closeSubpath();
        }
        return path;
    }
    for (int i = 1; i <= n - 2; ++i) {
        path.quadTo(points[i], (points[i] + points[i + 1]) / 2.0);
    }
    if (closed) {
        path.quadTo(points[n - 1], points.first());
        path.closeSubpath();
    } else {
        path.lineTo(points.last());
    }
    return path;
}

QPainterPath buildClosedSmoothPath(const QVector<QPointF>& points)
{
    return buildSmoothPath(points, true);
}

QPainterPath buildFreeRegion(const QVector<QPointF>& points)
{
    if (points.size() < 3) {
        return QPainterPath();
    }
    QPainterPath region = buildClosedSmoothPath(points);
    QVector<QPointF> closed = points;
    closed.append(points.first());
    const int n = closed.size();
    const QPointF b = closed[n - 2];
    const QPointF a = closed[n - 1];
    const QLineF chord(b, a);
    const QRectF chordBox = grownBox(b, a);

    QVector<ChordCrossing> crossings;
    for (int i = 1; i <= n - 4; ++i) {
        const QLineF segment(closed[i], closed[i + 1]);
        if (segment.length() <= 0 || !grownBox(closed[i], closed[i + 1]).intersects(chordBox)) {
            continue;
        }
        QPointF hit;
        if (segment.intersects(chord, &hit) == QLineF::BoundedIntersection) {
            crossings.append({i, hit, chordParameter(hit, b, a)});
        }
    }
    // Stable insertion sort by the position along the chord.
    for (int i = 1; i < crossings.size(); ++i) {
        const ChordCrossing key = crossings[i];
        int j = i - 1;
        while (j >= 0 && crossings[j].t > key.t) {
            crossings[j + 1] = crossings[j];
            --j;
        }
        crossings[j + 1] = key;
    }

    const auto appendStrokePoint = [&](QVector<QPointF>& piece, int index) {
        if (index == n - 1) {
            return; // the repeated first point
        }
        piece.append(closed[index]);
    };
    for (int k = 0; k + 1 < crossings.size(); ++k) {
        const bool firstLower = crossings[k].index <= crossings[k + 1].index;
        const ChordCrossing& p = firstLower ? crossings[k] : crossings[k + 1];
        const ChordCrossing& q = firstLower ? crossings[k + 1] : crossings[k];
        QVector<QPointF> inner{p.point};
        for (int i = p.index + 1; i <= q.index; ++i) {
            appendStrokePoint(inner, i);
        }
        inner.append(q.point);
        QVector<QPointF> outer{q.point};
        for (int i = q.index + 1; i <= n - 1; ++i) {
            appendStrokePoint(outer, i);
        }
        for (int i = 0; i <= p.index; ++i) {
            appendStrokePoint(outer, i);
        }
        outer.append(p.point);
        for (const QVector<QPointF>* piece : {&inner, &outer}) {
            const QPainterPath loop = buildClosedSmoothPath(*piece);
            if (!loop.isEmpty()) {
                region = region.united(loop);
                region.setFillRule(Qt::WindingFill);
            }
        }
    }
    return region;
}

QPainterPath combineRegion(const QPainterPath& base, const QPainterPath& path, int mode)
{
    if (path.isEmpty() || mode == CombineNone) {
        return base;
    }
    QPainterPath result = mode == CombineAdd ? base.united(path) : base.subtracted(path);
    result.setFillRule(Qt::OddEvenFill);
    return result;
}

} // namespace SelectPathGeometry
