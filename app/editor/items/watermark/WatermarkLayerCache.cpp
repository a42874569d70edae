#include "editor/items/watermark/WatermarkLayerCache.h"

#include <QBrush>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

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
    mInked.clear();
    mInkSpans.clear();
    mValid = false;
}

void WatermarkLayerCache::findInkedParts()
{
    // Blocks small enough to leave the clear gaps between a pattern's glyphs out, large enough
    // that drawing the runs costs little beside the blending.
    constexpr int kBlock = 32;
    mInked.clear();
    const int width = mLayer.width();
    const int height = mLayer.height();
    for (int top = 0; top < height; top += kBlock) {
        const int rows = qMin(kBlock, height - top);
        int runStart = -1;
        // One step past the last block closes a run that reaches the right edge.
        for (int left = 0; left < width + kBlock; left += kBlock) {
            bool inked = false;
            if (left < width) {
                const int columns = qMin(kBlock, width - left);
                for (int y = top; y < top + rows && !inked; ++y) {
                    const auto* line = reinterpret_cast<const QRgb*>(mLayer.constScanLine(y)) + left;
                    for (int x = 0; x < columns; ++x) {
                        if (line[x] != 0) {
                            inked = true;
                            break;
                        }
                    }
                }
            }
            if (inked && runStart < 0) {
                runStart = left;
            } else if (!inked && runStart >= 0) {
                mInked.append(QRect(runStart, top, qMin(left, width) - runStart, rows));
                runStart = -1;
            }
        }
    }
}

bool WatermarkLayerCache::isCurrentFor(quint64 generation, const QRectF& target, const QTransform& transform,
                                       qreal dpr) const
{
    if (!mValid || generation != mGeneration || target != mTarget || dpr != mDpr) {
        return false;
    }
    if (transform.m11() != mTransform.m11() || transform.m12() != mTransform.m12() ||
        transform.m21() != mTransform.m21() || transform.m22() != mTransform.m22() ||
        transform.type() > QTransform::TxRotate || mTransform.type() > QTransform::TxRotate) {
        return false;
    }
    // A move by whole device pixels shows the same pixels elsewhere.
    auto whole = [dpr](qreal moved) { return std::abs(moved * dpr - std::round(moved * dpr)) < 1e-6; };
    return whole(transform.dx() - mTransform.dx()) && whole(transform.dy() - mTransform.dy());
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
    // The whole area, not only its visible part: scrolling the view then moves the layer instead
    // of painting it again.
    const QRect area = transform.mapRect(target).toAlignedRect();
    if ((area & deviceRect).isEmpty()) {
        return;
    }
    const qreal dpr = device->devicePixelRatioF();
    const qint64 pixels = qint64(area.width() * dpr) * qint64(area.height() * dpr);
    if (pixels > kMaxLayerPixels) {
        clear();
        fill(painter, brush, target);
        return;
    }
    if (!isCurrentFor(generation, target, transform, dpr)) {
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
        findInkedParts();
        mInkSpans.build(mLayer);
        mOrigin = area.topLeft();
        mTarget = target;
        mTransform = transform;
        mDpr = dpr;
        mGeneration = generation;
        mValid = true;
        ++mRenderCount;
    }
    const QPointF shift(transform.dx() - mTransform.dx(), transform.dy() - mTransform.dy());
    painter->save();
    painter->setWorldTransform(QTransform());
    // The layer carries the device's pixel ratio, so it lands one to one on the device pixels.
    const QPointF at = QPointF(mOrigin) + shift;
    const WatermarkInkSpans::Target direct =
        mDpr == 1.0 ? WatermarkInkSpans::targetOf(painter) : WatermarkInkSpans::Target();
    if (direct.found) {
        mInkSpans.blend(mLayer.size(), at.toPoint(), direct);
    } else {
        for (const QRect& part : qAsConst(mInked)) {
            painter->drawImage(at + QPointF(part.topLeft()) / mDpr, mLayer, part);
        }
    }
    painter->restore();
}
