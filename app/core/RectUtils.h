#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>

// Transform and rectangle arithmetic shared by the overlay, pins and the editor.
double TransformScale(const QTransform& transform);
// The bounds of the four mapped corners.
QRectF TransformRectBounds(const QTransform& transform, const QRectF& rect);
QRect TransformRectBoundsInt(const QTransform& transform, const QRect& rect);

namespace RectUtils {

QRectF NormalizeRect(const QRectF& rect);
QRectF RectFromCenter(const QPointF& center, double width, double height);
QRectF SquareFromCenter(const QPointF& center, double side);
QRectF RectFromCorners(double x1, double y1, double x2, double y2);
QRect RectFromCenterSize(const QPoint& center, const QSize& size);

} // namespace RectUtils
