#pragma once

#include "longshot/JuxLongShotGlobal.h"

#include <QImage>

class JuxLongImageTile;

// Row-level image helpers shared by the long image, the stitching engine and the file encoder.
namespace LongImageRows {

// Width and height swapped; same format, colour table and pixel ratio. Null for a null image.
JUXLONGSHOT_EXPORT QImage rotate90(const QImage& image, bool clockwise);
// The template's width, format, colour table and pixel ratio with `height` zeroed rows; null when
// the template is null or the height is outside 1 ... INT_MAX (or cannot be allocated).
JUXLONGSHOT_EXPORT QImage makeCompatibleImage(const QImage& templ, qint64 height);
// Copies `count` rows, one block copy per row of min(both bytes per line) bytes.
JUXLONGSHOT_EXPORT void copyRows(const QImage& src, int srcFirstRow, QImage& dst, int dstFirstRow, int count);
// A tile of at most `tileMaxHeight` rows holding the whole image at `startIndex`; null on refusal.
JUXLONGSHOT_EXPORT JuxLongImageTile* rebuildTile(const QImage& image, qint64 tileMaxHeight, qint64 startIndex,
                                                 const char* logTag);

} // namespace LongImageRows
