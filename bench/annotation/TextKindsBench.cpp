// The text kinds on their hot paths: one keystroke into an outlined box of 500 characters with
// its repaint (the settled outline is a pixmap) beside the outline rebuilt after a pause and
// beside painting the band as vectors; a watermark over a 4K canvas repainted from its kept
// layer, also with the view scrolled, beside a plain copy of as many pixels (the floor) and
// beside drawing its text once per tile; the marker tool's cursor when it is current and when
// it is stale.
#include "configuration/ConfStorage.h"
#include "editor/EditItemMeta.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/TrigerGraphicView.h"
#include "editor/items/serial/SerialActions.h"
#include "editor/items/text/EditItemText.h"
#include "editor/items/text/TextOutlineCache.h"
#include "editor/items/watermark/WatermarkItem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <memory>

namespace TextKindsBench {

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
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(view->graphicScene(), &activate);
    }
    std::unique_ptr<TrigerGraphicView> view;
    TrigerGraphicEditManage* manage = nullptr;
};

EditItemText* outlinedBox(Canvas& canvas)
{
    ConfStorage::instance()->set(QStringLiteral("MarkBar.Text.Outline"), true);
    EditItem* item = EditItemMeta::get(QStringLiteral("Text"))->create(QPointF(400, 300), canvas.manage);
    canvas.manage->setupNewItem(item);
    auto* text = dynamic_cast<EditItemText*>(item);
    QString body;
    for (int i = 0; i < 10; ++i) {
        body += QStringLiteral("The quick brown fox jumps over the lazy dog, forty-nine letters\n").left(49) + '\n';
    }
    text->setPlainText(body);
    return text;
}

void paintItem(QGraphicsItem* item, QImage& image)
{
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
}

void BM_TypeIntoOutlinedBox(benchmark::State& state)
{
    Canvas canvas(QRectF(0, 0, 1600, 900));
    EditItemText* box = outlinedBox(canvas);
    QImage image(1600, 900, QImage::Format_ARGB32_Premultiplied);
    while (box->outlineCache()->isSettling()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    paintItem(box, image);
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(canvas.view->graphicScene(), &key);
        paintItem(box, image);
        state.PauseTiming();
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas.view->graphicScene(), &back);
        state.ResumeTiming();
    }
    state.counters["rebuilds"] = box->outlineCache()->rebuildCount();
}
BENCHMARK(BM_TypeIntoOutlinedBox)->Unit(benchmark::kMillisecond);

void BM_OutlineRebuiltAfterAPause(benchmark::State& state)
{
    Canvas canvas(QRectF(0, 0, 1600, 900));
    EditItemText* box = outlinedBox(canvas);
    QImage image(1600, 900, QImage::Format_ARGB32_Premultiplied);
    int i = 0;
    for (auto _ : state) {
        box->outlineCache()->setText(QString::number(++i));
        box->outlineCache()->setSize(QSizeF(i, i));
        box->clearFocus();
        paintItem(box, image); // unfocused: rebuilds and fills the band as vectors
        state.PauseTiming();
        box->setFocus();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OutlineRebuiltAfterAPause)->Unit(benchmark::kMillisecond);

WatermarkItem* watermark(Canvas& canvas)
{
    ConfStorage::instance()->set(QStringLiteral("MarkBar.Watermark.Text"), QStringLiteral("Velmo $yyyy-MM-dd$"));
    return WatermarkItem::getRelateItem(canvas.manage, true);
}

// A plain copy of a 4K layer, no blending at all: the floor of any repaint of that many pixels.
void copyPlainLayer(const QImage& layer, QImage& image)
{
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), layer);
}

// Counters: repaint_ms and floor_ms, the repaint and a plain copy of as many pixels timed in
// turns in the same iterations; per_floor, their ratio.
void BM_Watermark4KOneFill(benchmark::State& state)
{
    Canvas canvas(QRectF(0, 0, 3840, 2160));
    WatermarkItem* item = watermark(canvas);
    QImage image(3840, 2160, QImage::Format_ARGB32_Premultiplied);
    QImage layer(3840, 2160, QImage::Format_ARGB32_Premultiplied);
    layer.fill(QColor(10, 20, 30, 255));
    paintItem(item, image);
    double repaint = 0;
    double floor = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        paintItem(item, image);
        repaint += clock.nsecsElapsed() / 1e6;
        state.PauseTiming();
        clock.start();
        copyPlainLayer(layer, image);
        floor += clock.nsecsElapsed() / 1e6;
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["layer_renders"] = item->layerCache().renderCount();
    state.counters["repaint_ms"] = repaint / n;
    state.counters["floor_ms"] = floor / n;
    state.counters["per_floor"] = floor > 0 ? repaint / floor : 0;
}
BENCHMARK(BM_Watermark4KOneFill)->Unit(benchmark::kMillisecond);

// Scrolling the view by whole pixels moves the kept layer instead of filling the pattern again.
void BM_Watermark4KScrolled(benchmark::State& state)
{
    Canvas canvas(QRectF(0, 0, 3840, 2160));
    WatermarkItem* item = watermark(canvas);
    QImage image(3840, 2160, QImage::Format_ARGB32_Premultiplied);
    paintItem(item, image);
    int step = 0;
    for (auto _ : state) {
        QPainter painter(&image);
        painter.translate(-(++step % 40), 0);
        QStyleOptionGraphicsItem option;
        item->paint(&painter, &option, nullptr);
    }
    state.counters["layer_renders"] = item->layerCache().renderCount();
}
BENCHMARK(BM_Watermark4KScrolled)->Unit(benchmark::kMillisecond);

// The floor: copying a 4K layer of the same size, with no blending at all.
void BM_Watermark4KPlainCopyFloor(benchmark::State& state)
{
    QImage layer(3840, 2160, QImage::Format_ARGB32_Premultiplied);
    layer.fill(QColor(10, 20, 30, 255));
    QImage image(3840, 2160, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        copyPlainLayer(layer, image);
    }
}
BENCHMARK(BM_Watermark4KPlainCopyFloor)->Unit(benchmark::kMillisecond);

// The peer: the same text drawn once per tile position, as a naive watermark would.
void BM_Watermark4KTextPerTile(benchmark::State& state)
{
    Canvas canvas(QRectF(0, 0, 3840, 2160));
    WatermarkItem* item = watermark(canvas);
    item->refreshBrush();
    const QSize tile = item->tileSize();
    const QString text = item->displayText();
    QImage image(3840, 2160, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.rotate(-45);
        for (int y = -2160; y < 4320; y += tile.height()) {
            for (int x = -2160; x < 3840; x += tile.width()) {
                painter.drawText(QRect(QPoint(x, y), tile), Qt::AlignCenter, text);
            }
        }
    }
}
BENCHMARK(BM_Watermark4KTextPerTile)->Unit(benchmark::kMillisecond);

void BM_SerialCursor(benchmark::State& state)
{
    Canvas canvas(QRectF(0, 0, 1600, 900));
    auto* actions = new SerialActions(canvas.manage);
    const bool stale = state.range(0) != 0;
    for (auto _ : state) {
        if (stale) {
            actions->adjustNextIndex(1);
        }
        benchmark::DoNotOptimize(actions->cursor());
    }
    state.SetLabel(stale ? "stale" : "current");
}
BENCHMARK(BM_SerialCursor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace TextKindsBench
