// The painting kinds' costly steps on a 3840x2160 canvas: the brush of a focused free-hand mosaic
// (the whole canvas) as a mosaic and as a blur, a magnifier's source rendering, and one paint of
// an unfocused magnifier's display.
#include "editor/EditItemMeta.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/TrigerGraphicView.h"
#include "editor/items/magnifier/EditItemMagnifier.h"
#include "editor/items/magnifier/MagnifierImageItem.h"
#include "editor/items/mosaic/MarkMosaicConfig.h"
#include "editor/items/mosaic/MosaicBrush.h"

#include <QGraphicsRectItem>
#include <QLinearGradient>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

namespace PaintKindsBench {

struct Canvas4K
{
    Canvas4K()
    {
        initMarkEdit();
        const QRectF rect(0, 0, 3840, 2160);
        view = std::make_unique<TrigerGraphicView>(nullptr);
        scene = view->graphicScene();
        scene->setSceneRect(rect);
        scene->setProperty("SceneRect", rect);
        // A picture with detail everywhere, so that scaling and blurring do real work.
        QLinearGradient gradient(0, 0, 3840, 2160);
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(0.5, Qt::yellow);
        gradient.setColorAt(1, Qt::darkRed);
        auto* back = new QGraphicsRectItem(rect);
        back->setBrush(gradient);
        back->setPen(Qt::NoPen);
        back->setZValue(-1);
        scene->addItem(back);
        manage = new TrigerGraphicEditManage(rect, view.get(), TrigerGraphicEditManage::ScreenShot);
        scene->addItem(manage);
    }
    std::unique_ptr<TrigerGraphicView> view;
    TrigerGraphicScene* scene = nullptr;
    TrigerGraphicEditManage* manage = nullptr;
};

void focusedBrush(benchmark::State& state, int mode, double strength)
{
    Canvas4K canvas;
    MosaicBrushRequest request;
    request.mode = mode;
    request.mosaicStrength = strength;
    request.blurStrength = strength;
    request.rect = QRectF(100, 100, 400, 40);
    request.zValue = 1e6;
    request.focused = true;
    for (auto _ : state) {
        QBrush brush = buildMosaicBrush(request, canvas.scene);
        benchmark::DoNotOptimize(brush);
    }
}

void BM_MosaicBrushFocused_Strength5(benchmark::State& state)
{
    focusedBrush(state, MarkMosaicConfig::Mosaic, 5);
}
BENCHMARK(BM_MosaicBrushFocused_Strength5)->Unit(benchmark::kMillisecond);

void BM_BlurBrushFocused_Strength50(benchmark::State& state)
{
    focusedBrush(state, MarkMosaicConfig::Blur, 50);
}
BENCHMARK(BM_BlurBrushFocused_Strength50)->Unit(benchmark::kMillisecond);

EditItemMagnifier* makeMagnifier(Canvas4K& canvas)
{
    EditItem* item = EditItemMagnifier::create(QPointF(1000, 800), canvas.manage);
    canvas.manage->setupNewItem(item);
    auto* magnifier = static_cast<EditItemMagnifier*>(item);
    magnifier->simulateDragTo(QPointF(1400, 1100));
    magnifier->clearFocus();
    return magnifier;
}

void BM_MagnifierSourceRender(benchmark::State& state)
{
    Canvas4K canvas;
    EditItemMagnifier* magnifier = makeMagnifier(canvas);
    for (auto _ : state) {
        magnifier->refreshMagnifiedImage();
    }
}
BENCHMARK(BM_MagnifierSourceRender)->Unit(benchmark::kMillisecond);

void BM_MagnifierUnfocusedPaint(benchmark::State& state)
{
    Canvas4K canvas;
    EditItemMagnifier* magnifier = makeMagnifier(canvas);
    QImage target(3840, 2160, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    for (auto _ : state) {
        magnifier->imagePart()->paint(&painter, nullptr, nullptr);
    }
}
BENCHMARK(BM_MagnifierUnfocusedPaint)->Unit(benchmark::kMicrosecond);

} // namespace PaintKindsBench
