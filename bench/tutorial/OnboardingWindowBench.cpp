// The onboarding window from construction (which measures every lesson page in both task states
// and the closing page) to its first painted frame, offscreen. No peer on Debian has such a window.
#include "tutorial/OnboardingWindow.h"
#include "utils/JuxLocalStorage.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace OnboardingWindowBench {

void BM_OnboardingWindowToFirstFrame(benchmark::State& state)
{
    QTemporaryDir profile;
    LocalStorage.init(profile.filePath(QStringLiteral("LocalStorage.data")));
    for (auto _ : state) {
        JuxTutorial::OnboardingWindow window;
        window.ensurePolished();
        QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
        window.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_OnboardingWindowToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace OnboardingWindowBench
