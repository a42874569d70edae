#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVector>

// The text engine of image translation: a block's four corners as a local frame, translated
// text laid out into it (wrapped lines, or columns of single characters), and the largest font
// that fits the frame or stays within the source lines' thickness. Lines and characters are
// stacked by the ink they draw, not by font metrics.

struct BlockTextLine
{
    QList<QGlyphRun> glyphRuns; // positioned with the line at the origin
    QVector<double> caretX;     // text length + 1 caret positions
    int textStart = 0;
    int textLength = 0;
    double y = 0;        // top of the line's ink in the stacked layout
    double inkHeight = 0;
    double inkTop = 0;   // top of the ink relative to the line's own origin
};

struct BlockTextLayout
{
    QList<BlockTextLine> lines;
    double height = 0;
    bool fits = false;
};

struct VerticalTextCell
{
    QList<QGlyphRun> glyphRuns;
    QRectF inkBounds;
    QRectF cellRect; // in the frame's coordinates
    QPointF glyphOffset;
    int characterIndex = 0;
    int column = 0;
};

struct VerticalTextLayout
{
    QList<VerticalTextCell> cells;
    int columnCount = 0;
    bool fits = false;
};

namespace TranslateTextLayout {

// Corner 0 at the origin, x along 0 to 1, y along 0 to 3; fails for fewer than four corners or
// an edge of 1 unit or less.
bool mapQuadToFrame(const QPolygonF& points, QTransform* transform, QRectF* frame);
// Columns of vertical text: the frame's x runs from corner 3 towards corner 0, y down the column.
bool mapQuadToVerticalFrame(const QPolygonF& points, QTransform* transform, QRectF* frame);

// Union of the glyphs' outlines as drawn; empty when nothing is drawn.
QRectF glyphInkBounds(const QList<QGlyphRun>& runs);

BlockTextLayout layoutBlockText(const QString& text, const QFont& font, double width, Qt::Alignment alignment);
// Columns right to left, characters top to bottom; vertical alignment 0 top, 1 centre, 2 bottom.
VerticalTextLayout layoutVerticalBlockText(const QString& text, const QFont& font, const QRectF& frame,
                                           int verticalAlignment);

// A copy with the point size max(size, 1), fractions kept.
QFont fontWithPointSize(const QFont& font, double size);
// The base font with antialiasing preferred at an integer point size.
QFont antialiasedFont(const QFont& font, int pointSize);
// 1 centred, 2 right, anything else left.
Qt::Alignment horizontalAlignmentFlag(int textAlignment);

// Largest point sizes (bisection from 1): the text fits the frame, or stays within the
// thickness of one source line (row height) or column (width). 0 when there is nothing to fit.
int fitHorizontalFontSize(const QString& text, const QRectF& frame, const QFont& baseFont, Qt::Alignment alignment);
int fitVerticalFontSize(const QString& text, const QRectF& frame, const QFont& baseFont);
int lineThicknessFontSize(const QString& text, double thickness, const QFont& baseFont);
int columnThicknessFontSize(const QString& text, double thickness, const QFont& baseFont);

} // namespace TranslateTextLayout
