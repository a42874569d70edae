// From a start to the first command served, and the memory of the program idle, for Velmo and
// for the flameshot daemon in the same run under the same X server; then Velmo's start with 30
// pins to restore, with the longest stall of its event loop meanwhile.
//
// Velmo: the program starts, and at the same moment a command `Velmo -r
// "velmo.runSystem('touch <marker>')"` (as a login script or a hotkey tool fires it); the clock
// stops when the marker exists. flameshot: the daemon starts on a session bus of its own and is
// asked over D-Bus (attachTextToClipboard, run on its GUI thread) every few milliseconds until
// it answers. Idle memory: RSS (and PSS) of the resident process 3 s after its first answer.
// Beside each time, the processor time the serving process had taken by then (*_cpu_ms).
// Stalls: `EventLoopProbe` pings the program's windows (_NET_WM_PING, answered by Qt from the GUI
// thread) every 4 ms from its first window until 1 s after the last pin is shown.
// The program's own side (a copy started for test queries, LoopTurnMeter): turn_cpu_max_ms, the
// processor time of its loop's most laden turn, which the machine's load does not inflate;
// longest_turn_ms and longest_turn_cpu_ms, the longest turn by wall time and its processor time;
// turns_over_5ms_cpu, how many turns took more than 5 ms of it.
// Counters are medians of the iterations; *_per_flameshot below 1: Velmo is faster or smaller.
// VELMO_TEST_BINARY_DIR=<another build folder> measures that build (program and libraries) instead.
#include "support/ChildProcess.h"
#include "support/PrivateBus.h"
#include "support/QuietFlameshot.h"

#include "EventLoopProbe.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include <signal.h>
#include <xcb/xcb.h>

namespace {

constexpr int kStartTimeoutMs = 30000;
constexpr int kIdleAfterMs = 3000;
constexpr int kPins = 30;

struct Memory
{
    double rssMb = 0;
    double pssMb = 0;
};

double readKb(const QString& file, const QByteArray& key)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : in.readAll().split('\n')) {
        if (line.startsWith(key)) {
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble();
        }
    }
    return 0;
}

Memory memoryOf(qint64 pid)
{
    const QString proc = QStringLiteral("/proc/%1/").arg(pid);
    return {readKb(proc + QStringLiteral("status"), "VmRSS:") / 1024,
            readKb(proc + QStringLiteral("smaps_rollup"), "Pss:") / 1024};
}

double median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// On a loaded machine the time to a served command is mostly waiting for a core; this is the
// work it took.
using velmo::test::processorMs;

QList<qint64> processesOf(const QString& program)
{
    return velmo::test::processesRunning(program);
}

// One link read: the probe asks this of every window every few milliseconds, and listing every
// process each time took more processor than the program it watched, on the same cores.
bool runs(long pid, const QString& program)
{
    return pid > 0 && QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == program;
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.hasExpired(timeoutMs)) {
            return false;
        }
        QThread::msleep(2);
    }
    return true;
}

// A copy of Velmo with a private home and data folder, started and ended by the benchmark.
class VelmoCopy
{
public:
    explicit VelmoCopy(const QTemporaryDir& root)
        : m_env(velmo::test::envWithPrivateHome(velmo::test::envForCopiedProgram(), root.path(),
                                                QStringLiteral("velmo")))
    {
        m_program = velmo::test::copyProgramAsInstalled(root.filePath(QStringLiteral("velmo")));
        m_markers = root.filePath(QStringLiteral("markers"));
        QDir().mkpath(m_markers);
    }
    ~VelmoCopy() { end(); }

    bool ok() const { return !m_program.isEmpty(); }
    QString program() const { return m_program; }

    // Starts the program with a command fired at the same moment; the time until the command
    // has run, or a negative value. `pid`: the copy that stays; `cpuMs`: the processor time the
    // busiest of the copies had taken when the command was seen served (the one that stays).
    double startAndServe(const QStringList& args, qint64* pid, double* cpuMs = nullptr)
    {
        const QString marker = QStringLiteral("%1/served-%2").arg(m_markers).arg(++m_starts);
        QElapsedTimer timer;
        timer.start();
        startDetached(args);
        startDetached({QStringLiteral("-r"), QStringLiteral("velmo.runSystem('touch %1')").arg(marker)});
        if (!waitFor([&] { return QFileInfo::exists(marker); }, kStartTimeoutMs)) {
            return -1;
        }
        const double served = timer.nsecsElapsed() / 1e6;
        if (cpuMs) {
            *cpuMs = 0;
            for (qint64 copy : processesOf(m_program)) {
                *cpuMs = std::max(*cpuMs, processorMs(copy));
            }
        }
        // The launcher of the command ends once it has handed the command over.
        waitFor([&] { return processesOf(m_program).size() == 1; }, kStartTimeoutMs);
        *pid = processesOf(m_program).value(0);
        return served;
    }

    void startDetached(const QStringList& args)
    {
        QProcess process;
        process.setProgram(m_program);
        process.setArguments(args);
        process.setProcessEnvironment(m_env);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.startDetached();
    }

    // Quits every copy through a command, as a user would; what does not end is killed.
    void end()
    {
        if (m_program.isEmpty() || processesOf(m_program).isEmpty()) {
            return;
        }
        startDetached({QStringLiteral("-r"), QStringLiteral("velmo.quit()")});
        if (!waitFor([&] { return processesOf(m_program).isEmpty(); }, 15000)) {
            for (qint64 pid : processesOf(m_program)) {
                ::kill(pid_t(pid), SIGKILL);
            }
        }
    }

    QProcessEnvironment environment() const { return m_env; }

