#include "editor/items/magnifier/MagnifierShapes.h"

#include "saving/PaintFlags.h"

#include <QGraphicsItem>
#include <QLineF>

#include <cmath>

namespace MagnifierShapes {

QPainterPath shapePath(const QRectF& rect, bool ellipse, double radius)
{
    QPainterPath path;
    if (ellipse) {
        path.addEllipse(rect);
    } else if (radius > 0) {
        path.addRoundedRect(rect, radius, radius);
    } else {
        path.addRect(rect);
    }
    return path;
}

QPointF roundCornerPoint(QPointF p, const QRectF& rect, double r)
{
    const double l = rect.left();
    const double rt = rect.right();
    const double t = rect.top();
    const double b = rect.bottom();
    QPointF centre;
    bool top = true;
    if (p.x() < l + r && p.y() < t + r) {
        centre = QPointF(l + r, t + r);
    } else if (p.x() > rt - r && p.y() < t + r) {
        centre = QPointF(rt - r, t + r);
    } else if (p.x() > rt - r && p.y() > b - r) {
        centre = QPointF(rt - r, b - r);
        top = false;
    } else if (p.x() < l + r && p.y() > b - r) {
        centre = QPointF(l + r, b - r);
        top = false;
    } else {
        return p;
    }
    const QPointF d = p - centre;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0) {
        return QPointF(centre.x(), top ? t : b);
    }
    return centre + d * (r / length);
}

QPointF borderPoint(const QRectF& rect, bool ellipse, double radius, QPointF target)
{
    const QPointF c = rect.center();
    const QPointF d = target - c;
    const double hw = rect.width() / 2;
    const double hh = rect.height() / 2;
    if (ellipse) {
        if (hw <= 0 || hh <= 0) {
            return c;
        }
        const double a = std::atan2(d.y() / hh, d.x() / hw);
        return QPointF(c.x() + std::cos(a) * hw, c.y() + std::sin(a) * hh);
    }
    if (d.x() == 0 && d.y() == 0) {
        return c;
    }
    double t = 0;
    if (std::abs(d.x()) * hh > std::abs(d.y()) * hw) {
        t = (d.x() > 0 ? hw : -hw) / d.x();
    } else {
        t = (d.y() > 0 ? hh : -hh) / d.y();
    }
    const QPointF p = c + d * t;
    return radius > 0 ? roundCornerPoint(p, rect, radius) : p;
}

bool sceneHasPaintFlag(const QGraphicsItem* item, int flag)
{
    return item && (QPainterFlag::GetPaintFlags(item->scene()) & flag);
}

} // namespace MagnifierShapes
