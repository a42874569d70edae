#pragma once

#include "platform/kits/JuxOcrTextBlock.h"

#include <QJsonDocument>
#include <QList>
#include <QMetaType>
#include <QString>

class QDataStream;

namespace JuxOcr {

// A recognition result: its blocks in reading order and the language it was recognised in.
// Coordinates are in image pixels, or in logical pixels (image pixels divided by the image's
// device pixel ratio) when `isLogicalPixel` says so.
class VELMOPLATFORMKITS_EXPORT TextBlockList
{
public:
    using const_iterator = QList<TextBlock>::const_iterator;

    TextBlockList() = default;
    TextBlockList(const QList<TextBlock>& blocks, const QString& language, bool logicalPixel = false);

    const QList<TextBlock>& blocks() const { return m_blocks; }
    const_iterator begin() const { return m_blocks.begin(); }
    const_iterator end() const { return m_blocks.end(); }
    bool isEmpty() const { return m_blocks.isEmpty(); }
    int size() const { return m_blocks.size(); }

    QString getLanguage() const { return m_language; }
    bool isLogicalPixel() const { return m_logicalPixel; }

    // The text of all blocks: lines joined by the layout, blocks by a line feed (a space when
    // line breaks are removed), punctuation converted as asked.
    QString getText(int layout, int punctuation, int verticalOrder) const;

    // Every coordinate of every block and line times the factor (1 / ratio turns image pixels
    // into logical ones).
    void scaleCoordinates(double factor);

    // The JSON form kept with pins: an object with "language", "logicalPixel" and "blocks"; each
    // block holds "lines" (TextLine's form), "outline", "textRegion", "direction", "alignment" and
    // its colours when known. Members other than these are left alone by the reader.
    QJsonDocument toJson() const;
    // Reads that form back. A document of another shape (a member of the wrong type, a line whose
    // character positions do not match its text, a position that is not a finite number) gives an
    // empty result and *ok false.
    static TextBlockList fromJson(const QJsonDocument& document, bool* ok = nullptr);

    bool operator==(const TextBlockList& other) const;
    bool operator!=(const TextBlockList& other) const { return !(*this == other); }

private:
    QList<TextBlock> m_blocks;
    QString m_language;
    bool m_logicalPixel = false;

    friend VELMOPLATFORMKITS_EXPORT QDataStream& operator<<(QDataStream& out, const TextBlockList& list);
    friend VELMOPLATFORMKITS_EXPORT QDataStream& operator>>(QDataStream& in, TextBlockList& list);
};

// What goes between two lines of a block in a layout: the texts meet without a gap in Auto
// when either side is written without spaces (CJK), else a space; a space when line breaks are
// removed; a line feed in MultiLine. Shared with the selection mapping, so both build one text.
VELMOPLATFORMKITS_EXPORT QString lineSeparator(int layout, const QString& before, const QString& after);
// A line's text as a layout shows it: trimmed in Auto.
VELMOPLATFORMKITS_EXPORT QString lineTextForLayout(int layout, const QString& text);
// Wide (CJK) and narrow punctuation swapped into the asked kind; None leaves the text alone.
VELMOPLATFORMKITS_EXPORT QString convertPunctuation(const QString& text, int punctuation);
// Characters written without spaces between words (Han, Kana, Hangul).
VELMOPLATFORMKITS_EXPORT bool isCjkCharacter(QChar c);

// Stream form kept with pins: a version, then the blocks; a damaged or truncated stream reads
// as an empty result with the stream's status set to ReadCorruptData. Streams of the first
// version (lines only) still read: their blocks take what TextBlock makes of their lines.
VELMOPLATFORMKITS_EXPORT QDataStream& operator<<(QDataStream& out, const TextBlockList& list);
VELMOPLATFORMKITS_EXPORT QDataStream& operator>>(QDataStream& in, TextBlockList& list);

} // namespace JuxOcr

Q_DECLARE_METATYPE(JuxOcr::TextBlockList)
