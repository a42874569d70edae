#pragma once

#include "tutorial/engine/SceneFormat.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRectF>
#include <QVector>

// Reading the raw node table of a vector scene: missing or malformed entries read as empty.
namespace AnnotationNodes {

inline QJsonObject nodeAt(const QJsonArray& nodes, int index)
{
    return index >= 0 && index < nodes.size() ? nodes.at(index).toObject() : QJsonObject();
}

// A node index of a JSON value; -1 for anything that is not a whole, non-negative number.
inline int indexOf(const QJsonValue& value)
{
    const double d = value.toDouble(-1.0);
    return d >= 0 && d < 2147483647.0 && d == static_cast<int>(d) ? static_cast<int>(d) : -1;
}

inline QVector<int> childrenOf(const QJsonObject& node)
{
    QVector<int> result;
    for (const QJsonValue& value : node.value(QLatin1String("children")).toArray()) {
        result.append(indexOf(value));
    }
    return result;
}

inline QRectF rectOf(const QJsonObject& node)
{
    const QJsonArray r = node.value(QLatin1String("rect")).toArray();
    return QRectF(SceneFormat::number(r.at(0)), SceneFormat::number(r.at(1)), SceneFormat::number(r.at(2)),
                  SceneFormat::number(r.at(3)));
}

} // namespace AnnotationNodes
