#include "translation/TranslateBlockList.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace {

QList<TranslateBlock> readBlocks(const QJsonArray& array)
{
    QList<TranslateBlock> blocks;
    for (const QJsonValue& element : array) {
        blocks << TranslateBlock(element.toObject());
    }
    return blocks;
}

int scaled(int value, double ratio)
{
    // Halves round up, towards positive infinity; stored corners past the int range are clamped.
    return int(qBound(-2147483648.0, std::floor(value * ratio + 0.5), 2147483647.0));
}

QPoint scaled(const QPoint& point, double ratio)
{
    return QPoint(scaled(point.x(), ratio), scaled(point.y(), ratio));
}

} // namespace

TranslateBlockList::TranslateBlockList(const QJsonDocument& document)
{
    if (document.isArray()) {
        blocks = readBlocks(document.array());
    } else if (document.isObject()) {
        const QJsonObject object = document.object();
        lang = object.value(QStringLiteral("lang")).toString();
        logicalCoordinates = object.value(QStringLiteral("coordinateSpace")).toString() == QLatin1String("logical");
        if (object.contains(QStringLiteral("blocks"))) {
            blocks = readBlocks(object.value(QStringLiteral("blocks")).toArray());
        }
    }
}

QJsonDocument TranslateBlockList::toJson() const
{
    QJsonArray array;
    for (const TranslateBlock& block : blocks) {
        array.append(block.toJson());
    }
    QJsonObject object;
    object.insert(QStringLiteral("lang"), lang);
    if (logicalCoordinates) {
        object.insert(QStringLiteral("coordinateSpace"), QStringLiteral("logical"));
    }
    object.insert(QStringLiteral("blocks"), array);
    return QJsonDocument(object);
}

void TranslateBlockList::toLogicalCoordinates(double ratio)
{
    if (logicalCoordinates) {
        return;
    }
    if (!qFuzzyCompare(ratio, 1.0)) {
        for (TranslateBlock& block : blocks) {
            block.pt0 = scaled(block.pt0, ratio);
            block.pt1 = scaled(block.pt1, ratio);
            block.pt2 = scaled(block.pt2, ratio);
            block.pt3 = scaled(block.pt3, ratio);
        }
    }
    logicalCoordinates = true;
}
