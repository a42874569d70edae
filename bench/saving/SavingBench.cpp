// Saving, measured:
// - BM_CommandToPng: from the command to a complete PNG of the whole 1920x1080 screen, Velmo's
//   `velmo.directScreenShotAndSaveTo` (sent to the running program as a second instance does)
//   against `flameshot full -p DIR` in the same run; counter velmo_per_flameshot (below 1: Velmo
//   is faster). Needs an X server (DISPLAY) and flameshot (scripts/deps/bench/screenshot.txt).
// - BM_AvifEncode/velmo and /avifenc: a 1920x1080 screenshot-like image at quality 80 through
//   QImageWriter (the program's AVIF handler) and through `avifenc -s 6 -j 4` with the matching
//   quantizers on the same pixels (its PNG decode included); counter velmo_per_avifenc (below 1:
//   the program is faster).
// - BM_AutoSaveReturn: how long AutoSaveImage of a 3840x2160 image keeps its caller (goal: under
//   10 ms); the write itself runs on the pool and is waited for outside the timing.
// - BM_LongPdf: writePdfDocument of a 1920x50000 image on A4 pages; counter peak_rss_mb growth
//   shows that one page image is held at a time (each is about 35 MB at 300 dpi).
#include "saving/JuxPdfOutput.h"
#include "saving/JuxPdfSettings.h"
#include "saving/PixmapUtils.h"
#include "utils/AvifImageEncoder.h"

#include "support/ChildProcess.h"
#include "support/PrivateBus.h"

#include "VelmoX11Session.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// Large flat areas with text-like detail, as screenshots have.
QImage screenshotLike(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const bool glyph = (y % 24 < 14) && ((x * 7 + y * 3) % 11 < 3) && (x / 300) % 2 == 0;
            line[x] = glyph ? qRgb(30, 30, 30) : qRgb(240 - (y / 40) % 3 * 10, 244, 248 - (x / 200) % 4 * 6);
        }
    }
    return image;
}

double peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

double gVelmoAvifMs = 0;

void BM_AvifEncode_Velmo(benchmark::State& state)
{
    const QImage image = screenshotLike(1920, 1080);
    qint64 bytes = 0;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "avif");
        writer.setQuality(80);
        if (!writer.write(image)) {
            state.SkipWithError("the AVIF writer failed");
            return;
        }
        bytes = out.size();
    }
    gVelmoAvifMs = double(timer.elapsed()) / double(state.iterations());
    state.counters["bytes"] = double(bytes);
}

void BM_AvifEncode_Avifenc(benchmark::State& state)
{
    const QString avifenc = QStandardPaths::findExecutable(QStringLiteral("avifenc"));
    if (avifenc.isEmpty()) {
        state.SkipWithError("avifenc is not installed (scripts/deps/saving.txt)");
        return;
    }
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("in.png"));
    const QString out = dir.filePath(QStringLiteral("out.avif"));
    screenshotLike(1920, 1080).save(png);
    const QString maxQ = QString::number(AvifMaxQuantizerForQuality(80));
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        const velmo::test::ChildResult result = velmo::test::runChild(
            avifenc, {QStringLiteral("-s"), QStringLiteral("6"), QStringLiteral("-j"), QStringLiteral("4"),
                      QStringLiteral("--min"), QStringLiteral("0"), QStringLiteral("--max"), maxQ,
                      QStringLiteral("-y"), QStringLiteral("444"), png, out});
        if (result.exitCode != 0) {
            state.SkipWithError("avifenc failed");
            return;
        }
    }
    const double avifencMs = double(timer.elapsed()) / double(state.iterations());
    state.counters["bytes"] = double(QFile(out).size());
    if (gVelmoAvifMs > 0 && avifencMs > 0) {
        state.counters["velmo_per_avifenc"] = gVelmoAvifMs / avifencMs;
    }
}

