// PNG writing and reading of a 3840x2160 screenshot: Qt's own codec against the fast codec,
// through the JuxUtils wrappers (conversion and pHYs included) and the bare codec.
#include "ScreenshotScene.h"

#include "platform/kits/FastPng.h"
#include "utils/QFPng.h"

#include <QBuffer>
#include <QImage>
#include <benchmark/benchmark.h>

using velmo::kits::FastPng;

namespace {

const QImage& scene()
{
    static const QImage image = makeScreenshotScene(3840, 2160);
    return image;
}

const QByteArray& qtPng()
{
    static const QByteArray bytes = [] {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        scene().save(&buffer, "PNG");
        return out;
    }();
    return bytes;
}

const QByteArray& fastPng()
{
    static const QByteArray bytes = [] {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        QFPngSaveTo(scene(), &buffer);
        return out;
    }();
    return bytes;
}

void setCounters(benchmark::State& state, qint64 fileBytes)
{
    const qint64 pixels = qint64(scene().width()) * scene().height();
    state.SetItemsProcessed(state.iterations() * pixels);
    state.counters["MPix/s"] =
        benchmark::Counter(double(pixels) * state.iterations() / 1e6, benchmark::Counter::kIsRate);
    state.counters["fileBytes"] = double(fileBytes);
    state.counters["sizeVsQt"] = double(fileBytes) / double(qtPng().size());
}

void BM_QtSavePng(benchmark::State& state)
{
    qint64 size = 0;
    for (auto _ : state) {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        scene().save(&buffer, "PNG");
        size = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    setCounters(state, size);
}

void BM_QFPngSaveTo(benchmark::State& state)
{
    FastPng::setMaxThreads(unsigned(state.range(0)));
    qint64 size = 0;
    for (auto _ : state) {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        QFPngSaveTo(scene(), &buffer);
        size = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    FastPng::setMaxThreads(0);
    setCounters(state, size);
}

void BM_FastPngEncodeRgb(benchmark::State& state)
{
    FastPng::setMaxThreads(unsigned(state.range(0)));
    const QImage rgb = scene().convertToFormat(QImage::Format_RGB888);
    std::vector<uint8_t> out;
    for (auto _ : state) {
        FastPng::encode(rgb.constBits(), uint32_t(rgb.width()), uint32_t(rgb.height()), 3,
                        size_t(rgb.bytesPerLine()), out);
        benchmark::DoNotOptimize(out.data());
    }
    FastPng::setMaxThreads(0);
    setCounters(state, qint64(out.size()));
}

void BM_QtLoadPng(benchmark::State& state)
{
    for (auto _ : state) {
        QImage image;
        image.loadFromData(qtPng(), "PNG");
        benchmark::DoNotOptimize(image.constBits());
    }
    setCounters(state, qtPng().size());
}

void BM_QFPngLoadImage(benchmark::State& state)
{
    for (auto _ : state) {
        const QImage image = QFPngLoadImage(fastPng(), 0);
        benchmark::DoNotOptimize(image.constBits());
    }
    setCounters(state, fastPng().size());
}

} // namespace

BENCHMARK(BM_QtSavePng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QFPngSaveTo)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FastPngEncodeRgb)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QtLoadPng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QFPngLoadImage)->Unit(benchmark::kMillisecond)->UseRealTime();
