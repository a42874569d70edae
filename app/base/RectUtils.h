#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>

class ActionsBar;

// Transform and rectangle arithmetic shared by the overlay, pins and the editor.
double TransformScale(const QTransform& transform);
// The bounds of the four mapped corners.
QRectF TransformRectBounds(const QTransform& transform, const QRectF& rect);
QRect TransformRectBoundsInt(const QTransform& transform, const QRect& rect);

namespace RectUtils {

QRectF NormalizeRect(const QRectF& rect);
// The rectangle moved by the least amount that puts it inside `bounds`; one larger than the
// bounds ends with its right and bottom edges on theirs.
QRectF MoveInside(QRectF rect, const QRectF& bounds);
QRectF RectFromCenter(const QPointF& center, double width, double height);
QRectF SquareFromCenter(const QPointF& center, double side);
QRectF RectFromCorners(double x1, double y1, double x2, double y2);
QRect RectFromCenterSize(const QPoint& center, const QSize& size);
// Places the bar beside the target rectangle, which is given in the coordinates of a widget whose
// origin lies at screenOffset; the bar stays on the screen nearest to the rectangle's centre.
void AdjustActionBarByFllowRect(ActionsBar* bar, const QRect& targetRect, QPoint screenOffset,
                                bool useAvailableGeometry);

} // namespace RectUtils
