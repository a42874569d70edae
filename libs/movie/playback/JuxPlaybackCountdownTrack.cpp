#include "movie/playback/JuxPlaybackCountdownTrack.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

JuxPlaybackCountdownTrack::JuxPlaybackCountdownTrack(const QString& folder)
    : JuxPlaybackTrack(QStringLiteral("CountdownTrack"), folder)
{
}

void JuxPlaybackCountdownTrack::seekToFrame(int frame)
{
    m_currentFrame = frame;
}

int JuxPlaybackCountdownTrack::nextFrame()
{
    return m_currentFrame;
}

bool JuxPlaybackCountdownTrack::isPaintEnabled() const
{
    return m_enabled;
}

void JuxPlaybackCountdownTrack::setRange(int startFrame, int endFrame)
{
    m_rangeMode = true;
    m_rangeStart = startFrame;
    m_rangeEnd = endFrame;
}

void JuxPlaybackCountdownTrack::setFontSize(int size)
{
    if (size > 0) {
        m_fontSize = size;
    }
}

QString JuxPlaybackCountdownTrack::formatTime(int seconds)
{
    const int hours = seconds / 3600;
    const int minutes = (seconds % 3600) / 60;
    const int secs = seconds % 60;
    if (hours <= 0) {
        return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(secs, 2, 10, QLatin1Char('0'));
    }
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(secs, 2, 10, QLatin1Char('0'));
}

int JuxPlaybackCountdownTrack::rangeProgressFrame() const
{
    const int p = m_rangeEnd < m_currentFrame ? m_rangeEnd : m_currentFrame;
    return qMax(p, m_rangeStart);
}

QString JuxPlaybackCountdownTrack::timeText() const
{
    const double rate = m_frameRate * m_speed;
    // A zero or negative speed would divide by zero or run time backwards.
    if (m_totalFrames == 0 || m_frameRate == 0 || !(rate > 0.0)) {
        return QString();
    }
    int elapsed = 0;
    int total = 0;
    if (m_rangeMode) {
        elapsed = int(qMax(rangeProgressFrame() - m_rangeStart, 0) / rate);
        total = int((m_rangeEnd - m_rangeStart) / rate);
    } else {
        elapsed = int(qMax(m_currentFrame, 0) / rate);
        total = int(m_totalFrames / rate);
    }
    return QStringLiteral("%1/%2").arg(formatTime(elapsed), formatTime(total));
}

void JuxPlaybackCountdownTrack::paint(QPainter* painter)
{
    if (!m_enabled || !painter) {
        return;
    }
    if (m_displayMode == TimeBox) {
        paintTimeBox(painter);
    } else if (m_displayMode == ProgressBar) {
        paintProgressBar(painter);
    }
}

void JuxPlaybackCountdownTrack::paintTimeBox(QPainter* painter) const
{
    const QString text = timeText();
    if (text.isEmpty()) {
        return;
    }
    const double radius = (m_rangeMode ? 4.0 : 6.0) * m_pixelRatio;
    painter->save();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qMax(1, qRound(m_fontSize * m_pixelRatio)));
    font.setWeight(QFont::Bold);
    painter->setFont(font);
    const QSize textSize = QFontMetrics(font).size(Qt::TextSingleLine, text);
    QRect box(QPoint(0, 0), QSize(textSize.width() + 16, textSize.height() + 8));
    box.moveBottomRight(QPoint(m_area.width() - 1, m_area.height() - 1));
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_background);
    painter->drawRoundedRect(box, radius, radius);
    painter->setPen(m_foreground);
    painter->drawText(box, Qt::AlignCenter, text);
    painter->restore();
}

void JuxPlaybackCountdownTrack::paintProgressBar(QPainter* painter) const
{
    if (m_totalFrames == 0) {
        return;
    }
    double fraction = 0.0;
    if (m_rangeMode) {
        const int span = m_rangeEnd - m_rangeStart;
        fraction = span < 1 ? 0.0 : double(rangeProgressFrame() - m_rangeStart) / span;
    } else {
        fraction = double(m_currentFrame) / m_totalFrames;
    }
    fraction = qBound(0.0, fraction, 1.0);
    const int top = m_area.height() - m_barHeight;
    painter->save();
    painter->fillRect(QRect(0, top, m_area.width(), m_barHeight), m_background);
    if (fraction > 0.0) {
        painter->fillRect(QRect(0, top, int(m_area.width() * fraction), m_barHeight), m_foreground);
    }
    painter->restore();
}
