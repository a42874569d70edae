#include "widget/JuxSplitLine.h"

#include <QPainter>

JuxSplitLine::JuxSplitLine(QWidget* parent) : QFrame(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void JuxSplitLine::setVerticalMargin(int margin)
{
    mVerticalMargin = margin;
    setMinimumHeight(mLineWidth + 2 * margin);
}

void JuxSplitLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(QBrush(mLineColor), mLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int y = height() / 2;
    painter.drawLine(mHorizontalMargin, y, width() - mHorizontalMargin, y);
}
