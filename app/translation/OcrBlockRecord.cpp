#include "translation/OcrBlockRecord.h"

#include "network/JuxNetwork.h"
#include "utils/GeometryUtils.h"

#include <QDebug>
#include <QJsonArray>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace OcrBlockRecordImpl {

bool hasLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

QJsonArray pointArray(const QPolygonF& points, double yOffset)
{
    QJsonArray array;
    for (const QPointF& p : points) {
        array.append(QJsonArray{p.x(), p.y() + yOffset});
    }
    return array;
}

// The mean thickness of the lines (the shorter of the box's two mean edge lengths).
double averageLineThickness(const JuxOcr::TextBlock& block)
{
    double sum = 0;
    int counted = 0;
    for (const JuxOcr::TextLine& line : block.lines()) {
        const QPolygonF& p = line.box.corners();
        if (p.size() < 4) {
            continue;
        }
        const double along = (QLineF(p[0], p[1]).length() + QLineF(p[3], p[2]).length()) / 2;
        const double across = (QLineF(p[1], p[2]).length() + QLineF(p[0], p[3]).length()) / 2;
        const double thickness = std::min(along, across);
        if (thickness > 0) {
            sum += thickness;
            ++counted;
        }
    }
    return counted ? sum / counted : 0.0;
}

} // namespace OcrBlockRecordImpl

OcrBlockRecord buildOcrBlockRecord(const QString& id, const JuxOcr::TextBlock& logical, const JuxOcr::TextBlock& pixels,
                                   const QImage& part, double yOffset, const QString& text)
{
    OcrBlockRecord record;
    const bool recognised = logical.isTextRegion() && !text.isEmpty() && OcrBlockRecordImpl::hasLetter(text);
    QJsonObject& json = record.json;
    json.insert(QStringLiteral("id"), id);
    json.insert(QStringLiteral("box"), OcrBlockRecordImpl::pointArray(logical.outline(), yOffset));
    json.insert(QStringLiteral("sourceText"), text);
    json.insert(QStringLiteral("textDirection"), logical.textDirection());
    json.insert(QStringLiteral("textAlignment"), logical.textAlignment());
    json.insert(QStringLiteral("averageLineThickness"), OcrBlockRecordImpl::averageLineThickness(logical));
    json.insert(QStringLiteral("recognitionSucceeded"), recognised);
    if (recognised) {
        QJsonArray lines;
        for (JuxOcr::TextLine line : logical.getTextLinesInReadingOrder(0)) {
            if (line.text.isEmpty() || line.charLefts.size() != line.text.size() ||
                line.charRights.size() != line.text.size()) {
                continue;
            }
            QPolygonF corners = line.box.corners();
            for (QPointF& p : corners) {
                p.ry() += yOffset;
            }
            line.box = JuxOcr::TextBox(corners);
            lines.append(line.toJson());
        }
        if (!lines.isEmpty()) {
            json.insert(QStringLiteral("sourceTextLines"), lines);
        }
    }
    if (logical.textColor().isValid()) {
        json.insert(QStringLiteral("foregroundColor"), logical.textColor().name(QColor::HexArgb));
    }
    if (logical.backgroundColor().isValid()) {
        json.insert(QStringLiteral("backgroundColor"), logical.backgroundColor().name(QColor::HexArgb));
    }
    if (recognised) {
        json.insert(QStringLiteral("type"), QStringLiteral("text"));
        json.insert(QStringLiteral("text"), text);
        return record;
    }
    json.insert(QStringLiteral("type"), QStringLiteral("image"));
    record.isImageBlock = true;
    record.polygon = pixels.outline();
    record.cropRect = record.polygon.boundingRect().toAlignedRect().intersected(part.rect());
    record.cropColor = pixels.backgroundColor().isValid() ? pixels.backgroundColor() : QColor(Qt::white);
    if (!record.cropRect.isEmpty()) {
        record.crop = part.copy(record.cropRect);
    }
    return record;
}


QJsonArray requestBlocksOf(const QList<OcrBlockRecord>& records)
{
    QJsonArray blocks;
    for (const OcrBlockRecord& record : records) {
        QJsonObject json = record.json;
        if (record.isImageBlock) {
            if (record.crop.isNull()) {
                // Its outline lies outside the part: nothing to send, and the rest still goes.
                qWarning().noquote() << "[requestBlocksOf] Block left out, its region is empty. id=" +
                                            json.value(QStringLiteral("id")).toString();
                continue;
            }
            json.insert(QStringLiteral("image"), JuxNetwork::imageToBase64(record.crop));
        }
        blocks.append(json);
    }
    return blocks;
}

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
