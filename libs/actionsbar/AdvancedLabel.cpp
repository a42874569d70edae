#include "actionsbar/AdvancedLabel.h"

#include "style/JuxStyleTheme.h"

#include <QPainter>

AdvancedLabel::AdvancedLabel(QWidget* parent, double ratio) : QWidget(parent), mRatio(ratio)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setFixedWidth(int(15 * ratio));
}

QPolygon AdvancedLabel::chevron() const
{
    const int h = height();
    const int w = width();
    const int c = int(h * 0.15);
    const int top = (h - c) / 2;
    const int middle = top + c / 2;
    const int bottom = top + c;
    const int d = int(w * 0.2);
    int left = (w - d) / 2;
    int right = left + d;
    if (mOpen) {
        std::swap(left, right);
    }
    return QPolygon({QPoint(left, top), QPoint(right, middle), QPoint(left, bottom)});
}

void AdvancedLabel::mousePressEvent(QMouseEvent*)
{
    emit sigAdvancedLabelClicked();
}

void AdvancedLabel::paintEvent(QPaintEvent*)
{
    QColor colour = JuxStyleTheme::instance()->getColor(QStringLiteral("ColorFgIcon"));
    colour.setAlphaF(0.8);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, penWidth(), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPolyline(chevron());
}
