#include "colorpalette/JuxColorGapLine.h"

#include <QPainter>
#include <cmath>

JuxColorGapLine::JuxColorGapLine(int height, QWidget* parent) : QWidget(parent), mHeight(height)
{
    setFixedHeight(height);
    setFixedWidth(int(std::ceil(height * 0.25)));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void JuxColorGapLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(QColor(128, 128, 128, 80), int(std::ceil(mHeight * 0.03125)), Qt::SolidLine,
                        Qt::SquareCap, Qt::BevelJoin));
    const int x = width() / 2;
    painter.drawLine(QPointF(x, 0.2 * mHeight), QPointF(x, 0.8 * mHeight));
}
