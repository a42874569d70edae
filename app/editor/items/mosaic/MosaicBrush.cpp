#include "editor/items/mosaic/MosaicBrush.h"

#include "base/seams/SmartEditSeam.h"
#include "editor/EditItem.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/items/mosaic/MarkMosaicConfig.h"
#include "editor/items/mosaic/MosaicBlurJob.h"
#include "platform/kits/JuxVision.h"
#include "saving/PaintFlags.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <cmath>
#include <exception>

namespace MosaicBrush {

double boundedStrength(const QVariant& value, double upper)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok || std::isnan(v)) {
        return 0;
    }
    return qMin(v, upper);
}

double mosaicStrength(const QVariant& value)
{
    return boundedStrength(value, MarkMosaicConfig::kMaxMosaicStrength);
}

double blurStrength(const QVariant& value)
{
    return boundedStrength(value, MarkMosaicConfig::kMaxBlurStrength);
}

bool paintsForExport(const QGraphicsItem* item, const QPainter* painter, const QWidget* widget)
{
    if (widget && painter && painter->device() == widget) {
        return false;
    }
    return !(QPainterFlag::GetPaintFlags(item ? item->scene() : nullptr) & QPainterFlag::NoMagnifierSubItems);
}

void refreshAnnotationsAbove(QGraphicsItem* item)
{
    for (QGraphicsItem* other : item->collidingItems(Qt::IntersectsItemBoundingRect)) {
        auto* annotation = dynamic_cast<EditItem*>(other);
        if (annotation && other->zValue() > item->zValue()) {
            annotation->refreshSource();
        }
    }
}

QBrush toItemCoordinates(const QBrush& brush, QPointF scenePos)
{
    QBrush b = brush;
    b.setTransform(brush.transform() * QTransform::fromTranslate(-scenePos.x(), -scenePos.y()));
    return b;
}

QImage inpaint(const QImage& image, const QImage& mask)
{
    try {
        return SmartEditSeam::current().inpaintImage(image, mask, 0);
    } catch (const std::exception& e) {
        qWarning() << "[MosaicBrush::inpaint] Smart inpaint failed:" << e.what();
    } catch (...) {
        qWarning() << "[MosaicBrush::inpaint] Smart inpaint failed with unknown error";
    }
    return QImage();
}

} // namespace MosaicBrush

MosaicSource MosaicSource::render(QGraphicsScene* scene, double zValue, const QRect& rect)
{
    MosaicSource source;
    auto* canvas = qobject_cast<TrigerGraphicScene*>(scene);
    if (!canvas || rect.isEmpty()) {
        return source;
    }
    source.image = canvas->blurSource(zValue - 0.01, rect);
    source.rect = rect;
    source.zValue = zValue;
    return source;
}

bool MosaicSource::serves(const MosaicBrushRequest& request) const
{
    const QRect wanted = request.rect.toAlignedRect();
    return !image.isNull() && !request.focused && zValue == request.zValue && !wanted.isEmpty() &&
           wanted == request.rect && rect.contains(wanted);
}

QBrush buildMosaicBrush(const MosaicBrushRequest& request, QGraphicsScene* scene, MosaicBlurJob* later,
                        const MosaicSource* rendered)
{
    if (rendered && !later && rendered->serves(request) && qobject_cast<TrigerGraphicScene*>(scene) &&
        (request.mode == MarkMosaicConfig::Mosaic || request.mode == MarkMosaicConfig::Blur)) {
        const QRect area = request.rect.toAlignedRect();
        QImage below = rendered->image.copy(area.translated(-rendered->rect.topLeft()));
        QBrush brush = request.mode == MarkMosaicConfig::Mosaic
                           ? TrigerGraphicScene::mosaicBrushOf(std::move(below), request.mosaicStrength, area)
                           : TrigerGraphicScene::blurBrushOf(std::move(below), request.blurStrength);
        if (brush.style() != Qt::NoBrush) {
            brush.setTransform(request.mode == MarkMosaicConfig::Mosaic
                                   ? QTransform::fromScale(request.mosaicStrength, request.mosaicStrength) *
                                         QTransform::fromTranslate(area.x(), area.y())
                                   : QTransform::fromTranslate(area.x(), area.y()));
        }
        return brush;
    }
    if (later) {
        later->cancel();
    }
    auto* canvas = qobject_cast<TrigerGraphicScene*>(scene);
    if (!canvas) {
        return QBrush();
    }
    const double zLimit = request.zValue - 0.01;
    const QRectF whole = canvas->property("SceneRect").toRectF();
    QRectF area = request.focused || request.rect.isEmpty() ? whole : request.rect;
    if (area.isEmpty()) {
        area = canvas->sceneRect();
    }
    if (request.mode == MarkMosaicConfig::SmartErase) {
        return QBrush(QColor(255, 0, 0, 128));
    }
    if (request.mode == MarkMosaicConfig::Mosaic) {
        const double cell = request.mosaicStrength;
        QBrush brush = canvas->mosaicBrush(cell, zLimit, area);
        if (brush.style() == Qt::NoBrush) {
            return brush;
        }
        // The scene's brush scales one texture pixel to a cell; it starts at the area's corner.
        QTransform t;
        t.translate(area.x(), area.y());
        t.scale(cell, cell);
        brush.setTransform(t);
        return brush;
    }
    if (!later) {
        QBrush brush = canvas->blurBrush(request.blurStrength, zLimit, area);
        if (brush.style() != Qt::NoBrush) {
            brush.setTransform(QTransform::fromTranslate(area.x(), area.y()));
        }
        return brush;
    }
    if (request.blurStrength <= 0) {
        return QBrush();
    }
    const int kernel = TrigerGraphicScene::blurKernelSize(request.blurStrength);
    const QTransform atArea = QTransform::fromTranslate(area.x(), area.y());
    const QSize size = area.size().toSize();
    if (!MosaicBlurJob::isLarge(size, kernel)) {
        const QImage image = canvas->blurSource(zLimit, area);
        if (image.isNull()) {
            return QBrush();
        }
        // Another blur holding the processor threads would keep this one waiting for them, unless
        // it is the item's last one.
        const QImage blurred =
            MosaicBlurJob::isBusy() ? later->remembered(image, kernel) : later->blurAtOnce(image, kernel);
        if (!blurred.isNull()) {
            QBrush brush(blurred);
            brush.setTransform(atArea);
            return brush;
        }
    }
    // The draft from a picture rendered at twice its size: rendering the whole canvas at once
    // would hold the editor as long as the blur it waits for.
    const int shrunkBy = qMax(1, BlurDraftScale(size, kernel) / 2);
    const QImage small = canvas->blurSource(zLimit, area, shrunkBy);
    if (small.isNull()) {
        return QBrush();
    }
    QPointer<TrigerGraphicScene> source(canvas);
    later->start(
        size,
        [source, zLimit, area](QImage& target, int top, int bottom) {
            if (!source) {
                return false;
            }
            source->blurSourceRows(zLimit, area, target, top, bottom);
            return true;
        },
        kernel, atArea);
    int scale = 1;
    QBrush draft(BlurImageDraftOfShrunk(small, shrunkBy, kernel, &scale));
    draft.setTransform(QTransform::fromScale(scale, scale) * atArea);
    return draft;
}
