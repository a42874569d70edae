// One frame of the screenshot lesson at pixel ratio 2: the lesson lays its pieces out for a time
// and everything is painted into an image, as a screen update would. "cached" frames only move
// and fade the pieces (their artwork stays cached); the peer "redrawn" frame switches the theme
// first, so the window artwork and the pointer image are rebuilt. Both run in one benchmark;
// ratio = redrawn over cached.
#include "style/PixelRatio.h"
#include "tutorial/lessons/CaptureRecognitionAnimation.h"
#include "widget2/ThemeControl.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Moments inside the lesson's moving segments.
const int kTimes[] = {950, 1225, 1900, 2300, 2760, 3000, 3400, 4790};

double frameMs(CaptureRecognitionAnimation& lesson, QImage& target, int time)
{
    const auto start = Clock::now();
    lesson.seek(time);
    target.fill(Qt::transparent);
    lesson.render(&target);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_CaptureLessonFrameRatio2(benchmark::State& state)
{
    auto* control = JuxWidget2::ThemeControl::instance();
    control->setUiScaleFactor(2.0 / getPixelRatio(QGuiApplication::primaryScreen()));
    CaptureRecognitionAnimation lesson;
    lesson.resize(lesson.sizeHint());
    QImage target(lesson.size(), QImage::Format_ARGB32_Premultiplied);
    frameMs(lesson, target, 0); // builds the caches once
    double cached = 0;
    double redrawn = 0;
    int frames = 0;
    bool dark = false;
    for (auto _ : state) {
        const int time = kTimes[frames % (sizeof(kTimes) / sizeof(kTimes[0]))];
        cached += frameMs(lesson, target, time);
        dark = !dark;
        const auto start = Clock::now();
        control->setThemeMode(dark ? JuxWidget2::ThemeControl::Dark : JuxWidget2::ThemeControl::Light);
        redrawn += std::chrono::duration<double, std::milli>(Clock::now() - start).count() +
                   frameMs(lesson, target, time + 1);
        ++frames;
    }
    control->setThemeMode(JuxWidget2::ThemeControl::Light);
    control->setUiScaleFactor(1.0);
    state.counters["cached_ms"] = cached / frames;
    state.counters["redrawn_ms"] = redrawn / frames;
    state.counters["ratio"] = cached > 0 ? redrawn / cached : 0;
    state.counters["width"] = target.width();
}
BENCHMARK(BM_CaptureLessonFrameRatio2)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