    // Later starts answer velmoTest's questions (and time their loop's turns).
    void answerTestQueries()
    {
        m_answers = QFileInfo(m_markers).dir().filePath(QStringLiteral("answers"));
        QDir().mkpath(m_answers);
        m_env.insert(QStringLiteral("VELMO_TEST_QUERY_DIR"), m_answers);
    }

    // The running copy's loop turns so far (LoopTurnMeter); empty when it has no meter (a build
    // before it) or did not answer.
    QJsonObject loopTurns()
    {
        const QString name = QStringLiteral("turns-%1").arg(++m_queries);
        const QString file = QDir(m_answers).filePath(name + QStringLiteral(".json"));
        if (m_answers.isEmpty()) {
            return {};
        }
        startDetached({QStringLiteral("-r"), QStringLiteral("velmoTest.loopTurns('%1')").arg(name)});
        if (!waitFor([&] { return QFileInfo::exists(file); }, 10000)) {
            return {};
        }
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(in.readAll()).object() : QJsonObject();
    }

private:
    QProcessEnvironment m_env;
    QString m_program;
    QString m_markers;
    QString m_answers;
    int m_starts = 0;
    int m_queries = 0;
};

// The flameshot daemon in a private home (no tray, no help, no notices) on a bus of its own.
class FlameshotDaemon
{
public:
    explicit FlameshotDaemon(const QTemporaryDir& root)
        : m_env(velmo::test::envWithPrivateHome(velmo::test::envForCopiedProgram(), root.path(),
                                                QStringLiteral("flameshot")))
    {
        // flameshot lets one daemon run per user and program path: its own copy keeps another
        // flameshot on the machine from taking the daemon's place.
        const QString installed = QStandardPaths::findExecutable(QStringLiteral("flameshot"));
        const QString copy = root.filePath(QStringLiteral("flameshot-bin/flameshot"));
        if (!installed.isEmpty() && QDir().mkpath(QFileInfo(copy).path()) && QFile::copy(installed, copy)) {
            m_program = copy;
        }
        velmo::test::writeQuietFlameshotConfig(m_env);
        m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    }
    ~FlameshotDaemon() { stop(); }

    bool isInstalled() const { return !m_program.isEmpty(); }
    bool hasBus() const { return m_bus.isRunning(); }

    // Starts the daemon; the time until it answers a call on its GUI thread, or a negative value.
    // `cpuMs`: its processor time by then.
    double startAndServe(qint64* pid, double* cpuMs = nullptr)
    {
        QDBusConnection bus =
            QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("bench-flameshot"));
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.flameshot.Flameshot"), QStringLiteral("/"),
            QStringLiteral("org.flameshot.Flameshot"), QStringLiteral("attachTextToClipboard"));
        call << QString() << QString();
        call.setAutoStartService(false);
        QElapsedTimer timer;
        timer.start();
        m_daemon.setProcessEnvironment(m_env);
        m_daemon.setStandardOutputFile(QProcess::nullDevice());
        m_daemon.setStandardErrorFile(QProcess::nullDevice());
        m_daemon.start(m_program, QStringList());
        const bool answered =
            waitFor([&] { return bus.call(call, QDBus::Block, 1000).type() == QDBusMessage::ReplyMessage; },
                    kStartTimeoutMs);
        QDBusConnection::disconnectFromBus(QStringLiteral("bench-flameshot"));
        *pid = m_daemon.processId();
        if (cpuMs) {
            *cpuMs = processorMs(*pid);
        }
        return answered ? timer.nsecsElapsed() / 1e6 : -1;
    }

    // Runs `flameshot <args>` against this daemon (a client hands the request over and ends).
    bool command(const QStringList& args)
    {
        QProcess client;
        client.setProcessEnvironment(m_env);
        client.setStandardOutputFile(QProcess::nullDevice());
        client.setStandardErrorFile(QProcess::nullDevice());
        client.start(m_program, args);
        return client.waitForFinished(kStartTimeoutMs) && client.exitCode() == 0;
    }
    qint64 pid() const { return m_daemon.processId(); }

    void stop()
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(5000)) {
                m_daemon.kill();
                m_daemon.waitForFinished(5000);
            }
        }
    }

private:
    QProcessEnvironment m_env;
    QString m_program;
    velmo::test::PrivateBus m_bus;
    QProcess m_daemon;
};

// RSS and PSS of Velmo and of flameshot, run by run, reported as medians and the RSS ratio.
struct MemoryPair
{
    std::vector<double> velmoRss, flameshotRss, velmoPss, flameshotPss;

    void add(const Memory& velmo, const Memory& flameshot)
    {
        velmoRss.push_back(velmo.rssMb);
        flameshotRss.push_back(flameshot.rssMb);
        velmoPss.push_back(velmo.pssMb);
        flameshotPss.push_back(flameshot.pssMb);
    }

    void report(benchmark::State& state) const
    {
        state.counters["velmo_rss_mb"] = median(velmoRss);
        state.counters["flameshot_rss_mb"] = median(flameshotRss);
        state.counters["rss_per_flameshot"] = median(velmoRss) / median(flameshotRss);
        state.counters["velmo_pss_mb"] = median(velmoPss);
        state.counters["flameshot_pss_mb"] = median(flameshotPss);
    }
};

// The first start writes the settings and data folders; a start at log-on finds them.
bool firstStart(benchmark::State& state, VelmoCopy& velmo)
{
    qint64 pid = 0;
    if (velmo.startAndServe({}, &pid) < 0) {
        state.SkipWithError("Velmo did not start");
        return false;
    }
    velmo.end();
    return true;
}

// Both programs ready for an iteration: copied and installed, and Velmo's first start made
// (it writes the settings and data folders a start at log-on finds).
bool bothReady(benchmark::State& state, VelmoCopy& velmo, FlameshotDaemon& flameshot)
{
    if (!velmo.ok()) {
        state.SkipWithError("Velmo could not be copied");
        return false;
    }
    if (!flameshot.isInstalled() || !flameshot.hasBus()) {
        state.SkipWithError("flameshot or dbus-daemon is missing (make bench installs them)");
        return false;
    }
    return firstStart(state, velmo);
}

