#pragma once

#include <QFlags>

class QGraphicsScene;
class PaintFlagsScene;

// What the items of an annotation canvas leave out while the canvas is rendered for export.
// The word lives on the scene and is 0 outside a rendering.
namespace QPainterFlag {

enum PaintFlag
{
    NoRectSelection = 1,
    NoRectSelectionMask = 2,
    NoRectSelectionCtrlbox = 4,
    NoRectSelectionInfo = 8,
    NoRectSelectionMouseIndicatorLine = 16,
    NoItemBoard = 32,
    NoToolTips = 64,
    NoEditItem = 128,
    NoTransparentLayer = 256,
    NoMagnifierSubItems = 512,
    OnlyEditItem = 1024,
};
Q_DECLARE_FLAGS(PaintFlags, PaintFlag)

// The scene as a scene with paint flags; null (with a warning) for any other scene, null for none.
PaintFlagsScene* GetPaintFlagsScene(QGraphicsScene* scene);

// 0 for no scene or a scene without paint flags.
int GetPaintFlags(QGraphicsScene* scene);
void SetPaintFlags(QGraphicsScene* scene, int flags);

} // namespace QPainterFlag

Q_DECLARE_OPERATORS_FOR_FLAGS(QPainterFlag::PaintFlags)
