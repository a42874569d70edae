#include "translation/TranslateResultJson.h"

#include <QStringList>

#include <algorithm>

namespace TranslateResultJson {

bool isGeometryKey(const QString& key)
{
    return key == QLatin1String("box") || key == QLatin1String("points") || key == QLatin1String("rect") ||
           key == QLatin1String("sourceTextLines") || key == QLatin1String("averageLineThickness") ||
           key.startsWith(QLatin1String("pt"));
}

QJsonArray resultBlocks(const QJsonObject& result, bool* fromData)
{
    QJsonArray blocks = result.value(QStringLiteral("blocks")).toArray();
    const bool useData = blocks.isEmpty();
    if (useData) {
        blocks = result.value(QStringLiteral("data")).toObject().value(QStringLiteral("blocks")).toArray();
    }
    if (fromData) {
        *fromData = useData;
    }
    return blocks;
}

QJsonArray scalePointArray(const QJsonArray& points, double factor)
{
    QJsonArray out;
    for (const QJsonValue& value : points) {
        QJsonArray point = value.toArray();
        if (value.isArray() && point.size() >= 2) {
            point[0] = point.at(0).toDouble() * factor;
            point[1] = point.at(1).toDouble() * factor;
            out.append(point);
        } else {
            out.append(value);
        }
    }
    return out;
}

void scaleNumberArray(QJsonObject& object, const QString& key, double factor)
{
    const QJsonValue value = object.value(key);
    if (!value.isArray()) {
        return;
    }
    QJsonArray scaled;
    for (const QJsonValue& entry : value.toArray()) {
        scaled.append(entry.toDouble() * factor);
    }
    object.insert(key, scaled);
}

void scaleBlockGeometry(QJsonObject& block, double factor)
{
    for (const QString& key : {QStringLiteral("box"), QStringLiteral("points")}) {
        if (block.value(key).isArray()) {
            block.insert(key, scalePointArray(block.value(key).toArray(), factor));
        }
    }
    QJsonObject rect = block.value(QStringLiteral("rect")).toObject();
    if (!rect.isEmpty()) {
        for (const QString& key : {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("width"),
                                   QStringLiteral("height")}) {
            if (rect.contains(key)) {
                rect.insert(key, rect.value(key).toDouble() * factor);
            }
        }
        block.insert(QStringLiteral("rect"), rect);
    }
    for (int i = 0; i < 4; ++i) {
        const QString key = QStringLiteral("pt%1").arg(i);
        if (!block.contains(key)) {
            continue;
        }
        const QStringList parts = block.value(key).toString().split(QLatin1Char(','));
        if (parts.size() == 2) {
            block.insert(key, QStringLiteral("%1,%2")
                                  .arg(QString::number(parts[0].toDouble() * factor, 'g', 15),
                                       QString::number(parts[1].toDouble() * factor, 'g', 15)));
        }
    }
    if (block.contains(QStringLiteral("averageLineThickness"))) {
        block.insert(QStringLiteral("averageLineThickness"),
                     block.value(QStringLiteral("averageLineThickness")).toDouble() * factor);
    }
    const QJsonArray lines = block.value(QStringLiteral("sourceTextLines")).toArray();
    if (!lines.isEmpty()) {
        QJsonArray scaled;
        for (const QJsonValue& value : lines) {
            QJsonObject line = value.toObject();
            if (line.value(QStringLiteral("box")).isArray()) {
                line.insert(QStringLiteral("box"), scalePointArray(line.value(QStringLiteral("box")).toArray(), factor));
            }
            for (const QString& key : {QStringLiteral("leftPos"), QStringLiteral("centerPos"), QStringLiteral("rightPos")}) {
                scaleNumberArray(line, key, factor);
            }
            scaled.append(value.isObject() ? QJsonValue(line) : value);
        }
        block.insert(QStringLiteral("sourceTextLines"), scaled);
    }
}

void convertResultToLogical(QJsonObject& result, double imageDevicePixelRatio)
{
    QString space = result.value(QStringLiteral("coordinateSpace")).toString();
    if (!result.value(QStringLiteral("coordinateSpace")).isString()) {
        space = result.value(QStringLiteral("data")).toObject().value(QStringLiteral("coordinateSpace")).toString();
    }
    if (space == QLatin1String("logical")) {
        return;
    }
    bool fromData = false;
    QJsonArray blocks = resultBlocks(result, &fromData);
    const double factor = 1.0 / std::max(imageDevicePixelRatio, 1.0);
    for (int i = 0; i < blocks.size(); ++i) {
        if (!blocks.at(i).isObject()) {
            continue;
        }
        QJsonObject block = blocks.at(i).toObject();
        scaleBlockGeometry(block, factor);
        blocks[i] = block;
    }
    if (fromData && result.value(QStringLiteral("data")).isObject()) {
        QJsonObject data = result.value(QStringLiteral("data")).toObject();
        data.insert(QStringLiteral("blocks"), blocks);
        result.insert(QStringLiteral("data"), data);
    } else if (!blocks.isEmpty()) {
        result.insert(QStringLiteral("blocks"), blocks);
    }
    result.insert(QStringLiteral("coordinateSpace"), QStringLiteral("logical"));
}

} // namespace TranslateResultJson
