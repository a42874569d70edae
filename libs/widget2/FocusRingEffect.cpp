#include "widget2/FocusRingEffect.h"

#include <QPainter>

#include <algorithm>

namespace JuxWidget2 {

FocusRingEffect::FocusRingEffect(QObject* parent) : QGraphicsEffect(parent)
{
    setEnabled(false);
}

FocusRingEffect::~FocusRingEffect() = default;

void FocusRingEffect::setAppearance(const QColor& color, double width, double radius, double opacity)
{
    mColor = color;
    const double newWidth = std::max(width, 0.0);
    const bool widthChanged = !qFuzzyCompare(mWidth, width);
    mWidth = newWidth;
    mRadius = std::max(radius, 0.0);
    mOpacity = std::clamp(opacity, 0.0, 1.0);
    if (widthChanged) {
        updateBoundingRect();
    }
    setEnabled(mOpacity > 0.0 && mWidth > 0.0);
    update();
}

QRectF FocusRingEffect::boundingRectFor(const QRectF& rect) const
{
    return rect.adjusted(-mWidth, -mWidth, mWidth, mWidth);
}

void FocusRingEffect::draw(QPainter* painter)
{
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (pixmap.isNull()) {
        return;
    }
    // The pixmap is in device coordinates: drawn without the painter's transform, as Qt's own
    // effects do. The ring goes around the source in the painter's own coordinates.
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(offset, pixmap);
    painter->restore();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setOpacity(mOpacity);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(mColor, mWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const double half = mWidth / 2.0;
    const QRectF ring = sourceBoundingRect(Qt::LogicalCoordinates).adjusted(-half, -half, half, half);
    painter->drawRoundedRect(ring, mRadius + half, mRadius + half, Qt::AbsoluteSize);
    painter->restore();
}

} // namespace JuxWidget2
