// Several pins at once: packing 50 boxes, switching between two groups of 100 image pins, and
// closing 200 selected pins; offscreen.
#include "configuration/ConfStorage.h"
#include "pins/PinDatabaseManage.h"
#include "pins/PinGroupManage.h"
#include "pins/PinWindow.h"
#include "pins/PinWindowBase.h"
#include "pins/PinWindowRoute.h"
#include "pins/selection/PinArrangeLayout.h"
#include "pins/selection/PinMutilSelect.h"
#include "utils/JuxLocalStorage.h"

#include <QCoreApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QThreadPool>

#include <benchmark/benchmark.h>

namespace PinGroupBenchDetail {

QTemporaryDir& dir()
{
    static QTemporaryDir temporary;
    return temporary;
}

void openStore()
{
    LocalStorage.init(dir().filePath(QStringLiteral("LocalStorage.data")));
    PinDatabaseManage::openAt(dir().filePath(QStringLiteral("PinWindowd.sqlite")));
    PinGroupManage* groups = PinWindowRoute::groupManage();
    if (!groups->findGroup(groups->defaultGroupId())) {
        ConfStorage::instance()->loadPresetDynamicConf();
    }
    groups->restoreCurrentGroup();
    PinWindowBase::setConfirmFunction([](QWidget*, const QString&, int) { return true; });
    PinMutilSelect::setAskFunction(
        [](QWidget*, const QString&, const QString&, const QString&, bool, bool*) { return 1; });
}

void settleAll()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void makePins(int count, int seed)
{
    for (int i = 0; i < count; ++i) {
        QImage image(200, 150, QImage::Format_ARGB32);
        image.fill(qRgb((seed + i) % 256, (seed + i) / 256 % 256, 77));
        QMimeData mime;
        mime.setImageData(image);
        PinWindowRoute::instance()->LoadPinWindowFromMimeData(&mime, nullptr);
    }
    settleAll();
}

void BM_CompactLayoutFiftyBoxes(benchmark::State& state)
{
    QList<QRect> boxes;
    for (int i = 0; i < 50; ++i) {
        boxes << QRect((i * 137) % 1700, (i * 71) % 900, 40 + (i * 13) % 90, 30 + (i * 7) % 70);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(PinArrangeLayout::packRects(boxes, 1920, 1040));
    }
}
BENCHMARK(BM_CompactLayoutFiftyBoxes)->Unit(benchmark::kMillisecond);

void BM_SwitchBetweenTwoGroupsOfHundredPins(benchmark::State& state)
{
    openStore();
    PinWindowRoute* route = PinWindowRoute::instance();
    PinGroupManage* groups = PinWindowRoute::groupManage();
    const QString other = groups->createGroup(QStringLiteral("Bench"), QColor());
    makePins(100, 1000);
    route->switchGroup(other);
    settleAll();
    makePins(100, 3000);
    QString next = groups->defaultGroupId();
    for (auto _ : state) {
        route->switchGroup(next);
        settleAll();
        next = next == other ? groups->defaultGroupId() : other;
    }
    route->switchGroup(groups->defaultGroupId());
    route->removeGroup(other, QString());
    route->clearPinsOnScreen();
    settleAll();
}
BENCHMARK(BM_SwitchBetweenTwoGroupsOfHundredPins)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_CloseTwoHundredSelectedPins(benchmark::State& state)
{
    openStore();
    PinWindowRoute* route = PinWindowRoute::instance();
    int seed = 5000;
    for (auto _ : state) {
        state.PauseTiming();
        makePins(200, seed);
        seed += 200;
        for (PinWindow* pin : route->pins()) {
            PinMutilSelect::instance()->toggle(pin);
        }
        state.ResumeTiming();
        route->pins().first()->closePin();
        settleAll();
    }
}
BENCHMARK(BM_CloseTwoHundredSelectedPins)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace PinGroupBenchDetail
