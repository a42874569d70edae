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
            if (!x.isDouble() || !y.isDouble() || !std::isfinite(x.toDouble()) ||
                !std::isfinite(y.toDouble())) {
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
    return QJsonDocument(
        QJsonObject{{QStringLiteral("textList"), keptTexts}, {QStringLiteral("posList"), keptPositions}});
}

QJsonDocument codeListDocument(const QJsonDocument& shotCodes)
{
    const QJsonObject root = shotCodes.object();
    if (!root.contains(QStringLiteral("codes"))) {
        return shotCodes;
    }
    QJsonArray texts;
    QJsonArray positions;
    for (const QJsonValue& entry : root.value(QStringLiteral("codes")).toArray()) {
        const QJsonObject code = entry.toObject();
        const QJsonArray points = code.value(QStringLiteral("points")).toArray();
        QJsonArray numbers;
        for (const QJsonValue& point : points) {
            const QJsonArray xy = point.toArray();
            numbers.append(xy.at(0));
            numbers.append(xy.at(1));
        }
        texts.append(code.value(QStringLiteral("text")));
        positions.append(numbers);
    }
    return QJsonDocument(
        QJsonObject{{QStringLiteral("textList"), texts}, {QStringLiteral("posList"), positions}});
}
