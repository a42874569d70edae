#include "tutorial/engine/SceneFlatOutline.h"

#include <QPolygonF>
#include <QTransform>

#include <algorithm>

namespace {

// Flattened at twice the device scale, the segments are those the raster engine makes itself
// (a quarter pixel from the curve), so the fill looks the same.
constexpr double kOversample = 2.0;
// Smaller shapes are left to the engine: its flattening of them differs, and costs little.
constexpr double kMinFlatSide = 32.0;

} // namespace

QPainterPath SceneFlatOutline::flatten(const QPainterPath& path, double scale)
{
    const double fine = scale * kOversample;
    const QRectF bounds = path.boundingRect();
    if (fine <= 0 || std::min(bounds.width(), bounds.height()) * scale < kMinFlatSide) {
        return path;
    }
    QPainterPath flat;
    flat.setFillRule(path.fillRule());
    const QTransform back = QTransform::fromScale(1.0 / fine, 1.0 / fine);
    for (const QPolygonF& polygon : path.toSubpathPolygons(QTransform::fromScale(fine, fine))) {
        flat.addPolygon(back.map(polygon));
        flat.closeSubpath();
    }
    return flat;
}

bool SceneFlatOutline::matches(Kind kind, const QRectF& box, double radius, double scale) const
{
    return m_kind == kind && m_box == box && m_radius == radius && m_scale == scale;
}

const QPainterPath& SceneFlatOutline::keep(Kind kind, const QRectF& box, double radius, double scale,
                                           const QPainterPath& path)
{
    m_kind = kind;
    m_box = box;
    m_radius = radius;
    m_scale = scale;
    m_path = flatten(path, scale);
    return m_path;
}

const QPainterPath& SceneFlatOutline::roundedRect(const QRectF& box, double radius, double scale)
{
    if (matches(Kind::RoundedRect, box, radius, scale)) {
        return m_path;
    }
    QPainterPath path;
    path.addRoundedRect(box, radius, radius, Qt::AbsoluteSize);
    return keep(Kind::RoundedRect, box, radius, scale, path);
}

const QPainterPath& SceneFlatOutline::ellipse(const QRectF& box, double scale)
{
    if (matches(Kind::Ellipse, box, 0.0, scale)) {
        return m_path;
    }
    // The curves QPainter::drawEllipse fills: clockwise from three o'clock.
    QPainterPath path;
    path.arcMoveTo(box, 0);
    path.arcTo(box, 0, -360);
    path.closeSubpath();
    return keep(Kind::Ellipse, box, 0.0, scale, path);
}

const QPainterPath& SceneFlatOutline::unitPath(const QPainterPath& unit, const QRectF& box, double scale)
{
    if (matches(Kind::UnitPath, box, 0.0, scale)) {
        return m_path;
    }
    QTransform stretch = QTransform::fromTranslate(box.x(), box.y());
    stretch.scale(box.width(), box.height());
    return keep(Kind::UnitPath, box, 0.0, scale, stretch.map(unit));
}
