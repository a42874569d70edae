#include "platform/kits/JuxOcrTextBlock.h"

#include "platform/kits/JuxOcrTextBlockList.h"

#include <algorithm>

namespace JuxOcr {

namespace TextBlockRows {

// Lines share a row (or a column) when their extents across the writing direction overlap by at
// least half of the thinner one.
bool sharesBand(double aLow, double aHigh, double bLow, double bHigh)
{
    const double overlap = std::min(aHigh, bHigh) - std::max(aLow, bLow);
    const double thinner = std::min(aHigh - aLow, bHigh - bLow);
    return thinner > 0 && overlap >= thinner / 2;
}

} // namespace TextBlockRows

TextBlock::TextBlock(const QList<TextLine>& lines) : m_lines(lines)
{
    for (const TextLine& line : m_lines) {
        m_rect = m_rect.isNull() ? line.box.boundingRect() : m_rect.united(line.box.boundingRect());
    }
    m_direction = isVertical() ? TextVertical : TextHorizontal;
    if (!m_lines.isEmpty()) {
        m_outline = TextBox::fromRect(m_rect, m_direction == TextVertical).corners();
    }
}

bool TextBlock::isVertical() const
{
    int vertical = 0;
    for (const TextLine& line : m_lines) {
        vertical += line.vertical ? 1 : 0;
    }
    return vertical * 2 > m_lines.size();
}

QVector<TextLineRow> TextBlock::getTextLineRowsInReadingOrder(int verticalOrder) const
{
    const bool vertical = isVertical();
    QList<TextLine> sorted = m_lines;
    // Across the writing direction first: top to bottom, or by column.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const TextLine& a, const TextLine& b) {
        const QRectF ra = a.box.boundingRect();
        const QRectF rb = b.box.boundingRect();
        if (!vertical) {
            return ra.center().y() < rb.center().y();
        }
        return verticalOrder == VerticalLeftToRight ? ra.center().x() < rb.center().x()
                                                    : ra.center().x() > rb.center().x();
    });
    QVector<TextLineRow> rows;
    double low = 0;
    double high = 0;
    for (const TextLine& line : sorted) {
        const QRectF r = line.box.boundingRect();
        const double lineLow = vertical ? r.left() : r.top();
        const double lineHigh = vertical ? r.right() : r.bottom();
        if (!rows.isEmpty() && TextBlockRows::sharesBand(low, high, lineLow, lineHigh)) {
            rows.last().append(line);
            low = std::min(low, lineLow);
            high = std::max(high, lineHigh);
        } else {
            rows.append(TextLineRow{line});
            low = lineLow;
            high = lineHigh;
        }
    }
    for (TextLineRow& row : rows) {
        std::stable_sort(row.begin(), row.end(), [&](const TextLine& a, const TextLine& b) {
            return vertical ? a.box.boundingRect().top() < b.box.boundingRect().top()
                            : a.box.boundingRect().left() < b.box.boundingRect().left();
        });
    }
    return rows;
}

QList<TextLine> TextBlock::getTextLinesInReadingOrder(int verticalOrder) const
{
    QList<TextLine> lines;
    for (const TextLineRow& row : getTextLineRowsInReadingOrder(verticalOrder)) {
        lines += row;
    }
    return lines;
}

QString TextBlock::textForLayout(int layout, int verticalOrder) const
{
    QString text;
    bool first = true;
    QString previous;
    for (const TextLineRow& row : getTextLineRowsInReadingOrder(verticalOrder)) {
        bool rowStart = true;
        for (const TextLine& line : row) {
            const QString shown = lineTextForLayout(layout, line.text);
            if (layout == LayoutAuto && shown.isEmpty()) {
                continue;
            }
            if (!first) {
                // A row is a line as the reader sees it: "Auto" keeps it one, and runs on only
                // the pieces the recogniser cut one row into.
                const bool runsOn = layout != LayoutAuto || !rowStart;
                text += runsOn ? lineSeparator(layout, previous, shown) : QStringLiteral("\n");
            }
            text += shown;
            previous = shown;
            first = false;
            rowStart = false;
        }
    }
    return text;
}

QString TextBlock::getConcatenatedTextInReadingOrder(bool joinLines, int verticalOrder) const
{
    return textForLayout(joinLines ? LayoutAuto : LayoutMultiLine, verticalOrder);
}

void TextBlock::scaleCoordinates(double factor)
{
    for (TextLine& line : m_lines) {
        line.scaleCoordinates(factor);
    }
    m_rect = QRectF(m_rect.topLeft() * factor, m_rect.size() * factor);
    for (QPointF& p : m_outline) {
        p *= factor;
    }
}

bool TextBlock::operator==(const TextBlock& other) const
{
    return m_lines == other.m_lines && m_outline == other.m_outline && m_textRegion == other.m_textRegion &&
           m_direction == other.m_direction && m_alignment == other.m_alignment &&
           m_textColor == other.m_textColor && m_backgroundColor == other.m_backgroundColor;
}

} // namespace JuxOcr
