#pragma once

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>

// Which cell formats the written sheets point to when the user asked for borders or an
// alignment. Format indices are decimal texts of the style sheet's "cellXfs" list.
struct XlsxStyleRemap
{
    // Border mask (1 left, 2 right, 4 top, 8 bottom) -> a format with only that border.
    QMap<int, int> plainBorderFormats;
    // Style key -> mask -> a copy of that format with the border.
    QMap<QString, QMap<int, int>> borderFormatsByStyle;
    // Style key (empty: cells without one) -> a copy of that format with the alignment.
    QMap<QString, int> alignedFormats;
};

// Extends a package's style sheet with thin grey borders and a horizontal alignment.
namespace XlsxStyleSheetWriter {

// The style sheet to write for the loaded one (empty when there is none), or the loaded one
// unchanged when neither borders nor an alignment are asked for. Fills `remap`.
QByteArray buildStylesPart(const QByteArray& loaded, int borderStyle, int contentAlignment,
                           const QSet<QString>& concernedStyleKeys, XlsxStyleRemap* remap);
// A style sheet of its own: one font, two fills, the fifteen borders and their formats.
QByteArray buildDefaultStyles(int contentAlignment, XlsxStyleRemap* remap);
// The "count" of the first "cellXfs", else its "xf" children; 0 when there is none.
int countCellFormats(const QByteArray& part);

} // namespace XlsxStyleSheetWriter
