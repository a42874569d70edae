// One full frame of the installer's pages as the window paints them, caches warm: Welcome (its
// 58-element scene) and Installing, at 96 and 192 dpi. A frame at 192 dpi should stay under
// 8 ms, half the 16 ms frame interval. One cross-fade tick blends two such frames; a tick of the
// progress bar paints only its area.
#include "SharedState.h"
#include "draw/DrawContext.h"
#include "draw/ElementLayout.h"
#include "draw/PagePainter.h"
#include "draw/Surface.h"
#include "window/TransitionOverlay.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// With `clipped` only the progress area is painted, as an animation tick of the bar paints it.
void paintFrame(benchmark::State& run, int page, int dpi, bool clipped = false)
{
    juxui::SharedState& s = juxui::state();
    s.page = page;
    s.setProgress(50, 100, u"");
    const float scale = dpi / 96.0f;
    juxui::Surface surface;
    if (!surface.ensure(static_cast<int>(std::trunc(720 * scale)), static_cast<int>(std::trunc(480 * scale)))) {
        run.SkipWithError("no surface");
        return;
    }
    const std::vector<juxui::UiElement> elements = juxui::ElementLayout::layOut(s);
    for (auto _ : run) {
        juxui::DrawContext context(surface.handle(), scale);
        if (clipped) {
            cairo_rectangle(context.cairo(), 40, 303, 641, 90);
            cairo_clip(context.cairo());
        }
        juxui::PagePainter(context, s, false, &elements).paintFrame();
        cairo_surface_flush(surface.handle());
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface.handle()));
    }
}

void BM_InstallerFrameWelcome(benchmark::State& run)
{
    paintFrame(run, 0, static_cast<int>(run.range(0)));
}

void BM_InstallerFrameInstalling(benchmark::State& run)
{
    paintFrame(run, 2, static_cast<int>(run.range(0)));
}

void BM_InstallerProgressTick(benchmark::State& run)
{
    paintFrame(run, 2, static_cast<int>(run.range(0)), true);
}

// One tick of a page change's cross-fade: the old frame, the new one over it at the blend value.
void BM_InstallerCrossFadeTick(benchmark::State& run)
{
    const float scale = static_cast<float>(run.range(0)) / 96.0f;
    const int width = static_cast<int>(720 * scale);
    const int height = static_cast<int>(480 * scale);
    juxui::Surface oldFrame;
    juxui::Surface newFrame;
    juxui::Surface composed;
    if (!oldFrame.ensure(width, height) || !newFrame.ensure(width, height) || !composed.ensure(width, height)) {
        run.SkipWithError("no surface");
        return;
    }
    for (auto _ : run) {
        juxui::TransitionOverlay::compose(oldFrame.handle(), newFrame.handle(), composed.handle(), 0.5f);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(composed.handle()));
    }
}

} // namespace

BENCHMARK(BM_InstallerCrossFadeTick)->Arg(96)->Arg(192)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstallerFrameWelcome)->Arg(96)->Arg(192)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstallerFrameInstalling)->Arg(96)->Arg(192)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstallerProgressTick)->Arg(96)->Arg(192)->Unit(benchmark::kMillisecond);
