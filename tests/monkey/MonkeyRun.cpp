#include "MonkeyRun.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace velmo::monkey {

namespace {

// A ring of the last steps, kept in plain memory so that a signal handler can write it out.
constexpr int kLines = 400;
constexpr int kLineLength = 200;
char gLines[kLines][kLineLength];
char gHeader[kLineLength];
std::atomic<int> gSteps{0};
std::atomic<int> gLinesWritten{0};
std::atomic<qint64> gLastStepMs{0};
std::atomic<bool> gRunning{false};

void writeAll(const char* text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, text, left);
        if (n <= 0) {
            return;
        }
        text += n;
        left -= size_t(n);
    }
}

void dumpRaw(const char* why)
{
    writeAll("\n[monkey] ");
    writeAll(why);
    writeAll(": ");
    writeAll(gHeader);
    char line[64];
    std::snprintf(line, sizeof line, " after %d steps; the last steps:\n", gSteps.load());
    writeAll(line);
    const int lines = gLinesWritten.load();
    for (int i = qMax(0, lines - kLines); i < lines; ++i) {
        writeAll(gLines[i % kLines]);
        writeAll("\n");
    }
}

qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

#if defined(__SANITIZE_ADDRESS__)
void onSanitizerDeath()
{
    dumpRaw("sanitizer report");
}
#else
void onFatalSignal(int signal)
{
    dumpRaw(signal == SIGABRT ? "abort" : "fatal signal");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

void installCrashReport()
{
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer owns the fatal signals and reports them (a stack overflow too).
    __sanitizer_set_death_callback(&onSanitizerDeath);
#else
    // A stack overflow leaves no stack for the handler: it runs on one of its own.
    static char altStack[1 << 16];
    stack_t ss{};
    ss.ss_sp = altStack;
    ss.ss_size = sizeof altStack;
    sigaltstack(&ss, nullptr);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        struct sigaction action{};
        action.sa_handler = &onFatalSignal;
        action.sa_flags = SA_ONSTACK | SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        sigaction(sig, &action, nullptr);
    }
#endif
    // A step that never returns (a modal loop nobody closes, an endless loop) is reported too.
    std::thread([] {
        constexpr qint64 kHangMs = 180000;
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(5));
            if (gRunning.load() && nowMs() - gLastStepMs.load() > kHangMs) {
                dumpRaw("no step finished for 180 s");
                std::abort();
            }
        }
    }).detach();
}

quint32 envNumber(const char* name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

} // namespace

Plan planFromEnvironment(quint32 defaultSeeds, int defaultSteps)
{
    Plan plan;
    plan.lastSeed = defaultSeeds;
    const QString seeds = qEnvironmentVariable("VELMO_MONKEY_SEEDS");
    if (!seeds.isEmpty()) {
        const QStringList parts = seeds.split(QLatin1Char('-'));
        bool okFirst = false;
        bool okLast = true;
        const quint32 first = parts.value(0).toUInt(&okFirst);
        const quint32 last = parts.size() > 1 ? parts.value(1).toUInt(&okLast) : first;
        if (okFirst && okLast && last >= first) {
            plan.firstSeed = first;
            plan.lastSeed = last;
        }
    }
    plan.steps = int(envNumber("VELMO_MONKEY_STEPS", quint32(defaultSteps)));
    plan.budgetMs = qint64(envNumber("VELMO_MONKEY_MINUTES", 0)) * 60000;
    plan.verbose = qEnvironmentVariable("VELMO_MONKEY_VERBOSE") == QLatin1String("1");
    return plan;
}

int Rng::below(int n)
{
    return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(mEngine);
}

int Rng::between(int low, int high)
{
    return std::uniform_int_distribution<int>(low, qMax(low, high))(mEngine);
}

double Rng::real(double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(mEngine);
}

bool Rng::chance(int percent)
{
    return below(100) < percent;
}

QPointF Rng::pointIn(const QRectF& rect)
{
    return QPointF(real(rect.left(), rect.right()), real(rect.top(), rect.bottom()));
}

int Rng::weighted(std::initializer_list<int> weights)
{
    int total = 0;
    for (int w : weights) {
        total += w;
    }
    int pick = below(total);
    int index = 0;
    for (int w : weights) {
        if (pick < w) {
            return index;
        }
        pick -= w;
        ++index;
    }
    return index - 1;
}

namespace journal {

namespace {
bool gVerbose = false;
}

void begin(const char* monkey, quint32 seed)
{
    installCrashReport();
    std::snprintf(gHeader, sizeof gHeader, "monkey %s, seed %u (VELMO_MONKEY_SEEDS=%u replays it)", monkey, seed,
                  seed);
    gSteps.store(0);
    gLinesWritten.store(0);
    gLastStepMs.store(nowMs());
}

namespace {
void writeLine(const char* prefix, const QString& what)
{
    const int index = gLinesWritten.load();
    const QByteArray text = what.toUtf8();
    std::snprintf(gLines[index % kLines], kLineLength, "%s %s", prefix, text.constData());
    gLinesWritten.store(index + 1);
    if (gVerbose) {
        std::fprintf(stderr, "[monkey] %s\n", gLines[index % kLines]);
    }
}
} // namespace

void step(const QString& what)
{
    const int index = gSteps.load() + 1;
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%7d", index);
    writeLine(prefix, what);
    gSteps.store(index);
    gLastStepMs.store(nowMs());
}

void note(const QString& what)
{
    writeLine("       ", what);
}

void dump(const char* why)
{
    dumpRaw(why);
}

int stepCount()
{
    return gSteps.load();
}

void setVerbose(bool on)
{
    gVerbose = on;
}

} // namespace journal

Totals run(const char* monkey, const Plan& plan, const std::function<bool(quint32, Rng&, int)>& runSeed)
{
    journal::setVerbose(plan.verbose);
    Totals totals;
    QElapsedTimer clock;
    clock.start();
    gRunning.store(true);
    for (quint32 seed = plan.firstSeed;; ++seed) {
        const bool done = plan.budgetMs > 0 ? clock.elapsed() >= plan.budgetMs : seed > plan.lastSeed;
        if (done) {
            break;
        }
        SCOPED_TRACE(testing::Message() << "monkey " << monkey << ", seed " << seed);
        journal::begin(monkey, seed);
        Rng rng(seed);
        const bool ok = runSeed(seed, rng, plan.steps);
        totals.seeds += 1;
        totals.steps += journal::stepCount();
        if (!ok || ::testing::Test::HasFailure()) {
            journal::dump("failed check");
            break;
        }
    }
    gRunning.store(false);
    totals.ms = clock.elapsed();
    std::printf("[monkey] %s: %d seeds (%u..), %lld steps in %.1f s\n", monkey, totals.seeds, plan.firstSeed,
                static_cast<long long>(totals.steps), totals.ms / 1000.0);
    std::fflush(stdout);
    return totals;
}

} // namespace velmo::monkey
