#pragma once

#include "editor/items/mosaic/MosaicBrush.h"

#include <QImage>
#include <QRectF>

#include <functional>

class EditItemParams;
class QPainter;
class TrigerGraphicScene;

// What both mosaic forms share: taking the mode and strengths from the tool defaults, giving
// them back, and the smart erase of an area.
namespace MosaicSettings {

struct Change
{
    bool isNew = false;
    int oldMode = 0;
    int newMode = 0;
    bool changed = false;
};

// Stores "MosaicMode", "MosaicStrength" and "BlurStrength" from the defaults (uncommitted).
// New: the item held no strengths yet.
Change takeSettings(EditItemParams& item);
// The mode and the strength of that mode back to the defaults, each only when it differs.
void giveModeAndStrength(const EditItemParams& item);
// The mode and the strengths of the item's map, held to the panel's bounds.
MosaicBrushRequest request(const EditItemParams& item);
// Renders the canvas below zLimit over area, masks it with what drawMask paints (scene
// coordinates, white) and inpaints it; null when anything fails.
QImage inpaintArea(TrigerGraphicScene* canvas, double z, const QRectF& area,
                   const std::function<void(QPainter&)>& drawMask);

} // namespace MosaicSettings
