// The 26 functions the setup program calls. Each one catches everything: an exception never
// reaches the setup program (which could not handle it); it is logged and the function gives
// its neutral value. The window functions give their neutral values until the window exists.
#include "JuxUI.h"

#include "ErrorText.h"
#include "IniFile.h"
#include "LoggedRerun.h"
#include "PathTools.h"
#include "PathValidator.h"
#include "ProcessReportText.h"
#include "RegionLinks.h"
#include "SharedState.h"
#include "draw/SceneElement.h"
#include "shutdown/CloseApplication.h"
#include "draw/StillRenderer.h"
#include "draw/TextRenderer.h"
#include "window/InterfaceWindow.h"

#include <climits>
#include <exception>
#include <unistd.h>

using namespace juxui;

// The licence notice of the icon set the line icons follow travels inside the library (and
// beside it in the build's bin folder); nothing reads it.
asm(".section .rodata.velmo_icon_licence,\"a\"\n"
    ".incbin \"" VELMO_ICON_LICENCE_FILE "\"\n"
    ".byte 0\n"
    ".previous\n");

namespace {

void logFailure(const char* function, const char* what) noexcept
{
    try {
        NativeLog(u"[" + WideText::fromAscii(function) + u"] exception: " + WideText::fromUtf8(what ? what : ""));
    } catch (...) {
        // Nothing is left to tell it with; the neutral value still goes back.
    }
}

template <typename Result, typename Body>
Result guarded(const char* function, Result neutral, Body&& body) noexcept
{
    try {
        return body();
    } catch (const std::exception& error) {
        logFailure(function, error.what());
    } catch (...) {
        logFailure(function, "unknown");
    }
    return neutral;
}

template <typename Body>
void guardedVoid(const char* function, Body&& body) noexcept
{
    guarded(function, 0, [&] {
        body();
        return 0;
    });
}

// The setup program's loop cannot see the interface's X connection: its events are handled at
// every call that touches the window, and a state change shows at once.
void pumpWindow()
{
    InterfaceWindow::pumpCurrent();
}

void stateChanged()
{
    if (InterfaceWindow* window = InterfaceWindow::current()) {
        window->rebuild();
        window->pump(0);
    }
}

int clampedLength(size_t length)
{
    return length > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(length);
}

} // namespace

