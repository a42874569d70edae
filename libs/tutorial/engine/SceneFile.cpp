#include "tutorial/engine/SceneFile.h"

#include "tutorial/engine/SceneFormat.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace {

int msValue(const QJsonValue& value)
{
    const double v = SceneFormat::number(value);
    return static_cast<int>(std::max(0.0, std::min(v, static_cast<double>(std::numeric_limits<int>::max()))));
}

} // namespace

SceneFile SceneFile::parse(const QByteArray& bytes)
{
    SceneFile scene;
    const QJsonObject top = QJsonDocument::fromJson(bytes).object();
    scene.nodes = top.value(QLatin1String("nodes")).toArray();
    scene.sourceDuration = SceneFormat::number(top.value(QLatin1String("sourceDuration")));
    const QJsonArray frames = top.value(QLatin1String("frames")).toArray();
    const int nodeCount = scene.nodes.size();
    for (const QJsonValue& value : frames) {
        const QJsonObject object = value.toObject();
        SceneFrame frame;
        frame.hold = msValue(object.value(QLatin1String("hold")));
        frame.transition = msValue(object.value(QLatin1String("transition")));
        frame.easing = object.value(QLatin1String("easing")).toString();
        for (const QJsonValue& layer : object.value(QLatin1String("layers")).toArray()) {
            const double index = layer.toDouble(-1.0);
            const bool inTable = index >= 0 && index < nodeCount && index == std::floor(index);
            frame.layers.append(inTable ? static_cast<int>(index) : -1);
        }
        for (const QJsonValue& time : object.value(QLatin1String("times")).toArray()) {
            frame.times.append(SceneFormat::number(time));
        }
        scene.frames.append(frame);
    }
    scene.valid = !scene.nodes.isEmpty() && !scene.frames.isEmpty();
    return scene;
}

QVector<int> SceneFile::layerSources(const QString& layerName) const
{
    QVector<int> sources;
    for (const SceneFrame& frame : frames) {
        int found = -1;
        for (int root : frame.layers) {
            if (root >= 0 && nodes.at(root).toObject().value(QLatin1String("name")).toString() == layerName) {
                found = root;
                break;
            }
        }
        sources.append(found);
    }
    return sources;
}
