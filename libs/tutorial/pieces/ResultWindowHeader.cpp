#include "tutorial/pieces/ResultWindowHeader.h"

#include "tutorial/pieces/PieceDrawing.h"
#include "tutorial/pieces/PieceGlyphs.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {


} // namespace

ResultWindowHeader::ResultWindowHeader(QWidget* parent) : SceneGraphic(parent) {}

bool ResultWindowHeader::copyVisible() const
{
    return m_copyVisible;
}

void ResultWindowHeader::setCopyVisible(bool visible)
{
    if (visible == m_copyVisible) {
        return;
    }
    m_copyVisible = visible;
    invalidateGraphic();
    emit sigSizeHintChanged();
}

QString ResultWindowHeader::title() const
{
    return m_title;
}

void ResultWindowHeader::setTitle(const QString& title)
{
    if (title == m_title) {
        return;
    }
    m_title = title;
    invalidateGraphic();
    updateGeometry();
    emit sigSizeHintChanged();
}

QPointF ResultWindowHeader::copyCenter() const
{
    return QPointF(copyWidth() / 2 + 10, logicalSize().height() / 2);
}

double ResultWindowHeader::copyWidth() const
{
    const QFontMetricsF metrics(sceneFont(13, QFont::Medium));
    return std::max(metrics.horizontalAdvance(tr("Copy")) + 41, 74.0);
}

QSizeF ResultWindowHeader::logicalSize() const
{
    const QFontMetricsF metrics(sceneFont(12, QFont::Medium));
    const double height = std::max(metrics.height() + 20, 44.0);
    const double used = m_copyVisible ? copyWidth() + 42 : 32;
    return QSizeF(std::max(metrics.horizontalAdvance(m_title) + used, 328.0), height);
}

void ResultWindowHeader::paintGraphic(QPainter& painter)
{
    using namespace TutorialColors;
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    // The strip spans the card width the window gave it, not only its own design width.
    const double w = width() / PixelRatio();
    const double h = logicalSize().height();
    painter.fillRect(QRectF(0, 0, w, h), surface(theme));
    painter.fillRect(QRectF(0, h - 1, w, 1), divider(theme));

    const double copy = copyWidth();
    if (m_copyVisible) {
        PieceDrawing::fillRounded(painter, QRectF(10, 6, copy, h - 12), 8, accentSoft(theme));
        drawIcon(painter, QRectF(17, h / 2 - 12, 24, 24), PieceGlyphs::Copy, foreground(theme));
        painter.setFont(sceneFont(13, QFont::Medium));
        painter.setPen(accent(theme));
        painter.drawText(QRectF(45, 0, copy - 35, h), Qt::AlignLeft | Qt::AlignVCenter, tr("Copy"));
    }
    const double x = m_copyVisible ? copy + 26 : 16;
    painter.setFont(sceneFont(12, QFont::Medium));
    painter.setPen(mutedForeground(theme));
    painter.drawText(QRectF(x, 0, w - x - 16, h), Qt::AlignLeft | Qt::AlignVCenter, m_title);
}
