#include "ocr/OcrTextMapping.h"

#include "platform/kits/JuxOcrTextBlockList.h"

#include <QSet>

namespace OcrTextMappingBuild {

// The block text under construction and, per character, the polygon it came from.
struct BlockText
{
    QString text;
    QList<int> polygons;
    QString previousLine;
};

void flushLine(QList<OcrCharacterEntry>* line, BlockText* block, int layout, bool removeSpaces)
{
    int first = 0;
    int last = line->size() - 1;
    if (layout == JuxOcr::LayoutAuto) {
        while (first <= last && line->at(first).character.isSpace()) {
            ++first;
        }
        while (last >= first && line->at(last).character.isSpace()) {
            --last;
        }
    }
    if (first > last) {
        line->clear();
        return;
    }
    QString lineText;
    for (int i = first; i <= last; ++i) {
        lineText += line->at(i).character;
    }
    if (!block->text.isEmpty()) {
        QString separator = JuxOcr::lineSeparator(layout, block->previousLine, lineText);
        if (removeSpaces && separator == QLatin1String(" ")) {
            separator.clear();
        }
        for (int i = 0; i < separator.size(); ++i) {
            block->text += separator[i];
            block->polygons << -1;
        }
    }
    for (int i = first; i <= last; ++i) {
        const QChar original = line->at(i).character;
        // ASCII is its own compatibility form; only the rest pays for normalisation.
        const QString normalized = original.unicode() < 0x80
                                       ? QString(original)
                                       : QString(original).normalized(QString::NormalizationForm_KC);
        for (QChar c : normalized) {
            if (removeSpaces && c.isSpace() && c != QLatin1Char('\n') && c != QLatin1Char('\r')) {
                continue;
            }
            block->text += c;
            block->polygons << line->at(i).polygonIndex;
        }
    }
    block->previousLine = lineText;
    line->clear();
}

void takePolygons(const BlockText& block, int from, int to, QList<int>* result, QSet<int>* seen)
{
    for (int i = from; i < to; ++i) {
        const int polygon = block.polygons.value(i, -1);
        if (polygon >= 0 && !seen->contains(polygon)) {
            seen->insert(polygon);
            result->append(polygon);
        }
    }
}

// The "Auto" layout breaks a block's text between its rows, where the lines of this map follow
// one another as the layout's separator joins them: a selection that does not match as it stands
// matches with white space left out on both sides, and takes every character of the block from
// its first to its last.
void matchBlockWithoutSpaces(const BlockText& block, const QString& selection, QList<int>* result,
                             QSet<int>* seen)
{
    QString compact;
    QList<int> origin;
    for (int i = 0; i < block.text.size(); ++i) {
        if (!block.text[i].isSpace()) {
            compact += block.text[i];
            origin << i;
        }
    }
    QString wanted;
    for (QChar c : selection) {
        if (!c.isSpace()) {
            wanted += c;
        }
    }
    int from = 0;
    while (!wanted.isEmpty()) {
        const int at = compact.indexOf(wanted, from, Qt::CaseSensitive);
        if (at < 0) {
            break;
        }
        takePolygons(block, origin.at(at), origin.at(at + wanted.size() - 1) + 1, result, seen);
        from = at + wanted.size();
    }
}

void matchBlock(BlockText* block, const QString& selection, QList<int>* result, QSet<int>* seen)
{
    int from = 0;
    bool found = false;
    while (!selection.isEmpty()) {
        const int at = block->text.indexOf(selection, from, Qt::CaseSensitive);
        if (at < 0) {
            break;
        }
        found = true;
        takePolygons(*block, at, at + selection.size(), result, seen);
        from = at + selection.size();
    }
    if (!found) {
        matchBlockWithoutSpaces(*block, selection, result, seen);
    }
    *block = BlockText();
}

} // namespace OcrTextMappingBuild

void appendCharacterEntry(OcrCharacterMap* map, QChar character, int polygonIndex, int lineIndex,
                          int blockIndex)
{
    map->append(OcrCharacterEntry{character, polygonIndex, lineIndex, blockIndex});
}

void clearCharacterMap(OcrCharacterMap* map)
{
    map->clear();
}

QString removeSpacesFromText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (!c.isSpace() || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            out += c;
        }
    }
    return out;
}

QString normalizeOcrText(const QString& text, bool removeSpaces)
{
    QString s = text;
    s.replace(QChar(0x2029), QLatin1Char('\n'));
    s.replace(QChar(0x2028), QLatin1Char('\n'));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    s = s.normalized(QString::NormalizationForm_KC);
    return removeSpaces ? removeSpacesFromText(s) : s;
}

QList<int> mapSelectionToCharacters(const OcrCharacterMap& characterMap, const QString& selection,
                                    int layoutType, bool removeSpaces)
{
    QList<int> result;
    QSet<int> seen;
    const QString s = normalizeOcrText(selection, removeSpaces);
    if (s.isEmpty()) {
        return result;
    }
    OcrTextMappingBuild::BlockText block;
    QList<OcrCharacterEntry> line;
    int previousLine = -1;
    int previousBlock = -1;
    for (const OcrCharacterEntry& entry : characterMap) {
        if (previousBlock != -1 && entry.blockIndex != previousBlock) {
            OcrTextMappingBuild::flushLine(&line, &block, layoutType, removeSpaces);
            OcrTextMappingBuild::matchBlock(&block, s, &result, &seen);
        } else if (previousLine != -1 && entry.lineIndex != previousLine) {
            OcrTextMappingBuild::flushLine(&line, &block, layoutType, removeSpaces);
        }
        previousLine = entry.lineIndex;
        previousBlock = entry.blockIndex;
        line.append(entry);
    }
    OcrTextMappingBuild::flushLine(&line, &block, layoutType, removeSpaces);
    OcrTextMappingBuild::matchBlock(&block, s, &result, &seen);
    return result;
}
