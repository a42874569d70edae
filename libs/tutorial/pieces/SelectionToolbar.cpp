#include "tutorial/pieces/SelectionToolbar.h"

#include "tutorial/pieces/PieceDrawing.h"
#include "tutorial/pieces/PieceGlyphs.h"
#include "tutorial/pieces/PieceValues.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {


} // namespace

SelectionToolbar::SelectionToolbar(QChar action, QWidget* parent) : SceneGraphic(parent), m_action(action) {}

QString SelectionToolbar::label() const
{
    return m_label;
}

void SelectionToolbar::setLabel(const QString& label)
{
    if (label == m_label) {
        return;
    }
    m_label = label;
    invalidateGraphic();
    updateGeometry();
    emit sigSizeHintChanged();
}

QChar SelectionToolbar::action() const
{
    return m_action;
}

void SelectionToolbar::setAction(QChar action)
{
    if (action == m_action) {
        return;
    }
    m_action = action;
    invalidateGraphic();
}

bool SelectionToolbar::isCompact() const
{
    return m_compact;
}

void SelectionToolbar::setCompact(bool compact)
{
    if (compact == m_compact) {
        return;
    }
    m_compact = compact;
    invalidateGraphic();
    emit sigSizeHintChanged();
}

void SelectionToolbar::setPressed(double pressed)
{
    if (pressed == m_pressed) {
        return;
    }
    m_pressed = pressed;
    invalidateGraphic();
}

double SelectionToolbar::pressed() const
{
    return m_pressed;
}

QPointF SelectionToolbar::actionCenter() const
{
    const QSizeF size = logicalSize();
    return QPointF(m_label.isEmpty() ? size.width() / 2 : size.width() - 26, size.height() / 2);
}

QSizeF SelectionToolbar::logicalSize() const
{
    const QFontMetricsF metrics(sceneFont(13, QFont::DemiBold));
    const double height = std::max(metrics.height() + 16, 40.0);
    if (!m_label.isEmpty()) {
        return QSizeF(std::max(metrics.horizontalAdvance(m_label) + 68, 156.0), height);
    }
    return QSizeF(m_compact ? 132 : 156, height);
}

void SelectionToolbar::paintGraphic(QPainter& painter)
{
    using namespace TutorialColors;
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    const QSizeF size = logicalSize();
    const QPointF c = actionCenter();
    PieceDrawing::fillRounded(painter, QRectF(QPointF(0, 0), size), 8, surface(theme));
    const QRectF button(c.x() - 20, c.y() - 16, 40, 32);
    PieceDrawing::fillRounded(painter, button, 6, accentSoft(theme));
    if (m_pressed > 0) {
        painter.save();
        painter.setOpacity(painter.opacity() * PieceValues::clampTo(m_pressed) * 0.15);
        PieceDrawing::fillRounded(painter, button, 6, accent(theme));
        painter.restore();
    }
    drawIcon(painter, QRectF(c.x() - 12, c.y() - 12, 24, 24), m_action, foreground(theme));
    if (!m_label.isEmpty()) {
        painter.setFont(sceneFont(13, QFont::DemiBold));
        painter.setPen(foreground(theme));
        painter.drawText(QRectF(12, 0, size.width() - 64, size.height()), Qt::AlignLeft | Qt::AlignVCenter, m_label);
    } else {
        drawIcon(painter, QRectF(10, c.y() - 10, 20, 20), PieceGlyphs::More, mutedForeground(theme));
        drawIcon(painter, QRectF(size.width() - 30, c.y() - 10, 20, 20), PieceGlyphs::More, mutedForeground(theme));
    }
}
