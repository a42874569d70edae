// Fuzz target: a recording lesson's scene file read through the lessons' reader, its frames
// played through the keyframe sequence and its frame nodes prepared as the playback scene
// prepares them, must never crash or hang. A file taken as valid has one frame node per frame,
// each naming only the file's own nodes, and a loop that samples to a phase inside the frames.
#include "FuzzGuiApplication.h"
#include "FuzzSupport.h"

#include "tutorial/engine/MotionSceneTree.h"
#include "tutorial/engine/SceneFormat.h"
#include "tutorial/lessons/MotionSequence.h"
#include "tutorial/lessons/RecordingSceneReader.h"
#include "widget2/SemanticTheme.h"

#include <QFont>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    velmo_fuzz::ensureGuiApplication();
    velmo_fuzz::silenceQtMessages();
    const RecordingSceneReader::Scene scene = RecordingSceneReader::parse(velmo_fuzz::inputBytes(data, size));
    if (!scene.valid) {
        if (scene.error.isEmpty()) {
            velmo_fuzz::fail("refused without a reason", __FILE__, __LINE__);
        }
        return 0;
    }
    if (scene.frameNodes.size() != scene.phases.size() || scene.phases.isEmpty()) {
        velmo_fuzz::fail("one frame node per frame", __FILE__, __LINE__);
    }
    const int fileNodes = scene.nodes.size() - scene.frameNodes.size();
    for (int i = 0; i < scene.frameNodes.size(); ++i) {
        if (scene.frameNodes.at(i) != fileNodes + i) {
            velmo_fuzz::fail("frame nodes follow the file's nodes", __FILE__, __LINE__);
        }
        const QJsonArray children = scene.nodes.at(scene.frameNodes.at(i)).toObject().value(QLatin1String("children")).toArray();
        for (const QJsonValue& child : children) {
            if (child.toInt(-1) < 0 || child.toInt(-1) >= fileNodes) {
                velmo_fuzz::fail("a frame node names a node outside the file", __FILE__, __LINE__);
            }
        }
    }

    MotionSequence motion(scene.phases);
    for (double t : {-1.0, 0.0, motion.duration() / 3.0, motion.duration() - 1.0, double(motion.duration())}) {
        motion.sample(t);
        if (motion.phase() < 0 || motion.phase() >= scene.phases.size()) {
            velmo_fuzz::fail("sampled phase outside the frames", __FILE__, __LINE__);
        }
        motion.value(0);
        motion.value(2);
    }

    static const JuxWidget2::SemanticTheme theme = JuxWidget2::Internal::defaultLightTheme();
    MotionSceneTree::Context context;
    context.font = [](double pixelSize, int weight) {
        QFont font;
        font.setPixelSize(std::max(1, qRound(pixelSize)));
        font.setWeight(weight);
        return font;
    };
    context.color = [](const QJsonObject& paint) { return SceneFormat::resolveColor(paint, theme); };
    MotionSceneTree tree;
    tree.prepare(scene.nodes, scene.frameNodes, context);
    const QVector<int>& roots = tree.frameRoots();
    for (int i = 0; i + 1 < roots.size(); ++i) {
        tree.childPairs(roots.at(i), roots.at(i + 1));
    }
    return 0;
}
