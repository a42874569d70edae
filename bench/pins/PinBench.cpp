// The GUI thread's share of pinning a 3840x2160 image (the source file is written on the
// pool) and a 2048-character text, the start-up reload of 50 pins of 1920x1080 (with the
// processor time of its most laden turn of the loop), and the decoding
// of a 1920x1080 GIF by the animated pin's decoder beside QMovie.
#include "configuration/ConfStorage.h"
#include "pins/PinDatabaseManage.h"
#include "pins/PinGroupManage.h"
#include "pins/PinWindow.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/animation/DynamicImageDecodeThread.h"
#include "platform/kits/LoopTurnMeter.h"
#include "utils/JuxLocalStorage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMimeData>
#include <QMovie>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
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
    // The loop's turns while the pins come back: the most laden one is what a start's input and
    // commands wait for at worst, whatever the machine's load.
    const bool metered = LoopTurnMeter::install();
    std::vector<double> turnCpuMax, turnsOver5Ms, turns;
    for (auto _ : state) {
        state.PauseTiming();
        PinWindowRoute::instance()->shutdown();
        settle();
        PinDatabaseManage::openAt(benchDir().filePath(QStringLiteral("PinWindowd.sqlite")));
        state.ResumeTiming();
        LoopTurnMeter::reset();
        PinWindowRoute* next = PinWindowRoute::instance();
        next->restoreOnStartup();
        // The pins come back in turns of the event loop.
        while (next->isRestoring()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        const LoopTurnMeter::Summary summary = LoopTurnMeter::summary();
        state.PauseTiming();
        if (metered && !summary.longestByCpu.empty()) {
            turnCpuMax.push_back(summary.longestByCpu.front().cpuMs);
            turnsOver5Ms.push_back(double(summary.turnsOver5MsCpu));
            turns.push_back(double(summary.turns));
        }
        settle();
        state.ResumeTiming();
    }
    if (!turnCpuMax.empty()) {
        state.counters["turn_cpu_max_ms"] = median(turnCpuMax);
        state.counters["turns_over_5ms_cpu"] = median(turnsOver5Ms);
        state.counters["turns"] = median(turns);
    }
    PinWindowRoute::instance()->clearPinsOnScreen();
    settle();
    PinWindowRoute::instance()->shutdown();
}
BENCHMARK(BM_RestoreFiftyPins1920x1080)->Unit(benchmark::kMillisecond)->Iterations(3);


// A text pin of 2048 characters, from the clipboard data to the laid-out window.
void BM_PinText2048(benchmark::State& state)
{
    openPinStore();
    PinWindowRoute* route = PinWindowRoute::instance();
    int seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QString text;
        while (text.size() < 2048) {
            text += QStringLiteral("word%1 ").arg(++seed);
        }
        text.truncate(2048);
        QMimeData mime;
        mime.setText(text);
        state.ResumeTiming();
        PinWindow* pin = route->LoadPinWindowFromMimeData(&mime, nullptr);
        benchmark::DoNotOptimize(pin);
        state.PauseTiming();
        if (pin) {
            pin->destoryPinNoConfirm();
        }
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PinText2048)->Unit(benchmark::kMillisecond)->Iterations(10);

// Decoding a 1920x1080 GIF frame by frame: the pin's decoder thread (three frames ahead, the
// display taking each at once) beside Qt's QMovie. Under 20 ms a frame keeps up with a GIF
// of 20 ms frames.
QString benchGif()
{
    static QString path;
    if (path.isEmpty()) {
        path = benchDir().filePath(QStringLiteral("bench.gif"));
        QStringList args{QStringLiteral("-delay"), QStringLiteral("2"), QStringLiteral("-size"),
                         QStringLiteral("1920x1080")};
        for (int i = 0; i < 20; ++i) {
            args << (i % 2 ? QStringLiteral("gradient:red-blue") : QStringLiteral("plasma:fractal"));
        }
        args << QStringLiteral("-loop") << QStringLiteral("1") << path;
        QProcess::execute(QStringLiteral("convert"), args);
    }
    return path;
}

// Each returns the frames decoded.
int decodeWithThePinsDecoder(const QString& gif)
{
    int frames = 0;
    DynamicImageDecodeThread thread(gif, 0, 20, 1);
    QObject::connect(&thread, &DynamicImageDecodeThread::sigFrameDecoded, &thread,
                     [&thread, &frames](int, QImage, int, int) {
                         ++frames;
                         thread.releaseFrame();
                     },
                     Qt::DirectConnection);
    thread.start();
    thread.wait();
    return frames;
}

int decodeWithQMovie(const QString& gif)
{
    int frames = 0;
    QMovie movie(gif);
    movie.setCacheMode(QMovie::CacheNone);
    for (int i = 0; i < movie.frameCount() && movie.jumpToFrame(i); ++i) {
        benchmark::DoNotOptimize(movie.currentImage());
        ++frames;
    }
    return frames;
}

// Counters: s_per_frame, the pin's decoder; qmovie_ms_per_frame, QMovie on the same file in
// turns in the same iterations; per_qmovie, their ratio.
void BM_GifDecodeThread1920x1080(benchmark::State& state)
{
    const QString gif = benchGif();
    int frames = 0;
    int peerFrames = 0;
    double ours = 0;
    double peer = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        frames += decodeWithThePinsDecoder(gif);
        ours += clock.nsecsElapsed() / 1e6;
        state.PauseTiming();
        clock.start();
        peerFrames += decodeWithQMovie(gif);
        peer += clock.nsecsElapsed() / 1e6;
        state.ResumeTiming();
    }
    state.counters["s_per_frame"] =
        benchmark::Counter(double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    const double oursPerFrame = frames > 0 ? ours / frames : 0;
    const double peerPerFrame = peerFrames > 0 ? peer / peerFrames : 0;
    state.counters["qmovie_ms_per_frame"] = peerPerFrame;
    state.counters["per_qmovie"] = peerPerFrame > 0 ? oursPerFrame / peerPerFrame : 0;
}
BENCHMARK(BM_GifDecodeThread1920x1080)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_GifQMovie1920x1080(benchmark::State& state)
{
    const QString gif = benchGif();
    int frames = 0;
    for (auto _ : state) {
        frames += decodeWithQMovie(gif);
    }
    state.counters["s_per_frame"] =
        benchmark::Counter(double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GifQMovie1920x1080)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
