#include "tutorial/pieces/RecordingPlaybackScene.h"

#include <QTime>

#include <cmath>
#include <limits>

namespace {

int wholeSeconds(double seconds)
{
    if (std::isnan(seconds)) {
        return 0;
    }
    const double rounded = std::floor(seconds + 0.5);
    const double limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::max(-limit, std::min(rounded, limit)));
}

} // namespace

RecordingPlaybackScene::RecordingPlaybackScene(const QJsonArray& sceneNodes, const QVector<int>& frameSources,
                                               int sourceDuration, QWidget* parent)
    : MotionGraphic(sceneNodes, frameSources, parent, false), m_sourceDuration(sourceDuration),
      m_trimEnd(sourceDuration)
{
}

void RecordingPlaybackScene::setTimes(double current, double start, double end)
{
    const int currentTime = wholeSeconds(current);
    const int trimStart = wholeSeconds(start);
    const int trimEnd = wholeSeconds(end);
    if (currentTime == m_currentTime && trimStart == m_trimStart && trimEnd == m_trimEnd) {
        return;
    }
    m_currentTime = currentTime;
    m_trimStart = trimStart;
    m_trimEnd = trimEnd;
    invalidateGraphic();
}

QString RecordingPlaybackScene::timeText(int seconds)
{
    // Whole days first, so that addSecs never meets a value it cannot hold.
    return QTime(0, 0).addSecs(seconds % 86400).toString(QStringLiteral("mm:ss"));
}

bool RecordingPlaybackScene::paintCustomNode(QPainter& painter, const MotionGraphicNode& node, const QRectF& box)
{
    QString text;
    if (node.name == QLatin1String("Toolbar / Timer")) {
        text = timeText(m_currentTime) + QStringLiteral(" / ") + timeText(m_sourceDuration);
    } else if (node.name == QLatin1String("Start / Time")) {
        text = timeText(m_trimStart);
    } else if (node.name == QLatin1String("End / Time")) {
        text = timeText(m_trimEnd);
    } else {
        return false;
    }
    painter.setFont(node.font);
    painter.setPen(node.fill);
    painter.drawText(box, Qt::AlignCenter, text);
    return true;
}
