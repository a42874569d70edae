#include "editor/items/watermark/WatermarkLayerCache.h"

#include <QBrush>
#include <QPaintDevice>
#include <QPainter>

void WatermarkLayerCache::fill(QPainter* painter, const QBrush& brush, const QRectF& target)
{
    painter->save();
    painter->translate(target.topLeft());
    painter->fillRect(QRectF(QPointF(0, 0), target.size()), brush);
    painter->restore();
}

void WatermarkLayerCache::clear()
{
    mLayer = QImage();
    mValid = false;
}

void WatermarkLayerCache::paint(QPainter* painter, const QBrush& brush, const QRectF& target, quint64 generation)
{
    QPaintDevice* device = painter->device();
    // The layer is kept in the painter's logical device pixels; a window/viewport mapping or a
    // painter without a device takes the direct path.
    if (!device || painter->viewTransformEnabled()) {
        fill(painter, brush, target);
        return;
    }
    const QTransform transform = painter->worldTransform();
    const QRect deviceRect(0, 0, device->width(), device->height());
    const QRect area = transform.mapRect(target).toAlignedRect() & deviceRect;
    if (area.isEmpty()) {
        return;
    }
    const qreal dpr = device->devicePixelRatioF();
    const qint64 pixels = qint64(area.width() * dpr) * qint64(area.height() * dpr);
    if (pixels > kMaxLayerPixels) {
        clear();
        fill(painter, brush, target);
        return;
    }
    const bool current = mValid && generation == mGeneration && target == mTarget && transform == mTransform &&
                         deviceRect == mDeviceRect && dpr == mDpr;
    if (!current) {
        mLayer = QImage(QSize(int(area.width() * dpr + 0.5), int(area.height() * dpr + 0.5)),
                        QImage::Format_ARGB32_Premultiplied);
        mLayer.setDevicePixelRatio(dpr);
        mLayer.fill(Qt::transparent);
        QPainter layer(&mLayer);
        layer.setRenderHints(painter->renderHints());
        layer.translate(-area.topLeft());
        layer.setWorldTransform(transform, true);
        fill(&layer, brush, target);
        layer.end();
        mOrigin = area.topLeft();
        mTarget = target;
        mTransform = transform;
        mDeviceRect = deviceRect;
        mDpr = dpr;
        mGeneration = generation;
        mValid = true;
        ++mRenderCount;
    }
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawImage(mOrigin, mLayer);
    painter->restore();
}
