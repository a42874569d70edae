// One frame of a vector scene layer of 180 nodes (boxes, texts, rings and vector outlines) at
// pixel ratio 2: "changed" frames move the tween's progress and draw the layer's artwork again;
// "unchanged" frames repeat the progress (no redraw, counted) and only put the cached artwork on
// screen, as the widget does. Beside them, preparing a layer with one very long outlined text.
#include "tutorial/engine/MotionGraphic.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace MotionGraphicBench {

constexpr int kGroups = 36; // a group is a box with a text, a ring, a vector and an ellipse
constexpr double kRatio = 2.0;

QJsonArray rect(double x, double y, double w, double h)
{
    return QJsonArray{x, y, w, h};
}

QJsonObject node(const QString& name, const char* type, const QJsonArray& box)
{
    return QJsonObject{
        {"name", name}, {"type", type}, {"rect", box}, {"matrix", QJsonArray{1, 0, 0, 1}}, {"opacity", 1}};
}

QJsonObject paint(double r, double g, double b, const char* token)
{
    return QJsonObject{{"color", QJsonArray{r, g, b, 1}}, {"token", token}};
}

// Two frames of the same layer; the second moves every group and renames every seventh child.
QJsonArray sceneNodes(QVector<int>& roots)
{
    QJsonArray nodes;
    for (int frame = 0; frame < 2; ++frame) {
        const int rootIndex = nodes.size();
        nodes.append(QJsonObject());
        QJsonArray children;
        for (int g = 0; g < kGroups; ++g) {
            const double x = (g % 5) * 86 + frame * 6;
            const double y = (g / 5) * 56 + frame * 4;
            const int group = nodes.size();
            QJsonObject box = node(QStringLiteral("Group %1").arg(g), "FRAME", rect(x, y, 80, 50));
            box.insert("radius", 6);
            box.insert("fill", paint(1, 1, 1, "surface/surface"));
            nodes.append(box);
            QJsonObject text = node(QStringLiteral("Text %1").arg(g), "TEXT", rect(6, 4, 60, 16));
            text.insert("fill", paint(0, 0, 0, "foreground/foreground"));
            text.insert("text", QJsonObject{{"value", "Recognized text"},
                                            {"size", 12},
                                            {"font", QJsonObject{{"style", "Semi Bold"}}}});
            QJsonObject ring = node(QStringLiteral("Ring %1").arg(g), "ELLIPSE", rect(6, 24, 20, 20));
            ring.insert("fill", paint(0, 0.5, 1, "accent/accent"));
            ring.insert("arc",
                        QJsonObject{{"startingAngle", 0}, {"endingAngle", 4.5553}, {"innerRadius", 0.72}});
            QJsonObject vector = node(QStringLiteral("Vector %1").arg(g), "VECTOR", rect(30, 24, 20, 20));
            vector.insert("fill", paint(0.9, 0.2, 0.2, "annotation/arrow-red"));
            vector.insert("fillPaths", QJsonArray{QJsonObject{{"data", "M0 0 C10 4 16 10 20 20 L0 20 Z"}}});
            const bool renamed = frame == 1 && g % 7 == 0;
            QJsonObject dot = node(QStringLiteral("Dot %1%2").arg(g).arg(renamed ? "b" : ""), "ELLIPSE",
                                   rect(56, 28, 12, 12));
            dot.insert("strokeWidth", 2);
            dot.insert("strokeAlign", "INSIDE");
            dot.insert("stroke", paint(0.1, 0.8, 0.4, "success/success"));
            QJsonArray groupChildren;
            for (const QJsonObject& child : {text, ring, vector, dot}) {
                groupChildren.append(nodes.size());
                nodes.append(child);
            }
            box.insert("children", groupChildren);
            nodes.replace(group, box);
            children.append(group);
        }
        QJsonObject root = node(QStringLiteral("Layer"), "FRAME", rect(0, 0, 436, 396));
        root.insert("children", children);
        nodes.replace(rootIndex, root);
        roots.append(rootIndex);
    }
    return nodes;
}

class Layer : public MotionGraphic
{
public:
    Layer(const QJsonArray& nodes, const QVector<int>& roots) : MotionGraphic(nodes, roots) {}

    void drawInto(QImage& artwork)
    {
        artwork.fill(Qt::transparent);
        QPainter painter(&artwork);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(kRatio, kRatio);
        paintGraphic(painter);
    }
};

struct Fixture
{
    Fixture()
        : layer(sceneNodes(roots), roots),
          artwork(QSize(436, 396) * kRatio, QImage::Format_ARGB32_Premultiplied),
          screen(artwork.size(), QImage::Format_ARGB32_Premultiplied)
    {
        layer.drawInto(artwork);
        QObject::connect(&layer, &SceneGraphic::sigArtworkChanged, [this] { ++redraws; });
    }
    QVector<int> roots;
    Layer layer;
    QImage artwork;
    QImage screen;
    int redraws = 0;
};

void BM_MotionLayerUnchangedFrame(benchmark::State& state)
{
    Fixture f;
    f.layer.setFrame(0, 1, 0.5);
    f.layer.drawInto(f.artwork);
    const int before = f.redraws;
    for (auto _ : state) {
        f.layer.setFrame(0, 1, 0.5);
        QPainter painter(&f.screen);
        painter.drawImage(0, 0, f.artwork);
    }
    state.counters["redraws"] = f.redraws - before;
}
BENCHMARK(BM_MotionLayerUnchangedFrame)->Unit(benchmark::kMicrosecond);

void BM_MotionLayerChangedFrame(benchmark::State& state)
{
    Fixture f;
    int step = 0;
    for (auto _ : state) {
        f.layer.setFrame(0, 1, (step++ % 100) / 100.0);
        f.layer.drawInto(f.artwork);
    }
}
BENCHMARK(BM_MotionLayerChangedFrame)->Unit(benchmark::kMicrosecond);

// Preparing a layer whose one outlined text is 100 000 characters long, cut to the label limit
// (damaged or hostile scene files must stay cheap to open).
void BM_MotionLayerPrepareLongOutlinedText(benchmark::State& state)
{
    QJsonObject text = node(QStringLiteral("Text"), "TEXT", rect(0, 0, 200, 40));
    text.insert("strokeWidth", 1);
    text.insert("stroke", paint(1, 0, 0, "annotation/arrow-red"));
    text.insert("text", QJsonObject{{"value", QStringLiteral("word ").repeated(20000)}, {"size", 12}});
    QJsonObject root = node(QStringLiteral("Layer"), "FRAME", rect(0, 0, 200, 40));
    root.insert("children", QJsonArray{1});
    const QJsonArray nodes{root, text};
    // Each preparation warns about the cut; a line per iteration would drown the report.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    for (auto _ : state) {
        MotionGraphic layer(nodes, {0});
        benchmark::DoNotOptimize(layer.logicalSize());
    }
    qInstallMessageHandler(previous);
}
BENCHMARK(BM_MotionLayerPrepareLongOutlinedText)->Unit(benchmark::kMillisecond);

} // namespace MotionGraphicBench
