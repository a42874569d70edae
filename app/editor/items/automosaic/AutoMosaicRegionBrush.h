#pragma once

#include "editor/items/automosaic/AutoMosaicCoverFloor.h"

#include <QBrush>

class EditItemParams;
class QGraphicsItem;
struct MosaicSource;

// What both region items of the auto mosaic share: the tool defaults as their parameters and
// the brush rendered from the canvas below them.
namespace AutoMosaicRegionBrush {

// "MosaicMode", "MosaicStrength", "BlurStrength" and "Pen" from the tool defaults.
void takeDefaults(EditItemParams& item);
// Writes the item's mode and that mode's strength back to the defaults, each when it differs.
void giveDefaults(const EditItemParams& item);
// Empty while the item's z value is 0 or below or outside a canvas scene. The strengths are
// raised to the floor of what the region hides; the parameters keep the slider's values. Cut from
// `source` when it holds the region, else rendered for the region alone.
QBrush render(const EditItemParams& params, QGraphicsItem* item, const QRectF& sceneRect,
              const AutoMosaicCoverFloor& floor = {}, const MosaicSource* source = nullptr);

} // namespace AutoMosaicRegionBrush
