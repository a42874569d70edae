// Fuzz target: a vector scene file read and every layer of it prepared (cloned, measured, grown,
// paired, bounded) must never crash or hang, whatever the bytes; every frame root is a real node
// or -1 and every child index stays inside the node table.
#include "FuzzGuiApplication.h"
#include "FuzzSupport.h"

#include "tutorial/engine/MotionSceneTree.h"
#include "tutorial/engine/SceneFile.h"
#include "tutorial/engine/SceneFormat.h"
#include "tutorial/engine/SceneVectorDrawing.h"
#include "widget2/SemanticTheme.h"

#include <QFont>
#include <QJsonObject>
#include <QSet>

#include <cstddef>
#include <cstdint>

namespace {

void checkTree(const MotionSceneTree& tree)
{
    const int count = tree.nodes().size();
    for (int root : tree.frameRoots()) {
        if (root < -1 || root >= count) {
            velmo_fuzz::fail("frame root outside the node table", __FILE__, __LINE__);
        }
    }
    for (const MotionGraphicNode& node : tree.nodes()) {
        for (int child : node.children) {
            if (child < 0 || child >= count) {
                velmo_fuzz::fail("child outside the node table", __FILE__, __LINE__);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    velmo_fuzz::ensureGuiApplication();
    velmo_fuzz::silenceQtMessages();
    const SceneFile scene = SceneFile::parse(velmo_fuzz::inputBytes(data, size));
    static const JuxWidget2::SemanticTheme theme = JuxWidget2::Internal::defaultLightTheme();
    MotionSceneTree::Context context;
    context.font = [](double pixelSize, int weight) {
        QFont font;
        font.setPixelSize(std::max(1, qRound(pixelSize)));
        font.setWeight(weight);
        return font;
    };
    context.color = [](const QJsonObject& paint) { return SceneFormat::resolveColor(paint, theme); };

    QSet<QString> layerNames;
    for (const SceneFrame& frame : scene.frames) {
        for (int root : frame.layers) {
            if (root >= 0) {
                layerNames.insert(scene.nodes.at(root).toObject().value(QLatin1String("name")).toString());
            }
        }
    }
    for (const QString& name : qAsConst(layerNames)) {
        for (bool wrapText : {false, true}) {
            context.wrapText = wrapText;
            MotionSceneTree tree;
            tree.prepare(scene.nodes, scene.layerSources(name), context);
            checkTree(tree);
            const QVector<int>& roots = tree.frameRoots();
            for (int i = 0; i + 1 < roots.size(); ++i) {
                tree.childPairs(roots.at(i), roots.at(i + 1));
                tree.nodeBounds(roots.at(i), name, true);
            }
            for (const MotionGraphicNode& node : tree.nodes()) {
                const QSizeF padded = node.rect.size() + QSizeF(32, 32);
                SceneVectorDrawing::document(node.json, node.fill, node.stroke, padded);
                SceneVectorDrawing::fits(padded);
            }
            tree.recolor(context);
        }
    }
    return 0;
}
