#pragma once

#include "platform/desktop/WindowStateService.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QRect>

namespace velmo::test {

// Window states kept in memory, for tests on the offscreen platform. Windows are known once a
// test adds them (addWindow) or once any setter names a non-zero id; a setter on id 0 or, with
// setRefuseUnknown(true), on an unknown id fails like the real backend does.
class FakeWindowStateService : public platform::WindowStateService
{
public:
    struct State
    {
        bool above = false;
        bool skipTaskbar = false;
        bool inputTransparent = false;
        bool acceptsActivation = true;
        bool onAllDesktops = false;
        quint64 owner = 0;
        bool excludedFromCapture = false;
        bool darkTitleBar = false;
    };

    // Installs itself as the backend; the destructor puts the real one back.
    FakeWindowStateService();
    ~FakeWindowStateService() override;

    // A window of "another program" lying at a screen area; later additions lie on top.
    void addWindow(WindowId window, const QRect& area);
    void setRefuseUnknown(bool refuse) { m_refuseUnknown = refuse; }
    State state(WindowId window) const { return m_states.value(window); }
    bool knows(WindowId window) const { return m_states.contains(window); }
    // The id of the hidden owner window (stable for the life of the fake).
    static constexpr WindowId kHiddenOwner = 0x7fff0001;
    int calls() const { return m_calls; }
    // The windows raiseWindow was asked for, oldest first.
    QList<WindowId> raised() const { return m_raised; }

    bool setKeepAbove(WindowId window, bool above) override;
    bool isKeepAbove(WindowId window) override;
    bool raiseWindow(WindowId window) override;
    WindowId topLevelWindowAt(const QPoint& globalPos) override;
    // Where the window system has a window, as a test tells it; unknown otherwise.
    void setScreenPosition(WindowId window, const QPoint& at) { m_positions.insert(window, at); }
    std::optional<QPoint> screenPosition(WindowId window) override
    {
        return m_positions.contains(window) ? std::optional<QPoint>(m_positions.value(window)) : std::nullopt;
    }
    bool setSkipTaskbar(WindowId window, bool skip) override;
    bool setInputTransparent(WindowId window, bool transparent) override;
    bool setAcceptsActivation(WindowId window, bool accepts) override;
    bool setOnAllDesktops(WindowId window, bool onAll) override;
    bool setExcludedFromCapture(WindowId window, bool excluded) override;
    bool isExcludedFromCapture(WindowId window) override;
    bool setDarkTitleBar(WindowId window, bool dark) override;
    bool isDarkTitleBar(WindowId window) override;
    bool compositorRunning() override { return m_compositor; }
    void setCompositorRunning(bool running) { m_compositor = running; }

private:
    State* writable(WindowId window);

    QHash<WindowId, State> m_states;
    QList<QPair<WindowId, QRect>> m_areas;
    QList<WindowId> m_raised;
    QHash<WindowId, QPoint> m_positions;
    bool m_refuseUnknown = false;
    bool m_compositor = false;
    int m_calls = 0;
};

} // namespace velmo::test
