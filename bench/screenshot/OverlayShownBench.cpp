// From the screenshot command to the overlay on screen: the command is sent the way a user's
// hotkey script or a desktop shortcut sends it, and the clock stops when the root window shows
// the overlay's dimmed screen. Velmo and flameshot ("flameshot gui") run in the same process
// under the same X server; the counter "ms" is the mean per shot, compare the two rows.
#include "support/ChildProcess.h"

#include "XTestInput.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

constexpr quint32 kEscape = 0xff1b;

// A sparse sample of the root window; the overlay's mask changes every sampled pixel.
QVector<QRgb> rootSample()
{
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 400, 300).toImage();
    QVector<QRgb> sample;
    for (int y = 10; y < image.height(); y += 50) {
        for (int x = 10; x < image.width(); x += 50) {
            sample.append(image.pixel(x, y));
        }
    }
    return sample;
}

// Times one command until the root window changes, then closes the overlay with Escape and waits
// for the screen to come back.
bool timeOverlay(const std::function<void()>& command, XTestInput& input, double* ms)
{
    const QVector<QRgb> before = rootSample();
    QElapsedTimer timer;
    timer.start();
    command();
    if (!QTest::qWaitFor([&] { return rootSample() != before; }, 10000)) {
        return false;
    }
    *ms = timer.nsecsElapsed() / 1e6;
    input.key(kEscape, true);
    input.key(kEscape, false);
    input.sync();
    return QTest::qWaitFor([&] { return rootSample() == before; }, 10000);
}

void runShots(benchmark::State& state, const std::function<void()>& command)
{
    XTestInput input;
    if (!input.isOpen() || QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs an X server (QT_QPA_PLATFORM=xcb)");
        return;
    }
    input.moveTo(QPoint(5, 5));
    double total = 0;
    int shots = 0;
    for (auto _ : state) {
        double ms = 0;
        if (!timeOverlay(command, input, &ms)) {
            state.SkipWithError("the overlay did not appear or did not close");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        ++shots;
    }
    state.counters["ms"] = shots ? total / shots : 0;
}

void BM_VelmoCommandToOverlay(benchmark::State& state)
{
    QTemporaryDir root;
    const QString program = velmo::test::copyHelperProgram(QStringLiteral("Velmo"), root.filePath("program"));
    QProcessEnvironment env = velmo::test::envForCopiedProgram();
    env.insert(QStringLiteral("HOME"), root.filePath("home"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath("run"));
    QDir().mkpath(root.filePath("home"));
    QDir().mkpath(root.filePath("run"));
    QFile::setPermissions(root.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess primary;
    primary.setProcessEnvironment(env);
    primary.start(program, QStringList());
    QProcessEnvironment client = env;
    client.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString logPath = root.filePath("program/velmo.log");
    const bool ready = QTest::qWaitFor(
        [&] {
            velmo::test::runChild(
                program, {QStringLiteral("-r"), QStringLiteral("console.warn('bench-ready')")}, client, 5000);
            QFile log(logPath);
            return log.open(QIODevice::ReadOnly) && log.readAll().contains("bench-ready");
        },
        20000);
    if (!ready) {
        state.SkipWithError("Velmo did not start");
        return;
    }
    runShots(state, [&] {
        QProcess::startDetached(
            program, {QStringLiteral("-r"), QStringLiteral("velmo.screenShot(ShotAction.Edit)")}, QString());
    });
    primary.kill();
    primary.waitForFinished(5000);
}

void BM_FlameshotCommandToOverlay(benchmark::State& state)
{
    const QString flameshot = QStandardPaths::findExecutable(QStringLiteral("flameshot"));
    if (flameshot.isEmpty()) {
        state.SkipWithError("flameshot is not installed (scripts/deps/bench/screenshot.txt)");
        return;
    }
    // The first start brings up its daemon; that start is not timed.
    QProcess::startDetached(flameshot, {});
    QTest::qWait(2000);
    runShots(state, [&] { QProcess::startDetached(flameshot, {QStringLiteral("gui")}); });
}

} // namespace

BENCHMARK(BM_VelmoCommandToOverlay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FlameshotCommandToOverlay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
