#include "widget/JuxImageViewImageItem.h"

#include <QPainter>

void JuxImageViewImageItem::setImage(const QImage& image)
{
    prepareGeometryChange();
    mImage = image;
    update();
}

QRectF JuxImageViewImageItem::boundingRect() const
{
    if (mImage.isNull()) {
        return QRectF();
    }
    const double ratio = qMax(mImage.devicePixelRatio(), 1.0);
    return QRectF(0, 0, mImage.width() / ratio, mImage.height() / ratio);
}

void JuxImageViewImageItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (mImage.isNull()) {
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(boundingRect(), mImage);
}
