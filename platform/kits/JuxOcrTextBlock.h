#pragma once

#include "platform/kits/JuxOcrTextLine.h"

#include <QColor>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QVector>

namespace JuxOcr {

enum LayoutType
{
    LayoutAuto = 0,
    LayoutRemoveLineBreaks = 1,
    LayoutMultiLine = 2
};

enum PunctuationType
{
    PunctuationNone = 0,
    PunctuationEnglish = 1,
    PunctuationChinese = 2
};

enum VerticalReadingOrder
{
    VerticalRightToLeft = 0,
    VerticalLeftToRight = 1
};

using TextLineRow = QList<TextLine>;

enum TextDirection
{
    TextHorizontal = 0,
    TextVertical = 1
};

enum TextAlignment
{
    AlignStart = 0,
    AlignCentre = 1,
    AlignEnd = 2
};

// One block of text (a paragraph or a column) and its lines.
class VELMOPLATFORMKITS_EXPORT TextBlock
{
public:
    TextBlock() = default;
    // The outline becomes the lines' bounding rectangle, the direction follows the lines; the
    // block counts as a text region, aligned at the start, without known colours.
    explicit TextBlock(const QList<TextLine>& lines);

    const QList<TextLine>& lines() const { return m_lines; }
    QRectF boundingRect() const { return m_rect; }
    // Vertical text when most of its lines run downwards.
    bool isVertical() const;
    // Lines grouped into rows: horizontal lines sharing a band of height form one row, rows run
    // downwards and each row from left to right; vertical lines form columns in the given order.
    QVector<TextLineRow> getTextLineRowsInReadingOrder(int verticalOrder) const;
    // Those rows one after another.
    QList<TextLine> getTextLinesInReadingOrder(int verticalOrder) const;
    // The block's text as TextBlockList::getText gives it (no punctuation change): lines joined
    // as the Auto layout joins them when `joinLines`, else one line of text per line.
    QString getConcatenatedTextInReadingOrder(bool joinLines, int verticalOrder) const;
    QString textForLayout(int layout, int verticalOrder) const;

    // Four corners in the frame of the text: corner 0 where reading starts, 0 to 1 along the
    // first line (down the first column of vertical text), 0 to 3 towards the lines that follow.
    const QPolygonF& outline() const { return m_outline; }
    void setOutline(const QPolygonF& outline) { m_outline = outline; }
    // The recogniser took the region for text (not a picture or a rule).
    bool isTextRegion() const { return m_textRegion; }
    void setTextRegion(bool text) { m_textRegion = text; }
    int textDirection() const { return m_direction; }
    void setTextDirection(int direction) { m_direction = direction; }
    int textAlignment() const { return m_alignment; }
    void setTextAlignment(int alignment) { m_alignment = alignment; }
    // Measured from the pixels; invalid when unknown.
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& colour) { m_textColor = colour; }
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& colour) { m_backgroundColor = colour; }

    // Every coordinate of the block and its lines times the factor.
    void scaleCoordinates(double factor);

    bool operator==(const TextBlock& other) const;

private:
    QList<TextLine> m_lines;
    QRectF m_rect;
    QPolygonF m_outline;
    bool m_textRegion = true;
    int m_direction = TextHorizontal;
    int m_alignment = AlignStart;
    QColor m_textColor;
    QColor m_backgroundColor;
};

} // namespace JuxOcr
