#pragma once

#include "editor/items/watermark/WatermarkInkSpans.h"

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QTransform>
#include <QVector>

class QBrush;
class QPainter;

// The watermark as last painted, in device pixels. Filling a canvas with a rotated, filtered
// pattern costs tens of milliseconds at 4K; blending the finished pixels again costs about twice
// a plain copy, so only the layer's ink is blended: its runs straight onto a raster painter's
// image, else the blocks that hold any pixel through the painter (a watermark is mostly clear). The layer is painted afresh only when the pattern, the area or the painter's
// scale or rotation changed; a view scrolled by whole pixels moves it.
class WatermarkLayerCache
{
public:
    // Larger layers are not kept; the fill is then painted directly every time.
    static constexpr qint64 kMaxLayerPixels = qint64(4096) * 4096;

    // Paints `brush` over `target` (item coordinates). `generation` changes whenever the brush
    // does.
    void paint(QPainter* painter, const QBrush& brush, const QRectF& target, quint64 generation);
    void clear();
    // How often the layer was painted afresh (for tests and benchmarks).
    int renderCount() const { return mRenderCount; }

private:
    static void fill(QPainter* painter, const QBrush& brush, const QRectF& target);
    // The rectangles of the layer (its pixels) that hold anything: runs of non-clear blocks.
    void findInkedParts();
    bool isCurrentFor(quint64 generation, const QRectF& target, const QTransform& transform, qreal dpr) const;

    QImage mLayer;
    QVector<QRect> mInked;
    WatermarkInkSpans mInkSpans;
    QPoint mOrigin;
    QRectF mTarget;
    QTransform mTransform;
    qreal mDpr = 1.0;
    quint64 mGeneration = 0;
    bool mValid = false;
    int mRenderCount = 0;
};