// VELMO_BENCH_SMAPS_DIR=<folder>: each program's /proc/<pid>/smaps where its memory is read (idle
// after a start; idle before and after the day), to see what it is made of.
void keepSmaps(qint64 pid, const QString& name)
{
    const QString folder = qEnvironmentVariable("VELMO_BENCH_SMAPS_DIR");
    if (!folder.isEmpty()) {
        // A file of /proc has no size: QFile::copy would copy nothing.
        QDir().mkpath(folder);
        QFile in(QStringLiteral("/proc/%1/smaps").arg(pid));
        QFile out(QDir(folder).filePath(name));
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            out.write(in.readAll());
        }
    }
}

void BM_StartToFirstCommandAndIdleMemory(benchmark::State& state)
{
    QTemporaryDir root;
    VelmoCopy velmo(root);
    FlameshotDaemon flameshot(root);
    if (!bothReady(state, velmo, flameshot)) {
        return;
    }
    qint64 pid = 0;
    std::vector<double> velmoMs, flameshotMs, velmoCpuMs, flameshotCpuMs;
    MemoryPair memory;
    for (auto _ : state) {
        double vCpu = 0;
        double fCpu = 0;
        const double v = velmo.startAndServe({}, &pid, &vCpu);
        QThread::msleep(kIdleAfterMs);
        const Memory vm = memoryOf(pid);
        keepSmaps(pid, QStringLiteral("velmo-start-%1").arg(velmoMs.size() + 1));
        velmo.end();
        const double f = flameshot.startAndServe(&pid, &fCpu);
        QThread::msleep(kIdleAfterMs);
        const Memory fm = memoryOf(pid);
        keepSmaps(pid, QStringLiteral("flameshot-start-%1").arg(flameshotMs.size() + 1));
        flameshot.stop();
        if (v < 0 || f < 0) {
            state.SkipWithError(v < 0 ? "Velmo did not serve the command" : "flameshot did not answer");
            return;
        }
        state.SetIterationTime(v / 1000);
        velmoMs.push_back(v);
        flameshotMs.push_back(f);
        velmoCpuMs.push_back(vCpu);
        flameshotCpuMs.push_back(fCpu);
        memory.add(vm, fm);
    }
    state.counters["velmo_ms"] = median(velmoMs);
    state.counters["flameshot_ms"] = median(flameshotMs);
    state.counters["velmo_per_flameshot"] = median(velmoMs) / median(flameshotMs);
    state.counters["velmo_cpu_ms"] = median(velmoCpuMs);
    state.counters["flameshot_cpu_ms"] = median(flameshotCpuMs);
    state.counters["cpu_per_flameshot"] = median(velmoCpuMs) / median(flameshotCpuMs);
    memory.report(state);
}


// The root window shows `picture`, as a desktop does, for programs that pin parts of the screen.
bool showOnRoot(const QImage& picture)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32)
                             .scaled(screen->width_in_pixels, screen->height_in_pixels);
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, screen->root_depth, pixmap, screen->root, screen->width_in_pixels,
                      screen->height_in_pixels);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    constexpr int kRows = 32; // well below the largest request
    for (int y = 0; y < image.height(); y += kRows) {
        const int rows = std::min(kRows, image.height() - y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(image.width()), uint16_t(rows), 0,
                      int16_t(y), 0, screen->root_depth, uint32_t(image.bytesPerLine() * rows), image.constScanLine(y));
    }
    const uint32_t background = pixmap;
    xcb_change_window_attributes(c, screen->root, XCB_CW_BACK_PIXMAP, &background);
    xcb_clear_area(c, 0, screen->root, 0, 0, 0, 0);
    xcb_free_gc(c, gc);
    xcb_free_pixmap(c, pixmap);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
    return true;
}

// The program's GUI thread (its main thread) from its start: processor time and time spent
// waiting for a core, which tell the work the stalls are made of from the machine's load.
struct GuiThreadTimes
{
    double cpuMs = 0;
    double queuedMs = 0;
};

GuiThreadTimes guiThreadTimes(qint64 pid)
{
    QFile in(QStringLiteral("/proc/%1/task/%1/schedstat").arg(pid));
    if (!in.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QList<QByteArray> fields = in.readAll().trimmed().split(' ');
    return {fields.value(0).toDouble() / 1e6, fields.value(1).toDouble() / 1e6};
}

// Pictures of a desktop's size with some detail, as screenshots are.
QStringList writePinPictures(const QString& folder)
{
    QStringList files;
    for (int i = 0; i < kPins; ++i) {
        QImage image(1280, 720, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((i * 37) % 360, 60, 230));
        QPainter painter(&image);
        for (int line = 0; line < 40; ++line) {
            painter.drawText(20, 20 + line * 17,
                             QStringLiteral("Pin %1, line %2: the quick brown fox").arg(i).arg(line));
        }
        painter.end();
        const QString file = QStringLiteral("%1/pin-%2.png").arg(folder).arg(i);
        image.save(file);
        files << file;
    }
    return files;
}

// A desktop of 1920x1080 whose every 800x600 part differs from every other: a program that
// answers a pin of the same content with the pin it has (as Velmo does) would make fewer.
QImage desktopPicture()
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            row[x] = qRgb(x * 255 / 1919, y * 255 / 1079, (x + y) % 256);
        }
    }
    QPainter painter(&image);
    for (int line = 0; line < 60; ++line) {
        painter.drawText(20, 20 + line * 17,
                         QStringLiteral("Line %1: the quick brown fox jumps over the lazy dog, ").arg(line).repeated(4));
    }
    return image;
}

