#include "SharedState.h"

namespace juxui {

namespace {

SharedState g_state;

} // namespace

SharedState& state()
{
    return g_state;
}

void SharedState::setPage(int32_t requested)
{
    const int32_t clamped = requested < 0 ? 0 : requested > kLastPage ? kLastPage : requested;
    if (clamped == page && dialog == 0 && !languageMenuOpen && !titleMenuOpen) {
        return;
    }
    languageMenuOpen = false;
    titleMenuOpen = false;
    dialog = 0;
    page = clamped;
}

bool SharedState::setProgress(int32_t position, int32_t range, WString status, bool ease, double now)
{
    if (position == progressPosition && range == progressRange && status == progressStatus) {
        return false;
    }
    progressPosition = position;
    progressRange = range;
    progressStatus = std::move(status);
    float fraction = 0.0f;
    if (range >= 1) {
        const double ratio = static_cast<double>(position) / static_cast<double>(range);
        fraction = static_cast<float>(ratio < 0.0 ? 0.0 : ratio > 1.0 ? 1.0 : ratio);
    }
    if (!ease) {
        progress.target = fraction;
        progress.snap();
    } else if (fraction != progress.target) {
        progress.moveTo(fraction, now, kProgressEaseMs);
    }
    return true;
}

void SharedState::destroyInterface()
{
    dialog = 0;
    languageMenuOpen = false;
    titleMenuOpen = false;
    modal = false;
    dialogResult = -1;
    processListPage = 0;
    actionQueue.clear();
    processGroup.reset();
    groupCanonicalTarget.clear();
    uiReport.clear();
    uiLastError = 0;
    progress = AnimatedValue();
    firstShowFadePending = true;
}

void notifyHost()
{
    if (g_state.hostNotify) {
        g_state.hostNotify();
    }
}

} // namespace juxui
