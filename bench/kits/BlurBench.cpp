// BlurImageInto (the editor's blur brush, which blurs onto memory it keeps) against
// cv::GaussianBlur with the same kernel size and sigma, edges clamped, on the same 32-bit picture
// (the Debian photograph "Kleiber", scaled to the size), each writing into a picture made before
// the loop. Each iteration runs both, one after the other; counters: velmo_ms, opencv_ms and
// velmo_per_opencv (the ratio of the medians; at most 1.2 is the goal). fresh_ms is BlurImage,
// which writes onto new memory (first writes to fresh pages are slow on virtual machines),
// banded_ms the blur in bands that can be stopped (the editor's worker), and draft_ms
// BlurImageDraft, what the editor shows while a large blur is made.
// Run pinned, e.g. `taskset -c 5 build/bin/bench_kits` for one core.
#include "platform/kits/JuxVision.h"

#include <QImage>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

const char* const kPhoto = "/usr/share/backgrounds/Kleiber_by_Lukas_Baubkus.jpg";

QImage picture(int width, int height)
{
    QImage photo(QString::fromLatin1(kPhoto));
    if (photo.isNull()) {
        return {};
    }
    return photo.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_Blur(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const int kernel = int(state.range(2));
    const QImage source = picture(width, height);
    if (source.isNull()) {
        state.SkipWithError("the photograph is missing (lomiri-wallpapers-20.04)");
        return;
    }
    const double sigma = 0.3 * ((kernel - 1) * 0.5 - 1) + 0.8;
    std::vector<double> ours;
    std::vector<double> theirs;
    std::vector<double> drafts;
    std::vector<double> fresh;
    std::vector<double> banded;
    QImage target(source.size(), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::black);
    const cv::Mat in(source.height(), source.width(), CV_8UC4, const_cast<uchar*>(source.constBits()),
                     size_t(source.bytesPerLine()));
    cv::Mat out(source.height(), source.width(), CV_8UC4, cv::Scalar::all(0));
    for (auto _ : state) {
        auto start = Clock::now();
        BlurImageInto(source, target, kernel);
        ours.push_back(msSince(start));
        benchmark::DoNotOptimize(target.constBits());

        start = Clock::now();
        cv::GaussianBlur(in, out, cv::Size(kernel, kernel), sigma, sigma, cv::BORDER_REPLICATE);
        theirs.push_back(msSince(start));
        benchmark::DoNotOptimize(out.data);

        start = Clock::now();
        BlurImageInto(source, target, kernel, [] { return false; });
        banded.push_back(msSince(start));

        QImage image = source;
        image.detach();
        start = Clock::now();
        BlurImage(image, kernel);
        fresh.push_back(msSince(start));
        benchmark::DoNotOptimize(image.constBits());

        int scale = 1;
        start = Clock::now();
        const QImage draft = BlurImageDraft(source, kernel, &scale);
        drafts.push_back(msSince(start));
        benchmark::DoNotOptimize(draft.constBits());
        state.SetIterationTime(ours.back() / 1000.0);
    }
    state.counters["velmo_ms"] = median(ours);
    state.counters["opencv_ms"] = median(theirs);
    state.counters["draft_ms"] = median(drafts);
    state.counters["fresh_ms"] = median(fresh);
    state.counters["banded_ms"] = median(banded);
    state.counters["velmo_per_opencv"] = median(ours) / median(theirs);
    state.counters["threads"] = cv::getNumThreads();
}

// Width, height, kernel size: the editor's strengths 1, 10, 20 and 50 make kernels 3, 21, 41, 101.
BENCHMARK(BM_Blur)
    ->Args({1920, 1080, 21})
    ->Args({3840, 2160, 3})
    ->Args({3840, 2160, 21})
    ->Args({3840, 2160, 41})
    ->Args({3840, 2160, 101})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
