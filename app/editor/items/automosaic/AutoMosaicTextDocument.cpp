#include "editor/items/automosaic/AutoMosaicTextDocument.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPolygonF>

namespace AutoMosaicTextDetail {

QJsonArray cornersOf(const QPolygonF& polygon)
{
    QJsonArray points;
    for (const QPointF& p : polygon) {
        points.append(QJsonArray{p.x(), p.y()});
    }
    return points;
}

} // namespace AutoMosaicTextDetail

QJsonDocument selectorTextDocument(const JuxOcr::TextBlockList& result)
{
    using AutoMosaicTextDetail::cornersOf;
    QJsonArray blocks;
    for (const JuxOcr::TextBlock& block : result.blocks()) {
        QJsonArray lines;
        QRectF bounds;
        for (const JuxOcr::TextLine& line : block.lines()) {
            lines.append(line.toJson());
            bounds = bounds.united(line.box.corners().boundingRect());
        }
        // Without an outline of its own the block is the rectangle around its lines.
        const QPolygonF outline = block.outline().size() == 4 ? block.outline() : QPolygonF(bounds);
        QPolygonF box = outline;
        if (box.size() == 5) {
            box.removeLast();
        }
        blocks.append(
            QJsonObject{{QStringLiteral("box"), cornersOf(box)}, {QStringLiteral("textLines"), lines}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("blocks"), blocks}});
}
