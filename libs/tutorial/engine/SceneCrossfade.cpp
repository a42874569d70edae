#include "tutorial/engine/SceneCrossfade.h"

#include <QPainter>

SceneCrossfade::SceneCrossfade(QWidget* parent) : JuxWidget2::BaseWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void SceneCrossfade::setFrames(const QPixmap& first, const QPixmap& second)
{
    m_first = first;
    m_second = second;
}

void SceneCrossfade::setProgress(double progress)
{
    m_progress = progress;
    update();
}

double SceneCrossfade::progress() const
{
    return m_progress;
}

void SceneCrossfade::clear()
{
    m_first = QPixmap();
    m_second = QPixmap();
    hide();
}

bool SceneCrossfade::hasFrames() const
{
    return !m_first.isNull() && !m_second.isNull();
}

void SceneCrossfade::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    if (!m_first.isNull()) {
        painter.drawPixmap(0, 0, m_first);
    }
    if (!m_second.isNull()) {
        painter.setOpacity(m_progress);
        painter.drawPixmap(0, 0, m_second);
    }
}
