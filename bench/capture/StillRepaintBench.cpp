// A repaint of a part of the overlay's picture after its first paint, as its view paints it: the
// picture only in the display server's still, read back a band at a time (ScreenPixmapItem kept
// in the server), beside the same item holding the client's copy of the whole screen (as before).
//
// Needs an X server, for example:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_capture --benchmark_filter=StillRepaint
#include "screenshot/ScreenPixmapItem.h"

#include "platform/capture/ServerStill.h"
#include "platform/capture/ServerStillSystem.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionGraphicsItem>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Arg 0: an 800x600 part (a selection moved); 1: the whole screen.
void stillRepaint(benchmark::State& state, bool keptInServer)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !QGuiApplication::primaryScreen()) {
        state.SkipWithError("needs an X server (DISPLAY)");
        return;
    }
    const QRect screen(QPoint(0, 0), QGuiApplication::primaryScreen()->size());
    std::shared_ptr<velmo::platform::ServerStill> still =
        velmo::platform::ServerStillSystem::instance().freeze(screen, QColor(Qt::transparent));
    if (!still) {
        state.SkipWithError("the server gives no still");
        return;
    }
    still->waitShown();
    still->uncover();
    qsizetype stride = 0;
    std::shared_ptr<uchar> pixels =
        still->read(screen, velmo::platform::CapturePixelFormat::B8G8R8A8, &stride);
    if (!pixels) {
        state.SkipWithError("the still could not be read");
        return;
    }
    QImage whole(pixels.get(), screen.width(), screen.height(), stride, QImage::Format_RGB32);
    ScreenPixmapItem item(nullptr);
    item.setRect(screen);
    item.syncPixmap(nullptr, whole.copy(), still, screen);
    whole = QImage();
    pixels.reset();
    if (keptInServer && !item.keepInServer()) {
        state.SkipWithError("the picture could not be kept in the server");
        return;
    }
    QStyleOptionGraphicsItem option;
    option.exposedRect = state.range(0) ? QRectF(screen) : QRectF(100, 100, 800, 600);
    QImage store(screen.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&store);
        // As the view clips a repaint to what it exposes.
        painter.setClipRect(option.exposedRect);
        item.paint(&painter, &option, nullptr);
    }
    state.counters["pixels"] = option.exposedRect.width() * option.exposedRect.height();
}

void BM_StillRepaint_KeptInServer(benchmark::State& state)
{
    stillRepaint(state, true);
}

void BM_StillRepaint_ClientCopy(benchmark::State& state)
{
    stillRepaint(state, false);
}

} // namespace

BENCHMARK(BM_StillRepaint_KeptInServer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StillRepaint_ClientCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
