// The annotation editor's costly paths: saving and loading a canvas of many rectangles with as
// many undo records (the mark-edit stream of pins and the screenshot history), and one pointer
// move while a rectangle is drawn on a 4K canvas full of annotations.
#include "editor/EditItemMeta.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/TrigerGraphicView.h"
#include "editor/items/geometry/EditItemGeometry.h"

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

struct Canvas
{
    explicit Canvas(QRectF rect)
    {
        initMarkEdit();
        view = std::make_unique<TrigerGraphicView>(nullptr);
        view->graphicScene()->setSceneRect(rect);
        view->graphicScene()->setProperty("SceneRect", rect);
        manage = new TrigerGraphicEditManage(rect, view.get(), TrigerGraphicEditManage::PinWindow);
        view->graphicScene()->addItem(manage);
        manage->setEditEnable(true);
    }
    // n rectangles, each with its Add record.
    void fill(int n, QSizeF area)
    {
        qint64 now = 1700000000000;
        manage->unredo()->setClock([&now]() { return now; });
        const EditItemMeta* geometry = EditItemMeta::get(QStringLiteral("Geometry"));
        for (int i = 0; i < n; ++i) {
            const QPointF at(std::fmod(i * 37.0, area.width() - 60), std::fmod(i * 23.0, area.height() - 40));
            geometry->createInRect(QRectF(at, QSizeF(50, 30)), manage);
            now += 5000;
        }
        manage->unredo()->setClock(nullptr);
    }

    std::unique_ptr<TrigerGraphicView> view;
    TrigerGraphicEditManage* manage = nullptr;
};

void SaveAndLoadRectangles(benchmark::State& state)
{
    Canvas source(QRectF(0, 0, 1920, 1080));
    source.fill(int(state.range(0)), QSizeF(1920, 1080));
    const QByteArray bytes = source.manage->saveToBytes();
    Canvas target(QRectF(0, 0, 1920, 1080));
    for (auto _ : state) {
        const QByteArray saved = source.manage->saveToBytes();
        benchmark::DoNotOptimize(saved.size());
        target.manage->loadFromBytes(bytes);
    }
    state.counters["bytes"] = double(bytes.size());
    state.counters["records"] = double(target.manage->unredo()->records().size());
}
BENCHMARK(SaveAndLoadRectangles)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void PointerMoveWhileDrawing(benchmark::State& state)
{
    Canvas canvas(QRectF(0, 0, 3840, 2160));
    canvas.fill(500, QSizeF(3840, 2160));
    TrigerGraphicScene* scene = canvas.view->graphicScene();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(scene, &activate);
    canvas.manage->switchEditTypeTo(QStringLiteral("Geometry"));
    auto send = [scene](QEvent::Type type, QPointF at, QPointF last) {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setLastScenePos(last);
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(Qt::LeftButton);
        QCoreApplication::sendEvent(scene, &event);
    };
    send(QEvent::GraphicsSceneMousePress, QPointF(100, 100), QPointF(100, 100));
    send(QEvent::GraphicsSceneMouseMove, QPointF(110, 110), QPointF(100, 100));
    double x = 110;
    for (auto _ : state) {
        const QPointF last(x, x);
        x = x >= 2000 ? 110 : x + 1;
        send(QEvent::GraphicsSceneMouseMove, QPointF(x, x), last);
    }
    send(QEvent::GraphicsSceneMouseRelease, QPointF(x, x), QPointF(x, x));
}
BENCHMARK(PointerMoveWhileDrawing)->Unit(benchmark::kMicrosecond);

} // namespace
