#include "tutorial/pieces/RecordingToolbar.h"

#include "tutorial/pieces/PieceDrawing.h"
#include "tutorial/pieces/PieceGlyphs.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {


} // namespace

RecordingToolbar::RecordingToolbar(bool playback, QWidget* parent) : SceneGraphic(parent), m_playback(playback) {}

bool RecordingToolbar::isPlayback() const
{
    return m_playback;
}

int RecordingToolbar::seconds() const
{
    return m_seconds;
}

void RecordingToolbar::setFrame(int seconds, bool active, double progress)
{
    if (seconds == m_seconds && active == m_active && progress == m_progress) {
        return;
    }
    m_seconds = seconds;
    m_active = active;
    m_progress = progress;
    invalidateGraphic();
}

QString RecordingToolbar::timerText(int seconds) const
{
    const QString base = tr("00:%1").arg(seconds, 2, 10, QLatin1Char('0'));
    return m_playback ? tr("%1 / %2").arg(base, tr("00:03")) : base;
}

QSizeF RecordingToolbar::logicalSize() const
{
    const QFontMetricsF metrics(sceneFont(13, QFont::DemiBold));
    double widest = 0;
    for (int n = 0; n <= 3; ++n) {
        widest = std::max(widest, metrics.horizontalAdvance(timerText(n)));
    }
    const double bodyHeight = std::max(metrics.height() + 16, 40.0);
    return m_playback ? QSizeF(std::max(108 + widest, 228.0), bodyHeight + 10)
                      : QSizeF(std::max(76 + widest, 126.0), bodyHeight);
}

double RecordingToolbar::knobX() const
{
    const double w = logicalSize().width();
    return std::max(0.0, std::min(w * m_progress - 4, w - 8));
}

void RecordingToolbar::paintGraphic(QPainter& painter)
{
    using namespace TutorialColors;
    using PieceDrawing::fillRounded;
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    const QSizeF size = logicalSize();
    const double w = size.width();
    const double top = m_playback ? 10 : 0;
    const double h = size.height() - top;

    fillRounded(painter, QRectF(0, top, w, h), 8, surface(theme));
    const QRectF rightButton(w - 48, top + 4, 40, h - 8);
    fillRounded(painter, rightButton, 6, m_playback ? surfaceQuaternary(theme) : dangerSoft(theme));
    const QRectF rightGlyph(rightButton.center() - QPointF(12, 12), QSizeF(24, 24));
    double timerX = 10;
    if (m_playback) {
        drawIcon(painter, rightGlyph, PieceGlyphs::Copy, foreground(theme));
        fillRounded(painter, QRectF(8, top + 4, 40, h - 8), 6, accentSoft(theme));
        drawIcon(painter, QRectF(16, top + h / 2 - 12, 24, 24), m_active ? PieceGlyphs::Pause : PieceGlyphs::Play, danger(theme));
        fillRounded(painter, QRectF(0, 1, w, 4), 2, surfaceQuaternary(theme));
        fillRounded(painter, QRectF(0, 1, w * m_progress, 4), 2, accent(theme));
        fillRounded(painter, QRectF(knobX(), 0, 8, 8), 4, accent(theme));
        timerX = 54;
    } else {
        drawIcon(painter, rightGlyph, m_active ? PieceGlyphs::Recording : PieceGlyphs::Record, danger(theme));
        painter.fillRect(QRectF(w - 60, top + 10, 1, h - 20), divider(theme));
    }

    painter.setFont(sceneFont(13, QFont::DemiBold));
    painter.setPen(foreground(theme));
    painter.drawText(QRectF(timerX, top, w - timerX - 54, h), Qt::AlignCenter, timerText(m_seconds));
}