void BM_StartWith30PinsToRestore(benchmark::State& state)
{
    EventLoopProbe probe;
    if (!probe.isOpen()) {
        state.SkipWithError("needs an X server (DISPLAY)");
        return;
    }
    QTemporaryDir root;
    VelmoCopy velmo(root);
    if (!velmo.ok()) {
        state.SkipWithError("Velmo could not be copied");
        return;
    }
    // One run pins the pictures; they are restored at every later start.
    const QStringList files = writePinPictures(root.path());
    qint64 pid = 0;
    QStringList quoted;
    for (const QString& file : files) {
        quoted << QLatin1Char('\'') + file + QLatin1Char('\'');
    }
    if (velmo.startAndServe({}, &pid) < 0) {
        state.SkipWithError("Velmo did not start");
        return;
    }
    // One pin per file.
    velmo.startDetached(
        {QStringLiteral("-r"),
         QStringLiteral("for (const f of [%1]) velmo.pinFromFiles([f])").arg(quoted.join(','))});
    const QString program = velmo.program();
    auto isVelmo = [&](long candidate) { return runs(candidate, program); };
    if (!waitFor([&] { return probe.viewableWindows(isVelmo) >= kPins; }, kStartTimeoutMs)) {
        state.SkipWithError("the pins were not shown");
        return;
    }
    QThread::msleep(3000); // their files and rows are written
    velmo.end();
    velmo.answerTestQueries();

    std::vector<double> servedMs, restoredMs, stallMs, rss, guiCpuMs, guiQueuedMs, turnCpuMs, longestTurnMs,
        longestTurnCpuMs, turnsOver5Ms;
    for (auto _ : state) {
        const auto start = EventLoopProbe::Clock::now();
        QElapsedTimer timer;
        timer.start();
        // The command is fired with the start; the probe runs meanwhile on this thread, so the
        // start and its command go first.
        qint64 resident = 0;
        double served = -1;
        double restored = -1;
        QThread* starter = QThread::create([&] { served = velmo.startAndServe({}, &resident); });
        starter->start();
        const EventLoopProbe::Result loop = probe.watch(
            isVelmo, start,
            [&] {
                if (restored < 0 && probe.viewableWindows(isVelmo) >= kPins) {
                    restored = timer.nsecsElapsed() / 1e6;
                }
                return restored >= 0;
            },
            1000, kStartTimeoutMs);
        starter->wait();
        delete starter;
        const GuiThreadTimes gui = guiThreadTimes(resident);
        const QJsonObject turns = velmo.loopTurns();
        QThread::msleep(kIdleAfterMs);
        const Memory memory = memoryOf(resident);
        velmo.end();
        if (served < 0 || !loop.done) {
            state.SkipWithError(served < 0 ? "the command was not served" : "the pins were not restored");
            return;
        }
        state.SetIterationTime(restored / 1000);
        servedMs.push_back(served);
        restoredMs.push_back(restored);
        stallMs.push_back(loop.longestMs);
        rss.push_back(memory.rssMb);
        guiCpuMs.push_back(gui.cpuMs);
        guiQueuedMs.push_back(gui.queuedMs);
        if (!turns.isEmpty()) {
            const QJsonObject byCpu = turns.value(QStringLiteral("longestByCpu")).toArray().at(0).toObject();
            const QJsonObject byWall = turns.value(QStringLiteral("longestByWall")).toArray().at(0).toObject();
            turnCpuMs.push_back(byCpu.value(QStringLiteral("cpuMs")).toDouble());
            longestTurnMs.push_back(byWall.value(QStringLiteral("wallMs")).toDouble());
            longestTurnCpuMs.push_back(byWall.value(QStringLiteral("cpuMs")).toDouble());
            turnsOver5Ms.push_back(turns.value(QStringLiteral("turnsOver5MsCpu")).toDouble());
        }
    }
    state.counters["first_command_ms"] = median(servedMs);
    state.counters["all_pins_shown_ms"] = median(restoredMs);
    state.counters["longest_stall_ms"] = median(stallMs);
    state.counters["worst_stall_ms"] = *std::max_element(stallMs.begin(), stallMs.end());
    state.counters["rss_mb"] = median(rss);
    state.counters["gui_cpu_ms"] = median(guiCpuMs);
    state.counters["gui_queued_ms"] = median(guiQueuedMs);
    if (!turnCpuMs.empty()) {
        state.counters["turn_cpu_max_ms"] = median(turnCpuMs);
        state.counters["longest_turn_ms"] = median(longestTurnMs);
        state.counters["longest_turn_cpu_ms"] = median(longestTurnCpuMs);
        state.counters["turns_over_5ms_cpu"] = median(turnsOver5Ms);
    }
}

// The windows of `program` that came since `before`.
std::vector<xcb_window_t> windowsAdded(EventLoopProbe& probe, const EventLoopProbe::ProcessFilter& program,
                                       const std::vector<xcb_window_t>& before)
{
    std::vector<xcb_window_t> now = probe.viewable(program);
    now.erase(std::remove_if(
                  now.begin(), now.end(),
                  [&](xcb_window_t w) { return std::find(before.begin(), before.end(), w) != before.end(); }),
              now.end());
    return now;
}

