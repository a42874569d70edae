// From the screenshot command to the overlay on screen, for Velmo and for flameshot in the same
// run under the same X server. Each command is a new process, as a desktop shortcut starts it:
// `Velmo -r 'velmo.screenShot(ShotAction.Copy)'` reaches the running Velmo through its
// second-instance message, `flameshot gui` reaches the flameshot daemon over D-Bus. The clock
// stops when a window covering the screen has been mapped (MapNotify) and then painted into
// (Damage; under a window manager by the tool inside the frame, not the frame's own as it maps),
// seen on a connection of the benchmark's own; Escape closes the overlay before the
// next shot. Each shot waits until the last commands have exited and both programs are all
// but idle (`settle`), but Velmo's first, which comes right after its start.
// Counters: *_map_ms and *_ms (painted: the still shown) as means per shot after each tool's first
// shot (*_first_ms), and velmo_per_flameshot, the ratio of the painted means (below 1: Velmo is
// faster); *_ready_ms and *_first_ready_ms, until a screen-covering window of the tool is painted
// and holds the keyboard (its focus, no other window's grab: the window that acts on keys and
// clicks), with velmo_ready_per_flameshot, and *_not_ready the shows that never got there.
// BM_CommandToOverlayShown/0 runs without a window manager, /1 under openbox (started by the
// benchmark), which maps, stacks and focuses both tools' overlays, /2 under openbox with xcompmgr
// compositing every window. A tool whose picture shows first in a window of its own and its
// overlay after counts as shown at the first and gone once neither is left.
// BM_HotkeyToOverlayShown: the same, Velmo's shot started by its own screenshot hotkey (Ctrl+1,
// pressed through XTest; the clock starts before the key goes out) beside flameshot, which has no
// hotkey of its own: a desktop's hotkey daemon runs `flameshot gui`, timed as above.
// BM_CommandToOverlayShownAfterIdle: the command's shots with both programs left idle for
// kAfterIdleMs before each, as a user takes one shot now and then: the memory Velmo gives back
// when idle (the capture's shared segment, the last picture's pages) is fresh again at the shot.
// VELMO_BENCH_PROGRAM=<path of another build's Velmo> measures that build instead.
#include "support/ChildProcess.h"
#include "support/PrivateBus.h"
#include "support/QuietFlameshot.h"
#include "support/ReturningUser.h"
#include "support/WindowManagerSession.h"
#include "support/X11Stacking.h"

#include "OverlayWatch.h"
#include "XTestInput.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <xcb/xtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr quint32 kEscape = 0xff1b;
constexpr quint32 kControlL = 0xffe3;
constexpr quint32 kDigitOne = 0x31;
constexpr int kShownTimeoutMs = 15000;
// Past the 3 s after which Velmo gives back the capture's segment and its idle memory.
constexpr int kAfterIdleMs = 4000;

// Times one command until its overlay is shown, then closes it with Escape. `afterShown` runs
// first (the keys of a hotkey let go).
bool timeShot(OverlayWatch& watch, XTestInput& input, const std::function<void()>& command,
              OverlayWatch::Shown* shown, int timeoutMs = kShownTimeoutMs,
              const std::function<void()>& afterShown = nullptr)
{
    watch.drain();
    const auto start = OverlayWatch::Clock::now();
    command();
    const bool appeared = watch.waitShown(start, timeoutMs, shown);
    if (afterShown) {
        afterShown();
    }
    if (!appeared) {
        return false;
    }
    // Ready for input: a covering window of the tool painted and holding the keyboard. A key sent
    // earlier could go to another window (openbox's own, which then held the next tool's keyboard
    // under xcompmgr).
    watch.waitReady(start, 3000, shown);
    for (int attempt = 0; attempt < 20; ++attempt) {
        input.key(kEscape, true);
        input.key(kEscape, false);
        input.sync();
        if (watch.waitGone(500)) {
            return true;
        }
    }
    return false;
}

// Started the way a hotkey daemon starts a command (posix_spawn, nothing waited for):
// QProcess::startDetached forks this whole process and blocks 10-25 ms before the command even
// runs, which would be timed as the tool's.
class Spawner
{
public:
    ~Spawner()
    {
        for (const pid_t pid : m_children) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    void start(const QString& program, const QStringList& args, const QProcessEnvironment& env)
    {
        reap();
        std::vector<QByteArray> argBytes{QFile::encodeName(program)};
        for (const QString& arg : args) {
            argBytes.push_back(arg.toLocal8Bit());
        }
        std::vector<QByteArray> envBytes;
        for (const QString& entry : env.toStringList()) {
            envBytes.push_back(entry.toLocal8Bit());
        }
        std::vector<char*> argv;
        for (QByteArray& arg : argBytes) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (QByteArray& entry : envBytes) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        if (posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), envp.data()) == 0) {
            m_children.push_back(pid);
        }
        posix_spawn_file_actions_destroy(&actions);
    }

    // False when one still runs after `timeoutMs`.
    bool waitExited(int timeoutMs)
    {
        return QTest::qWaitFor(
            [&] {
                reap();
                return m_children.empty();
            },
            timeoutMs);
    }

