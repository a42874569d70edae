// The line, free-path, spotlight and loupe paths that run on every pointer move: the end of a
// long smoothed free-hand stroke, a spotlight moved among ten on a 4K canvas, and one loupe
// update over a 4K canvas full of annotations.
#include "editor/EditItemCustom.h"
#include "editor/EditItemMeta.h"
#include "editor/InitMarkEdit.h"
#include "editor/PointInfoWidget.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/TrigerGraphicView.h"
#include "editor/items/spotlight/EditItemHighLight.h"

#include <QGraphicsSceneMouseEvent>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace LineKindsBench {

struct Canvas4K
{
    Canvas4K()
    {
        initMarkEdit();
        const QRectF rect(0, 0, 3840, 2160);
        view = std::make_unique<TrigerGraphicView>(nullptr);
        view->graphicScene()->setSceneRect(rect);
        view->graphicScene()->setProperty("SceneRect", rect);
        manage = new TrigerGraphicEditManage(rect, view.get(), TrigerGraphicEditManage::ScreenShot);
        view->graphicScene()->addItem(manage);
    }
    std::unique_ptr<TrigerGraphicView> view;
    TrigerGraphicEditManage* manage = nullptr;
};

class Stroke : public EditItemCustom
{
public:
    Stroke(QPointF p, TrigerGraphicEditManage* m) : EditItemCustom(p, QStringLiteral("BenchStroke"), m)
    {
        setParam(kPenKey, QPen(Qt::red, 6));
    }
    void initParams() override {}
    void saveParamsToConfig() override {}
};

void move(EditItem* item, QPointF at)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseMove);
    event.setScenePos(at);
    event.setButtons(Qt::LeftButton);
    item->mouseMoveEvent(&event);
}

QPointF wave(int i)
{
    return QPointF(100 + std::fmod(i * 0.35, 3600), 1000 + 400 * std::sin(i * 0.01));
}

// One move at the end of a 10,000-point stroke, smoothing on: the smoothed path is rebuilt from
// all points.
void FreeHandMoveAtTenThousandPoints(benchmark::State& state)
{
    Canvas4K canvas;
    auto* stroke = new Stroke(wave(0), canvas.manage);
    for (int i = 1; i < 10000; ++i) {
        move(stroke, wave(i));
    }
    int i = 10000;
    for (auto _ : state) {
        state.PauseTiming();
        // Keep the stroke at 10,000 points: start again from a copy now and then.
        if (stroke->gesturePoints().size() > 10100) {
            delete stroke;
            stroke = new Stroke(wave(0), canvas.manage);
            for (int k = 1; k < 10000; ++k) {
                move(stroke, wave(k));
            }
            i = 10000;
        }
        state.ResumeTiming();
        move(stroke, wave(i++));
    }
    delete stroke;
}
BENCHMARK(FreeHandMoveAtTenThousandPoints)->Unit(benchmark::kMillisecond);

// One move of a spotlight among ten: the canvas's darkening is rebuilt from all areas.
void SpotlightMoveAmongTen(benchmark::State& state)
{
    Canvas4K canvas;
    QList<EditItem*> spots;
    for (int i = 0; i < 10; ++i) {
        spots.append(EditItemHighLight::createInRect(QRectF(100 + i * 350, 200 + (i % 3) * 500, 300, 400),
                                                     canvas.manage));
    }
    int step = 0;
    for (auto _ : state) {
        spots.at(step % 10)->offsetBy(QPoint(step % 2 ? 1 : -1, 0), false);
        ++step;
    }
}
BENCHMARK(SpotlightMoveAmongTen)->Unit(benchmark::kMillisecond);

// One loupe update over a 4K canvas holding 200 annotations.
void LoupeUpdateOverBusyCanvas(benchmark::State& state)
{
    Canvas4K canvas;
    const EditItemMeta* geometry = EditItemMeta::get(QStringLiteral("Geometry"));
    for (int i = 0; i < 200; ++i) {
        geometry->createInRect(QRectF(std::fmod(i * 97.0, 3700), std::fmod(i * 53.0, 2050), 120, 90), canvas.manage);
    }
    PointInfoWidget loupe(nullptr, canvas.view->graphicScene());
    int x = 100;
    for (auto _ : state) {
        loupe.setViewPos(QPoint(x, 1000));
        x = x >= 3700 ? 100 : x + 7;
    }
}
BENCHMARK(LoupeUpdateOverBusyCanvas)->Unit(benchmark::kMillisecond);

} // namespace LineKindsBench
