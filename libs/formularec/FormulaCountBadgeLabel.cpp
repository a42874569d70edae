#include "formularec/FormulaCountBadgeLabel.h"

#include <QPainter>

FormulaCountBadgeLabel::FormulaCountBadgeLabel(QWidget* parent)
    : QLabel(parent)
{
}

void FormulaCountBadgeLabel::setBackgroundColor(const QColor& colour)
{
    mBackgroundColor = colour;
    update();
}

void FormulaCountBadgeLabel::setTextColor(const QColor& colour)
{
    mTextColor = colour;
    update();
}

void FormulaCountBadgeLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mBackgroundColor);
    const double d = qMin(width(), height());
    QRectF circle(0, 0, d, d);
    circle.moveCenter(QRectF(rect()).center());
    painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setFont(font());
    painter.setPen(mTextColor);
    painter.drawText(rect(), int(alignment()), text());
}
