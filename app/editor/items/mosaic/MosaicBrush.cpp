#include "editor/items/mosaic/MosaicBrush.h"

#include "core/seams/SmartEditSeam.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/items/mosaic/MarkMosaicConfig.h"

#include <QDebug>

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

QBrush buildMosaicBrush(const MosaicBrushRequest& request, QGraphicsScene* scene)
{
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
    QBrush brush = canvas->blurBrush(request.blurStrength, zLimit, area);
    if (brush.style() != Qt::NoBrush) {
        brush.setTransform(QTransform::fromTranslate(area.x(), area.y()));
    }
    return brush;
}
