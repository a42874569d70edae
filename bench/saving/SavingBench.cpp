// Saving, measured:
// - BM_CommandToPng: from the command to a complete PNG of the whole 1920x1080 screen, Velmo's
//   `velmo.directScreenShotAndSaveTo` (sent to the running program as a second instance does)
//   against `flameshot full -p DIR` in the same run; counter velmo_per_flameshot (below 1: Velmo
//   is faster). Needs an X server (DISPLAY) and flameshot (scripts/deps/bench/screenshot.txt).
// - BM_AvifEncode/<quality>: a 1920x1080 screenshot of text (the GPL in a window) at the default quality 100
//   (lossless) and at 80 through QImageWriter (the program's AVIF handler), and through avifenc
//   with the same settings (speed 6 on every core, a grid of four columns tuned for screen
//   content, the quality's quantizers) on the same pixels, its PNG decode included; counters
//   velmo_ms, avifenc_ms, velmo_per_avifenc (below 1: the program is faster), bytes_per_avifenc,
//   and for size the files avifenc writes as one image (the program's settings before grids) and
//   as a 2x2 grid (its cells before columns).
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
#include "support/QuietFlameshot.h"

#include "VelmoX11Session.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <functional>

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

// A text editor's window of the GPL over a plain desktop, drawn with Qt's fonts: what a screenshot
// of text is made of (repeating glyphs, flat areas), unlike a synthetic pattern.
QImage textScreen(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(58, 110, 165));
    QFile file(QStringLiteral("/usr/share/common-licenses/GPL-3"));
    const QStringList lines =
        file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')) : QStringList();
    QPainter p(&image);
    const QRect window(120, 60, width - 360, height - 140);
    p.fillRect(window, QColor(252, 252, 250));
    p.fillRect(QRect(window.topLeft(), QSize(window.width(), 30)), QColor(222, 226, 230));
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(QColor(30, 30, 30));
    for (int i = 0, y = window.top() + 52; y < window.bottom() && i < lines.size(); ++i, y += 17) {
        p.drawText(QPoint(window.left() + 14, y), lines[i]);
    }
    return image;
}

double peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// avifenc's arguments for what the program's encoder does at a quality: lossless at 100, the
// quality's quantizers else; speed 6 on every core; a grid ("4x1", the program's cells) tuned
// for screen content, or one image (an empty grid) as the program wrote before.
QStringList avifencArgs(int quality, const QString& grid)
{
    QStringList args;
    if (quality >= 100) {
        args << QStringLiteral("-l");
    } else {
        args << QStringLiteral("--min") << QStringLiteral("0") << QStringLiteral("--max")
             << QString::number(AvifMaxQuantizerForQuality(quality)) << QStringLiteral("-y") << QStringLiteral("444");
    }
    args << QStringLiteral("-s") << QStringLiteral("6") << QStringLiteral("-j")
         << QString::number(QThread::idealThreadCount());
    if (!grid.isEmpty()) {
        args << QStringLiteral("-g") << grid << QStringLiteral("-a")
             << QStringLiteral("tune-content=screen");
    }
    return args;
}

double msOf(const std::function<bool()>& run, bool* ok)
{
    QElapsedTimer timer;
    timer.start();
    *ok = run();
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_AvifEncode(benchmark::State& state)
{
    const int quality = int(state.range(0));
    const QString avifenc = QStandardPaths::findExecutable(QStringLiteral("avifenc"));
    if (avifenc.isEmpty()) {
        state.SkipWithError("avifenc is not installed (scripts/deps/test/saving.txt)");
        return;
    }
    const QImage image = textScreen(1920, 1080);
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("in.png"));
    const QString out = dir.filePath(QStringLiteral("out.avif"));
    const QString single = dir.filePath(QStringLiteral("single.avif"));
    image.save(png);
    double velmoMs = 0;
    double avifencMs = 0;
    qint64 velmoBytes = 0;
    for (auto _ : state) {
        bool ok = false;
        QByteArray bytes;
        const double before = velmoMs;
        velmoMs += msOf(
            [&] {
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                QImageWriter writer(&buffer, "avif");
                writer.setQuality(quality);
                return writer.write(image);
            },
            &ok);
        velmoBytes = bytes.size();
        // avifenc's time includes its PNG decode (a few milliseconds).
        bool peerOk = false;
        avifencMs += msOf(
            [&] {
                return velmo::test::runChild(avifenc, avifencArgs(quality, QStringLiteral("4x1")) << png << out)
                           .exitCode == 0;
            },
            &peerOk);
        if (!ok || !peerOk) {
            state.SkipWithError("an encoder failed");
            return;
        }
        state.SetIterationTime((velmoMs - before) / 1000.0);
    }
    const double n = double(state.iterations());
    const QString quarters = dir.filePath(QStringLiteral("quarters.avif"));
    velmo::test::runChild(avifenc, avifencArgs(quality, QString()) << png << single);
    velmo::test::runChild(avifenc, avifencArgs(quality, QStringLiteral("2x2")) << png << quarters);
    state.counters["velmo_ms"] = velmoMs / n;
    state.counters["avifenc_ms"] = avifencMs / n;
    state.counters["velmo_per_avifenc"] = velmoMs / avifencMs;
    state.counters["bytes"] = double(velmoBytes);
    state.counters["bytes_per_avifenc"] = double(velmoBytes) / double(QFile(out).size());
    state.counters["avifenc_single_image_bytes"] = double(QFile(single).size());
    state.counters["avifenc_2x2_grid_bytes"] = double(QFile(quarters).size());
    state.counters["png_bytes"] = double(QFile(png).size());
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
    QTemporaryDir root;
    // On the X server, not the benchmark's offscreen platform (where it had no screen to grab and
    // wrote nothing), in a home of its own that shows no help, tray or notice.
    QProcessEnvironment flameshotEnv =
        velmo::test::envWithPrivateHome(QProcessEnvironment::systemEnvironment(), root.path(), QStringLiteral("flameshot"));
    flameshotEnv.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    velmo::test::writeQuietFlameshotConfig(flameshotEnv);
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
// The saving settings' default quality (100, lossless) and 80.
BENCHMARK(BM_AvifEncode)->Arg(100)->Arg(80)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AutoSaveReturn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_LongPdf)->Unit(benchmark::kMillisecond)->Iterations(1);
