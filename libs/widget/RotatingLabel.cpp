#include "widget/RotatingLabel.h"

#include <QPainter>

RotatingLabel::RotatingLabel(QWidget* parent) : QLabel(parent) {}

void RotatingLabel::setAngle(double degrees)
{
    mAngle = degrees;
    update();
}

void RotatingLabel::paintEvent(QPaintEvent* event)
{
    const QPixmap pixmap = this->pixmap(Qt::ReturnByValue);
    if (pixmap.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre);
    painter.rotate(mAngle);
    painter.translate(-centre);
    painter.drawPixmap(rect(), pixmap);
}
