#pragma once

#include <QChar>
#include <QColor>
#include <QRect>

class QPainter;

// Fills the outline of an icon-font glyph in one colour, centred in the rectangle (sized by its
// width); nothing for a null glyph, an empty rectangle or a glyph the font lacks.
void drawIconGlyph(QPainter* painter, QChar glyph, const QColor& colour, const QRect& rect);
