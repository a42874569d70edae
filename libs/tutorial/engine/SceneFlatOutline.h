#pragma once

#include "tutorial/VelmoTutorialGlobal.h"

#include <QPainterPath>
#include <QRectF>

// The filled outline of a scene node (rounded box, ellipse, ring) flattened into line segments
// once per size and device scale, so that a frame fills polygons instead of splitting curves.
class VELMOTUTORIAL_EXPORT SceneFlatOutline
{
public:
    enum class Kind
    {
        None,
        RoundedRect,
        Ellipse,
        UnitPath
    };

    const QPainterPath& roundedRect(const QRectF& box, double radius, double scale);
    const QPainterPath& ellipse(const QRectF& box, double scale);
    // A path drawn in the unit square, stretched over the box.
    const QPainterPath& unitPath(const QPainterPath& unit, const QRectF& box, double scale);

    // The path as polygons whose distance to its curves stays well under a device pixel.
    static QPainterPath flatten(const QPainterPath& path, double scale);

private:
    bool matches(Kind kind, const QRectF& box, double radius, double scale) const;
    const QPainterPath& keep(Kind kind, const QRectF& box, double radius, double scale,
                             const QPainterPath& path);

    Kind m_kind = Kind::None;
    QRectF m_box;
    double m_radius = 0.0;
    double m_scale = 0.0;
    QPainterPath m_path;
};
