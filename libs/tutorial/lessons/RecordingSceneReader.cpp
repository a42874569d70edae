#include "tutorial/lessons/RecordingSceneReader.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

constexpr double kSceneFrameWidth = 436.0;
constexpr double kSceneFrameHeight = 396.0;

RecordingSceneReader::Scene refused(const QString& why)
{
    RecordingSceneReader::Scene scene;
    scene.error = why;
    return scene;
}

// A whole number of ms in 0..kMaxStepMs; an absent key is 0.
bool readStep(const QJsonObject& frame, const char* key, int& out)
{
    const QJsonValue value = frame.value(QLatin1String(key));
    if (value.isUndefined()) {
        out = 0;
        return true;
    }
    const double v = value.toDouble(-1.0);
    if (!value.isDouble() || !std::isfinite(v) || v < 0 || v > RecordingSceneReader::kMaxStepMs) {
        return false;
    }
    out = static_cast<int>(std::floor(v));
    return true;
}

bool isIndex(const QJsonValue& value, int count)
{
    const double v = value.toDouble(-1.0);
    return value.isDouble() && v >= 0 && v < count && v == std::floor(v);
}

} // namespace

RecordingSceneReader::Scene RecordingSceneReader::parse(const QByteArray& bytes)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return refused(parseError.errorString());
    }
    if (!document.isObject()) {
        return refused(QStringLiteral("not a JSON object"));
    }
    const QJsonObject root = document.object();
    const QJsonArray frames = root.value(QLatin1String("frames")).toArray();
    Scene scene;
    scene.nodes = root.value(QLatin1String("nodes")).toArray();
    if (frames.isEmpty() || scene.nodes.isEmpty()) {
        return refused(QStringLiteral("no frames or no nodes"));
    }
    const QJsonValue duration = root.value(QLatin1String("sourceDuration"));
    if (!duration.isUndefined()) {
        const double seconds = duration.toDouble(-1.0);
        if (!duration.isDouble() || !std::isfinite(seconds) || seconds < 0 || seconds > 86400) {
            return refused(QStringLiteral("bad sourceDuration"));
        }
        scene.sourceDuration = static_cast<int>(seconds);
    }

    const int fileNodes = scene.nodes.size();
    QVector<bool> isDesktop(fileNodes);
    for (int i = 0; i < fileNodes; ++i) {
        isDesktop[i] = scene.nodes.at(i).toObject().value(QLatin1String("name")).toString() ==
                       QLatin1String("Desktop Skeleton");
    }
    for (int f = 0; f < frames.size(); ++f) {
        if (!frames.at(f).isObject()) {
            return refused(QStringLiteral("frame %1 is not an object").arg(f));
        }
        const QJsonObject frame = frames.at(f).toObject();
        MotionSequence::Phase phase;
        if (!readStep(frame, "hold", phase.hold) || !readStep(frame, "transition", phase.transition)) {
            return refused(QStringLiteral("frame %1: hold or transition outside 0..%2 ms").arg(f).arg(kMaxStepMs));
        }
        phase.easing = frame.value(QLatin1String("easing")).toString() == QLatin1String("LINEAR") ? 0 : 1;

        const QJsonValue times = frame.value(QLatin1String("times"));
        if (!times.isUndefined() && !times.isArray()) {
            return refused(QStringLiteral("frame %1: times is not an array").arg(f));
        }
        const QJsonArray timeList = times.toArray();
        if (timeList.size() > kMaxTimes) {
            return refused(QStringLiteral("frame %1: too many times").arg(f));
        }
        for (const QJsonValue& time : timeList) {
            if (!time.isDouble() || !std::isfinite(time.toDouble())) {
                return refused(QStringLiteral("frame %1: a time is not a number").arg(f));
            }
            phase.values.append(time.toDouble());
        }

        const QJsonValue layers = frame.value(QLatin1String("layers"));
        if (!layers.isUndefined() && !layers.isArray()) {
            return refused(QStringLiteral("frame %1: layers is not an array").arg(f));
        }
        QJsonArray children;
        for (const QJsonValue& layer : layers.toArray()) {
            // Only the file's own nodes: a layer naming a synthetic node would nest frames.
            if (!isIndex(layer, fileNodes)) {
                return refused(QStringLiteral("frame %1: a layer is not a node index").arg(f));
            }
            const int index = layer.toInt();
            if (!isDesktop.at(index)) {
                children.append(index);
            }
        }
        scene.phases.append(phase);
        scene.frameNodes.append(scene.nodes.size());
        scene.nodes.append(QJsonObject{
            {QStringLiteral("name"), QStringLiteral("Recording scene")},
            {QStringLiteral("type"), QStringLiteral("FRAME")},
            {QStringLiteral("rect"), QJsonArray{0, 0, kSceneFrameWidth, kSceneFrameHeight}},
            {QStringLiteral("matrix"), QJsonArray{1, 0, 0, 1}},
            // The renderer reads an absent opacity as 0.
            {QStringLiteral("opacity"), 1},
            {QStringLiteral("children"), children},
        });
    }
    scene.valid = true;
    return scene;
}
