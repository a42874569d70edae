#include "actionsbar/ActionsGapLine.h"

#include <QPainter>

ActionsGapLine::ActionsGapLine(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ActionsGapLine::setLineWidth(int width)
{
    if (width != mLineWidth) {
        mLineWidth = width;
        updateGeometry();
        update();
    }
}

void ActionsGapLine::setLineHeight(int height)
{
    if (height != mLineHeight) {
        mLineHeight = height;
        updateGeometry();
        update();
    }
}

void ActionsGapLine::setHPadding(int padding)
{
    if (padding != mHPadding) {
        mHPadding = padding;
        updateGeometry();
        update();
    }
}

QSize ActionsGapLine::sizeHint() const
{
    return QSize(mLineWidth + 2 * mHPadding, mLineHeight);
}

QLine ActionsGapLine::line() const
{
    const int x = width() / 2;
    const int top = (height() - mLineHeight) / 2;
    return QLine(x, top, x, top + mLineHeight);
}

void ActionsGapLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(palette().color(QPalette::WindowText), mLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(line());
}
