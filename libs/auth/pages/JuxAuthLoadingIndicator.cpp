#include "auth/pages/JuxAuthLoadingIndicator.h"

#include <QPainter>
#include <QPen>
#include <QTimer>

namespace JuxAuth {

LoadingIndicator::LoadingIndicator(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this))
{
    setFixedSize(m_size, m_size);
    m_timer->setInterval(1000 / m_frameRate);
    connect(m_timer, &QTimer::timeout, this, &LoadingIndicator::onTick);
    m_timer->start();
}

void LoadingIndicator::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void LoadingIndicator::setSize(int size)
{
    m_size = size;
    setFixedSize(size, size);
    update();
}

void LoadingIndicator::setLineWidth(int width)
{
    m_lineWidth = width;
    update();
}

bool LoadingIndicator::isTurning() const
{
    return m_timer->isActive();
}

void LoadingIndicator::onTick()
{
    m_angle -= m_step;
    if (m_angle < 0)
        m_angle += 360;
    update();
}

void LoadingIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(width(), height());
    const int inset = m_lineWidth / 2;
    const QRect square =
        QRect((width() - side) / 2, (height() - side) / 2, side, side).adjusted(inset, inset, -inset, -inset);
    QPen pen(m_trackColor, m_lineWidth, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.drawArc(square, 0, 5760);
    pen.setColor(m_color);
    painter.setPen(pen);
    painter.drawArc(square, (m_angle - 90) * 16, 720);
}

} // namespace JuxAuth
