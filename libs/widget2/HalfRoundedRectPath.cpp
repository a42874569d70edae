#include "widget2/HalfRoundedRectPath.h"

namespace JuxWidget2 {

QPainterPath halfRoundedRectPath(QRectF rect, double radius, bool roundRightSide)
{
    const double r = qMax(0.0, qMin(radius, qMin(rect.width(), rect.height()) / 2.0));
    QPainterPath path;
    if (r == 0) {
        path.addRect(rect);
        return path;
    }
    const double d = 2 * r;
    if (roundRightSide) {
        path.moveTo(rect.topLeft());
        path.lineTo(rect.right() - r, rect.top());
        path.arcTo(QRectF(rect.right() - d, rect.top(), d, d), 90, -90);
        path.lineTo(rect.right(), rect.bottom() - r);
        path.arcTo(QRectF(rect.right() - d, rect.bottom() - d, d, d), 0, -90);
        path.lineTo(rect.bottomLeft());
    } else {
        path.moveTo(rect.topRight());
        path.lineTo(rect.left() + r, rect.top());
        path.arcTo(QRectF(rect.left(), rect.top(), d, d), 90, 90);
        path.lineTo(rect.left(), rect.bottom() - r);
        path.arcTo(QRectF(rect.left(), rect.bottom() - d, d, d), 180, 90);
        path.lineTo(rect.bottomRight());
    }
    path.closeSubpath();
    return path;
}

} // namespace JuxWidget2
