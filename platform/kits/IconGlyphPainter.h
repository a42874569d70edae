#pragma once

#include <QChar>
#include <QColor>
#include <QRect>

class QPainter;
class QFont;

namespace velmo::kits {

// Paints a glyph of the icon font centred in rect at size pixels; a code point that the font
// lacks is drawn as a character of the fallback font at that pixel size.
void paintIconGlyph(QPainter& painter, const QRect& rect, const QChar& glyph, int size, const QColor& colour,
                    const QFont& fallback);

} // namespace velmo::kits
