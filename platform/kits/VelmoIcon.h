#pragma once

#include "platform/kits/VelmoIconGlobal.h"

#include <QChar>
#include <QColor>
#include <QIcon>
#include <QMargins>
#include <QPainterPath>
#include <QPixmap>
#include <QString>

// The icon font "VelmoIconfont": one glyph per private-use code point of the program's icon
// table, generated at build time from Material Icons and compiled into this library. Needs a
// QGuiApplication; GUI thread only.
namespace VelmoIcon {

// The family name under which Qt knows the font; style sheets name it for glyph texts.
VELMOICON_EXPORT QString fontFamily();

// Registers the font with Qt's font database on the first call; false (logged once) when it
// cannot be loaded. Every function below calls it, so only code that names the family in a style
// sheet before any icon is drawn needs to call it itself.
VELMOICON_EXPORT bool ensureFontLoaded();

// Whether the font draws the code point.
VELMOICON_EXPORT bool hasGlyph(const QChar& glyph);

// The glyph in one colour filling a size x size pixel square, inset by the margins; a null
// pixmap (an empty icon) for a code point that the font lacks.
VELMOICON_EXPORT QPixmap Pixmap(const QChar& glyph, const QColor& colour, int size, QMargins margins = {});
VELMOICON_EXPORT QIcon Icon(const QChar& glyph, const QColor& colour, int size, QMargins margins = {});

} // namespace VelmoIcon

// The outline of the glyph with its em square scaled onto (0, 0)-(size, size); empty for a code
// point that the font lacks.
VELMOICON_EXPORT QPainterPath getVelmoIconFontPath(const QChar& glyph, double size);
