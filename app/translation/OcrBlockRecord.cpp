#include "translation/OcrBlockRecord.h"

#include "utils/GeometryUtils.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

void maskOverlappingCrops(QList<OcrBlockRecord>& records)
{
    for (int i = 0; i < records.size(); ++i) {
        for (int j = i + 1; j < records.size(); ++j) {
            OcrBlockRecord& a = records[i];
            OcrBlockRecord& b = records[j];
            if (!a.isImageBlock || !b.isImageBlock || a.crop.isNull() || b.crop.isNull()) {
                continue;
            }
            const double areaA = polygonArea(a.polygon);
            const double areaB = polygonArea(b.polygon);
            if (areaA <= 0 || areaB <= 0) {
                continue;
            }
            QPainterPath pathA;
            pathA.addPolygon(a.polygon);
            pathA.closeSubpath();
            QPainterPath pathB;
            pathB.addPolygon(b.polygon);
            pathB.closeSubpath();
            const QPolygonF overlap = pathA.intersected(pathB).toFillPolygon();
            const double shared = polygonArea(overlap);
            if (shared <= 0) {
                continue;
            }
            const double e = shared / areaA;
            const double f = shared / areaB;
            OcrBlockRecord* chosen = &a;
            if (std::abs(e - f) <= 0.001) {
                const QRectF boundsA = a.polygon.boundingRect();
                const QRectF boundsB = b.polygon.boundingRect();
                if (boundsB.top() < boundsA.top() - 0.01) {
                    chosen = &b;
                } else if (!(boundsA.top() < boundsB.top() - 0.01) && boundsB.left() < boundsA.left() - 0.01) {
                    chosen = &b;
                }
            } else if (e >= f) {
                chosen = &b;
            }
            if (overlap.size() < 3) {
                continue;
            }
            QImage& crop = chosen->crop;
            if (crop.format() != QImage::Format_RGB32 && crop.format() != QImage::Format_ARGB32 &&
                crop.format() != QImage::Format_ARGB32_Premultiplied) {
                crop = crop.convertToFormat(QImage::Format_RGB32);
            }
            QPainter painter(&crop);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(Qt::NoPen);
            painter.setBrush(chosen->cropColor);
            painter.drawPolygon(overlap.translated(-QPointF(chosen->cropRect.topLeft())));
        }
    }
}