// 30 pins of 800x600 parts of the same desktop picture, Velmo's (directScreenShot with Pin) and
// the flameshot daemon's (`flameshot gui --region 800x600+X+Y --pin --accept-on-select`, the pin a
// user makes, one after the other), one program after the other under the same X server; RSS
// (and PSS) 3 s after the last pin is shown. Each iteration starts both from nothing (a fresh
// copy, home and data folder): no iteration finds the pins of the one before. Counters
// *_pin_width/height: the size of each program's first pin window.
void BM_30PinsBesideFlameshot(benchmark::State& state)
{
    EventLoopProbe probe;
    if (!probe.isOpen()) {
        state.SkipWithError("needs an X server (DISPLAY)");
        return;
    }
    const QImage desktop = desktopPicture();
    if (!showOnRoot(desktop)) {
        state.SkipWithError("the desktop picture could not be shown");
        return;
    }
    const auto regionOf = [](int i) { return QRect((i * 37) % 1120, (i * 17) % 480, 800, 600); };
    MemoryPair memory;
    std::pair<int, int> velmoPin;
    std::pair<int, int> flameshotPin;
    for (auto _ : state) {
        QTemporaryDir root;
        VelmoCopy velmo(root);
        FlameshotDaemon flameshot(root);
        if (!bothReady(state, velmo, flameshot)) {
            return;
        }
        qint64 velmoPid = 0;
        if (velmo.startAndServe({}, &velmoPid) < 0) {
            state.SkipWithError("Velmo did not start");
            return;
        }
        QStringList pins;
        for (int i = 0; i < kPins; ++i) {
            const QRect r = regionOf(i);
            pins << QStringLiteral("velmo.directScreenShot(velmo.genRect(%1, %2, %3, %4), ShotAction.Pin)")
                        .arg(r.x())
                        .arg(r.y())
                        .arg(r.width())
                        .arg(r.height());
        }
        const auto isVelmo = [&](long candidate) { return candidate == velmoPid; };
        const std::vector<xcb_window_t> velmoBefore = probe.viewable(isVelmo);
        velmo.startDetached({QStringLiteral("-r"), pins.join(QLatin1Char(';'))});
        const bool velmoShown =
            waitFor([&] { return probe.viewableWindows(isVelmo) >= int(velmoBefore.size()) + kPins; },
                    kStartTimeoutMs);
        // The pins are the new windows of the most common size (a tip may come beside them).
        std::map<std::pair<int, int>, int> sizes;
        for (xcb_window_t w : windowsAdded(probe, isVelmo, velmoBefore)) {
            ++sizes[probe.windowSize(w)];
        }
        if (!sizes.empty()) {
            velmoPin = std::max_element(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
                           return a.second < b.second;
                       })->first;
        }
        QThread::msleep(kIdleAfterMs);
        const Memory vm = memoryOf(velmoPid);
        velmo.end();

        qint64 daemon = 0;
        if (flameshot.startAndServe(&daemon) < 0) {
            state.SkipWithError("flameshot did not answer");
            return;
        }
        const auto isFlameshot = [&](long candidate) { return candidate == daemon; };
        // Its pins, once no capture overlay of its covers the screen any more.
        const auto flameshotPins = [&] {
            return probe.viewableWindows(isFlameshot, true) == 0 ? probe.viewableWindows(isFlameshot) : -1;
        };
        bool flameshotShown = true;
        for (int i = 0; i < kPins && flameshotShown; ++i) {
            const QRect r = regionOf(i);
            flameshotShown =
                flameshot.command(
                    {QStringLiteral("gui"), QStringLiteral("--region"),
                     QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()),
                     QStringLiteral("--pin"), QStringLiteral("--accept-on-select")}) &&
                waitFor([&] { return flameshotPins() >= i + 1; }, kStartTimeoutMs);
        }
        const std::vector<xcb_window_t> shown = probe.viewable(isFlameshot);
        if (!shown.empty()) {
            flameshotPin = probe.windowSize(shown.front());
        }
        QThread::msleep(kIdleAfterMs);
        const Memory fm = memoryOf(daemon);
        flameshot.stop();
        if (!velmoShown || !flameshotShown) {
            state.SkipWithError(velmoShown ? "flameshot did not show its pins"
                                           : "Velmo did not show its pins");
            return;
        }
        memory.add(vm, fm);
    }
    memory.report(state);
    state.counters["velmo_pin_width"] = velmoPin.first;
    state.counters["velmo_pin_height"] = velmoPin.second;
    state.counters["flameshot_pin_width"] = flameshotPin.first;
    state.counters["flameshot_pin_height"] = flameshotPin.second;
}

// Opens a window with a command and closes every window it brought (a question it raised too)
// as a window manager's close button does; false when none came or some stayed.
bool openAndClose(EventLoopProbe& probe, VelmoCopy& velmo, qint64 program, const QString& command)
{
    const auto isProgram = [&](long candidate) { return candidate == program; };
    const std::vector<xcb_window_t> before = probe.viewable(isProgram);
    const auto added = [&] {
        std::vector<xcb_window_t> now = probe.viewable(isProgram);
        now.erase(std::remove_if(now.begin(), now.end(),
                                 [&](xcb_window_t w) {
                                     return std::find(before.begin(), before.end(), w) != before.end();
                                 }),
                  now.end());
        return now;
    };
    velmo.startDetached({QStringLiteral("-r"), command});
    if (!waitFor([&] { return !added().empty(); }, kStartTimeoutMs)) {
        return false;
    }
    // Whatever the window starts at its opening (a question, a sign-in offer) comes meanwhile.
    QThread::msleep(1000);
    for (int round = 0; round < 6 && !added().empty(); ++round) {
        const std::vector<xcb_window_t> open = added();
        probe.askToClose(open.back());
        waitFor([&] { return added().size() < open.size(); }, 2000);
    }
    return waitFor([&] { return added().empty(); }, 2000);
}

