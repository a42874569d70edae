#pragma once

#include "style/BackgroundSpec.h"

#include <QGradient>
#include <QRectF>
#include <QSizeF>
#include <QVector>

class QPainter;

namespace velmo::style {

// A colour stop with its position along the gradient (logical pixels for linear and radial,
// degrees for conic); NaN while unknown.
struct ResolvedStop
{
    QColor color;
    double position = 0;
};

enum class EdgeSide
{
    Before,
    After
};

// Draws every layer of `spec` for the positioning rectangle `rect`, the first layer on top,
// touching only `rect` intersected with `clip`. `scale` (device pixels per logical unit) only sets
// the sharpness of hard edges and the size of tile images. Stateless; any thread.
JUXSTYLE_EXPORT void paintLayers(QPainter* painter, const QRectF& rect, const BackgroundSpec& spec,
                                 const QSizeF& scale, const QRectF& clip);

// The CSS colour-stop fix-up: missing positions spread evenly, decreasing ones raised.
JUXSTYLE_EXPORT QVector<ResolvedStop> resolveStops(const QVector<ColorStop>& stops, double length);
// Positions to 0..1 gradient stops; equal positions become hard edges softened over one eighth
// of a device pixel, before (linear, radial) or after (conic) the edge.
JUXSTYLE_EXPORT void applyGradientStops(QGradient& gradient, const QVector<ResolvedStop>& stops, double start,
                                        double end, double pixelsPerUnit, EdgeSide side);
// The colour between two stops, mixed with premultiplied alpha as browsers do.
JUXSTYLE_EXPORT QColor interpolatePremultiplied(const QColor& a, const QColor& b, double t);

} // namespace velmo::style
