#include "widget/FloatPanelDividerLine.h"

#include <QPainter>

FloatPanelDividerLine::FloatPanelDividerLine(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
}

void FloatPanelDividerLine::setDashLength(double length)
{
    if (length != mDashLength) {
        mDashLength = length;
        update();
    }
}

void FloatPanelDividerLine::setGapLength(double length)
{
    if (length != mGapLength) {
        mGapLength = length;
        update();
    }
}

void FloatPanelDividerLine::setLineWidth(double width)
{
    if (width != mLineWidth) {
        mLineWidth = width;
        updateGeometry();
        update();
    }
}

void FloatPanelDividerLine::setHorizontalPadding(double padding)
{
    if (padding != mHorizontalPadding) {
        mHorizontalPadding = padding;
        updateGeometry();
        update();
    }
}

void FloatPanelDividerLine::setVerticalPadding(double padding)
{
    if (padding != mVerticalPadding) {
        mVerticalPadding = padding;
        updateGeometry();
        update();
    }
}

QSize FloatPanelDividerLine::sizeHint() const
{
    return QSize(int(2 * mHorizontalPadding + 32), int(2 * mVerticalPadding + mLineWidth));
}

QPen FloatPanelDividerLine::linePen() const
{
    QPen pen(palette().color(QPalette::WindowText));
    pen.setWidthF(mLineWidth);
    // Qt measures dash patterns in pen widths; dividing keeps them in pixels.
    const double w = qMax(1.0, mLineWidth);
    pen.setDashPattern({mDashLength / w, mGapLength / w});
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void FloatPanelDividerLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(linePen());
    const int y = height() / 2;
    painter.drawLine(QPointF(int(mHorizontalPadding), y), QPointF(int(width() - mHorizontalPadding), y));
}
