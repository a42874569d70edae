// Scene lessons played frame by frame at 60 fps and pixel ratio 2, painting included: the pin
// lesson (artwork, pin, overlay, cursors), the text recognition lesson (result window with its
// fade effect) and the tour's film lessons; and building each lesson. Each benchmark iteration is one frame; the loop wraps, so the restart
// cross-fade is included. Counters: mean ms per frame, and pairs of snapshots per loop (the
// cross-fade's two pictures should be taken once, not per frame).
#include "LessonFrame.h"
#include "style/PixelRatio.h"
#include "tutorial/lessons/ClipboardPinAnimation.h"
#include "tutorial/lessons/FloatingBallAnimation.h"
#include "tutorial/lessons/FormulaRecognitionAnimation.h"
#include "tutorial/lessons/KeyMouseRecordingAnimation.h"
#include "tutorial/lessons/LongScreenshotAnimation.h"
#include "tutorial/lessons/OcrAnimation.h"
#include "tutorial/lessons/PinAnimation.h"
#include "widget2/ThemeControl.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace SceneLessonBench {

using Clock = std::chrono::steady_clock;

constexpr double kRatio = 2.0;
constexpr double kFrameMs = 1000.0 / 60;

// Counts the lesson's layouts; the base lays out twice more per snapshot pair.
template <typename Lesson> class Counted : public Lesson
{
public:
    int layouts = 0;
    int fadeMs() const { return this->resetDuration(); }

protected:
    void applySceneFrame(double ms) override
    {
        ++layouts;
        Lesson::applySceneFrame(ms);
    }
};

using LessonFrame::paint;

template <typename Lesson> void playLesson(benchmark::State& state)
{
    auto* control = JuxWidget2::ThemeControl::instance();
    control->setUiScaleFactor(kRatio / getPixelRatio(QGuiApplication::primaryScreen()));
    {
        Counted<Lesson> lesson;
        lesson.resize(lesson.sizeHint());
        lesson.show(); // shown, as in the window: geometry changes arrive at once
        QImage frame(lesson.size(), QImage::Format_ARGB32_Premultiplied);
        const int duration = lesson.duration();
        const int framesPerLoop = static_cast<int>(duration / kFrameMs) + 1;
        int n = 0;
        int loops = 0;
        int framesBeforeFade = 0;
        double total = 0;
        lesson.layouts = 0;
        for (auto _ : state) {
            const int t = static_cast<int>((n % framesPerLoop) * kFrameMs);
            loops += n % framesPerLoop == 0 ? 1 : 0;
            const auto start = Clock::now();
            lesson.seek(t);
            paint(lesson, frame);
            total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            framesBeforeFade += t < duration - lesson.fadeMs() ? 1 : 0;
            ++n;
        }
        state.counters["ms"] = total / double(state.iterations());
        state.counters["loops"] = loops;
        state.counters["snapshot_pairs"] = (lesson.layouts - framesBeforeFade) / 2.0;
    }
    control->setUiScaleFactor(1.0);
}

void BM_PinLessonFrame(benchmark::State& state)
{
    playLesson<PinAnimation>(state);
}
BENCHMARK(BM_PinLessonFrame)->Unit(benchmark::kMillisecond)->Iterations(800);

void BM_OcrLessonFrame(benchmark::State& state)
{
    playLesson<OcrAnimation>(state);
}
BENCHMARK(BM_OcrLessonFrame)->Unit(benchmark::kMillisecond)->Iterations(800);

// The tour's film lessons, side by side with the two above.
BENCHMARK_TEMPLATE(playLesson, LongScreenshotAnimation)->Unit(benchmark::kMillisecond)->Iterations(400);
BENCHMARK_TEMPLATE(playLesson, ClipboardPinAnimation)->Unit(benchmark::kMillisecond)->Iterations(400);
BENCHMARK_TEMPLATE(playLesson, FloatingBallAnimation)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_TEMPLATE(playLesson, FormulaRecognitionAnimation)->Unit(benchmark::kMillisecond)->Iterations(400);
BENCHMARK_TEMPLATE(playLesson, KeyMouseRecordingAnimation)->Unit(benchmark::kMillisecond)->Iterations(500);

// Building a lesson as the lesson view does when the tour reaches it, up to its first layout.
template <typename Lesson> void buildLesson(benchmark::State& state)
{
    auto* control = JuxWidget2::ThemeControl::instance();
    control->setUiScaleFactor(kRatio / getPixelRatio(QGuiApplication::primaryScreen()));
    for (auto _ : state) {
        Lesson lesson;
        lesson.resize(lesson.sizeHint());
        benchmark::DoNotOptimize(lesson.duration());
    }
    control->setUiScaleFactor(1.0);
}
BENCHMARK_TEMPLATE(buildLesson, PinAnimation)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(buildLesson, LongScreenshotAnimation)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(buildLesson, ClipboardPinAnimation)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(buildLesson, FloatingBallAnimation)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(buildLesson, FormulaRecognitionAnimation)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(buildLesson, KeyMouseRecordingAnimation)->Unit(benchmark::kMillisecond);

} // namespace SceneLessonBench
