#pragma once

#include "platform/capture/WindowMirrorSystem.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>

#include <functional>
#include <vector>

namespace velmo::test {

// Windows of "other programs" kept in memory: each has an outer frame, its states and a picture
// of its outer frame. Mirrors show the picture's region and are told when a test changes it;
// closing a window makes every later request on it fail as the real backend's do.
class FakeWindowMirrorSystem : public platform::WindowMirrorSystem
{
public:
    struct Window
    {
        platform::ParkedWindowState state;
        QImage picture; // the outer frame's pixels
        // The window manager ignores moves and state changes (the window stays as it is).
        bool refusesRequests = false;
    };

    // Installs itself as the backend; the destructor puts the real one back.
    FakeWindowMirrorSystem();
    ~FakeWindowMirrorSystem() override;

    // A window whose picture is a fill of its outer size.
    Window& addWindow(platform::WindowId id, const QRect& outer, const QColor& fill);
    Window* find(platform::WindowId id) { return m_windows.contains(id) ? &m_windows[id] : nullptr; }
    // Repaints the window and tells its mirrors.
    void setPicture(platform::WindowId id, const QImage& picture);
    void closeWindow(platform::WindowId id);
    int liveMirrors() const;
    int moveRequests() const { return m_moves; }
    void setGrabFails(bool fails) { m_grabFails = fails; }

    bool windowExists(platform::WindowId window) override;
    std::unique_ptr<platform::WindowRegionMirror> createMirror(platform::WindowId window,
                                                               const QRect& region) override;
    QImage grabRegion(platform::WindowId window, const QRect& region) override;
    std::optional<platform::ParkedWindowState> readState(platform::WindowId window) override;
    bool moveWindow(platform::WindowId window, const QPoint& outerTopLeft, const QSize& clientSize) override;
    bool setWindowStates(platform::WindowId window, const platform::ParkedWindowState& states) override;

    class Mirror;

private:
    QHash<platform::WindowId, Window> m_windows;
    std::vector<Mirror*> m_mirrors;
    int m_moves = 0;
    bool m_grabFails = false;
};

} // namespace velmo::test
