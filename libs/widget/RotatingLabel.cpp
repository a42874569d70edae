#include "widget/RotatingLabel.h"

#include <QPainter>
#include <QVariantAnimation>

RotatingLabel::RotatingLabel(QWidget* parent) : QLabel(parent) {}

void RotatingLabel::setAngle(double degrees)
{
    mAngle = degrees;
    update();
}

QVariantAnimation* RotatingLabel::makeTurningAnimation(QObject* owner)
{
    auto* animation = new QVariantAnimation(owner);
    animation->setDuration(3000);
    animation->setStartValue(0.0);
    animation->setEndValue(360.0);
    animation->setLoopCount(-1);
    animation->setEasingCurve(QEasingCurve::Linear);
    connect(animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setAngle(value.toDouble()); });
    return animation;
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