// What a window loads is given back when it closes: the overlay opened and left by right clicks,
// a direct shot, and the recording frame, the translation window and the formula window (these
// from direct shots of a small area), each opened once after an idle start and closed as by a
// window manager's close button; RSS 3 s after the start, half a second into the overlay
// (`overlay_shown_mb`), then after each, once the program's own release has had its few seconds
// (IdleMemoryRelease) and 3 more.
void BM_MemoryAfterWindowsClose(benchmark::State& state)
{
    EventLoopProbe probe;
    if (!probe.isOpen()) {
        state.SkipWithError("needs an X server (DISPLAY)");
        return;
    }
    QTemporaryDir root;
    VelmoCopy velmo(root);
    if (!velmo.ok()) {
        state.SkipWithError("Velmo could not be copied");
        return;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        state.SkipWithError("xdotool is missing (scripts/deps/base.txt)");
        return;
    }
    if (!firstStart(state, velmo)) {
        return;
    }
    qint64 pid = 0;
    constexpr int kSettleMs = 6000;
    std::vector<double> idle, shown, overlay, direct, frame, translation, formula;
    bool allClosed = true;
    for (auto _ : state) {
        if (velmo.startAndServe({}, &pid) < 0) {
            state.SkipWithError("Velmo did not start");
            return;
        }
        const qint64 program = pid;
        const auto isVelmo = [&](long candidate) { return candidate == program; };
        QThread::msleep(kIdleAfterMs);
        idle.push_back(memoryOf(program).rssMb);
        keepSmaps(program, QStringLiteral("velmo-idle-%1").arg(idle.size()));
        velmo.startDetached({QStringLiteral("-r"), QStringLiteral("velmo.screenShot(ShotAction.Copy)")});
        const bool opened = waitFor([&] { return probe.viewableWindows(isVelmo, true) > 0; }, kStartTimeoutMs);
        QThread::msleep(500);
        shown.push_back(memoryOf(program).rssMb);
        keepSmaps(program, QStringLiteral("velmo-overlay-shown-%1").arg(shown.size()));
        // Right clicks, as a user leaves an overlay with nothing chosen (the first may only let go
        // of a detected window); keys would need a window manager to give it the keyboard.
        for (int click = 0; click < 3 && probe.viewableWindows(isVelmo, true) > 0; ++click) {
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("500"),
                                                          QStringLiteral("500"), QStringLiteral("click"),
                                                          QStringLiteral("3")});
            waitFor([&] { return probe.viewableWindows(isVelmo, true) == 0; }, 1000);
        }
        const bool closed = waitFor([&] { return probe.viewableWindows(isVelmo, true) == 0; }, kStartTimeoutMs);
        QThread::msleep(kSettleMs);
        overlay.push_back(memoryOf(program).rssMb);
        keepSmaps(program, QStringLiteral("velmo-after-overlay-%1").arg(overlay.size()));
        velmo.startDetached({QStringLiteral("-r"), QStringLiteral("velmo.directScreenShot(velmo.genRect(100, 100, "
                                                                  "400, 300), ShotAction.Edit)")});
        QThread::msleep(kSettleMs);
        direct.push_back(memoryOf(program).rssMb);
        const auto openAndMeasure = [&](const QString& command, std::vector<double>* after) {
            allClosed = openAndClose(probe, velmo, program, command) && allClosed;
            QThread::msleep(kSettleMs);
            after->push_back(memoryOf(program).rssMb);
        };
        openAndMeasure(QStringLiteral("velmo.openGifScreenShot(200, 200, 640, 480)"), &frame);
        openAndMeasure(QStringLiteral("velmo.directScreenShot(velmo.genRect(100, 100, 400, 300), ShotAction.Translate)"),
                       &translation);
        openAndMeasure(
            QStringLiteral("velmo.directScreenShot(velmo.genRect(100, 100, 400, 300), ShotAction.LatexRecognition)"),
            &formula);
        velmo.end();
        if (!opened || !closed) {
            state.SkipWithError(opened ? "the overlay did not close on a right click" : "the overlay did not open");
            return;
        }
    }
    state.counters["idle_rss_mb"] = median(idle);
    state.counters["overlay_shown_mb"] = median(shown) - median(idle);
    state.counters["after_overlay_mb"] = median(overlay) - median(idle);
    state.counters["after_direct_shot_mb"] = median(direct) - median(idle);
    state.counters["after_recording_frame_mb"] = median(frame) - median(idle);
    state.counters["after_translation_mb"] = median(translation) - median(idle);
    state.counters["after_formula_mb"] = median(formula) - median(idle);
    if (!allClosed) {
        state.SkipWithError("a window did not open or did not close when asked");
    }
}

} // namespace

// A compressed day of use, Velmo's and flameshot's, each from nothing (a fresh copy, home and
// data folder) under the same X server: 100 region shots of 800x600 copied, 20 pins made and
// closed (WM_DELETE_WINDOW, as a window manager's close button), and for Velmo 5 recognitions of
// a region with text (flameshot has none). RSS idle (3 s after its start) and 30 s after the last
// action; counters *_growth_mb, their difference (goal: Velmo's at most 10 MB).
constexpr int kDayCopies = 100;
constexpr int kDayPins = 20;
constexpr int kDayRecognitions = 5;
constexpr int kDaySettleMs = 30000;

// This program's recognition workers now.
int recognitionWorkersOf(qint64 parent)
{
    return int(velmo::test::childrenNamed(parent, "VelmoOcrWorker").size());
}

// Asks every window in `windows` to close; false when some stay.
bool closeAll(EventLoopProbe& probe, const EventLoopProbe::ProcessFilter& program,
              const std::vector<xcb_window_t>& windows)
{
    for (xcb_window_t w : windows) {
        probe.askToClose(w);
    }
    return waitFor(
        [&] {
            const std::vector<xcb_window_t> now = probe.viewable(program);
            return std::none_of(windows.begin(), windows.end(), [&](xcb_window_t w) {
                return std::find(now.begin(), now.end(), w) != now.end();
            });
        },
        kStartTimeoutMs);
}

QString velmoShot(const QRect& r, const char* action)
{
    return QStringLiteral("velmo.directScreenShot(velmo.genRect(%1, %2, %3, %4), ShotAction.%5)")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(QLatin1String(action));
}

