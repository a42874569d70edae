// The eleven annotation lessons side by side at pixel ratio 2: one frame (layout for the time and
// every child painted into an image, 60 fps through the whole loop, restart cross-fade included)
// and the construction of a lesson (scene read, layers, clicks and first layout). Counters: mean
// ms per frame or per construction.
#include "LessonFrame.h"
#include "style/PixelRatio.h"
#include "tutorial/lessons/ArrowAnnotationAnimation.h"
#include "tutorial/lessons/AutoMosaicAnimation.h"
#include "tutorial/lessons/BrokenLineAnnotationAnimation.h"
#include "tutorial/lessons/HighlighterAnnotationAnimation.h"
#include "tutorial/lessons/MagnifierAnnotationAnimation.h"
#include "tutorial/lessons/ManualMosaicAnimation.h"
#include "tutorial/lessons/PencilAnnotationAnimation.h"
#include "tutorial/lessons/SerialAnnotationAnimation.h"
#include "tutorial/lessons/ShapeAnnotationAnimation.h"
#include "tutorial/lessons/SpotlightAnnotationAnimation.h"
#include "tutorial/lessons/TextAnnotationAnimation.h"
#include "widget2/ThemeControl.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace AnnotationLessonBench {

using Clock = std::chrono::steady_clock;
using Factory = std::function<AnimationWidget*()>;

constexpr double kRatio = 2.0;
constexpr double kFrameMs = 1000.0 / 60;

void useRatio(double ratio)
{
    JuxWidget2::ThemeControl::instance()->setUiScaleFactor(ratio /
                                                           getPixelRatio(QGuiApplication::primaryScreen()));
}

using LessonFrame::paint;

void frame(benchmark::State& state, const Factory& make)
{
    useRatio(kRatio);
    {
        std::unique_ptr<AnimationWidget> lesson(make());
        lesson->resize(lesson->sizeHint());
        lesson->show();
        QImage image(lesson->size(), QImage::Format_ARGB32_Premultiplied);
        const int framesPerLoop = static_cast<int>(lesson->duration() / kFrameMs) + 1;
        int n = 0;
        double total = 0;
        for (auto _ : state) {
            const auto start = Clock::now();
            lesson->seek(static_cast<int>((n % framesPerLoop) * kFrameMs));
            paint(*lesson, image);
            total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            ++n;
        }
        state.counters["ms"] = total / double(state.iterations());
    }
    useRatio(1.0);
}

void construct(benchmark::State& state, const Factory& make)
{
    useRatio(kRatio);
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        std::unique_ptr<AnimationWidget> lesson(make());
        lesson->resize(lesson->sizeHint());
        lesson->seek(0);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    state.counters["ms"] = total / double(state.iterations());
    useRatio(1.0);
}

const struct
{
    const char* name;
    Factory make;
} kLessons[] = {
    {"Arrow", [] { return new ArrowAnnotationAnimation; }},
    {"AutoMosaic", [] { return new AutoMosaicAnimation; }},
    {"BrokenLine", [] { return new BrokenLineAnnotationAnimation; }},
    {"Highlighter", [] { return new HighlighterAnnotationAnimation; }},
    {"Magnifier", [] { return new MagnifierAnnotationAnimation; }},
    {"ManualMosaic", [] { return new ManualMosaicAnimation; }},
    {"Pencil", [] { return new PencilAnnotationAnimation; }},
    {"Serial", [] { return new SerialAnnotationAnimation; }},
    {"Shape", [] { return new ShapeAnnotationAnimation; }},
    {"Spotlight", [] { return new SpotlightAnnotationAnimation; }},
    {"Text", [] { return new TextAnnotationAnimation; }},
};

const bool kRegistered = [] {
    for (const auto& lesson : kLessons) {
        const Factory make = lesson.make;
        benchmark::RegisterBenchmark((std::string("BM_AnnotationLessonFrame/") + lesson.name).c_str(),
                                     [make](benchmark::State& state) { frame(state, make); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(400);
        benchmark::RegisterBenchmark((std::string("BM_AnnotationLessonConstruct/") + lesson.name).c_str(),
                                     [make](benchmark::State& state) { construct(state, make); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    }
    return true;
}();

} // namespace AnnotationLessonBench