void BM_AutoSaveReturn(benchmark::State& state)
{
    const QImage image = screenshotLike(3840, 2160);
    QTemporaryDir dir;
    double worstMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QString path = AutoSaveImage(image, dir.filePath(QStringLiteral("auto/Shot.png")),
                                           FileSaveConflict::AddNumericSuffix, {});
        const double ms = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(ms / 1000.0);
        worstMs = qMax(worstMs, ms);
        benchmark::DoNotOptimize(path);
        state.PauseTiming();
        QThreadPool::globalInstance()->waitForDone();
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worstMs;
}

void BM_LongPdf(benchmark::State& state)
{
    const QImage image = screenshotLike(1920, 50000);
    JuxPdfSettings settings;
    const QPageLayout layout = pageLayoutForImage(image, &settings);
    const QVector<QImage> strips = splitImageForPages(image, layout, true);
    const double before = peakRssMb();
    qint64 bytes = 0;
    for (auto _ : state) {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        QString error;
        if (!writePdfDocument(&buffer, layout, strips, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        bytes = out.size();
    }
    state.counters["pages"] = double(strips.size());
    state.counters["pdf_mb"] = bytes / 1e6;
    state.counters["peak_rss_growth_mb"] = peakRssMb() - before;
}

// The time until a complete PNG shows up in the folder (it must also decode: not every tool
// writes under a temporary name first).
double waitForPng(const QString& folder, QElapsedTimer& timer, int timeoutMs)
{
    while (timer.elapsed() < timeoutMs) {
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files);
        if (!files.isEmpty() && !QImage(folder + QLatin1Char('/') + files.first()).isNull()) {
            return timer.nsecsElapsed() / 1e6;
        }
        QTest::qWait(2);
    }
    return -1;
}

void BM_CommandToPng(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X server (DISPLAY)");
        return;
    }
    const QString flameshot = QStandardPaths::findExecutable(QStringLiteral("flameshot"));
    if (flameshot.isEmpty()) {
        state.SkipWithError("flameshot is not installed (make bench installs it)");
        return;
    }
    shotx11::VelmoUnderTest velmo;
    if (!velmo.ok() || !velmo.start()) {
        state.SkipWithError("Velmo did not start");
        return;
    }
    velmo::test::PrivateBus bus;
    QProcessEnvironment flameshotEnv = QProcessEnvironment::systemEnvironment();
    flameshotEnv.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    QTemporaryDir root;
    double velmoTotal = 0;
    double flameshotTotal = 0;
    int shots = 0;
    for (auto _ : state) {
        const QString velmoDir = root.filePath(QStringLiteral("velmo%1").arg(shots));
        const QString flameshotDir = root.filePath(QStringLiteral("flameshot%1").arg(shots));
        QDir().mkpath(velmoDir);
        QDir().mkpath(flameshotDir);
        QElapsedTimer timer;
        timer.start();
        velmo.script(
            QStringLiteral("velmo.directScreenShotAndSaveTo(velmo.genRect(0,0,1920,1080), '%1/shot.png')")
                .arg(velmoDir));
        const double velmoMs = waitForPng(velmoDir, timer, 20000);
        timer.restart();
        velmo::test::runChild(flameshot, {QStringLiteral("full"), QStringLiteral("-p"), flameshotDir},
                              flameshotEnv, 20000);
        const double flameshotMs = waitForPng(flameshotDir, timer, 20000);
        if (velmoMs < 0 || flameshotMs < 0) {
            state.SkipWithError(velmoMs < 0 ? "Velmo's screenshot file did not appear"
                                            : "flameshot's screenshot file did not appear");
            return;
        }
        state.SetIterationTime((velmoMs + flameshotMs) / 1000.0);
        velmoTotal += velmoMs;
        flameshotTotal += flameshotMs;
        ++shots;
    }
    state.counters["velmo_ms"] = velmoTotal / shots;
    state.counters["flameshot_ms"] = flameshotTotal / shots;
    state.counters["velmo_per_flameshot"] = velmoTotal / flameshotTotal;
}

} // namespace

BENCHMARK(BM_CommandToPng)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_AvifEncode_Velmo)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AvifEncode_Avifenc)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AutoSaveReturn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_LongPdf)->Unit(benchmark::kMillisecond)->Iterations(1);
