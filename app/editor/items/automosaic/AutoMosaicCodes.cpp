#include "editor/items/automosaic/AutoMosaicCodes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPolygonF>

#include <cmath>

QJsonDocument codesInsideArea(const QJsonDocument& codes, const QRectF& area)
{
    if (!codes.isObject() || area.isEmpty()) {
        return QJsonDocument();
    }
    const QJsonArray texts = codes.object().value(QStringLiteral("textList")).toArray();
    const QJsonArray positions = codes.object().value(QStringLiteral("posList")).toArray();
    const int n = std::min(texts.size(), positions.size());
    QJsonArray keptTexts;
    QJsonArray keptPositions;
    for (int i = 0; i < n; ++i) {
        const QJsonArray numbers = positions.at(i).toArray();
        if (numbers.size() < 8) {
            continue;
        }
        QPolygonF corners;
        bool usable = true;
        for (int k = 0; k < 8; k += 2) {
            const QJsonValue x = numbers.at(k);
            const QJsonValue y = numbers.at(k + 1);
            // A corner that is no number cannot be placed: the code cannot be shown as inside.
            if (!x.isDouble() || !y.isDouble() || !std::isfinite(x.toDouble()) || !std::isfinite(y.toDouble())) {
                usable = false;
                break;
            }
            corners << QPointF(x.toDouble(), y.toDouble());
        }
        if (!usable || !area.contains(corners.boundingRect())) {
            continue;
        }
        QJsonArray moved;
        for (const QPointF& p : corners) {
            moved.append(p.x() - area.left());
            moved.append(p.y() - area.top());
        }
        keptPositions.append(moved);
        keptTexts.append(texts.at(i));
    }
    if (keptPositions.isEmpty()) {
        return QJsonDocument();
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("textList"), keptTexts}, {QStringLiteral("posList"), keptPositions}});
}
