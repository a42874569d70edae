#include "saving/JuxImagePreviewImageItem.h"

#include <QPainter>

#include <algorithm>

void JuxImagePreviewImageItem::setImage(const QImage& image)
{
    if (image == mImage) {
        return;
    }
    prepareGeometryChange();
    mImage = image;
    update();
}

QRectF JuxImagePreviewImageItem::boundingRect() const
{
    if (mImage.isNull()) {
        return {};
    }
    const double ratio = std::max(mImage.devicePixelRatio(), 1.0);
    return QRectF(0, 0, mImage.width() / ratio, mImage.height() / ratio);
}

void JuxImagePreviewImageItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (mImage.isNull()) {
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(boundingRect(), mImage);
}
