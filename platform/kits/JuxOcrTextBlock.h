#pragma once

#include "platform/kits/JuxOcrTextLine.h"

#include <QList>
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

// One block of text (a paragraph or a column) and its lines.
class VELMOPLATFORMKITS_EXPORT TextBlock
{
public:
    TextBlock() = default;
    explicit TextBlock(const QList<TextLine>& lines);

    const QList<TextLine>& lines() const { return m_lines; }
    QRectF boundingRect() const { return m_rect; }
    // Vertical text when most of its lines run downwards.
    bool isVertical() const;
    // Lines grouped into rows: horizontal lines sharing a band of height form one row, rows run
    // downwards and each row from left to right; vertical lines form columns in the given order.
    QVector<TextLineRow> getTextLineRowsInReadingOrder(int verticalOrder) const;

    bool operator==(const TextBlock& other) const;

private:
    QList<TextLine> m_lines;
    QRectF m_rect;
};

} // namespace JuxOcr
