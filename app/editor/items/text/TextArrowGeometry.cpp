#include "editor/items/text/TextArrowGeometry.h"

#include "editor/EditLinePath.h"

#include <QLineF>
#include <QPen>

#include <algorithm>
#include <cmath>

QPointF nearestRectBorderPoint(const QRectF& r, const QPointF& a, const QPointF& b)
{
    const QLineF segment(a, b);
    const QLineF edges[] = {QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
                            QLineF(r.bottomRight(), r.bottomLeft()), QLineF(r.bottomLeft(), r.topLeft())};
    bool found = false;
    QPointF best = b;
    double bestDistance = 0;
    for (const QLineF& edge : edges) {
        QPointF crossing;
        if (segment.intersects(edge, &crossing) != QLineF::BoundedIntersection) {
            continue;
        }
        const double distance = QLineF(a, crossing).length();
        if (distance <= 0.01) {
            continue;
        }
        if (!found || distance < bestDistance) {
            found = true;
            best = crossing;
            bestDistance = distance;
        }
    }
    return best;
}

QPainterPath arrowTrianglePath(const QRectF& r, const QPointF& tip, double width, const QPointF& base)
{
    const QPointF b = base.isNull() ? nearestRectBorderPoint(r, r.center(), tip) : base;
    const QPointF v = tip - b;
    const double length = std::hypot(v.x(), v.y());
    QPainterPath path;
    if (length < 0.1) {
        return path;
    }
    const double w = std::min(width, 0.8 * length);
    const QPointF n = QPointF(-v.y(), v.x()) / length * w;
    path.moveTo(b + n);
    path.lineTo(tip);
    path.lineTo(b - n);
    path.closeSubpath();
    return path;
}

QPainterPath textArrowPath(const QRectF& r, const QPointF& tip, double width, int shape, bool cheap)
{
    const QPointF s = nearestRectBorderPoint(r, r.center(), tip);
    const double d = QLineF(s, tip).length();
    const double e = 1.5 * width;
    if (d < e + 0.1) {
        return QPainterPath();
    }
    const QPointF p = s + (tip - s) * e / d;
    const double h2 = std::max(3.0, e);
    if (8 * width >= d - e) {
        return arrowTrianglePath(r, tip, h2, p);
    }
    QPen pen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPainterPath line = GenerateLineShapePath(p, tip, shape, pen);
    if (cheap) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addPath(line);
        return path;
    }
    return line.united(QPainterPath());
}
