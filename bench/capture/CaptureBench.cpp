// Screen grabs on a real X server: our capture path against Qt's own screen grab, and
// continuous capture of a whole monitor while the screen keeps changing.
//
// Needs an X server with a 1920x1080 screen, for example:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_capture
#include "screenmanager/JuxScreenManager.h"

#include "wincapture/JuxScreenInfoManager.h"
#include "wincapture/JuxWinCapture.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace {

// The shared benchmark main picks Qt's offscreen platform; these grabs need the X server.
const bool kUseX11 = [] {
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    return true;
}();

bool haveDisplay(benchmark::State& state)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs an X server (DISPLAY): run under xvfb-run -s \"-screen 0 1920x1080x24\"");
        return false;
    }
    return true;
}

int g_engineType = 2;

JuxScreenManager* manager()
{
    if (!JuxScreenManager::isInited()) {
        QLoggingCategory::setFilterRules(
            QStringLiteral("default.info=false")); // a log line per grab otherwise
        JuxScreenManager::init({&g_engineType, nullptr});
    }
    return JuxScreenManager::instance();
}

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_GrabScreen_Ours(benchmark::State& state)
{
    if (!haveDisplay(state)) {
        return;
    }
    const QRect rect = QGuiApplication::primaryScreen()->geometry();
    JuxScreenManager* m = manager();
    m->grabScreen(rect, false); // the first grab starts the session, as the program's first screenshot does
    for (auto _ : state) {
        QPixmap pixmap = m->grabScreen(rect, false);
        benchmark::DoNotOptimize(pixmap);
        if (pixmap.size() != rect.size()) {
            state.SkipWithError("grab failed");
            break;
        }
    }
    state.SetLabel(QStringLiteral("%1x%2").arg(rect.width()).arg(rect.height()).toStdString());
}

void BM_GrabScreen_QScreenGrabWindow(benchmark::State& state)
{
    if (!haveDisplay(state)) {
        return;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    screen->grabWindow(0);
    for (auto _ : state) {
        QPixmap pixmap = screen->grabWindow(0);
        benchmark::DoNotOptimize(pixmap);
    }
    state.SetLabel(QStringLiteral("%1x%2")
                       .arg(screen->geometry().width())
                       .arg(screen->geometry().height())
                       .toStdString());
}

// Another X client repaints the whole screen every few milliseconds, so every frame is new.
class ScreenPainter
{
public:
    ScreenPainter()
    {
        m_thread = std::thread([this] { run(); });
    }
    ~ScreenPainter()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    void run()
    {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_gcontext_t gc = xcb_generate_id(c);
        xcb_create_gc(c, gc, screen->root, 0, nullptr);
        quint32 colour = 0;
        while (!m_stop) {
            colour = (colour + 0x010203) & 0xffffff;
            xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &colour);
            const xcb_rectangle_t all{0, 0, screen->width_in_pixels, screen->height_in_pixels};
            xcb_poly_fill_rectangle(c, screen->root, gc, 1, &all);
            std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        xcb_disconnect(c);
    }

    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

void BM_ContinuousCapture_FullMonitor(benchmark::State& state)
{
    if (!haveDisplay(state)) {
        return;
    }
    const QList<JuxScreenInfo> infos = JuxScreenInfoManager().getScreenInfos();
    if (infos.isEmpty()) {
        state.SkipWithError("no monitor");
        return;
    }
    ScreenPainter painter;
    JuxWinCapture capture(infos.first(), QRect(), false);
    QImage frame;
    qint64 frames = 0;
    double cpuMs = 0;
    double wallMs = 0;
    for (auto _ : state) {
        // One second of recording: take every frame that is new.
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = processCpuMs();
        qint64 taken = 0;
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(1)) {
            if (capture.hasCaptureChanged()) {
                capture.captureToQImage(frame);
                ++taken;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        cpuMs += processCpuMs() - cpuStart;
        wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        frames += taken;
    }
    state.counters["fps"] = static_cast<double>(frames) * 1000.0 / wallMs;
    // The peer is the display: 60 frames a second when every frame is new (goal 1).
    state.counters["fps_per_display"] = static_cast<double>(frames) * 1000.0 / wallMs / 60.0;
    state.counters["cpu_ms_per_frame"] = frames ? cpuMs / static_cast<double>(frames) : 0.0;
    state.SetLabel(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height()).toStdString());
}

} // namespace

BENCHMARK(BM_GrabScreen_Ours)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GrabScreen_QScreenGrabWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ContinuousCapture_FullMonitor)->Unit(benchmark::kMillisecond)->Iterations(3);
