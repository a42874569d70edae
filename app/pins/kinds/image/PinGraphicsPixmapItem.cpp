#include "pins/kinds/image/PinGraphicsPixmapItem.h"

#include "base/GlobalSettings.h"
#include "pins/kinds/image/PinPicture.h"

#include <QPainter>

PinGraphicsPixmapItem::PinGraphicsPixmapItem(std::shared_ptr<PinPicture> picture, QGraphicsItem* parent)
    : QGraphicsItem(parent), mPicture(std::move(picture))
{
    setAcceptedMouseButtons(Qt::NoButton);
}

void PinGraphicsPixmapItem::pictureChanged()
{
    prepareGeometryChange();
    update();
}

void PinGraphicsPixmapItem::setBackgroundBrush(const QBrush& brush)
{
    mBackgroundBrush = brush;
    update();
}

void PinGraphicsPixmapItem::setRadius(double radius)
{
    mRadius = radius;
    update();
}

QRectF PinGraphicsPixmapItem::boundingRect() const
{
    const double ratio = qMax(1.0, mPicture->devicePixelRatio());
    return QRectF(0, 0, mPicture->size().width() / ratio, mPicture->size().height() / ratio);
}

void PinGraphicsPixmapItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (mBackgroundBrush.style() != Qt::NoBrush) {
        if (mRadius > 0) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(mBackgroundBrush);
            painter->drawRoundedRect(boundingRect(), mRadius, mRadius);
        } else {
            painter->fillRect(boundingRect(), mBackgroundBrush);
        }
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, GlobalSettings::instance().pin.imageSmoothZoom);
    painter->drawPixmap(QPointF(0, 0), mPicture->pixmap());
}
