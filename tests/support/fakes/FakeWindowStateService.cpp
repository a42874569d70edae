#include "support/fakes/FakeWindowStateService.h"

namespace velmo::test {

FakeWindowStateService::FakeWindowStateService()
{
    platform::WindowStateService::setBackendForTest(this);
}

FakeWindowStateService::~FakeWindowStateService()
{
    platform::WindowStateService::setBackendForTest(nullptr);
}

void FakeWindowStateService::addWindow(WindowId window, const QRect& area)
{
    m_states.insert(window, State{});
    m_areas.append({window, area});
}

FakeWindowStateService::State* FakeWindowStateService::writable(WindowId window)
{
    ++m_calls;
    if (window == 0 || (m_refuseUnknown && !m_states.contains(window))) {
        return nullptr;
    }
    return &m_states[window];
}

bool FakeWindowStateService::setKeepAbove(WindowId window, bool above)
{
    State* s = writable(window);
    if (s) {
        s->above = above;
    }
    return s != nullptr;
}

bool FakeWindowStateService::raiseWindow(WindowId window)
{
    if (!writable(window)) {
        return false;
    }
    m_raised << window;
    return true;
}

bool FakeWindowStateService::isKeepAbove(WindowId window)
{
    return m_states.value(window).above;
}

platform::WindowStateService::WindowId FakeWindowStateService::topLevelWindowAt(const QPoint& globalPos)
{
    for (auto it = m_areas.crbegin(); it != m_areas.crend(); ++it) {
        if (it->second.contains(globalPos)) {
            return it->first;
        }
    }
    return 0;
}

bool FakeWindowStateService::setSkipTaskbar(WindowId window, bool skip)
{
    State* s = writable(window);
    if (s) {
        s->skipTaskbar = skip;
    }
    return s != nullptr;
}

bool FakeWindowStateService::setInputTransparent(WindowId window, bool transparent)
{
    State* s = writable(window);
    if (s) {
        s->inputTransparent = transparent;
    }
    return s != nullptr;
}

bool FakeWindowStateService::setAcceptsActivation(WindowId window, bool accepts)
{
    State* s = writable(window);
    if (s) {
        s->acceptsActivation = accepts;
    }
    return s != nullptr;
}

bool FakeWindowStateService::setOnAllDesktops(WindowId window, bool onAll)
{
    State* s = writable(window);
    if (s) {
        s->onAllDesktops = onAll;
        if (!onAll) {
            s->owner = kHiddenOwner;
        }
    }
    return s != nullptr;
}

bool FakeWindowStateService::setExcludedFromCapture(WindowId window, bool excluded)
{
    State* s = writable(window);
    if (s) {
        s->excludedFromCapture = excluded;
    }
    return s != nullptr;
}

bool FakeWindowStateService::isExcludedFromCapture(WindowId window)
{
    return m_states.value(window).excludedFromCapture;
}

bool FakeWindowStateService::setDarkTitleBar(WindowId window, bool dark)
{
    State* s = writable(window);
    if (s) {
        s->darkTitleBar = dark;
    }
    return s != nullptr;
}

bool FakeWindowStateService::isDarkTitleBar(WindowId window)
{
    return m_states.value(window).darkTitleBar;
}

} // namespace velmo::test
