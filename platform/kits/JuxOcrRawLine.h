#pragma once

#include "platform/kits/JuxOcrGlobal.h"

#include <QList>
#include <QRect>
#include <QString>

namespace JuxOcr {

// A character as the engine found it, in pixels of the image read.
struct RawSymbol
{
    QString text;
    QRect box;
    bool startsWord = false;
};

// A line as the engine laid it out, before it becomes a `TextLine`: its box, the block it belongs
// to (an index into the engine's blocks) and its characters in reading order.
struct RawLine
{
    int block = 0;
    QRect box;
    bool vertical = false;
    QList<RawSymbol> symbols;
};

// Tesseract's column finder, depending on where the image's lower edge falls, may cut a row
// between a word and the mark that closes it ("Line 118" | ": the quick ..."): the mark then
// starts a line of the next column, or is read twice, there and at the end of its word. Such a
// mark (closing punctuation only, as a word of its own) is dropped when a line of the same row
// ends with it already, or else goes back to the end of the line of that row it lies nearer to
// than the line's own word gaps, in place of a mark the engine guessed over that line's last
// glyph; lines left without characters are dropped. Horizontal lines only.
VELMOPLATFORMKITS_EXPORT void rejoinDetachedPunctuation(QList<RawLine>& lines);

} // namespace JuxOcr
