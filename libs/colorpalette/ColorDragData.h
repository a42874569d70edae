#pragma once

#include "colorpalette/JuxColorPaletteGlobal.h"

#include <QByteArray>
#include <QString>

class JuxColorPalette;
class QMimeData;

// Drag-and-drop formats inside a colour palette. The block index travels as a 32-bit value, so
// every block of a long palette can be dragged; a palette marker makes sure an index is only
// ever read by the palette it came from.
namespace ColorDragData {

JUXCOLORPALETTE_EXPORT extern const char* const kColorIndexMime;
JUXCOLORPALETTE_EXPORT extern const char* const kMainColorMime;
JUXCOLORPALETTE_EXPORT extern const char* const kPaletteMime;

JUXCOLORPALETTE_EXPORT QByteArray encodeIndex(int index);
// -1 when the data is not exactly one encoded index.
JUXCOLORPALETTE_EXPORT int decodeIndex(const QByteArray& data);
JUXCOLORPALETTE_EXPORT QByteArray paletteMarker(const JuxColorPalette* palette);
// The block index carried by the data when it came from this palette; -1 otherwise.
JUXCOLORPALETTE_EXPORT int indexFromSamePalette(const QMimeData* data, const JuxColorPalette* palette);

} // namespace ColorDragData
