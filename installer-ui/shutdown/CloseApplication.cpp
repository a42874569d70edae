#include "CloseApplication.h"

#include "Shutdown.h"
#include "../ErrorText.h"
#include "../NativeLogQueue.h"
#include "../SharedState.h"
#include "../window/InterfaceWindow.h"

#include <atomic>
#include <exception>
#include <future>

namespace juxui {

namespace {

constexpr uint32_t kGentleMs = 4000;
constexpr uint32_t kForceMs = 4000;
constexpr uint32_t kQuietMs = 500;

bool runWithWindow(InterfaceWindow& window, ProcessGroup& group)
{
    SharedState& s = state();
    std::atomic<int32_t> phase {PhaseGraceful};
    auto worker = std::async(std::launch::async, [&] {
        return RunShutdown(group, [&](int32_t next) { phase.exchange(next); }, kGentleMs, kForceMs, kQuietMs);
    });
    window.setShutdownRunning(true);
    while (worker.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        notifyHost();
        const int32_t current = phase.load();
        if (current != s.closingPhaseShown) {
            s.closingPhaseShown = current;
            window.repaint();
        }
        window.pump(50);
    }
    window.setShutdownRunning(false);
    try {
        return worker.get();
    } catch (const std::exception&) {
        s.uiReport.clear();
        s.uiLastError = ErrorText::kGenFailure;
        NativeLog(u"Shutdown worker threw an exception; error=" + Win32ErrorText(ErrorText::kGenFailure));
        throw;
    }
}

} // namespace

int CloseScannedApplication()
{
    SharedState& s = state();
    if (!s.processGroup) {
        return 0;
    }
    InterfaceWindow* window = InterfaceWindow::current();
    bool succeeded = false;
    if (window && window->alive()) {
        const int32_t previousDialog = s.dialog;
        s.dialog = 4;
        s.closingPhaseShown = 1;
        window->rebuild();
        window->repaint();
        try {
            succeeded = runWithWindow(*window, *s.processGroup);
        } catch (const std::exception&) {
            notifyHost();
            s.dialog = previousDialog;
            window->rebuild();
            return 0;
        }
        s.uiReport = s.processGroup->report();
        s.uiLastError = s.processGroup->lastError();
        notifyHost();
        s.dialog = previousDialog;
        window->rebuild();
    } else {
        NativeLog(u"Closing application without UI (silent/headless caller).");
        succeeded = RunShutdown(*s.processGroup, [](int32_t) { notifyHost(); }, kGentleMs, kForceMs, kQuietMs);
        s.uiReport = s.processGroup->report();
        s.uiLastError = s.processGroup->lastError();
        notifyHost();
    }
    return succeeded ? 1 : 0;
}

} // namespace juxui
