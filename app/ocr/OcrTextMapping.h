#pragma once

#include <QChar>
#include <QList>
#include <QString>

// One recognised character in the result dialog's reading order and the polygon that marks it
// in the image view (-1 when it has none).
struct OcrCharacterEntry
{
    QChar character;
    int polygonIndex = -1;
    int lineIndex = 0;
    int blockIndex = 0;
};

using OcrCharacterMap = QList<OcrCharacterEntry>;

void appendCharacterEntry(OcrCharacterMap* map, QChar character, int polygonIndex, int lineIndex, int blockIndex);
void clearCharacterMap(OcrCharacterMap* map);

// The text without white space other than line feeds and carriage returns.
QString removeSpacesFromText(const QString& text);
// Line separators and carriage returns become line feeds, then compatibility normalisation (KC),
// then the spaces go when asked.
QString normalizeOcrText(const QString& text, bool removeSpaces);
// The polygons of the characters a selection of the shown text covers: each block's text is
// rebuilt as the result text shows it and searched for every occurrence of the selection.
QList<int> mapSelectionToCharacters(const OcrCharacterMap& characterMap, const QString& selection, int layoutType,
                                    bool removeSpaces);
