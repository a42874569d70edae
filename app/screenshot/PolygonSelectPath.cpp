#include "screenshot/PolygonSelectPath.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

struct RoundedCorner
{
    QPointF start;
    QPointF control;
    QPointF end;
};

RoundedCorner roundCorner(QPointF p, QPointF c, QPointF q, double radius)
{
    const double h = QLineF(c, p).length();
    const double l = QLineF(c, q).length();
    if (h == 0 || l == 0) {
        return {c, c, c};
    }
    const QPointF u = (p - c) / h;
    const QPointF v = (q - c) / l;
    const double cosine = std::max(-1.0, std::min(1.0, QPointF::dotProduct(u, v)));
    const double e = std::tan(std::acos(cosine) / 2);
    if (std::abs(e) <= 1e-12) {
        return {c, c, c};
    }
    const double d = std::min(radius / e, std::min(h, l) / 2);
    return {c + u * d, c, c + v * d};
}

} // namespace

void PolygonSelectPath::begin(QPointF p)
{
    mVertices = {p};
    mHoverPoint = p;
    mHasHoverPoint = true;
}

bool PolygonSelectPath::addVertex(QPointF p)
{
    if (mVertices.isEmpty()) {
        clear();
    } else if (QLineF(mVertices.last(), p).length() < kMinVertexDistance) {
        return false;
    }
    mVertices.append(p);
    mHoverPoint = p;
    mHasHoverPoint = true;
    return true;
}

void PolygonSelectPath::clear()
{
    mVertices.clear();
    mHoverPoint = QPointF();
    mHasHoverPoint = false;
}

void PolygonSelectPath::setHover(QPointF p)
{
    mHoverPoint = p;
    mHasHoverPoint = true;
}

void PolygonSelectPath::setCornerRadius(double radius)
{
    mCornerRadius = std::max(radius, 0.0);
}

QPainterPath PolygonSelectPath::buildPath(bool withHover, bool rounded) const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (mVertices.isEmpty()) {
        return path;
    }
    QVector<QPointF> pts = mVertices;
    if (withHover && mHasHoverPoint && mHoverPoint != mVertices.last()) {
        pts.append(mHoverPoint);
    }
    const int n = pts.size();
    if (n < 3 || !rounded || mCornerRadius <= 0) {
        path.moveTo(pts.first());
        for (int i = 1; i < n; ++i) {
            path.lineTo(pts[i]);
        }
        if (n >= 2) {
            path.closeSubpath();
        }
        return path;
    }
    QVector<RoundedCorner> corners;
    corners.reserve(n);
    for (int i = 0; i < n; ++i) {
        corners.append(roundCorner(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n], mCornerRadius));
    }
    path.moveTo(corners.first().start);
    path.quadTo(corners.first().control, corners.first().end);
    for (int i = 1; i < n; ++i) {
        path.lineTo(corners[i].start);
        path.quadTo(corners[i].control, corners[i].end);
    }
    path.closeSubpath();
    return path;
}

QPainterPath PolygonSelectPath::finalPath() const
{
    return mVertices.size() < 3 ? QPainterPath() : buildPath(false, true);
}

QPainterPath PolygonSelectPath::previewPath() const
{
    return buildPath(true, false);
}