private:
    void reap()
    {
        std::vector<pid_t> running;
        for (const pid_t pid : m_children) {
            if (waitpid(pid, nullptr, WNOHANG) == 0) {
                running.push_back(pid);
            }
        }
        m_children.swap(running);
    }

    std::vector<pid_t> m_children;
};

Spawner& spawner()
{
    static Spawner instance;
    return instance;
}

// A shot meets the machine as a user's hotkey does: the last commands have exited and both
// programs have been all but idle (kQuietShare of a core) for kQuietMs. Started as soon as the
// other tool's overlay was gone, a shot met that tool still ending on the same cores (a
// `flameshot gui` process took tens of ms of processor after its overlay had gone, Velmo its
// closed overlay and next spare window) and timed that work as its own.
constexpr double kQuietShare = 0.05;
constexpr int kQuietMs = 100;
constexpr int kSettleTimeoutMs = 5000;

void settle(const std::vector<qint64>& programs)
{
    QElapsedTimer clock;
    clock.start();
    spawner().waitExited(kSettleTimeoutMs);
    const auto busyMs = [&] {
        double ms = 0;
        for (const qint64 pid : programs) {
            ms += velmo::test::processorMs(pid);
        }
        return ms;
    };
    double mark = busyMs();
    qint64 markAt = clock.elapsed();
    while (clock.elapsed() < kSettleTimeoutMs) {
        QTest::qWait(10);
        const double now = busyMs();
        const qint64 at = clock.elapsed();
        if (now - mark > kQuietShare * double(at - markAt)) {
            mark = now;
            markAt = at;
        } else if (at - markAt >= kQuietMs) {
            return;
        }
    }
}

// A desktop's screen has been drawn on before any tool shows: Xvfb's fresh framebuffer faults its
// pages in at the first write to each (3 ms at 1920x1080, 13 at 3840x2160), which would be timed
// as the overlay of whichever tool draws first.
void paintDesktop(xcb_connection_t* conn, xcb_window_t root)
{
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(conn, xcb_get_geometry(conn, root), nullptr);
    if (!geometry) {
        return;
    }
    const xcb_gcontext_t gc = xcb_generate_id(conn);
    const uint32_t colour = 0x3a6ea5;
    xcb_create_gc(conn, gc, root, XCB_GC_FOREGROUND, &colour);
    const xcb_rectangle_t all{0, 0, geometry->width, geometry->height};
    xcb_poly_fill_rectangle(conn, root, gc, 1, &all);
    xcb_free_gc(conn, gc);
    free(xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr));
    free(geometry);
}

// Escape closes the overlay at once, as flameshot's does, instead of asking first.
void closeWithoutQuestion(const QString& programDir)
{
    QDir().mkpath(programDir + QStringLiteral("/Config"));
    QFile file(programDir + QStringLiteral("/Config/VelmoConfig.json"));
    if (file.exists() || !file.open(QIODevice::WriteOnly)) {
        return;
    }
    const QJsonObject entry{{"t", QDateTime::currentSecsSinceEpoch()}, {"v", false}};
    file.write(QJsonDocument(QJsonObject{{"Screenshot.ConfirmOnCloseByKey", entry}}).toJson());
}

// A running Velmo in a private home, answering commands.
class VelmoUnderTest
{
public:
    explicit VelmoUnderTest(const QTemporaryDir& root)
        : m_env(velmo::test::envWithPrivateHome(velmo::test::envForCopiedProgram(), root.path(),
                                                QStringLiteral("velmo")))
    {
        const QString other = qEnvironmentVariable("VELMO_BENCH_PROGRAM");
        m_program =
            other.isEmpty() ? velmo::test::copyProgramAsInstalled(root.filePath(QStringLiteral("velmo"))) : other;
        m_logPath = QFileInfo(m_program).absolutePath() + QStringLiteral("/velmo.log");
        closeWithoutQuestion(QFileInfo(m_program).absolutePath());
        // The first-run tour would open its window during the shots and take the keyboard from
        // the next overlay.
        velmo::test::seedReturningUser(QFileInfo(m_program).absolutePath());
        m_logStart = QFileInfo(m_logPath).size();
        m_primary.setProcessEnvironment(m_env);
        m_primary.setStandardOutputFile(QProcess::nullDevice());
        m_primary.setStandardErrorFile(QProcess::nullDevice());
        m_primary.start(m_program, QStringList());
        // A command sent before the first instance holds the single-instance lock would start
        // a first instance of its own.
        if (!QTest::qWaitFor([&] { return logContains("starting"); }, 30000)) {
            return;
        }
        // Ready once a command round trip has run a script.
        m_ready = QTest::qWaitFor(
            [&] {
                velmo::test::runChild(m_program,
                                      {QStringLiteral("-r"), QStringLiteral("console.warn('bench-ready')")},
                                      m_env, 5000);
                return logContains("bench-ready");
            },
            30000);
    }
    ~VelmoUnderTest()
    {
        m_primary.kill();
        m_primary.waitForFinished(5000);
    }

