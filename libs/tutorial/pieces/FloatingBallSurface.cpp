#include "tutorial/pieces/FloatingBallSurface.h"

#include "tutorial/pieces/TutorialColors.h"

namespace {

const QChar kCloseGlyph(0xE62E);
const QChar kBallGlyph(0xE6AC);
// Screenshot, pin, delayed screenshot and more tools, as on the program's own floating ball.
const QChar kToolGlyphs[] = {QChar(0xE69C), QChar(0xE617), QChar(0xE69E), QChar(0xE65C)};

} // namespace

FloatingBallSurface::FloatingBallSurface(Kind kind, QWidget* parent) : SceneGraphic(parent), m_kind(kind) {}

FloatingBallSurface::Kind FloatingBallSurface::kind() const
{
    return m_kind;
}

double FloatingBallSurface::highlightOffset() const
{
    return m_highlightOffset;
}

double FloatingBallSurface::highlightOpacity() const
{
    return m_highlightOpacity;
}

void FloatingBallSurface::setToolHighlight(double offset, double opacity)
{
    if (offset == m_highlightOffset && opacity == m_highlightOpacity) {
        return;
    }
    m_highlightOffset = offset;
    m_highlightOpacity = opacity;
    invalidateGraphic();
}

QSizeF FloatingBallSurface::logicalSize() const
{
    switch (m_kind) {
    case Ball:
        return QSizeF(52, 52);
    case ToolBar:
        return QSizeF(168, 44);
    case CloseBadge:
        return QSizeF(12, 12);
    }
    return QSizeF();
}

void FloatingBallSurface::paintGraphic(QPainter& painter)
{
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    if (m_kind == CloseBadge) {
        drawIcon(painter, QRectF(0, 0, 12, 12), kCloseGlyph, TutorialColors::mutedForeground(theme));
        return;
    }
    const QSizeF size = logicalSize();
    const double radius = m_kind == Ball ? 12 : 8;
    painter.setPen(QPen(TutorialColors::divider(theme), 1));
    painter.setBrush(TutorialColors::surface(theme));
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), radius, radius);
    if (m_kind == Ball) {
        drawIcon(painter, QRectF(8, 8, 36, 36), kBallGlyph, TutorialColors::accent(theme));
        return;
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setOpacity(m_highlightOpacity);
    painter.setBrush(TutorialColors::accentSoft(theme));
    painter.drawRoundedRect(QRectF(m_highlightOffset + 6, 6, 32, 32), 6, 6);
    painter.restore();
    for (int i = 0; i < 4; ++i) {
        drawIcon(painter, QRectF(10 + 40 * i, 10, 24, 24), kToolGlyphs[i], TutorialColors::foreground(theme));
    }
}
