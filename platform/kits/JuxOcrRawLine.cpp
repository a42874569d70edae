#include "platform/kits/JuxOcrRawLine.h"

#include <algorithm>
#include <limits>

namespace JuxOcr {

namespace {

// Without word gaps of its own to compare with, a line's glue distance is this share of its height
// (the side bearings of two glyphs; a word space is about twice as wide).
constexpr double kGlueShareOfHeight = 0.4;

bool closesWord(QChar c)
{
    switch (c.category()) {
    case QChar::Punctuation_Close:
    case QChar::Punctuation_FinalQuote:
        return true;
    default:
        return QStringLiteral(".,:;!?").contains(c);
    }
}

// The number of symbols of the line's first word.
int firstWordLength(const RawLine& line)
{
    int n = 1;
    while (n < line.symbols.size() && !line.symbols[n].startsWord) {
        ++n;
    }
    return n;
}

bool isClosingMark(const RawSymbol& symbol)
{
    return !symbol.text.isEmpty() && std::all_of(symbol.text.begin(), symbol.text.end(), closesWord);
}

bool onlyClosingMarks(const RawLine& line, int count)
{
    return std::all_of(line.symbols.begin(), line.symbols.begin() + count, isClosingMark);
}

// The narrowest gap between two words of the line, or a share of its height for a single word.
int glueLimit(const RawLine& line)
{
    int narrowest = std::numeric_limits<int>::max();
    for (int i = 1; i < line.symbols.size(); ++i) {
        if (line.symbols[i].startsWord) {
            narrowest = std::min(narrowest, line.symbols[i].box.left() - line.symbols[i - 1].box.right() - 1);
        }
    }
    if (narrowest == std::numeric_limits<int>::max()) {
        return int(line.box.height() * kGlueShareOfHeight);
    }
    return narrowest;
}

bool sameRow(const RawLine& line, const QRect& word)
{
    const int middle = word.center().y();
    return !line.vertical && !line.symbols.isEmpty() && middle >= line.box.top() && middle <= line.box.bottom();
}

// The line of the same row that ends with the very marks of `word`, over the same columns of
// pixels (the engine may give the upper dot of a colon to one line and the lower to the other);
// -1 when none does.
int lineHolding(const QList<RawLine>& lines, int self, const RawLine& marks, int count, const QRect& word)
{
    for (int i = 0; i < lines.size(); ++i) {
        const RawLine& line = lines[i];
        if (i == self || !sameRow(line, word) || line.symbols.size() < count) {
            continue;
        }
        const int from = line.symbols.size() - count;
        QRect tail;
        bool same = true;
        for (int k = 0; k < count; ++k) {
            same = same && line.symbols[from + k].text == marks.symbols[k].text;
            tail |= line.symbols[from + k].box;
        }
        if (same && tail.left() <= word.right() && word.left() <= tail.right()) {
            return i;
        }
    }
    return -1;
}

// The line of the same row that ends just left of `word`, closer than its own word gaps; -1 when
// none does.
int lineGluedTo(const QList<RawLine>& lines, int self, const QRect& word)
{
    int best = -1;
    int bestGap = std::numeric_limits<int>::max();
    for (int i = 0; i < lines.size(); ++i) {
        const RawLine& line = lines[i];
        if (i == self || !sameRow(line, word)) {
            continue;
        }
        const int gap = word.left() - line.box.right() - 1;
        if (gap >= 0 && gap < glueLimit(line) && gap < bestGap) {
            best = i;
            bestGap = gap;
        }
    }
    return best;
}

// Whether the line ends with a closing mark drawn over the glyph before it: no ink of its own, but
// the engine's guess at a mark it could not see (the one cut off into the next column).
bool endsWithGuessedMark(const RawLine& line)
{
    const int n = line.symbols.size();
    if (n < 2 || !isClosingMark(line.symbols[n - 1])) {
        return false;
    }
    const QRect& mark = line.symbols[n - 1].box;
    const QRect& before = line.symbols[n - 2].box;
    const int overlap = std::min(mark.right(), before.right()) - std::max(mark.left(), before.left()) + 1;
    return overlap * 2 >= mark.width();
}

} // namespace

void rejoinDetachedPunctuation(QList<RawLine>& lines)
{
    for (int i = 0; i < lines.size(); ++i) {
        RawLine& line = lines[i];
        if (line.vertical || line.symbols.isEmpty()) {
            continue;
        }
        const int count = firstWordLength(line);
        if (!onlyClosingMarks(line, count)) {
            continue;
        }
        QRect word;
        for (int k = 0; k < count; ++k) {
            word |= line.symbols[k].box;
        }
        // A mark read twice, at the end of its word and again at the start of the next column,
        // is dropped; one read only there goes back to its word.
        const bool twice = lineHolding(lines, i, line, count, word) >= 0;
        const int target = twice ? -1 : lineGluedTo(lines, i, word);
        if (!twice && target < 0) {
            continue;
        }
        if (target >= 0 && endsWithGuessedMark(lines[target])) {
            lines[target].symbols.removeLast();
        }
        for (int k = 0; k < count; ++k) {
            RawSymbol mark = line.symbols.takeFirst();
            if (target >= 0) {
                mark.startsWord = false;
                lines[target].symbols << mark;
            }
        }
        if (target >= 0) {
            lines[target].box |= word;
        }
        if (!line.symbols.isEmpty()) {
            int left = line.symbols.first().box.left();
            for (const RawSymbol& symbol : line.symbols) {
                left = std::min(left, symbol.box.left());
            }
            line.box.setLeft(left);
        }
    }
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](const RawLine& line) { return line.symbols.isEmpty(); }),
                lines.end());
}

} // namespace JuxOcr
