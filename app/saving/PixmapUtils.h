#pragma once

#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QTransform>

#include <functional>

class QGraphicsScene;
class QGraphicsView;
class QPainter;

// Rendering of annotation canvases for export, and small geometry and text helpers.

// Draws the source part of a scene or view into the target of a painter.
using RenderCallback = std::function<void(QPainter* painter, const QRectF& target, const QRect& source,
                                          Qt::AspectRatioMode mode)>;

// The setting "Screenshot.MagnifierContent" (bit set, default 239) as paint flags: what the
// loupe and the canvas-below renderings leave out.
int MagnifierPaintFlags();

// Renders through the callback at the pixel ratio, with every editing decoration left out (the
// annotations stay); optional rounded corners and opacity.
QPixmap RenderToPixmap(QGraphicsScene* scene, const RenderCallback& render, const QRect& source,
                       double pixelRatio, double opacity, double cornerRadius, const QTransform& transform);
QPixmap RenderSceneToPixmap(QGraphicsScene* scene, const QRect& source, double pixelRatio, double opacity,
                            double cornerRadius, const QTransform& transform);
QPixmap RenderViewToPixmap(QGraphicsView* view, const QRect& source, double pixelRatio, double opacity,
                           double cornerRadius);
// An empty region means the scene's "SceneRect" property, an empty size the region's size.
QPixmap RenderSceneImage(QGraphicsScene* scene, QSize size, QRectF region, int flags);
// The loupe's picture of `region` (in the first view's coordinates when the scene has a view).
QPixmap RenderMagnifierSource(QGraphicsScene* scene, const QRect& region);

// "(   1 ,   20)": each coordinate right-aligned in 4 places.
QString FormatPointText(QPoint point);
// The value rounded to the step grid, one step further, within [minimum, maximum].
double StepValue(double value, double step, double minimum, double maximum);
// The point turned about the centre to the nearest multiple of the step angle, same distance.
QPointF SnapPointToAngle(const QPointF& centre, const QPointF& point, double stepDegrees);
double VectorAngleDegrees(const QPointF& vector);
