#pragma once

#include <QMap>
#include <QPen>
#include <QString>
#include <QVariant>

class EditItemParams;
class QPainter;

// What both highlighter forms share: the blend mode and the pen they paint with, and how they
// give their style back to the tool defaults.
namespace MarkerPaint {

// The item's "MarkBlendMode"; absent or not a number reads as Multiply.
int blendMode(const EditItemParams& item);
// The stored pen, its alpha scaled in Translucent mode.
QPen paintPen(const QPen& stored, int blendMode);
void preparePainter(QPainter* painter, int blendMode);
// Colour and blend mode back to the defaults, each only when it differs.
void saveColorAndBlend(const QPen& stored, int blendMode);

} // namespace MarkerPaint