    bool isReady() const { return m_ready; }
    qint64 pid() const { return m_primary.processId(); }
    // Its hotkeys are registered by the delayed part of the start.
    bool waitHotkeys() const
    {
        return QTest::qWaitFor([&] { return logContains("Delayed start-up finished"); }, 30000);
    }
    void shoot() const
    {
        spawner().start(m_program, {QStringLiteral("-r"), QStringLiteral("velmo.screenShot(ShotAction.Copy)")},
                        m_env);
    }

private:
    bool logContains(const char* text) const
    {
        QFile log(m_logPath);
        return log.open(QIODevice::ReadOnly) && log.seek(m_logStart) && log.readAll().contains(text);
    }

    QProcessEnvironment m_env;
    QString m_program;
    QString m_logPath;
    qint64 m_logStart = 0;
    QProcess m_primary;
    bool m_ready = false;
};

// The flameshot daemon in a private home (no tray, no help text, no notices) on a session bus
// of its own.
class FlameshotUnderTest
{
public:
    explicit FlameshotUnderTest(const QTemporaryDir& root)
        : m_env(velmo::test::envWithPrivateHome(velmo::test::envForCopiedProgram(), root.path(),
                                                QStringLiteral("flameshot")))
    {
        m_program = QStandardPaths::findExecutable(QStringLiteral("flameshot"));
        if (m_program.isEmpty()) {
            return;
        }
        velmo::test::writeQuietFlameshotConfig(m_env);
        if (!m_bus.isRunning()) {
            return;
        }
        m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        m_daemon.setProcessEnvironment(m_env);
        m_daemon.setStandardOutputFile(QProcess::nullDevice());
        m_daemon.setStandardErrorFile(QProcess::nullDevice());
        m_daemon.start(m_program, QStringList());
        m_ready = m_daemon.waitForStarted(5000);
        QTest::qWait(2000); // its start is not timed
    }
    ~FlameshotUnderTest()
    {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }

    bool isInstalled() const { return !m_program.isEmpty(); }
    bool isReady() const { return m_ready; }
    qint64 pid() const { return m_daemon.processId(); }
    void shoot() const { spawner().start(m_program, {QStringLiteral("gui")}, m_env); }

private:
    QProcessEnvironment m_env;
    QString m_program;
    velmo::test::PrivateBus m_bus;
    QProcess m_daemon;
    bool m_ready = false;
};

enum class Trigger
{
    Command,
    Hotkey
};

