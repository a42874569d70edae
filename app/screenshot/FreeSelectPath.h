#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QVector>

// The stroke of a free selection while it is drawn. Kept points lag behind the pointer for a
// smoother outline; the open stroke grows segment by segment so a move costs the same however
// long the stroke is.
class FreeSelectPath
{
public:
    static constexpr double kMoveMinDistance = 3.0;
    static constexpr double kFinishMinDistance = 1.5;

    bool addPoint(QPointF p, double minDist);
    void begin(QPointF p);
    void clear();
    // Returns the area whose painting changed.
    QRectF moveTo(QPointF p);
    // The closed region of the finished stroke.
    QPainterPath finish(QPointF p);
    QRectF updateClosedPreview();
    QVector<QPointF> pointsWithCursor() const;
    void setTailCount(int count) { mTailCount = count; }
    QPointF lastPoint() const;
    QPointF firstPoint() const;

    const QVector<QPointF>& points() const { return mPoints; }
    bool isEmpty() const { return mPoints.isEmpty(); }
    const QPainterPath& strokePath() const { return mStrokePath; }
    const QPainterPath& tailPath() const { return mTailPath; }
    const QPainterPath& closedPreview() const { return mClosedPreview; }

private:
    QVector<QPointF> mPoints;
    QPointF mCursorPoint;
    bool mHasCursorPoint = false;
    QPainterPath mStrokePath;
    QPainterPath mTailPath;
    QPainterPath mClosedPreview;
    int mBuiltCount = 0;
    int mTailCount = 0;
};
