// Long screenshots, one run, peers side by side, our side on one core (OpenCV's pool set to one
// thread; run the program under `taskset -c N` to keep Qt's pool there too):
// - Match/<width>/<height>/<page>: the frame matcher alone per frame (grey frame, cell fingerprints,
//   the judge against the last frame), page 0 a photograph document, 1 a terminal-like page of text
//   lines (counters: median and worst ms, right = every offset found).
// - Stitch/<width>/<height>/<page>: JuxStitching::tryAddImage per frame, the matcher and the writes
//   into the long image (counters: median and worst ms per frame, equal = the result is the
//   document pixel for pixel).
// - OpenCvStitcherScans/<width>/<height>/<page>: the same frames through cv::Stitcher in SCANS mode
//   (counters: ms for the whole run, equal, ratio = its time over ours for the same frames).
// - EncodePng1920x100000: the streamed writer against Qt's PNG writer on the same pixels as one
//   whole image (velmo_ms, qt_ms, velmo_per_qt, size_per_qt, pngcheck = 1 when pngcheck passes the
//   file, peak memory beside the tiles); EncodeJpeg1920x65000: the streamed JPEG writer (MB/s of
//   pixels, per-row µs, peak memory beside the tiles). Pin it (taskset -c N) to see one core.
#include "longshotmatch/DetectDisplacement.h"
#include "longshotmatch/DisplacementJudge.h"
#include "longshotmatch/FrameSignature.h"
#include "longshot/JuxLongImage.h"
#include "longshot/JuxStitching.h"

#include <benchmark/benchmark.h>

#include <opencv2/stitching.hpp>

#include <opencv2/core/utility.hpp>

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The fixture's photographs scaled to the view's width and stacked until the document is tall.
QImage documentFor(int width, int minHeight)
{
    const QImage photo = QImage(QStringLiteral(VELMO_LONGSHOT_FIXTURES "/tall-photos.jpg"))
                             .convertToFormat(QImage::Format_RGB32)
                             .scaledToWidth(width, Qt::SmoothTransformation);
    QImage doc(width, std::max(minHeight, photo.height()), QImage::Format_RGB32);
    for (int y = 0; y < doc.height(); y += photo.height()) {
        for (int r = 0; r < photo.height() && y + r < doc.height(); ++r) {
            memcpy(doc.scanLine(y + r), photo.constScanLine(r), size_t(doc.bytesPerLine()));
        }
    }
    return doc;
}

// A terminal-like page: numbered log lines of a few repeated words in a monospace font.
QImage textDocumentFor(int width, int minHeight)
{
    constexpr int kLine = 17;
    QImage doc(width, minHeight, QImage::Format_RGB32);
    doc.fill(Qt::white);
    QPainter p(&doc);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(Qt::black);
    const char* const words[] = {"INFO", "worker", "heartbeat", "ok", "queue", "flushed", "WARN", "retry"};
    for (int n = 0; n * kLine < minHeight; ++n) {
        p.drawText(4, 13 + n * kLine,
                   QStringLiteral("%1 %2 %3 %4 %5").arg(100000 + n).arg(QLatin1String(words[n % 3 == 0 ? 6 : 0]))
                       .arg(QLatin1String(words[1 + n % 2])).arg(QLatin1String(words[2 + n % 5])).arg(n * 37 % 1000));
    }
    return doc;
}

// OpenCV's pool at one thread while it lives.
struct OneCore
{
    int before = cv::getNumThreads();
    OneCore() { cv::setNumThreads(1); }
    ~OneCore() { cv::setNumThreads(before); }
};

struct ScrollSet
{
    QImage document;
    std::vector<QImage> frames;
    int covered = 0; // rows of the document the frames show
    int step = 0;
};

// A hand's pace: three wheel notches (about a tenth of the view) per capture tick.
ScrollSet scrollSet(int width, int height, int frameCount, int page = 0)
{
    ScrollSet set;
    const int step = height / 10 + 1;
    set.step = step;
    set.document = page == 0 ? documentFor(width, height + step * frameCount)
                             : textDocumentFor(width, height + step * frameCount);
    for (int i = 0; i < frameCount; ++i) {
        set.frames.push_back(set.document.copy(0, i * step, width, height));
    }
    set.covered = (frameCount - 1) * step + height;
    return set;
}

