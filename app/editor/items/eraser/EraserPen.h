#pragma once

#include <QPen>

class QGraphicsItem;
class QPainter;
class TrigerGraphicScene;

// What both erasers paint with: the canvas background below them, or transparency on a
// transparent canvas.
namespace EraserPen {

// The white round pen of the width that the erasers store.
QPen storedPen(double width);
// The stored pen with the background texture (aligned with the scene) or a clear brush.
QPen erasePen(const QPen& stored, TrigerGraphicScene* scene, const QGraphicsItem* item);
// Clear on a transparent canvas, else plain drawing of the texture.
void prepareEraseMode(QPainter* painter, const TrigerGraphicScene* scene);

} // namespace EraserPen
