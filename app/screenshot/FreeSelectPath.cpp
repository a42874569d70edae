#include "screenshot/FreeSelectPath.h"

#include "screenshot/SelectPathGeometry.h"

#include <QLineF>

#include <algorithm>

namespace {

double distance(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

} // namespace

bool FreeSelectPath::addPoint(QPointF p, double minDist)
{
    if (mPoints.isEmpty()) {
        mPoints.append(p);
        return true;
    }
    const QPointF last = mPoints.last();
    if (distance(p, last) < minDist) {
        return false;
    }
    const QPointF kept = mPoints.size() == 1 ? p : last + (p - last) * 0.65;
    if (distance(kept, last) < 1.0) {
        return false;
    }
    mPoints.append(kept);
    return true;
}

void FreeSelectPath::begin(QPointF p)
{
    clear();
    addPoint(p, kMoveMinDistance);
    mCursorPoint = p;
    mHasCursorPoint = true;
    mStrokePath = QPainterPath(p);
    mBuiltCount = 1;
}

void FreeSelectPath::clear()
{
    mPoints.clear();
    mCursorPoint = QPointF();
    mHasCursorPoint = false;
    mStrokePath = QPainterPath();
    mTailPath = QPainterPath();
    mClosedPreview = QPainterPath();
    mBuiltCount = 0;
    mTailCount = 0;
}

QRectF FreeSelectPath::moveTo(QPointF p)
{
    QRectF dirty = mTailPath.boundingRect().united(QRectF(p, QSizeF(1, 1)));
    mCursorPoint = p;
    mHasCursorPoint = true;
    if ((mPoints.isEmpty() || distance(p, mPoints.last()) >= kMoveMinDistance) &&
        addPoint(p, kMoveMinDistance)) {
        if (mStrokePath.elementCount() == 0) {
            mStrokePath.moveTo(mPoints.first());
        }
        const int count = mPoints.size();
        for (int i = std::max(mBuiltCount, 1); i <= count - 2; ++i) {
            const QPointF start = mStrokePath.currentPosition();
            const QPointF end = (mPoints[i] + mPoints[i + 1]) / 2.0;
            mStrokePath.quadTo(mPoints[i], end);
            dirty = dirty.united(QRectF(start, end).normalized().united(QRectF(mPoints[i], QSizeF(1, 1))));
        }
        mBuiltCount = std::max(mBuiltCount, count - 1);
    }
    QVector<QPointF> tail = pointsWithCursor();
    if (tail.size() >= 6) {
        tail = tail.mid(tail.size() - 5);
    }
    mTailPath = SelectPathGeometry::buildSmoothPath(tail, false);
    return dirty.united(mTailPath.boundingRect());
}

QPainterPath FreeSelectPath::finish(QPointF p)
{
    addPoint(p, kFinishMinDistance);
    return SelectPathGeometry::buildFreeRegion(mPoints);
}

QRectF FreeSelectPath::updateClosedPreview()
{
    QVector<QPointF> pts = pointsWithCursor();
    if (mTailCount > 0 && mTailCount < pts.size()) {
        pts = pts.mid(pts.size() - mTailCount);
    }
    const QRectF old = mClosedPreview.boundingRect();
    mClosedPreview = pts.size() < 3 ? QPainterPath() : SelectPathGeometry::buildClosedSmoothPath(pts);
    return old.united(mClosedPreview.boundingRect());
}

QVector<QPointF> FreeSelectPath::pointsWithCursor() const
{
    QVector<QPointF> pts = mPoints;
    if (mHasCursorPoint && (pts.isEmpty() || pts.last() != mCursorPoint)) {
        pts.append(mCursorPoint);
    }
    return pts;
}

QPointF FreeSelectPath::lastPoint() const
{
    if (mHasCursorPoint) {
        return mCursorPoint;
    }
    return mPoints.isEmpty() ? QPointF() : mPoints.last();
}

QPointF FreeSelectPath::firstPoint() const
{
    return mPoints.isEmpty() ? QPointF() : mPoints.first();
}
