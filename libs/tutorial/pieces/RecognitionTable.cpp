#include "tutorial/pieces/RecognitionTable.h"

#include "tutorial/pieces/PieceDrawing.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QFontMetricsF>

#include <algorithm>

struct RecognitionTable::Metrics
{
    int columns;
    double rowHeaderWidth;
    double columnHeaderHeight;
    double minColumnWidth;
    double minRowHeight;
    double addedHeight;
    int barStepRow;
    int barStepColumn;
    int barModulo;
    double barBase;
};

namespace {

constexpr int kRows = 6;

} // namespace

const RecognitionTable::Metrics& RecognitionTable::metrics() const
{
    // Columns, header sizes, minimum cell sizes, added height, then the bar width formula.
    static const Metrics source{6, 32, 28, 56, 32, 30, 7, 11, 25, 18};
    static const Metrics result{4, 24, 24, 68, 31, 24, 9, 13, 30, 22};
    return m_source ? source : result;
}

RecognitionTable::RecognitionTable(bool source, QWidget* parent) : SceneGraphic(parent), m_source(source) {}

bool RecognitionTable::isSource() const
{
    return m_source;
}

void RecognitionTable::setRange(double columns, double rows, double opacity)
{
    if (columns == m_columns && rows == m_rows && opacity == m_selectionOpacity) {
        return;
    }
    m_columns = columns;
    m_rows = rows;
    m_selectionOpacity = opacity;
    invalidateGraphic();
}

QRectF RecognitionTable::selectionBounds(double columns, double rows) const
{
    const Metrics& m = metrics();
    return QRectF(m.rowHeaderWidth, m.columnHeaderHeight, columnWidth() * columns, rowHeight() * rows)
        .adjusted(1, 1, -1, -1);
}

QRectF RecognitionTable::selectionBounds() const
{
    return selectionBounds(m_columns, m_rows);
}

double RecognitionTable::columnWidth() const
{
    const QFontMetricsF header(sceneFont(10, 57));
    return std::max(header.horizontalAdvance(tr("A")) + 20, metrics().minColumnWidth);
}

double RecognitionTable::rowHeight() const
{
    const QFontMetricsF cell(sceneFont(9, 57));
    return std::max(cell.height() + 12, metrics().minRowHeight);
}

QSizeF RecognitionTable::logicalSize() const
{
    const Metrics& m = metrics();
    return QSizeF(columnWidth() * m.columns + m.rowHeaderWidth, rowHeight() * kRows + m.addedHeight);
}

void RecognitionTable::paintGraphic(QPainter& painter)
{
    using namespace TutorialColors;
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    const Metrics& m = metrics();
    const QSizeF size = logicalSize();
    const double w = size.width();
    const double h = size.height();
    const double cw = columnWidth();
    const double rh = rowHeight();
    const double x0 = m.rowHeaderWidth;
    const double y0 = m.columnHeaderHeight;

    painter.fillRect(QRectF(0, 0, w, h), surface(theme));
    painter.fillRect(QRectF(0, 0, w, y0), surfaceSecondary(theme));
    painter.fillRect(QRectF(0, y0, x0, kRows * rh), surfaceTertiary(theme));

    painter.setPen(PieceDrawing::framePen(divider(theme), 1));
    for (int i = 0; i <= m.columns; ++i) {
        const double x = x0 + i * cw;
        painter.drawLine(QPointF(x, 0), QPointF(x, h));
    }
    for (int j = 0; j <= kRows; ++j) {
        const double y = y0 + j * rh;
        painter.drawLine(QPointF(0, y), QPointF(w, y));
    }

    const QStringList letters{tr("A"), tr("B"), tr("C"), tr("D"), tr("E"), tr("F")};
    painter.setFont(sceneFont(10, 57));
    for (int c = 0; c < m.columns; ++c) {
        const double xc = x0 + c * cw;
        if (m_source) {
            PieceDrawing::fillRounded(painter, QRectF(xc + 8, 10, 30 + 8 * (c % 2), 7), 3,
                                      c == 1 ? accentSoft(theme) : surfaceQuaternary(theme));
        } else {
            painter.setPen(foreground(theme));
            painter.drawText(QRectF(xc, 0, cw, y0), Qt::AlignCenter, letters.at(c));
        }
        for (int r = 0; r < kRows; ++r) {
            const double barWidth = ((m.barStepRow * r + m.barStepColumn * c) % m.barModulo) + m.barBase;
            PieceDrawing::fillRounded(painter, QRectF(xc + 9, y0 + r * rh + 12, barWidth, 6), 3,
                                      c == 1 && r == 1 ? accentSoft(theme) : surfaceTertiary(theme));
        }
    }

    if (!m_source) {
        painter.setFont(sceneFont(9, 57));
        painter.setPen(foreground(theme));
        for (int r = 0; r < kRows; ++r) {
            painter.drawText(QRectF(0, y0 + r * rh, x0, rh), Qt::AlignCenter, tr("%1").arg(r + 1));
        }
        painter.save();
        painter.setOpacity(painter.opacity() * m_selectionOpacity);
        painter.setPen(PieceDrawing::framePen(accent(theme), 2));
        painter.setBrush(accentSoft(theme));
        painter.drawRect(selectionBounds());
        painter.restore();
        PieceDrawing::strokeRect(painter, QRectF(0.5, 0.5, w - 1, h - 1), divider(theme), 1);
    } else {
        PieceDrawing::strokeRect(painter, QRectF(1.5, 1.5, w - 3, h - 3), accent(theme), 3);
    }
}