QString flameshotRegion(const QRect& r)
{
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// Velmo's day; false (with the error set) when a step did not come through.
bool velmoDay(benchmark::State& state, EventLoopProbe& probe, VelmoCopy& velmo, qint64 pid,
              const std::function<QRect(int)>& regionOf)
{
    const auto isVelmo = [&](long candidate) { return candidate == pid; };
    const QString marker = velmo.program() + QStringLiteral(".copied");
    for (int i = 0; i < kDayCopies; i += 10) {
        QStringList copies;
        for (int j = i; j < i + 10; ++j) {
            copies << velmoShot(regionOf(j), "Copy");
        }
        QFile::remove(marker);
        copies << QStringLiteral("velmo.runSystem('touch %1')").arg(marker);
        velmo.startDetached({QStringLiteral("-r"), copies.join(QLatin1Char(';'))});
        if (!waitFor([&] { return QFileInfo::exists(marker); }, kStartTimeoutMs)) {
            state.SkipWithError("Velmo did not copy its shots");
            return false;
        }
    }
    const std::vector<xcb_window_t> before = probe.viewable(isVelmo);
    QStringList pins;
    for (int i = 0; i < kDayPins; ++i) {
        pins << velmoShot(regionOf(i), "Pin");
    }
    velmo.startDetached({QStringLiteral("-r"), pins.join(QLatin1Char(';'))});
    if (!waitFor([&] { return int(windowsAdded(probe, isVelmo, before).size()) >= kDayPins; },
                 kStartTimeoutMs) ||
        !closeAll(probe, isVelmo, windowsAdded(probe, isVelmo, before))) {
        state.SkipWithError("Velmo's pins did not come or did not close");
        return false;
    }
    for (int i = 0; i < kDayRecognitions; ++i) {
        velmo.startDetached({QStringLiteral("-r"), velmoShot(regionOf(i), "CopyOcrText")});
        // The recognition's worker comes and goes.
        waitFor([&] { return recognitionWorkersOf(pid) > 0; }, kStartTimeoutMs);
        if (!waitFor([&] { return recognitionWorkersOf(pid) == 0; }, 120000)) {
            state.SkipWithError("Velmo's recognition did not end");
            return false;
        }
    }
    // Whatever the recognition brought (a tip, a window) is closed like the pins.
    return closeAll(probe, isVelmo, windowsAdded(probe, isVelmo, before));
}

bool flameshotDay(EventLoopProbe& probe, FlameshotDaemon& flameshot, qint64 daemon,
                  const std::function<QRect(int)>& regionOf)
{
    const auto isFlameshot = [&](long candidate) { return candidate == daemon; };
    const auto noOverlay = [&] { return probe.viewableWindows(isFlameshot, true) == 0; };
    for (int i = 0; i < kDayCopies; ++i) {
        if (!flameshot.command({QStringLiteral("gui"), QStringLiteral("--region"),
                                flameshotRegion(regionOf(i)), QStringLiteral("--clipboard"),
                                QStringLiteral("--accept-on-select")}) ||
            !waitFor(noOverlay, kStartTimeoutMs)) {
            return false;
        }
    }
    const std::vector<xcb_window_t> before = probe.viewable(isFlameshot);
    for (int i = 0; i < kDayPins; ++i) {
        if (!flameshot.command({QStringLiteral("gui"), QStringLiteral("--region"),
                                flameshotRegion(regionOf(i)), QStringLiteral("--pin"),
                                QStringLiteral("--accept-on-select")}) ||
            !waitFor([&] { return noOverlay() && int(windowsAdded(probe, isFlameshot, before).size()) > i; },
                     kStartTimeoutMs)) {
            return false;
        }
    }
    return closeAll(probe, isFlameshot, windowsAdded(probe, isFlameshot, before));
}

void BM_DayOfUseBesideFlameshot(benchmark::State& state)
{
    EventLoopProbe probe;
    if (!probe.isOpen()) {
        state.SkipWithError("needs an X server (DISPLAY)");
        return;
    }
    if (!showOnRoot(desktopPicture())) {
        state.SkipWithError("the desktop picture could not be shown");
        return;
    }
    const std::function<QRect(int)> regionOf = [](int i) {
        return QRect((i * 37) % 1120, (i * 17) % 480, 800, 600);
    };
    std::vector<double> velmoIdle, velmoAfter, flameshotIdle, flameshotAfter;
    for (auto _ : state) {
        QTemporaryDir root;
        VelmoCopy velmo(root);
        FlameshotDaemon flameshot(root);
        if (!bothReady(state, velmo, flameshot)) {
            return;
        }
        qint64 pid = 0;
        if (velmo.startAndServe({}, &pid) < 0) {
            state.SkipWithError("Velmo did not start");
            return;
        }
        QThread::msleep(kIdleAfterMs);
        velmoIdle.push_back(memoryOf(pid).rssMb);
        keepSmaps(pid, QStringLiteral("velmo-idle-%1").arg(velmoIdle.size()));
        if (!velmoDay(state, probe, velmo, pid, regionOf)) {
            return;
        }
        QThread::msleep(kDaySettleMs);
        velmoAfter.push_back(memoryOf(pid).rssMb);
        keepSmaps(pid, QStringLiteral("velmo-after-%1").arg(velmoAfter.size()));
        velmo.end();

        // A flameshot that fails (another on the machine holds its one daemon) leaves Velmo's
        // figures standing; flameshot_days tells how many of its days came through.
        qint64 daemon = 0;
        if (flameshot.startAndServe(&daemon) < 0) {
            continue;
        }
        QThread::msleep(kIdleAfterMs);
        const double idle = memoryOf(daemon).rssMb;
        keepSmaps(daemon, QStringLiteral("flameshot-idle-%1").arg(flameshotIdle.size() + 1));
        if (!flameshotDay(probe, flameshot, daemon, regionOf)) {
            continue;
        }
        QThread::msleep(kDaySettleMs);
        flameshotIdle.push_back(idle);
        flameshotAfter.push_back(memoryOf(daemon).rssMb);
        keepSmaps(daemon, QStringLiteral("flameshot-after-%1").arg(flameshotAfter.size()));
        flameshot.stop();
    }
    const double velmoGrowth = median(velmoAfter) - median(velmoIdle);
    state.counters["velmo_idle_rss_mb"] = median(velmoIdle);
    state.counters["velmo_after_rss_mb"] = median(velmoAfter);
    state.counters["velmo_growth_mb"] = velmoGrowth;
    state.counters["flameshot_days"] = double(flameshotAfter.size());
    if (flameshotAfter.empty()) {
        return;
    }
    const double flameshotGrowth = median(flameshotAfter) - median(flameshotIdle);
    state.counters["flameshot_idle_rss_mb"] = median(flameshotIdle);
    state.counters["flameshot_after_rss_mb"] = median(flameshotAfter);
    state.counters["flameshot_growth_mb"] = flameshotGrowth;
    state.counters["after_rss_per_flameshot"] = median(velmoAfter) / median(flameshotAfter);
}

// A desktop as a user's often is: a light window of text rows over a blue one, a panel, a picture.
QImage textWindowDesktop()
{
    QImage image(desktopPicture().size(), QImage::Format_RGB32);
    image.fill(QColor(43, 87, 151));
    QPainter painter(&image);
    painter.fillRect(QRect(380, 60, 1160, 960), QColor(243, 243, 243));
    painter.fillRect(QRect(380, 60, 1160, 40), QColor(221, 221, 221));
    painter.fillRect(QRect(0, 1040, 1920, 40), QColor(32, 32, 32));
    painter.fillRect(QRect(1580, 120, 300, 280), QColor(60, 141, 188));
    painter.setPen(Qt::black);
    for (int i = 0; i < 45; ++i) {
        painter.drawText(QPoint(420, 120 + i * 20),
                         QStringLiteral("%1  The quick brown fox jumps over the lazy dog; %2 items, status ok")
                             .arg(i, 3, 10, QLatin1Char('0'))
                             .arg(i * 37 % 1000));
    }
    return image;
}

// The whole 1920x1080 desktop copied and left on the clipboard, as a user does before going on
// with other work: what it costs the idle program (RSS 10 s after the copy over RSS before it),
// beside flameshot's daemon copying the same screen. Argument 0: the gradient desktop (its
// noise-like blue packs badly); 1: a window of text.
void BM_ScreenLeftOnTheClipboardBesideFlameshot(benchmark::State& state)
{
    EventLoopProbe probe;
    if (!probe.isOpen()) {
        state.SkipWithError("needs an X server (DISPLAY)");
        return;
    }
    if (!showOnRoot(state.range(0) == 0 ? desktopPicture() : textWindowDesktop())) {
        state.SkipWithError("the desktop picture could not be shown");
        return;
    }
    constexpr int kHeldSettleMs = 10000;
    const QRect screen(QPoint(0, 0), desktopPicture().size());
    std::vector<double> velmoGrowth, flameshotGrowth;
    for (auto _ : state) {
        QTemporaryDir root;
        VelmoCopy velmo(root);
        FlameshotDaemon flameshot(root);
        if (!bothReady(state, velmo, flameshot)) {
            return;
        }
        qint64 pid = 0;
        if (velmo.startAndServe({}, &pid) < 0) {
            state.SkipWithError("Velmo did not start");
            return;
        }
        QThread::msleep(kIdleAfterMs);
        const double idle = memoryOf(pid).rssMb;
        const QString marker = velmo.program() + QStringLiteral(".copied");
        QFile::remove(marker);
        velmo.startDetached({QStringLiteral("-r"), velmoShot(screen, "Copy") +
                                                       QStringLiteral(";velmo.runSystem('touch %1')").arg(marker)});
        if (!waitFor([&] { return QFileInfo::exists(marker); }, kStartTimeoutMs)) {
            state.SkipWithError("Velmo did not copy the screen");
            return;
        }
        QThread::msleep(kHeldSettleMs);
        velmoGrowth.push_back(memoryOf(pid).rssMb - idle);
        velmo.end();

        qint64 daemon = 0;
        if (flameshot.startAndServe(&daemon) < 0) {
            continue;
        }
        QThread::msleep(kIdleAfterMs);
        const double peerIdle = memoryOf(daemon).rssMb;
        const auto noOverlay = [&] { return probe.viewableWindows([&](long c) { return c == daemon; }, true) == 0; };
        if (flameshot.command({QStringLiteral("gui"), QStringLiteral("--region"), flameshotRegion(screen),
                               QStringLiteral("--clipboard"), QStringLiteral("--accept-on-select")}) &&
            waitFor(noOverlay, kStartTimeoutMs)) {
            QThread::msleep(kHeldSettleMs);
            flameshotGrowth.push_back(memoryOf(daemon).rssMb - peerIdle);
        }
        flameshot.stop();
    }
    state.counters["velmo_held_mb"] = median(velmoGrowth);
    state.counters["screen_mb"] = screen.width() * screen.height() * 4 / 1048576.0;
    if (!flameshotGrowth.empty()) {
        state.counters["flameshot_held_mb"] = median(flameshotGrowth);
    }
}

BENCHMARK(BM_StartToFirstCommandAndIdleMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartWith30PinsToRestore)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_30PinsBesideFlameshot)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MemoryAfterWindowsClose)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DayOfUseBesideFlameshot)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScreenLeftOnTheClipboardBesideFlameshot)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
