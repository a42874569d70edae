// PNG writing and reading on real screen content (see ScreenCorpus): Qt's own codec
// (QImage::save / QImage::loadFromData: libpng and zlib), libspng, and Velmo's codec through
// QFPngSaveTo / QFPngLoadImage with 1, 2 and all threads, and Velmo's row filters with libdeflate's
// fastest level in place of Velmo's deflate. Each row reports MP/s, its speed as a
// multiple of Qt's on the same picture (qtTime / time) and, for writers, its file size over Qt's.
#include "ScreenCorpus.h"

#include "platform/kits/FastPng.h"
#include "platform/kits/FastPngFilter.h"
#include "utils/QFPng.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <spng.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

using velmo::kits::FastPng;
using velmo::kits::FastPngFilter;

namespace {

struct QtReference
{
    double encodeSeconds = 0;
    double decodeSeconds = 0;
    qint64 bytes = 0;
};

QHash<QString, QtReference>& qtReference()
{
    static QHash<QString, QtReference> reference;
    return reference;
}

QByteArray qtPng(const QImage& image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

QByteArray velmoPng(const QImage& image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QFPngSaveTo(image, &buffer);
    return out;
}

// libspng writes from packed RGB (or RGBA) rows, made once outside the timing.
struct PackedRgb
{
    QImage image;
    int colorType = SPNG_COLOR_TYPE_TRUECOLOR;
};

PackedRgb packedRgb(const QImage& image)
{
    if (image.hasAlphaChannel()) {
        return {image.convertToFormat(QImage::Format_RGBA8888), SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    }
    return {image.convertToFormat(QImage::Format_RGB888), SPNG_COLOR_TYPE_TRUECOLOR};
}

size_t spngEncode(const PackedRgb& rgb)
{
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = uint32_t(rgb.image.width());
    ihdr.height = uint32_t(rgb.image.height());
    ihdr.bit_depth = 8;
    ihdr.color_type = uint8_t(rgb.colorType);
    spng_set_ihdr(ctx, &ihdr);
    size_t size = 0;
    const size_t bytes = size_t(rgb.image.sizeInBytes());
    if (rgb.image.bytesPerLine() ==
            rgb.image.width() * (rgb.colorType == SPNG_COLOR_TYPE_TRUECOLOR ? 3 : 4) &&
        spng_encode_image(ctx, rgb.image.constBits(), bytes, SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) == 0) {
        int error = 0;
        void* png = spng_get_png_buffer(ctx, &size, &error);
        benchmark::DoNotOptimize(png);
        std::free(png);
    }
    spng_ctx_free(ctx);
    return size;
}

bool spngDecode(const QByteArray& png, std::vector<uint8_t>& out)
{
    spng_ctx* ctx = spng_ctx_new(0);
    spng_set_png_buffer(ctx, png.constData(), size_t(png.size()));
    size_t size = 0;
    bool ok = spng_decoded_image_size(ctx, SPNG_FMT_RGB8, &size) == 0;
    if (ok) {
        out.resize(size);
        ok = spng_decode_image(ctx, out.data(), size, SPNG_FMT_RGB8, 0) == 0;
    }
    spng_ctx_free(ctx);
    return ok;
}

double secondsPerIteration(const benchmark::State& state, double total)
{
    return state.iterations() ? total / double(state.iterations()) : 0;
}

// Counters of one row: MP/s, speed against Qt's and, for a writer, size against Qt's.
void report(benchmark::State& state, const QImage& image, double seconds, double qtSeconds, qint64 bytes,
            qint64 qtBytes)
{
    const double pixels = double(image.width()) * image.height();
    state.counters["MP/s"] =
        benchmark::Counter(pixels * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
    if (qtSeconds > 0 && seconds > 0) {
        state.counters["xQtSpeed"] = qtSeconds / seconds;
    }
    if (bytes > 0) {
        state.counters["bytes"] = double(bytes);
        if (qtBytes > 0) {
            state.counters["sizeVsQt"] = double(bytes) / double(qtBytes);
        }
    }
}

// Wall time of each iteration, added up: the writers with threads are measured as a user waits.
template <typename Work> double timeLoop(benchmark::State& state, Work&& work)
{
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    return total;
}

bool haveImage(benchmark::State& state, const QImage& image)
{
    if (image.isNull()) {
        state.SkipWithError("corpus picture unavailable (see the log)");
        return false;
    }
    return true;
}

void encodeWithQt(benchmark::State& state, const QString& name)
{
    const QImage image = ScreenCorpus::image(name);
    if (!haveImage(state, image)) {
        return;
    }
    qint64 bytes = 0;
    const double total = timeLoop(state, [&] { bytes = qtPng(image).size(); });
    QtReference& reference = qtReference()[name];
    reference.encodeSeconds = secondsPerIteration(state, total);
    reference.bytes = bytes;
    report(state, image, reference.encodeSeconds, reference.encodeSeconds, bytes, bytes);
}

void encodeWithSpng(benchmark::State& state, const QString& name)
{
    const QImage image = ScreenCorpus::image(name);
    if (!haveImage(state, image)) {
        return;
    }
    const PackedRgb rgb = packedRgb(image);
    qint64 bytes = 0;
    const double total = timeLoop(state, [&] { bytes = qint64(spngEncode(rgb)); });
    const QtReference reference = qtReference().value(name);
    report(state, image, secondsPerIteration(state, total), reference.encodeSeconds, bytes, reference.bytes);
}

void encodeWithVelmo(benchmark::State& state, const QString& name, unsigned threads)
{
    const QImage image = ScreenCorpus::image(name);
    if (!haveImage(state, image)) {
        return;
    }
    FastPng::setMaxThreads(threads);
    qint64 bytes = 0;
    const double total = timeLoop(state, [&] { bytes = velmoPng(image).size(); });
    FastPng::setMaxThreads(0);
    const QtReference reference = qtReference().value(name);
    report(state, image, secondsPerIteration(state, total), reference.encodeSeconds, bytes, reference.bytes);
}

// The road not taken: Velmo's row filters with libdeflate's fastest level in place of its own
// deflate, on one thread. Its size counts the zlib stream alone (the chunks add under 60 bytes).
void encodeWithLibdeflate(benchmark::State& state, const QString& name)
{
    const QImage image = ScreenCorpus::image(name);
    if (!haveImage(state, image)) {
        return;
    }
    const size_t rowBytes = size_t(image.width()) * 3;
    const size_t lineBytes = rowBytes + 1;
    std::vector<uint8_t> rows(rowBytes * 2);
    std::vector<uint8_t> scratch(rowBytes);
    std::vector<uint8_t> filtered(lineBytes * size_t(image.height()));
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(1);
    std::vector<uint8_t> out(libdeflate_zlib_compress_bound(compressor, filtered.size()));
    qint64 bytes = 0;
    const double total = timeLoop(state, [&] {
        const uint8_t* prev = nullptr;
        uint8_t filter = 2;
        for (int y = 0; y < image.height(); ++y) {
            uint8_t* cur = rows.data() + rowBytes * size_t(y & 1);
            FastPngFilter::fromBgr32(image.constScanLine(y), uint32_t(image.width()), 3, cur);
            filter =
                FastPngFilter::filterLine(cur, prev, rowBytes, 3, filtered.data() + lineBytes * size_t(y),
                                          scratch.data(), filter == 4 || (y & 15) == 0);
            prev = cur;
        }
        bytes = qint64(
            libdeflate_zlib_compress(compressor, filtered.data(), filtered.size(), out.data(), out.size()));
    });
    libdeflate_free_compressor(compressor);
    const QtReference reference = qtReference().value(name);
    report(state, image, secondsPerIteration(state, total), reference.encodeSeconds, bytes, reference.bytes);
}

// Every reader reads the file Velmo writes (what pins, history and the clipboard read back).
void decodeWithQt(benchmark::State& state, const QString& name)
{
    const QImage image = ScreenCorpus::image(name);
    if (!haveImage(state, image)) {
        return;
    }
    const QByteArray png = velmoPng(image);
    const double total = timeLoop(state, [&] {
        QImage decoded;
        decoded.loadFromData(png, "PNG");
        benchmark::DoNotOptimize(decoded.constBits());
    });
    QtReference& reference = qtReference()[name];
    reference.decodeSeconds = secondsPerIteration(state, total);
    report(state, image, reference.decodeSeconds, reference.decodeSeconds, 0, 0);
}

void decodeWithSpng(benchmark::State& state, const QString& name)
{
    const QImage image = ScreenCorpus::image(name);
    if (!haveImage(state, image)) {
        return;
    }
    const QByteArray png = velmoPng(image);
    std::vector<uint8_t> out;
    const double total = timeLoop(state, [&] {
        std::vector<uint8_t>().swap(out);
        spngDecode(png, out);
        benchmark::DoNotOptimize(out.data());
    });
    report(state, image, secondsPerIteration(state, total), qtReference().value(name).decodeSeconds, 0, 0);
}

void decodeWithVelmo(benchmark::State& state, const QString& name)
{
    const QImage image = ScreenCorpus::image(name);
    if (!haveImage(state, image)) {
        return;
    }
    const QByteArray png = velmoPng(image);
    const double total = timeLoop(state, [&] {
        const QImage decoded = QFPngLoadImage(png, 0);
        benchmark::DoNotOptimize(decoded.constBits());
    });
    report(state, image, secondsPerIteration(state, total), qtReference().value(name).decodeSeconds, 0, 0);
}

// Rows per picture in this order, so that Qt's figures are known when the others report.
const int kRegistered = [] {
    const unsigned all = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (const QString& name : ScreenCorpus::names()) {
        const std::string n = name.toStdString();
        const auto add = [](const std::string& title, auto&& fn) {
            benchmark::RegisterBenchmark(title.c_str(), fn)->Unit(benchmark::kMillisecond)->UseManualTime();
        };
        add("Encode/" + n + "/Qt", [name](benchmark::State& s) { encodeWithQt(s, name); });
        add("Encode/" + n + "/libspng", [name](benchmark::State& s) { encodeWithSpng(s, name); });
        add("Encode/" + n + "/VelmoFilters+libdeflate1",
            [name](benchmark::State& s) { encodeWithLibdeflate(s, name); });
        for (unsigned threads : {1u, 2u, all}) {
            add("Encode/" + n + "/Velmo/threads:" + std::to_string(threads),
                [name, threads](benchmark::State& s) { encodeWithVelmo(s, name, threads); });
            if (threads == all) {
                break;
            }
        }
        add("Decode/" + n + "/Qt", [name](benchmark::State& s) { decodeWithQt(s, name); });
        add("Decode/" + n + "/libspng", [name](benchmark::State& s) { decodeWithSpng(s, name); });
        add("Decode/" + n + "/Velmo", [name](benchmark::State& s) { decodeWithVelmo(s, name); });
    }
    return 0;
}();

} // namespace