// The screenshot hotkey's keys, their codes looked up once: XTestInput::key reads the keyboard
// map at every key, which would be timed as the program's.
class Hotkey
{
public:
    explicit Hotkey(XTestInput& input)
        : m_input(input), m_control(input.keycode(kControlL)), m_digit(input.keycode(kDigitOne))
    {
        // A key held past the repeat delay would press the hotkey again and again.
        const uint32_t off = XCB_AUTO_REPEAT_MODE_OFF;
        xcb_change_keyboard_control(m_input.conn(), XCB_KB_AUTO_REPEAT_MODE, &off);
        m_input.sync();
    }
    bool isMapped() const { return m_control && m_digit; }
    void press() { send(XCB_KEY_PRESS); }
    void release() { send(XCB_KEY_RELEASE); }

private:
    void send(uint8_t type)
    {
        const bool down = type == XCB_KEY_PRESS;
        for (const quint8 code : {down ? m_control : m_digit, down ? m_digit : m_control}) {
            xcb_test_fake_input(m_input.conn(), type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        }
        m_input.sync();
    }

    XTestInput& m_input;
    quint8 m_control;
    quint8 m_digit;
};

void overlayBesideFlameshot(benchmark::State& state, Trigger trigger, int idleMs = 0)
{
    std::unique_ptr<velmo::test::WindowManagerSession> windowManager;
    if (state.range(0) >= 1) {
        windowManager = std::make_unique<velmo::test::WindowManagerSession>();
        if (!windowManager->isRunning()) {
            state.SkipWithError(windowManager->error().toLocal8Bit().constData());
            return;
        }
    }
    velmo::test::CompositorSession compositor;
    QString compositorError;
    if (state.range(0) == 2 && !compositor.start(&compositorError)) {
        state.SkipWithError(compositorError.toLocal8Bit().constData());
        return;
    }
    OverlayWatch watch;
    XTestInput input;
    if (!watch.isOpen() || !input.isOpen()) {
        state.SkipWithError("needs an X server with the Damage and XTest extensions");
        return;
    }
    input.moveTo(QPoint(960, 540));
    input.sync();
    paintDesktop(input.conn(), input.root());
    QTemporaryDir root;
    FlameshotUnderTest flameshot(root);
    if (!flameshot.isInstalled()) {
        state.SkipWithError("flameshot is not installed (make bench installs it)");
        return;
    }
    if (!flameshot.isReady()) {
        state.SkipWithError("the flameshot daemon did not start");
        return;
    }
    VelmoUnderTest velmo(root);
    if (!velmo.isReady()) {
        state.SkipWithError("Velmo did not start");
        return;
    }
    Hotkey hotkey(input);
    if (trigger == Trigger::Hotkey && (!hotkey.isMapped() || !velmo.waitHotkeys())) {
        state.SkipWithError("the keyboard map has no Control or 1, or Velmo registered no hotkeys");
        return;
    }
    // Velmo's shot by its command, or by its hotkey (let go once the overlay is shown).
    const auto velmoShot = [&](OverlayWatch::Shown* shown, int timeoutMs = kShownTimeoutMs) {
        if (trigger == Trigger::Command) {
            return timeShot(
                watch, input, [&] { velmo.shoot(); }, shown, timeoutMs);
        }
        return timeShot(
            watch, input, [&] { hotkey.press(); }, shown, timeoutMs, [&] { hotkey.release(); });
    };
    // The first overlay of a process loads what later ones reuse: reported apart, not averaged.
    // The hotkey's first press counts once the hotkeys are registered; pressed again should a
    // busy server not have grabbed it yet.
    OverlayWatch::Shown velmoFirst;
    OverlayWatch::Shown flameshotFirst;
    bool velmoFirstShown = velmoShot(&velmoFirst, trigger == Trigger::Command ? kShownTimeoutMs : 3000);
    for (int attempt = 0; !velmoFirstShown && trigger == Trigger::Hotkey && attempt < 10; ++attempt) {
        velmoFirstShown = velmoShot(&velmoFirst, 3000);
    }
    const std::vector<qint64> programs{velmo.pid(), flameshot.pid()};
    if (velmoFirstShown) {
        settle(programs);
    }
    if (!velmoFirstShown || !timeShot(
                                watch, input, [&] { flameshot.shoot(); }, &flameshotFirst)) {
        state.SkipWithError("an overlay did not appear or did not close");
        return;
    }
    OverlayWatch::Totals velmoTotals;
    OverlayWatch::Totals flameshotTotals;
    for (auto _ : state) {
        OverlayWatch::Shown v;
        OverlayWatch::Shown f;
        settle(programs);
        if (idleMs > 0) {
            QTest::qWait(idleMs);
        }
        if (!velmoShot(&v)) {
            state.SkipWithError("Velmo's overlay did not appear or did not close");
            return;
        }
        settle(programs);
        if (idleMs > 0) {
            QTest::qWait(idleMs);
        }
        if (!timeShot(
                watch, input, [&] { flameshot.shoot(); }, &f)) {
            state.SkipWithError("flameshot's overlay did not appear or did not close");
            return;
        }
        state.SetIterationTime(v.paintedMs / 1000.0);
        velmoTotals.add(v);
        flameshotTotals.add(f);
    }
    OverlayWatch::reportAgainstPeer(state, "flameshot", velmoFirst, flameshotFirst, velmoTotals,
                                    flameshotTotals);
}

void BM_CommandToOverlayShown(benchmark::State& state)
{
    overlayBesideFlameshot(state, Trigger::Command);
}

void BM_HotkeyToOverlayShown(benchmark::State& state)
{
    overlayBesideFlameshot(state, Trigger::Hotkey);
}

void BM_CommandToOverlayShownAfterIdle(benchmark::State& state)
{
    overlayBesideFlameshot(state, Trigger::Command, kAfterIdleMs);
}

} // namespace

BENCHMARK(BM_CommandToOverlayShown)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_HotkeyToOverlayShown)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_CommandToOverlayShownAfterIdle)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
