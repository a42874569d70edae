// One blur stroke of the mosaic tool on a 3840x2160 canvas (the Debian photograph "Kleiber"):
// the pointer pressed, moved 40 times and released, then the focus given away, as the manager
// forwards them. Counters: gui_max_ms, the longest the GUI thread was held by any one of these
// events or by a delivery of the blurred brush (goal: at most 100 ms), and the longest of each
// part: the press, a move, a turn of the event loop (a band of the picture to blur, a delivery),
// the release; gui_wait_ms, the longest time within one of them the GUI thread was ready but
// without a core (the hold less the thread's processor time: the blur's threads or any other
// load held the cores); gui_max_cpu_ms, the longest processor time of one; gui_queued_ms, all
// the time the GUI thread waited for a core during a stroke (the kernel's run-queue delay of the
// thread, /proc/thread-self/schedstat); exact_ms, from the press
// until the exact blur is shown; opencv_ms, cv::GaussianBlur of the same kernel over the whole
// canvas in the same run (the work of the exact blur, one thread per core OpenCV takes).
#include "configuration/ConfStorage.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/TrigerGraphicView.h"
#include "editor/items/mosaic/EditItemMosaicCustom.h"
#include "editor/items/mosaic/MarkMosaicConfig.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QThread>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace BlurStrokeBench {

// The time the calling thread has waited on a run queue for a core, as the kernel counts it.
double threadQueuedMs()
{
    QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
    if (!stat.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = stat.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() / 1e6 : 0;
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

const QRectF kCanvas(0, 0, 3840, 2160);

struct Canvas
{
    Canvas()
    {
        initMarkEdit();
        view = std::make_unique<TrigerGraphicView>(nullptr);
        scene = view->graphicScene();
        scene->setSceneRect(kCanvas);
        scene->setProperty("SceneRect", kCanvas);
        manage = new TrigerGraphicEditManage(kCanvas, view.get(), TrigerGraphicEditManage::PinWindow);
        scene->addItem(manage);
        manage->setEditEnable(true);
        photo = QImage(QStringLiteral("/usr/share/backgrounds/Kleiber_by_Lukas_Baubkus.jpg"))
                    .scaled(kCanvas.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        auto* background = scene->addPixmap(QPixmap::fromImage(photo));
        background->setZValue(-1);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(scene, &activate);
    }
    std::unique_ptr<TrigerGraphicView> view;
    TrigerGraphicScene* scene = nullptr;
    TrigerGraphicEditManage* manage = nullptr;
    QImage photo;
};

void BM_BlurStroke4K(benchmark::State& state)
{
    const double strength = double(state.range(0));
    Canvas canvas;
    if (canvas.photo.isNull()) {
        state.SkipWithError("the photograph is missing (lomiri-wallpapers-20.04)");
        return;
    }
    ConfStorage::instance()->set(QStringLiteral("MarkBar.Mosaic.PathMode"), int(MarkMosaicConfig::Stroke));
    ConfStorage::instance()->set(QStringLiteral("MarkBar.Mosaic.MosaicMode"), int(MarkMosaicConfig::Blur));
    ConfStorage::instance()->set(QStringLiteral("MarkBar.Mosaic.BlurStrength"), strength);
    canvas.manage->switchEditTypeTo(QStringLiteral("Mosaic"));
    // The longest hold of the press, of a move, of a turn of the event loop and of the release.
    double press = 0, move = 0, turn = 0, release = 0;
    double exactTotal = 0;
    double opencvTotal = 0;
    double y = 300;
    double waited = 0, worked = 0;
    QElapsedTimer step;
    double stepCpu = 0;
    auto begin = [&] {
        stepCpu = threadCpuMs();
        step.start();
    };
    auto held = [&](double& longest) {
        const double wall = step.nsecsElapsed() / 1e6;
        const double cpu = threadCpuMs() - stepCpu;
        longest = std::max(longest, wall);
        waited = std::max(waited, wall - cpu);
        worked = std::max(worked, cpu);
    };
    auto send = [&](QEvent::Type type, QPointF at, double& longest) {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(Qt::LeftButton);
        begin();
        QCoreApplication::sendEvent(canvas.scene, &event);
        held(longest);
    };
    // Everything queued for the GUI thread, each event timed.
    auto drain = [&] {
        begin();
        QCoreApplication::processEvents();
        held(turn);
    };
    double queuedTotal = 0;
    for (auto _ : state) {
        const double queuedBefore = threadQueuedMs();
        QElapsedTimer stroke;
        stroke.start();
        send(QEvent::GraphicsSceneMousePress, QPointF(400, y), press);
        for (int i = 1; i <= 40; ++i) {
            send(QEvent::GraphicsSceneMouseMove, QPointF(400 + i * 60, y + i * 10), move);
            drain();
        }
        send(QEvent::GraphicsSceneMouseRelease, QPointF(2800, y + 400), release);
        const QList<EditItem*> items = canvas.manage->editItems();
        auto* item = items.isEmpty() ? nullptr : dynamic_cast<EditItemMosaicCustom*>(items.last());
        if (!item) {
            state.SkipWithError("no mosaic stroke was made");
            return;
        }
        while (item->isBlurPending()) {
            QThread::msleep(1);
            drain();
        }
        exactTotal += stroke.nsecsElapsed() / 1e6;
        begin();
        item->asGraphicsItem()->clearFocus();
        held(release);
        while (item->isBlurPending()) {
            QThread::msleep(1);
            drain();
        }
        queuedTotal += threadQueuedMs() - queuedBefore;
        y += 40;

        const cv::Mat in(canvas.photo.height(), canvas.photo.width(), CV_8UC4,
                         const_cast<uchar*>(canvas.photo.constBits()), size_t(canvas.photo.bytesPerLine()));
        const int kernel = TrigerGraphicScene::blurKernelSize(strength);
        const double sigma = 0.3 * ((kernel - 1) * 0.5 - 1) + 0.8;
        cv::Mat out;
        QElapsedTimer peer;
        peer.start();
        cv::GaussianBlur(in, out, cv::Size(kernel, kernel), sigma, sigma, cv::BORDER_REPLICATE);
        opencvTotal += peer.nsecsElapsed() / 1e6;
    }
    const double n = double(state.iterations());
    state.counters["gui_max_ms"] = std::max({press, move, turn, release});
    state.counters["gui_press_ms"] = press;
    state.counters["gui_move_ms"] = move;
    state.counters["gui_turn_ms"] = turn;
    state.counters["gui_release_ms"] = release;
    state.counters["gui_wait_ms"] = waited;
    state.counters["gui_max_cpu_ms"] = worked;
    state.counters["gui_queued_ms"] = queuedTotal / n;
    state.counters["exact_ms"] = exactTotal / n;
    state.counters["opencv_ms"] = opencvTotal / n;
}
BENCHMARK(BM_BlurStroke4K)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace BlurStrokeBench
