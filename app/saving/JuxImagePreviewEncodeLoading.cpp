#include "saving/JuxImagePreviewEncodeLoading.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

JuxImagePreviewEncodeLoading::JuxImagePreviewEncodeLoading(double pixelRatio, QGraphicsItem* parent)
    : QGraphicsObject(parent), mTimer(new QTimer(this)), mRatio(pixelRatio > 0 ? pixelRatio : 1.0)
{
    setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
    mTimer->setInterval(33);
    connect(mTimer, &QTimer::timeout, this, &JuxImagePreviewEncodeLoading::onAnimationUpdate);
}

QRectF JuxImagePreviewEncodeLoading::boundingRect() const
{
    return QRectF(-55 * mRatio, -64 * mRatio, 110 * mRatio, 128 * mRatio);
}

void JuxImagePreviewEncodeLoading::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!isVisible()) {
        return;
    }
    const double r = mRatio;
    const QRectF box = boundingRect();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPainterPath clip;
    clip.addRoundedRect(box, 20 * r, 20 * r);
    painter->setClipPath(clip);
    painter->fillPath(clip, QColor(57, 57, 57, 128));
    painter->setPen(QPen(QColor(172, 172, 172), 2 * r, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(box.adjusted(r, r, -r, -r), 20 * r, 20 * r);
    const double diameter = 50 * r;
    const QRectF circle =
        QRectF(-diameter / 2, -diameter / 2, diameter, diameter).adjusted(2 * r, 2 * r, -2 * r, -2 * r);
    painter->setPen(QPen(Qt::white, 4 * r, Qt::SolidLine, Qt::RoundCap));
    painter->drawArc(circle, (mAngle - 90) * 16, 270 * 16);
    painter->restore();
}

void JuxImagePreviewEncodeLoading::startAnimation()
{
    if (!mTimer->isActive()) {
        mTimer->start();
    }
    show();
}

void JuxImagePreviewEncodeLoading::stopAnimation()
{
    mTimer->stop();
    hide();
}

bool JuxImagePreviewEncodeLoading::isAnimating() const
{
    return mTimer->isActive();
}

void JuxImagePreviewEncodeLoading::onAnimationUpdate()
{
    mAngle -= 12;
    if (mAngle < 0) {
        mAngle += 360;
    }
    update();
}
