#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QVector>

// Path building shared by the free and polygon selections: smoothed outlines through stroke
// points, the region a finished free stroke encloses, and the union or difference of a region
// edit.
namespace SelectPathGeometry {

enum CombineMode
{
    CombineNone = 0,
    CombineAdd = 1,
    CombineRemove = 2,
};

// Quadratic curves through the midpoints of neighbouring points, winding fill.
QPainterPath buildSmoothPath(const QVector<QPointF>& points, bool closed);
QPainterPath buildClosedSmoothPath(const QVector<QPointF>& points);
// The closed stroke plus every loop it closes where it crosses its own closing chord, so that
// a figure eight keeps both loops instead of leaving one as a hole.
QPainterPath buildFreeRegion(const QVector<QPointF>& points);
QPainterPath combineRegion(const QPainterPath& base, const QPainterPath& path, int mode);

} // namespace SelectPathGeometry
