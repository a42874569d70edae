#pragma once

#include "JuxUI.h"
#include "NativeLogQueue.h"
#include "ProcessGroup.h"
#include "TextCatalogue.h"
#include "WideText.h"
#include "draw/AnimatedValue.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace juxui {

// The process-wide state: at most one interface per process, and every exported function works
// on it. The objects are members in their load order, so they are destroyed in reverse at unload.
struct SharedState
{
    // Plain values.
    uintptr_t hostWindow = 0;
    bool hasView = false;
    bool ownsHostWindow = false;
    float scale = 1.0f;
    int32_t page = 0;
    int32_t dialog = 0;
    bool languageMenuOpen = false;
    bool titleMenuOpen = false;
    bool modal = false;
    int32_t runResult = 0;
    int32_t dialogResult = 0;
    int32_t processListPage = 0;
    uint32_t flags = 1;
    int32_t progressPosition = 0;
    int32_t progressRange = 100;
    // The bar's fraction as shown (its value now) and as asked for (its target).
    AnimatedValue progress;
    bool closing = false;
    bool animationsEnabled = true;
    bool firstShowFadePending = true;
    bool fullRepaintNeeded = true;
    int32_t timerInterval = 16;
    double crossFadeDuration = 180.0;
    float titleMenuLeft = 16.0f;
    float titleMenuTop = 40.0f;
    float titleMenuWidth = 208.0f;
    float legalFontSize = 12.0f;
    int32_t closingPhaseShown = 1;
    JuxUI_LogNotify hostNotify = nullptr;
    uint32_t uiLastError = 0;

    // Objects, in load order.
    WString installPath = u"/opt/Velmo";
    WString progressStatus;
    WString errorText;
    std::deque<int32_t> actionQueue;
    WString logFilePath;
    WString currentLanguage = u"english";
    NativeLogQueue nativeLog;
    std::unique_ptr<ProcessGroup> processGroup;
    std::vector<ProcessReportEntry> uiReport;
    WString groupCanonicalTarget;
    TextCatalogue catalogue;
    WString versionText = u"2.5.0.0";

    static constexpr int32_t kLastPage = 10;

    // The page clamped to 0..10; menus and dialog close unless the page is shown already
    // with none of them open.
    void setPage(int32_t requested);
    // Stores the values; the bar's target is position / range (0 for a range below 1), clamped
    // to 0..1. With `ease` a new target is reached over kProgressEaseMs from the value shown at
    // `now`; without, the bar stands there at once. The same three values again change nothing
    // (false).
    bool setProgress(int32_t position, int32_t range, WString status, bool ease = false, double now = 0.0);
    static constexpr double kProgressEaseMs = 140.0;
    // Ends the interface's interaction state; page, flags, path, progress values, texts and
    // language stay for the next interface.
    void destroyInterface();
};

SharedState& state();
// Calls the setup program's notification procedure, when it gave one.
void notifyHost();

} // namespace juxui
