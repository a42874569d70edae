#include "GalleryScene.h"

#include "tutorial/engine/MotionGraphic.h"

#include <QEasingCurve>
#include <QFile>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace GalleryScene {

namespace {

double eased(const QString& easing, double x)
{
    if (easing == QLatin1String("LINEAR")) {
        return x;
    }
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve.valueForProgress(x);
}

} // namespace

Sample sample(const SceneFile& scene, double milliseconds)
{
    const int count = scene.frames.size();
    double start = 0;
    for (int k = 0; k < count; ++k) {
        const SceneFrame& frame = scene.frames.at(k);
        const int next = (k + 1) % count;
        if (milliseconds < start + frame.hold) {
            return {k, next, 0.0};
        }
        if (milliseconds < start + frame.hold + frame.transition) {
            return {k, next, eased(frame.easing, (milliseconds - start - frame.hold) / frame.transition)};
        }
        start += frame.hold + frame.transition;
    }
    // Past the end the last frame has moved fully on to the first, as the looping lessons do.
    const int last = std::max(0, count - 1);
    return {last, count > 0 ? (last + 1) % count : 0, 1.0};
}

double channel(const SceneFile& scene, const Sample& at, int index)
{
    if (scene.frames.isEmpty()) {
        return 0.0;
    }
    const double a = scene.frames.at(at.from).times.value(index, 0.0);
    const double b = scene.frames.at(at.to).times.value(index, 0.0);
    return a + (b - a) * at.progress;
}

SceneFile read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read the scene file %s\n", qPrintable(path));
        return {};
    }
    SceneFile scene = SceneFile::parse(file.readAll());
    if (!scene.valid) {
        std::fprintf(stderr, "the scene file %s holds no nodes or no frames\n", qPrintable(path));
    }
    return scene;
}

QImage render(const QString& path, double milliseconds)
{
    const SceneFile scene = read(path);
    if (!scene.valid) {
        return {};
    }
    int layerCount = 0;
    for (const SceneFrame& frame : scene.frames) {
        layerCount = std::max(layerCount, static_cast<int>(frame.layers.size()));
    }
    const Sample at = sample(scene, milliseconds);
    QWidget stage;
    stage.setAttribute(Qt::WA_DontShowOnScreen);
    QSize size;
    for (int layer = 0; layer < layerCount; ++layer) {
        QVector<int> sources;
        for (const SceneFrame& frame : scene.frames) {
            sources.append(frame.layers.value(layer, -1));
        }
        auto* graphic = new MotionGraphic(scene.nodes, sources, &stage);
        graphic->setFrame(at.from, at.to, at.progress);
        graphic->setElapsed(milliseconds);
        graphic->resize(graphic->sizeHint());
        size = size.expandedTo(graphic->size());
    }
    if (size.isEmpty()) {
        std::fprintf(stderr, "the scene file %s has no layer to draw\n", qPrintable(path));
        return {};
    }
    stage.resize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    stage.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace GalleryScene
