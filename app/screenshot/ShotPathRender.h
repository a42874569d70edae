#pragma once

#include <QPainterPath>
#include <QPixmap>
#include <QRect>

class QGraphicsScene;

namespace ShotPathRender {

// The scene's `area` as the image of a shaped selection: the frozen screens cut to `path`
// (in the area's coordinates, transparent outside it), the annotations drawn on top uncut.
QPixmap renderCutToPath(QGraphicsScene* scene, const QRect& area, const QPainterPath& path);

} // namespace ShotPathRender