extern "C" {

int JuxUI_Attach(uintptr_t hostWindow, int dpi)
{
    return guarded(__func__, 0, [&] {
        if (hostWindow == 0 || hostWindow > UINT32_MAX) {
            return 0;
        }
        return InterfaceWindow::attach(static_cast<uint32_t>(hostWindow), dpi);
    });
}

int JuxUI_Create(int page, int dpi)
{
    return guarded(__func__, 0, [&] { return InterfaceWindow::create(page, dpi); });
}

void JuxUI_Show(void)
{
    guardedVoid(__func__, [] {
        if (InterfaceWindow* window = InterfaceWindow::current()) {
            window->show();
        }
    });
}

void JuxUI_SetPage(int page)
{
    guardedVoid(__func__, [&] {
        pumpWindow();
        const int32_t oldPage = state().page;
        const bool hadOverlay = state().dialog || state().languageMenuOpen || state().titleMenuOpen;
        state().setPage(page);
        if (state().page != oldPage || hadOverlay) {
            stateChanged();
        }
    });
}

void JuxUI_SetFlags(uint32_t flags)
{
    guardedVoid(__func__, [&] {
        pumpWindow();
        if (state().flags != flags) {
            state().flags = flags;
            stateChanged();
        }
    });
}

uint32_t JuxUI_GetFlags(void)
{
    return guarded(__func__, 0u, [] {
        pumpWindow();
        return state().flags;
    });
}

void JuxUI_SetPath(const char16_t* path)
{
    guardedVoid(__func__, [&] {
        state().installPath = WideText::fromCaller(path);
        state().fullRepaintNeeded = true;
        stateChanged();
    });
}

int JuxUI_GetPath(char16_t* buffer, int capacity)
{
    return guarded(__func__, 0, [&] {
        pumpWindow();
        return WideText::copyOut(state().installPath, buffer, capacity);
    });
}

int JuxUI_ValidatePath(const char16_t* path, int requiredMegabytes)
{
    return guarded(__func__, static_cast<int>(PathValidator::Invalid),
                   [&] { return static_cast<int>(PathValidator::validate(path, requiredMegabytes)); });
}

void JuxUI_SetProgress(int position, int range, const char16_t* status)
{
    guardedVoid(__func__, [&] {
        pumpWindow();
        InterfaceWindow* window = InterfaceWindow::current();
        // On a progress page that shows, the bar eases to the new value; else it stands there.
        const bool ease = window && window->easesProgress();
        if (state().setProgress(position, range, WideText::fromCaller(status), ease, AnimatedValue::nowMs())
            && window) {
            window->invalidateProgress();
            window->pump(0);
        }
    });
}

void JuxUI_SetText(const char16_t* key, const char16_t* value)
{
    guardedVoid(__func__, [&] {
        if (!key) {
            return;
        }
        SharedState& s = state();
        const WString name(key);
        WString text = WideText::fromCaller(value);
        if (name == u"Error") {
            s.errorText = std::move(text);
        } else if (name == u"Version") {
            s.versionText = std::move(text);
        } else {
            s.catalogue.set(name, text);
        }
        s.fullRepaintNeeded = true;
        stateChanged();
    });
}

void JuxUI_LoadLanguage(const char16_t* settingsFile, const char16_t* language)
{
    guardedVoid(__func__, [&] {
        SharedState& s = state();
        s.currentLanguage = TextCatalogue::effectiveLanguage(language);
        const WString file = WideText::fromCaller(settingsFile);
        bool convertible = true;
        const std::string path = WideText::toUtf8(file, &convertible);
        if (file.empty() || !convertible) {
            s.catalogue.load(s.currentLanguage, nullptr);
        } else {
            const IniFile overrides = IniFile::load(path);
            s.catalogue.load(s.currentLanguage, &overrides);
        }
        s.fullRepaintNeeded = true;
        stateChanged();
    });
}

int JuxUI_RunModal(void)
{
    return guarded(__func__, 0, [] {
        InterfaceWindow* window = InterfaceWindow::current();
        return window ? window->runModal() : 0;
    });
}

int JuxUI_Poll(void)
{
    return guarded(__func__, 0, [] {
        pumpWindow();
        std::deque<int32_t>& queue = state().actionQueue;
        if (queue.empty()) {
            return 0;
        }
        const int action = queue.front();
        queue.pop_front();
        return action;
    });
}

int JuxUI_Confirm(int dialog)
{
    return guarded(__func__, 0, [&] {
        InterfaceWindow* window = InterfaceWindow::current();
        if (!window || !(dialog == 1 || dialog == 2 || dialog == 3 || dialog == 5)) {
            return 0;
        }
        return window->confirm(dialog);
    });
}

int JuxUI_DismissMenu(void)
{
    return guarded(__func__, 0, [] {
        InterfaceWindow* window = InterfaceWindow::current();
        return window && window->dismissMenu() ? 1 : 0;
    });
}

void JuxUI_BeginClose(void)
{
    guardedVoid(__func__, [] {
        if (InterfaceWindow* window = InterfaceWindow::current()) {
            window->beginClose();
        }
    });
}

void JuxUI_Destroy(void)
{
    guardedVoid(__func__, [] {
        InterfaceWindow::destroy();
        state().destroyInterface();
        TextRenderer::instance().releaseCaches();
        ReleaseSceneLayers();
    });
}

int JuxUI_Render(const char16_t* outputFile, int stateNumber, int dpi)
{
    return guarded(__func__, 0, [&] {
        if (!outputFile) {
            return 0;
        }
        return StillRenderer::render(WideText::fromCaller(outputFile), stateNumber, dpi);
    });
}

int JuxUI_ProcessRunning(const char16_t* mainProgram)
{
    return guarded(__func__, -1, [&] {
        const WString path = WideText::fromCaller(mainProgram);
        if (path.empty()) {
            return -1;
        }
        SharedState& s = state();
        const WString canonical = CanonicalizePath(path);
        // Exact comparison: "/opt/velmo" is another folder than "/opt/Velmo".
        if (!s.processGroup || canonical != s.groupCanonicalTarget) {
            s.processGroup.reset();
            s.processGroup = std::make_unique<ProcessGroup>(path, NativeLog);
            s.groupCanonicalTarget = canonical;
        }
        const int result = ScanProcesses(*s.processGroup);
        s.uiReport = s.processGroup->report();
        s.uiLastError = s.processGroup->lastError();
        s.processListPage = 0;
        notifyHost();
        return result;
    });
}

int JuxUI_CloseApplication(const char16_t* mainProgram)
{
    return guarded(__func__, 0, [&] {
        if (WideText::fromCaller(mainProgram).empty()) {
            return 0;
        }
        JuxUI_ProcessRunning(mainProgram);
        return CloseScannedApplication();
    });
}

int JuxUI_GetProcessReport(char16_t* buffer, int capacity)
{
    return guarded(__func__, 0, [&] {
        const SharedState& s = state();
        const WString text = BuildProcessReportText(s.catalogue, s.uiReport, s.uiLastError);
        if (buffer && capacity > 0) {
            return WideText::copyOut(text, buffer, capacity);
        }
        return clampedLength(text.size());
    });
}

void JuxUI_ConfigureLog(const char16_t* logFile, JuxUI_LogNotify notify)
{
    guardedVoid(__func__, [&] {
        SharedState& s = state();
        s.logFilePath = WideText::fromCaller(logFile);
        s.hostNotify = notify;
        const pid_t session = ::getsid(0);
        NativeLog(u"Native UI initialized; PID=" + WideText::number(static_cast<uint32_t>(::getpid())) + u" session="
                  + WideText::number(session < 0 ? 0u : static_cast<uint32_t>(session)) + u" log=" + s.logFilePath);
        notifyHost();
    });
}

int JuxUI_ReadLog(char16_t* buffer, int capacity)
{
    return guarded(__func__, 0, [&] { return state().nativeLog.read(buffer, capacity); });
}

uint32_t JuxUI_RunLogged(const char16_t* program, const char16_t* arguments, const char16_t* logFile, uint32_t waitPid)
{
    return guarded(__func__, static_cast<uint32_t>(ErrorText::kGenFailure), [&] {
        return RunLoggedSetup(WideText::fromCaller(program), WideText::fromCaller(arguments),
                                WideText::fromCaller(logFile), waitPid);
    });
}

int JuxUI_GetLink(int kind, char16_t* buffer, int capacity)
{
    return guarded(__func__, 0, [&] {
        if (!buffer || capacity < 1) {
            return 0;
        }
        return WideText::copyOut(LinkFor(DetectRegion(), kind), buffer, capacity);
    });
}

} // extern "C"
