// A live window region on a real X server: how soon a change of the source shows in the mirror
// and what a static source costs, the Damage-driven mirror of window-region pins beside the
// 16 ms poll of the window capture (what a turned pin uses), on an 800x600 region.
//
// Needs an X server, for example:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_window_mirror
#include "platform/capture/WindowMirrorSystem.h"
#include "wincapture/JuxWinCapture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

const bool kUseX11 = [] {
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    return true;
}();

// The source: a plain window of one colour that the benchmark changes.
class SourceWindow : public QWidget
{
public:
    SourceWindow()
    {
        setWindowFlags(Qt::FramelessWindowHint);
        setGeometry(40, 40, 800, 600);
    }
    QColor colour = Qt::red;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
};

SourceWindow* source()
{
    static SourceWindow* window = [] {
        auto* w = new SourceWindow;
        w->show();
        (void)QTest::qWaitForWindowExposed(w);
        QTest::qWait(200);
        return w;
    }();
    return window;
}

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool haveDisplay(benchmark::State& state)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs an X server (DISPLAY)");
        return false;
    }
    return true;
}

QColor nextColour(int i)
{
    return QColor::fromHsv((i * 37) % 360, 255, 255);
}

// The picture a reader of the region sees now; the two peers differ only here.
struct Reader
{
    virtual ~Reader() = default;
    virtual QImage picture() = 0;
};

struct MirrorReader : Reader
{
    explicit MirrorReader(quint64 window)
        : mirror(velmo::platform::WindowMirrorSystem::instance().createMirror(window, QRect(0, 0, 800, 600)))
    {
    }
    QImage picture() override { return mirror ? mirror->frame() : QImage(); }
    std::unique_ptr<velmo::platform::WindowRegionMirror> mirror;
};

struct PollReader : Reader
{
    explicit PollReader(quint64 window) : capture(window, QRect(0, 0, 800, 600), false)
    {
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            if (capture.hasCaptureChanged() || frame.isNull()) {
                capture.captureToQImage(frame);
            }
        });
        timer.start(16);
    }
    QImage picture() override { return frame; }
    JuxWinCapture capture;
    QTimer timer;
    QImage frame;
};

template <class R> void changeToPicture(benchmark::State& state)
{
    if (!haveDisplay(state)) {
        return;
    }
    SourceWindow* w = source();
    R reader(w->winId());
    int i = 0;
    for (auto _ : state) {
        const QColor c = nextColour(++i);
        QElapsedTimer clock;
        clock.start();
        w->colour = c;
        w->repaint();
        while (reader.picture().isNull() || reader.picture().pixelColor(400, 300).rgb() != c.rgb()) {
            if (clock.elapsed() > 2000) {
                state.SkipWithError("the change never showed");
                return;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}

template <class R> void staticSourceCpu(benchmark::State& state)
{
    if (!haveDisplay(state)) {
        return;
    }
    SourceWindow* w = source();
    R reader(w->winId());
    QTest::qWait(200);
    double share = 0;
    for (auto _ : state) {
        const double cpu0 = processCpuMs();
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(1000);
        share = (processCpuMs() - cpu0) / double(clock.elapsed());
    }
    state.counters["core_share_percent"] = share * 100.0;
}

void BM_ChangeShows_DamageMirror(benchmark::State& state)
{
    changeToPicture<MirrorReader>(state);
}
void BM_ChangeShows_Poll16ms(benchmark::State& state)
{
    changeToPicture<PollReader>(state);
}
void BM_StaticSource_DamageMirror(benchmark::State& state)
{
    staticSourceCpu<MirrorReader>(state);
}
void BM_StaticSource_Poll16ms(benchmark::State& state)
{
    staticSourceCpu<PollReader>(state);
}

} // namespace

BENCHMARK(BM_ChangeShows_DamageMirror)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_ChangeShows_Poll16ms)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_StaticSource_DamageMirror)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StaticSource_Poll16ms)->Unit(benchmark::kMillisecond)->Iterations(3);
