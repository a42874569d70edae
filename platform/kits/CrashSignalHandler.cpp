#include "platform/kits/CrashSignalHandler.h"

#include "platform/kits/SignalSafeSpawn.h"

#include <atomic>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace velmo::kits::detail {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS};
constexpr int kSignalCount = int(sizeof(kSignals) / sizeof(kSignals[0]));
constexpr size_t kHeadCapacity = 16384;
constexpr int kMaxSignalFrames = 64;
constexpr size_t kAltStackSize = 65536;

struct Prepared
{
    QByteArray reportPath;
    QByteArray tempPath;
    QByteArray envelopeHead;
    QByteArray handlerPath;
    std::vector<QByteArray> handlerArgs;
    std::vector<char*> handlerArgv;
    sentry_crash_function_t onCrash = nullptr;
    void* closure = nullptr;
    sentry_value_t crashEvent{nullptr};
};

// Everything the handler reads is built before a crash can happen.
Prepared g_prepared;
char g_eventHeads[2][kHeadCapacity];
size_t g_eventHeadSizes[2] = {0, 0};
std::atomic<int> g_activeHead{0};
std::mutex g_updateMutex;
struct sigaction g_previous[kSignalCount];
std::atomic<bool> g_installed{false};
std::atomic_flag g_handling = ATOMIC_FLAG_INIT;
void* g_frames[kMaxSignalFrames];
char* g_altStack = nullptr;

const char* signalName(int signum)
{
    switch (signum) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    case SIGTRAP:
        return "SIGTRAP";
    case SIGSYS:
        return "SIGSYS";
    default:
        return "SIGNAL";
    }
}

// Formatting without the C library's allocating printf family.
struct Writer
{
    int fd;
    bool ok = true;

    void raw(const char* data, size_t size)
    {
        while (ok && size > 0) {
            const ssize_t n = ::write(fd, data, size);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                ok = false;
                return;
            }
            data += n;
            size -= size_t(n);
        }
    }
    void text(const char* s) { raw(s, std::strlen(s)); }
    void number(unsigned long long value, unsigned base)
    {
        char digits[32];
        int n = 0;
        do {
            const unsigned d = unsigned(value % base);
            digits[n++] = char(d < 10 ? '0' + d : 'a' + d - 10);
            value /= base;
        } while (value > 0);
        char out[32];
        for (int i = 0; i < n; ++i) {
            out[i] = digits[n - 1 - i];
        }
        raw(out, size_t(n));
    }
};

void writeReport(int signum, const siginfo_t* info)
{
    const int fd = ::open(g_prepared.tempPath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    Writer w{fd};
    const int head = g_activeHead.load();
    w.raw(g_prepared.envelopeHead.constData(), size_t(g_prepared.envelopeHead.size()));
    w.raw(g_eventHeads[head], g_eventHeadSizes[head]);
    timespec now = {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    w.text(",\"timestamp\":");
    w.number((unsigned long long)now.tv_sec, 10);
    w.text(",\"exception\":{\"values\":[{\"type\":\"");
    w.text(signalName(signum));
    w.text("\",\"value\":\"Fatal signal ");
    w.number(unsigned(signum), 10);
    if (info && (signum == SIGSEGV || signum == SIGBUS)) {
        w.text(" at 0x");
        w.number((unsigned long long)(quintptr)info->si_addr, 16);
    }
    w.text(
        "\",\"mechanism\":{\"type\":\"signalhandler\",\"handled\":false,\"meta\":{\"signal\":{\"number\":");
    w.number(unsigned(signum), 10);
    w.text("}}},\"stacktrace\":{\"frames\":[");
    const int frames = ::backtrace(g_frames, kMaxSignalFrames);
    for (int i = frames - 1; i >= 0; --i) {
        w.text("{\"instruction_addr\":\"0x");
        w.number((unsigned long long)(quintptr)g_frames[i], 16);
        w.text(i > 0 ? "\"}," : "\"}");
    }
    w.text("]}}]}}\n");
    ::close(fd);
    if (w.ok) {
        ::rename(g_prepared.tempPath.constData(), g_prepared.reportPath.constData());
    } else {
        ::unlink(g_prepared.tempPath.constData());
    }
}

void onCrashSignal(int signum, siginfo_t* info, void* context)
{
    if (!g_handling.test_and_set()) {
        bool report = true;
        if (g_prepared.onCrash) {
            sentry_ucontext_t uctx{signum, info, static_cast<ucontext_t*>(context)};
            const sentry_value_t event = g_prepared.onCrash(&uctx, g_prepared.crashEvent, g_prepared.closure);
            report = event._node != nullptr;
        }
        if (report) {
            writeReport(signum, info);
            if (!g_prepared.handlerArgv.empty()) {
                spawnDetachedSignalSafe(g_prepared.handlerPath.constData(), g_prepared.handlerArgv.data(),
                                        nullptr);
            }
        }
    }
    // Let the signal end the process as it would have without us.
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signum, &fallback, nullptr);
    ::raise(signum);
}

void setEventHead(const QByteArray& eventHead)
{
    std::lock_guard<std::mutex> lock(g_updateMutex);
    const int spare = 1 - g_activeHead.load();
    const size_t size = qMin(size_t(eventHead.size()), kHeadCapacity);
    std::memcpy(g_eventHeads[spare], eventHead.constData(), size);
    g_eventHeadSizes[spare] = size;
    g_activeHead.store(spare);
}

} // namespace

void installCrashHandler(const CrashSetup& setup, const QByteArray& envelopeHead, const QByteArray& eventHead)
{
    uninstallCrashHandler();
    g_prepared.reportPath = setup.reportPath;
    g_prepared.tempPath = setup.reportPath + ".part";
    g_prepared.envelopeHead = envelopeHead;
    g_prepared.handlerPath = setup.handlerPath;
    g_prepared.onCrash = setup.onCrash;
    g_prepared.closure = setup.closure;
    if (!g_prepared.crashEvent._node) {
        g_prepared.crashEvent = sentry_value_new_event();
    }
    g_prepared.handlerArgs.clear();
    g_prepared.handlerArgv.clear();
    if (!setup.handlerArgs.isEmpty()) {
        g_prepared.handlerArgs.push_back(setup.handlerPath);
        for (const QByteArray& arg : setup.handlerArgs) {
            g_prepared.handlerArgs.push_back(arg);
        }
        for (QByteArray& arg : g_prepared.handlerArgs) {
            g_prepared.handlerArgv.push_back(arg.data());
        }
        g_prepared.handlerArgv.push_back(nullptr);
    }
    setEventHead(eventHead);

    // backtrace() loads its unwinder on first use: do that now, not in the handler. Asked for no
    // frame it loads it all the same, without reading the unwind tables of every library on the
    // stack, which would stay in memory for nothing.
    ::backtrace(g_frames, 0);

    if (!g_altStack) {
        g_altStack = new char[kAltStackSize];
    }
    stack_t stack = {};
    stack.ss_sp = g_altStack;
    stack.ss_size = kAltStackSize;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_sigaction = &onCrashSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < kSignalCount; ++i) {
        ::sigaction(kSignals[i], &action, &g_previous[i]);
    }
    g_installed = true;
}

void updateCrashEventHead(const QByteArray& eventHead)
{
    setEventHead(eventHead);
}

void uninstallCrashHandler()
{
    if (!g_installed.exchange(false)) {
        return;
    }
    for (int i = 0; i < kSignalCount; ++i) {
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    }
}

} // namespace velmo::kits::detail
