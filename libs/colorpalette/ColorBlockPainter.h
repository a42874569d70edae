#pragma once

#include "colorpalette/JuxColorPaletteGlobal.h"

#include <QColor>
#include <QRect>

class QPainter;

// The swatch of one colour block: a border of a lighter or darker shade, the colour inside, a
// translucent colour split into its opaque form and itself over a checkerboard. Returns the
// inner rectangle.
JUXCOLORPALETTE_EXPORT QRect paintColorBlock(QPainter* painter, int shape, const QColor& color, int size,
                                             bool hovered, bool noMargin);
// The border shade: value + 50 up to 128, else value - 50.
JUXCOLORPALETTE_EXPORT QColor colorBlockBorderColor(const QColor& color);
// Inset and border width of a block of that size.
JUXCOLORPALETTE_EXPORT int colorBlockInset(int size, bool hovered, bool noMargin);
