#include "tutorial/pieces/FormulaPreview.h"

#include "tutorial/pieces/PieceDrawing.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

const char* const kRendered = QT_TRANSLATE_NOOP("FormulaPreview", "Rendered formula");
const char* const kLatexCaption = QT_TRANSLATE_NOOP("FormulaPreview", "LaTeX code");

} // namespace

FormulaPreview::FormulaPreview(bool source, QWidget* parent) : SceneGraphic(parent), m_source(source) {}

FormulaPreview::~FormulaPreview() = default;

bool FormulaPreview::isSource() const
{
    return m_source;
}

QString FormulaPreview::expression() const
{
    return m_expression;
}

QString FormulaPreview::latex() const
{
    return m_latex;
}

void FormulaPreview::setFormula(const QString& expression, const QString& latex)
{
    if (expression == m_expression && latex == m_latex) {
        return;
    }
    m_expression = expression;
    m_latex = latex;
    invalidateGraphic();
    updateGeometry();
    emit sigSizeHintChanged();
}

double FormulaPreview::highlight() const
{
    return m_highlight;
}

void FormulaPreview::setHighlight(double highlight)
{
    if (highlight == m_highlight) {
        return;
    }
    m_highlight = highlight;
    invalidateGraphic();
}

QSizeF FormulaPreview::logicalSize() const
{
    const QFontMetricsF caption(sceneFont(10, 57));
    const double content =
        std::max({QFontMetricsF(sceneFont(25, 63)).horizontalAdvance(m_expression),
                  QFontMetricsF(sceneFont(12, 57)).horizontalAdvance(m_latex),
                  caption.horizontalAdvance(tr(kLatexCaption)), caption.horizontalAdvance(tr(kRendered))});
    if (m_source) {
        return QSizeF(std::max(content + 108, 368.0), 222);
    }
    return QSizeF(std::max(content + 52, 296.0), 210);
}

void FormulaPreview::paintGraphic(QPainter& painter)
{
    using PieceDrawing::fillRounded;
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    const QSizeF size = logicalSize();
    const double w = size.width();
    const double h = size.height();
    painter.fillRect(QRectF(0, 0, w, h),
                     m_source ? TutorialColors::surfaceSecondary(theme) : TutorialColors::surface(theme));
    if (m_source) {
        fillRounded(painter, QRectF(42, 22, w - 84, 178), 6, TutorialColors::surface(theme));
        fillRounded(painter, QRectF(60, 42, 52, 8), 6, TutorialColors::accentSoft(theme));
        fillRounded(painter, QRectF(126, 44, 108, 6), 6, TutorialColors::surfaceTertiary(theme));
        fillRounded(painter, QRectF(60, 174, 92, 7), 6, TutorialColors::surfaceQuaternary(theme));
        fillRounded(painter, QRectF(166, 174, 72, 7), 6, TutorialColors::surfaceQuaternary(theme));
        painter.setFont(sceneFont(25, 63));
        painter.setPen(TutorialColors::foreground(theme));
        painter.drawText(QRectF(54, 76, w - 108, 72), Qt::AlignCenter, m_expression);
        PieceDrawing::strokeRect(painter, QRectF(1.5, 1.5, w - 3, h - 3), TutorialColors::accent(theme), 3);
        return;
    }
    paintResult(painter, size);
    PieceDrawing::strokeRect(painter, QRectF(0.5, 0.5, w - 1, h - 1), TutorialColors::divider(theme), 1);
}

void FormulaPreview::paintResult(QPainter& painter, const QSizeF& size)
{
    using PieceDrawing::fillRounded;
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    const double w = size.width();
    const QRectF rendered(12, 28, w - 24, 72);
    fillRounded(painter, rendered, 6, TutorialColors::surfaceSecondary(theme));
    fillRounded(painter, QRectF(12, 136, w - 24, 56), 6, TutorialColors::surfaceSecondary(theme));
    painter.save();
    painter.setOpacity(m_highlight);
    fillRounded(painter, QRectF(20, 145, w - 40, 38), 6, TutorialColors::accentSoft(theme));
    painter.restore();
    painter.setFont(sceneFont(25, 63));
    painter.setPen(TutorialColors::foreground(theme));
    painter.drawText(rendered, Qt::AlignCenter, m_expression);
    painter.setFont(sceneFont(12, 57));
    painter.drawText(QRectF(26, 136, w - 52, 56), Qt::AlignLeft | Qt::AlignVCenter, m_latex);
    painter.setFont(sceneFont(10, 57));
    painter.setPen(TutorialColors::mutedForeground(theme));
    painter.drawText(QRectF(12, 8, w - 24, 16), Qt::AlignLeft | Qt::AlignVCenter, tr(kRendered));
    painter.drawText(QRectF(12, 116, w - 24, 16), Qt::AlignLeft | Qt::AlignVCenter, tr(kLatexCaption));
    painter.fillRect(QRectF(12, 110, w - 24, 1), TutorialColors::divider(theme));
}