void Match(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const ScrollSet set = scrollSet(width, height, 40, int(state.range(2)));
    const OneCore oneCore;
    std::vector<double> times;
    bool right = true;
    for (auto _ : state) {
        cv::Mat previous;
        FrameSignature previousCells;
        std::vector<uchar> moved;
        for (const QImage& frame : set.frames) {
            const auto start = Clock::now();
            const cv::Mat grey = DetectDisplacement::QImage2MatGray(frame, false, 512);
            FrameSignature cells(grey);
            if (!previous.empty()) {
                const DisplacementVerdict verdict = DisplacementJudge::judge(
                    previous, previousCells, grey, cells, 2, moved.empty() ? nullptr : &moved);
                moved = DisplacementJudge::movedRows(previous, grey);
                times.push_back(msSince(start));
                right = right && verdict.kind == DisplacementVerdict::Moved && verdict.offset == -set.step;
            }
            previous = grey;
            previousCells = std::move(cells);
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
    state.counters["right"] = right ? 1 : 0;
}
BENCHMARK(Match)->Args({1920, 1080, 0})->Args({1920, 1080, 1})->Args({800, 600, 0})->Unit(benchmark::kMillisecond)->Iterations(3);

void Stitch(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const ScrollSet set = scrollSet(width, height, 40, int(state.range(2)));
    const OneCore oneCore;
    std::vector<double> times;
    bool equal = false;
    for (auto _ : state) {
        JuxStitching engine(1);
        for (const QImage& frame : set.frames) {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(engine.tryAddImage(frame, 0, 2000000, false));
            times.push_back(msSince(start));
        }
        equal = engine.toImage(0, engine.length()) == set.document.copy(0, 0, width, set.covered);
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
    state.counters["equal"] = equal ? 1 : 0;
    state.counters["total_ms"] = std::accumulate(times.begin(), times.end(), 0.0) / double(state.iterations());
}
BENCHMARK(Stitch)->Args({1920, 1080, 0})->Args({1920, 1080, 1})->Args({800, 600, 0})->Unit(benchmark::kMillisecond)->Iterations(3);

cv::Mat bgrOf(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888).rgbSwapped();
    return cv::Mat(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()), size_t(rgb.bytesPerLine()))
        .clone();
}

void OpenCvStitcherScans(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const ScrollSet set = scrollSet(width, height, 40, int(state.range(2)));
    std::vector<cv::Mat> mats;
    for (const QImage& frame : set.frames) {
        mats.push_back(bgrOf(frame));
    }
    double oursMs = 0;
    {
        const OneCore oneCore;
        const auto start = Clock::now();
        JuxStitching engine(1);
        for (const QImage& frame : set.frames) {
            engine.tryAddImage(frame, 0, 2000000, false);
        }
        oursMs = msSince(start);
    }
    double theirsMs = 0;
    bool equal = false;
    int status = -1;
    for (auto _ : state) {
        cv::Ptr<cv::Stitcher> stitcher = cv::Stitcher::create(cv::Stitcher::SCANS);
        cv::Mat out;
        const auto start = Clock::now();
        try {
            status = int(stitcher->stitch(mats, out));
        } catch (const cv::Exception&) {
            status = -1; // OpenCV gives up on frames with too few features to match
        }
        theirsMs = msSince(start);
        const cv::Mat expected = bgrOf(set.document.copy(0, 0, width, set.covered));
        equal = status == int(cv::Stitcher::OK) && out.size() == expected.size() && out.type() == expected.type()
            && cv::norm(out, expected, cv::NORM_INF) == 0;
    }
    state.counters["ms"] = theirsMs;
    state.counters["status"] = status; // 0 OK, 1 need more images, 2 homography failed, 3 camera params, -1 threw
    state.counters["equal"] = equal ? 1 : 0;
    state.counters["ratio"] = oursMs > 0 ? theirsMs / oursMs : 0;
}
BENCHMARK(OpenCvStitcherScans)
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Args({800, 600, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

long statusKb(const char* field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::stol(line.substr(key.size()));
        }
    }
    return 0;
}

// Resets the peak resident size so that VmHWM shows the peak of what follows.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::unique_ptr<JuxLongImage> longImage(int width, int rows)
{
    const QImage doc = documentFor(width, 4000);
    JuxLongImageConfig config;
    config.channels = 4;
    config.fixedSize = width;
    auto image = std::make_unique<JuxLongImage>(config);
    for (int at = 0; at < rows; at += doc.height()) {
        const int n = std::min(doc.height(), rows - at);
        image->contactImage(n == doc.height() ? doc : doc.copy(0, 0, width, n), at);
    }
    return image;
}

struct EncodeRun
{
    double ms = 0;
    long peakBesideTilesKb = 0;
    bool ok = false;
};

EncodeRun encodeToFile(JuxLongImage& image, const QString& path)
{
    EncodeRun run;
    const long before = statusKb("VmRSS");
    resetPeak();
    QEventLoop loop;
    QObject::connect(&image, &JuxLongImage::sigEncodeFinished, &loop, [&](bool success) {
        run.ok = success;
        loop.quit();
    });
    const auto start = Clock::now();
    if (!image.startEncodeToFile(path)) {
        return run;
    }
    loop.exec();
    run.ms = msSince(start);
    run.peakBesideTilesKb = statusKb("VmHWM") - before;
    QObject::disconnect(&image, &JuxLongImage::sigEncodeFinished, &loop, nullptr);
    return run;
}

void encodeCounters(benchmark::State& state, const EncodeRun& run, int width, int rows, const QString& path)
{
    const double pixelsMb = double(width) * rows * 4 / 1e6;
    state.counters["ok"] = run.ok ? 1 : 0;
    state.counters["MB_per_s"] = pixelsMb / (run.ms / 1000.0);
    state.counters["us_per_row"] = run.ms * 1000.0 / rows;
    state.counters["peak_beside_tiles_mb"] = double(run.peakBesideTilesKb) / 1024.0;
    state.counters["file_mb"] = double(QFile(path).size()) / 1e6;
}

void EncodePng1920x100000(benchmark::State& state)
{
    const int width = 1920;
    const int rows = 100000;
    QTemporaryDir dir;
    auto image = longImage(width, rows);
    const QString path = dir.filePath(QStringLiteral("long.png"));
    const QString qtPath = dir.filePath(QStringLiteral("qt.png"));
    EncodeRun run;
    double qtMs = 0;
    for (auto _ : state) {
        run = encodeToFile(*image, path);
        state.SetIterationTime(run.ms / 1000.0);
        const QImage whole = image->toImage(0, rows);
        const auto start = Clock::now();
        QImageWriter writer(qtPath, "png");
        benchmark::DoNotOptimize(writer.write(whole));
        qtMs = msSince(start);
    }
    encodeCounters(state, run, width, rows, path);
    state.counters["velmo_ms"] = run.ms;
    state.counters["qt_ms"] = qtMs;
    state.counters["velmo_per_qt"] = run.ms / qtMs;
    state.counters["size_per_qt"] = double(QFile(path).size()) / double(QFile(qtPath).size());
    const int pngcheck = QProcess::execute(QStringLiteral("pngcheck"), {QStringLiteral("-q"), path});
    state.counters["pngcheck"] = pngcheck == 0 ? 1 : 0;
}
BENCHMARK(EncodePng1920x100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void EncodeJpeg1920x65000(benchmark::State& state)
{
    QTemporaryDir dir;
    auto image = longImage(1920, 65000);
    const QString path = dir.filePath(QStringLiteral("long.jpg"));
    EncodeRun run;
    for (auto _ : state) {
        run = encodeToFile(*image, path);
    }
    encodeCounters(state, run, 1920, 65000, path);
}
BENCHMARK(EncodeJpeg1920x65000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
