// The GUI thread's share of pinning a 3840x2160 image (the source file is written on the
// pool), and the start-up reload of 50 pins of 1920x1080.
#include "configuration/ConfStorage.h"
#include "pins/PinDatabaseManage.h"
#include "pins/PinGroupManage.h"
#include "pins/PinWindowRoute.h"
#include "utils/JuxLocalStorage.h"

#include <QCoreApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QThreadPool>

#include <benchmark/benchmark.h>

namespace {

QTemporaryDir& benchDir()
{
    static QTemporaryDir dir;
    return dir;
}

void openPinStore()
{
    LocalStorage.init(benchDir().filePath(QStringLiteral("LocalStorage.data")));
    PinDatabaseManage::openAt(benchDir().filePath(QStringLiteral("PinWindowd.sqlite")));
    PinGroupManage* groups = PinWindowRoute::groupManage();
    if (!groups->findGroup(groups->defaultGroupId())) {
        ConfStorage::instance()->loadPresetDynamicConf();
    }
    groups->restoreCurrentGroup();
}

QImage benchImage(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(qRgb(seed % 256, 80, 160));
    return image;
}

void settle()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void BM_PinImage3840x2160(benchmark::State& state)
{
    openPinStore();
    PinWindowRoute* route = PinWindowRoute::instance();
    int seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QMimeData mime;
        mime.setImageData(benchImage(3840, 2160, ++seed));
        state.ResumeTiming();
        benchmark::DoNotOptimize(route->LoadPinWindowFromMimeData(&mime, nullptr));
        state.PauseTiming();
        settle();
        route->clearPinsOnScreen();
        settle();
        state.ResumeTiming();
    }
    route->shutdown();
}
BENCHMARK(BM_PinImage3840x2160)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RestoreFiftyPins1920x1080(benchmark::State& state)
{
    openPinStore();
    PinWindowRoute* route = PinWindowRoute::instance();
    for (int i = 0; i < 50; ++i) {
        QMimeData mime;
        mime.setImageData(benchImage(1920, 1080, i));
        route->LoadPinWindowFromMimeData(&mime, nullptr);
    }
    settle();
    for (auto _ : state) {
        state.PauseTiming();
        PinWindowRoute::instance()->shutdown();
        settle();
        PinDatabaseManage::openAt(benchDir().filePath(QStringLiteral("PinWindowd.sqlite")));
        state.ResumeTiming();
        PinWindowRoute::instance()->restoreOnStartup();
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    PinWindowRoute::instance()->clearPinsOnScreen();
    settle();
    PinWindowRoute::instance()->shutdown();
}
BENCHMARK(BM_RestoreFiftyPins1920x1080)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
