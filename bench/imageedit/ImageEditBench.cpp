// The image edit window: opening a 7680x4320 PNG until its window is mapped and painted, Velmo
// against `ksnip -e` on the same file in one run (both started as processes, the clock stops at
// the first drawing into a large window after it was mapped, seen on a connection of the
// benchmark's own), and cutting a row band out of a 1920x20000 image in an open window.
// Counters of the opening race: velmo_ms and ksnip_ms (means after each tool's first opening,
// reported apart as *_first_ms), *_map_ms, and velmo_per_ksnip (below 1: Velmo is faster).
#include "editor/InitMarkEdit.h"
#include "editor/imageedit/ImageEditImageOps.h"
#include "editor/imageedit/ImageEditStripMode.h"
#include "editor/imageedit/ImageEditWindow.h"
#include "support/ChildProcess.h"
#include "support/PrivateBus.h"
#include "utils/JuxLocalStorage.h"

#include "OverlayWatch.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace ImageEditBench {

constexpr int kShownTimeoutMs = 60000;

// A photograph-like picture: smooth gradients with fine detail, so that the PNG is neither tiny
// nor incompressible.
QImage largePicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int detail = ((x * 7) ^ (y * 13)) & 15;
            line[x] = qRgb((x / 31 + detail) & 255, (y / 17 + detail) & 255, ((x + y) / 47) & 255);
        }
    }
    return image;
}

// Starts the command, waits for its window to be shown and painted, then ends the process.
bool timeOpening(OverlayWatch& watch, const QString& program, const QStringList& args, const QProcessEnvironment& env,
                 OverlayWatch::Shown* shown)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    watch.drain();
    const auto start = OverlayWatch::Clock::now();
    process.start(program, args);
    const bool ok = process.waitForStarted(10000) && watch.waitShown(start, kShownTimeoutMs, shown);
    process.kill();
    process.waitForFinished(10000);
    if (ok) {
        watch.waitGone(5000);
    }
    return ok;
}

void BM_OpenLargePngUntilPainted(benchmark::State& state)
{
    OverlayWatch watch;
    if (qEnvironmentVariableIsEmpty("DISPLAY") || !watch.isOpen()) {
        state.SkipWithError("needs an X server with the Damage extension");
        return;
    }
    watch.acceptWindowsFrom(400, 300);
    const QString ksnip = QStandardPaths::findExecutable(QStringLiteral("ksnip"));
    if (ksnip.isEmpty()) {
        state.SkipWithError("ksnip is not installed (make bench installs it)");
        return;
    }
    const QString velmo = QCoreApplication::applicationDirPath() + QStringLiteral("/velmo_imageedit_open");
    QTemporaryDir root;
    const QString file = root.filePath(QStringLiteral("large.png"));
    if (!largePicture(QSize(7680, 4320)).save(file, "PNG", 1)) {
        state.SkipWithError("the picture could not be written");
        return;
    }
    const QProcessEnvironment velmoEnv = velmo::test::envWithPrivateHome(
        QProcessEnvironment::systemEnvironment(), root.path(), QStringLiteral("velmo"));
    const QStringList velmoArgs{file, root.filePath(QStringLiteral("velmo-data"))};
    velmo::test::PrivateBus bus;
    QProcessEnvironment ksnipEnv = velmo::test::envWithPrivateHome(QProcessEnvironment::systemEnvironment(),
                                                                   root.path(), QStringLiteral("ksnip"));
    if (bus.isRunning()) {
        ksnipEnv.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    }
    const QStringList ksnipArgs{QStringLiteral("-e"), file};

    // A process's first start reads its libraries from disk: reported apart, not averaged.
    OverlayWatch::Shown velmoFirst;
    OverlayWatch::Shown ksnipFirst;
    if (!timeOpening(watch, velmo, velmoArgs, velmoEnv, &velmoFirst)) {
        state.SkipWithError("Velmo's image edit window did not appear");
        return;
    }
    if (!timeOpening(watch, ksnip, ksnipArgs, ksnipEnv, &ksnipFirst)) {
        state.SkipWithError("ksnip's editor did not appear");
        return;
    }
    OverlayWatch::Totals velmoTotals;
    OverlayWatch::Totals ksnipTotals;
    for (auto _ : state) {
        OverlayWatch::Shown v;
        OverlayWatch::Shown k;
        if (!timeOpening(watch, velmo, velmoArgs, velmoEnv, &v)) {
            state.SkipWithError("Velmo's image edit window did not appear");
            return;
        }
        if (!timeOpening(watch, ksnip, ksnipArgs, ksnipEnv, &k)) {
            state.SkipWithError("ksnip's editor did not appear");
            return;
        }
        state.SetIterationTime(v.paintedMs / 1000.0);
        velmoTotals.add(v);
        ksnipTotals.add(k);
    }
    OverlayWatch::reportAgainstPeer(state, "ksnip", velmoFirst, ksnipFirst, velmoTotals, ksnipTotals);
}

// One band of 100 rows cut out of the middle of a 1920x20000 image in an open window: the image
// operation, the window's new picture and the undo record. The cut is undone untimed.
void BM_CutRowBandOutOfTallImage(benchmark::State& state)
{
    QTemporaryDir dir;
    initMarkEdit();
    LocalStorage.init(dir.filePath(QStringLiteral("LocalStorage.data")));
    LocalStorage.set(QString::fromLatin1(ImageEditStripMode::kConfirmDontAskKey), true);
    const QImage tall = largePicture(QSize(1920, 20000));
    QPointer<ImageEditWindow> window = new ImageEditWindow(tall);
    QCoreApplication::processEvents();
    const QRectF band(0, 9950, 1920, 100);
    for (auto _ : state) {
        state.PauseTiming();
        if (window->stripMode()->mode() != ImageEditImageOps::StripRows) {
            window->deleteRowsButton()->click();
        }
        state.ResumeTiming();
        if (!window->applyStripDelete(band)) {
            state.SkipWithError("the band was refused");
            break;
        }
        state.PauseTiming();
        window->setImage(tall);
        state.ResumeTiming();
    }
    if (window) {
        window->close();
        delete window.data();
    }
}

} // namespace ImageEditBench

BENCHMARK(ImageEditBench::BM_OpenLargePngUntilPainted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ImageEditBench::BM_CutRowBandOutOfTallImage)->Unit(benchmark::kMillisecond)->Iterations(10);
